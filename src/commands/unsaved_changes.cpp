#include "commands/unsaved_changes.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "commands/open_save.h"
#include "core/app_title.h"
#include "core/language.h"
#include "core/sounding.h"
#include "form/sev_form.h"
#include "platform/dialog_host.h"
#include "platform/number_text.h"
#include "platform/runtime_error.h"

namespace ohmira {

namespace {

constexpr Language_Text Saved_Data_Question{
    "  (Avez-vous pensé à sauver vos données ?)....  ",
    "  (¿A salvado sus datos?)....  ",
    "  (Have you saved your data ?)....  ",
};

// What the window and the sounding hold, as values: one entry per row or value compared.
using Window_State = std::vector<std::string>;

std::optional<Window_State> marked;

// A value as its number where the text is one ("7", " 7" and "7.0" are the same value), else the
// text without its surrounding blanks: a display rounded again or padded differently is no change.
std::string value_of(std::string_view text) {
    std::string value = without_surrounding_blanks(text);
    if (value.empty())
        return {};
    try {
        if (const std::optional<double> v = parse_number_item(value))
            return number_text(*v);
    } catch (const RuntimeError &) {
        // Too large for a number: compared as text.
    }
    return value;
}

std::string cell(const FlexGrid &grid, int row, int col) {
    return row < grid.Rows() && col < grid.Cols() ? value_of(grid.TextMatrix(row, col))
                                                  : std::string();
}

Window_State window_state() {
    Window_State s;
    // The field grid: the rows holding a measurement (ΔV, I, K or ρa), whole. Spacings alone are
    // the spacing table's, shown again under each array, not data.
    const FlexGrid &field = SEV.BuildGrid;
    for (int r = field.FixedRows(); r < field.Rows(); ++r) {
        std::string row;
        bool measured = false;
        for (int c = 1; c <= 6; ++c) {
            const std::string v = cell(field, r, c);
            measured = measured || (c >= 3 && !v.empty());
            row += v + '\t';
        }
        s.push_back(measured ? row : std::string());
    }
    // The model grid: resistivity and thickness of each layer (depths follow from them).
    for (int r = 1; r <= 20; ++r)
        s.push_back(cell(SEV.Grid1, r, 0) + '\t' + cell(SEV.Grid1, r, 1));
    for (const TextBox *box :
         {&SEV.X_Texte1, &SEV.Y_Texte2, &SEV.Z_Texte3, &SEV.Azimtext, &SEV.Text18, &SEV.Text29})
        s.push_back(box->Text());
    // The sounding, as a computation or a fit leaves it; a 0 is written as an empty value is.
    const auto stored = [](const Variant &v) {
        std::string t = value_of(v.text());
        return t == "0" ? std::string() : t;
    };
    for (int i = 1; i <= Nb_Points && i <= 51; ++i) {
        std::string row;
        for (int c = 1; c <= 7; ++c)
            row += stored(Field_Data(i, c)) + '\t';
        if (row != std::string(7, '\t'))
            s.push_back(std::to_string(i) + '\t' + row);
    }
    for (int i = 1; i <= 20; ++i)
        s.push_back(stored(Model_Layers(1, i)) + '\t' + stored(Model_Layers(2, i)));
    for (const std::string *text :
         {&Comment, &Data_Source, &Graph_Title, &X_Coord, &Y_Coord, &Z_Coord, &Azimuth})
        s.push_back(*text);
    return s;
}

} // namespace

const char *saved_data_question() {
    return by_language(Saved_Data_Question);
}

void Mark_Window_Saved() {
    marked = window_state();
}

bool Window_Has_Unsaved_Changes() {
    return marked && window_state() != *marked;
}

bool Confirm_Replacing_Window() {
    if (!Window_Has_Unsaved_Changes())
        return true;
    switch (MsgBox(saved_data_question(), vbYesNoCancel | vbQuestion, Prog_Title)) {
    case vbYes:
        return true;
    case vbNo:
        return Save_Window_Sounding();
    default:
        return false;
    }
}

void reset_unsaved_changes() {
    marked.reset();
}

} // namespace ohmira
