#include "profiles/profiles_events.h"

#include "core/app_title.h"
#include "core/language.h"
#include "form/sev_form.h"
#include "platform/dialog_host.h"
#include "platform/number_text.h"
#include "platform/runtime_error.h"
#include "profiles/colour_scale.h"
#include "profiles/profile_order.h"
#include "profiles/profile_selection.h"
#include "profiles/section_options.h"
#include "profiles/slice_export.h"

#include <cmath>
#include <optional>
#include <string>

namespace ohmira {

namespace {
// Columns of the profile grid the user may correct on screen: Z and Distance.
constexpr int col_z = 4, col_distance = 6;

void Update_Profile_Scale() {
    update_profile_low_alt();
    calcul_echelle();
}

// A Z or a Distance typed in the grid must be a number: any other text would place the sounding
// at 0 without a word. A decimal comma is taken as the point. Refused, the cell keeps its value.
void Validate_Profile_Cell(int row, int col, std::string &text, bool &cancel) {
    std::string typed = text;
    const auto first = typed.find_first_not_of(" \t");
    typed = first == std::string::npos
                ? std::string()
                : typed.substr(first, typed.find_last_not_of(" \t") + 1 - first);
    if (typed.find(',') == typed.rfind(',') && typed.find('.') == std::string::npos) {
        if (const auto comma = typed.find(','); comma != std::string::npos)
            typed[comma] = '.';
    }
    std::optional<double> value;
    try {
        if (!typed.empty())
            value = parse_number_item(typed);
    } catch (const RuntimeError &) {
        value.reset(); // beyond the range of a number
    }
    if (value && std::isfinite(*value)) {
        text = typed;
        return;
    }
    cancel = true;
    const FlexGrid &g = SEV.SEV_Grid;
    const std::string name = g.has_cell(row, 1) ? g.TextMatrix(row, 1) : std::string();
    const std::string what = (col == col_z ? "Z" : "Distance") + std::string(" \"") + text + "\"";
    MsgBox(by_language("Ligne ", "Fila ", "Row ") + std::to_string(row) + " (" + name + ") : " +
               what + by_language(" n'est pas un nombre", " no es un número", " is not a number"),
           vbExclamation + vbOKOnly, Prog_Title);
}
} // namespace

void connect_profiles_events() {
    SEV.Command2.Click = Command2_Click;
    SEV.Command9.Click = Command9_Click;
    SEV.HORSLICE.Click = HORSLICE_Click;

    for (int k = 1; k <= 16; ++k)
        SEV.class_box(k)->Click = [k] { class_box_click(k); };
    for (int key = 1; key <= 3; ++key) {
        SEV.key_box(key)->Click = [key] { key_box_click(key); };
        for (int ch = 0; ch < 3; ++ch)
            SEV.channel_box(key, ch)->LostFocus = [key, ch] { channel_box_done(key, ch); };
    }
    SEV.Text11.Change = affiche_resistivity;
    SEV.Text12.Change = affiche_resistivity;
    // The bounds of the limits the page starts with, shown before any selection: a settings file
    // holding other limits changes them again through the boxes' change events.
    affiche_resistivity();
    SEV.Text13.Change = calcul_echelle;
    SEV.Text14.Change = calcul_echelle;

    set_profile_grid_headers();
    SEV.SEV_Grid.Editable(true);
    SEV.SEV_Grid.BeforeEdit = [](int, int col, bool &cancel) {
        cancel = col != col_z && col != col_distance;
    };
    SEV.SEV_Grid.ValidateEdit = Validate_Profile_Cell;
    SEV.SEV_Grid.AfterEdit = [](int, int) { Update_Profile_Scale(); };

    SEV.Check7.Click = Check7_Click;
    SEV.Check8.Click = Check8_Click;
    SEV.Check9.Click = Check9_Click;
    SEV.Frame10.Click = Frame10_Click;
    SEV.Text15.Click = Text15_Click;
    SEV.Text9.Click = Text9_Click;
    SEV.Text17.KeyPress = Text17_KeyPress;
}

} // namespace ohmira
