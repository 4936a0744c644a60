// A random user of the whole window: seeded sequences of actions (opening good and bad files,
// typing, pasting and deleting in both grids, lines inserted and deleted, tabs, the Setup tab
// with and without OK, the half-array, shifting and marine-floor boxes, resizes, every way to a
// new sounding, backups, conversions onto new and existing files, computations, every save path
// and Save for XL, each box and dialog answered at random).
//
// The user keeps a model of the sounding from their own actions: which rows they typed since
// the last computation, what each row was computed under (array, half array, water resistivity,
// shifting) and the file items a kept row stands for; K and the resistivity of a typed row from
// its spacings and measurements; the file a save writes and the data source it keeps. After every
// action, no cell changed that the action does not touch and a file changed only where the user
// said so; every save is compared with the window as it stood before the save and with the model.
//
// OHMIRA_RANDOM_USERS sets the number of sequences (a few hundred by default), and
// OHMIRA_RANDOM_SEED the seed of the first; a failure names its seed and its actions.
#include "../conversions/sample_files.h"
#include "app/app_events.h"
#include "app/main_frame.h"
#include "app/program_exit.h"
#include "commands/open_save.h"
#include "conversions/qxl_export.h"
#include "core/computation_settings.h"
#include "core/sounding.h"
#include "editor/model_grid.h"
#include "form/applied_array.h"
#include "platform/clipboard.h"
#include "platform/number_text.h"
#include "platform/runtime_error.h"
#include "printing/sheet_builder.h"
#include "program_fixture.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <regex>
#include <set>
#include <sstream>

namespace ohmira {

namespace {

namespace fs = std::filesystem;
using Files = std::map<std::string, std::string>;

std::string crlf(const std::vector<std::string> &lines) {
    std::string text;
    for (const std::string &l : lines)
        text += l + "\r\n";
    return text;
}

// A sounding file: its first line, points, layers padded with "0,0,0" to `slots` lines and
// texts quoted.
std::string sounding_file(const std::string &head, std::vector<std::string> lines,
                          const std::vector<std::string> &layers, std::size_t slots,
                          const std::vector<std::string> &texts) {
    lines.insert(lines.begin(), head);
    for (std::size_t j = 0; j < slots; ++j)
        lines.push_back(j < layers.size() ? layers[j] : "0,0,0");
    for (const std::string &t : texts)
        lines.push_back("\"" + t + "\"");
    return crlf(lines);
}

// A QD3 file of the points and layers given (items as written), with its seven texts.
std::string qd3(const std::vector<std::string> &points, const std::vector<std::string> &layers,
                const std::vector<std::string> &texts) {
    return sounding_file(std::to_string(points.size()) + ".5", points, layers, 20, texts);
}

// The files a user opens: sound ones of every kind, and ones that are no sounding.
Files sample_files() {
    const std::vector<std::string> texts{"comment", "", "title", "1", "2", "3", "4"};
    return {
        {"plain.QD3",
         qd3({"15,5000,50,524,668,7", "25,7000,50,263,1924,7", "40,12000,50,122,4987,5",
              "60,15000,50,61,11230,5"},
             {"4000,200,0", "20000,0,200"}, {"comment", "survey P", "title", "1", "2", "3", "4"})},
        {"half.QD3",
         qd3({"15,9406,50,524,1257,7", "25,14000,50,263,3848,7", "40,24000,50,122,9974,5"},
             {"5000,300,0", "800,0,300"}, {"half", "survey H", "h", "", "", "", ""})},
        {"shift.QD3", qd3({"100,10000,50,0,0,0", "200,15000,50,0,0,0", "200,15000,500,0,0,0",
                           "400,20000,500,0,0,0"},
                          {}, {"shift", "survey S", "", "", "", "", ""})},
        {"dos.SEV", crlf({"SITE 12", "ULMAR 2.1", "1,5,2", "1,1,120,1.5,100,2,0",
                          "2,1,110,2,30,0,0", "3,1,95,3", "4,1,80,4", "5,1,70,5"})},
        {"old.ESW",
         sounding_file(
             "3", {"15,50,50,52400,668,700", "25,70,50,26300,1924,700", "40,120,50,12200,4987,500"},
             {"40,200,0", "200,0,200"}, 10, {"esw", "", "", "", "", "", ""})},
        {"old.QDE", sounding_file("3", {"1000,45", "2000,60", "5000,80"}, {"50,150,0", "200,0,150"},
                                  10, {"qde", "", "", "", "", "", ""})},
        {"garbage.QD3", "this is no sounding\r\n"},
        // A file ending after its comment: the texts it lacks are none.
        {"short.QD3", sounding_file("1.5", {"15,5000,50,524,668,7"}, {"4000,0,0"}, 20, {"short"})},
        {"many.QD3", qd3(std::vector<std::string>(60, "10,100,0,0,0,0"), {}, texts)},
        {"huge.QD3", qd3({"10,1E+40,0,0,0,0"}, {}, texts)},
        {"abem.VES", test::abem_sample()},
        {"bad.VES", "not an instrument file\r\n"},
        {"meter.GTR", test::gtr_sample()},
        {"bad.GTR", "not an instrument file\r\n"},
        {"oyo.csv", test::oyo_sample()},
        {"bad.csv", "not an instrument file\r\n"},
        {"ast.dat", test::astier_sample()},
        {"bad.dat", "not an instrument file\r\n"},
    };
}

const std::vector<std::string> openable = {"plain.QD3", "half.QD3", "shift.QD3",   "dos.SEV",
                                           "old.ESW",   "old.QDE",  "garbage.QD3", "many.QD3",
                                           "huge.QD3",  "short.QD3"};

Files files_in(const std::string &folder) {
    Files files;
    for (const auto &e : fs::directory_iterator(folder))
        if (e.is_regular_file())
            files[e.path().filename().string()] = read_file(e.path().string()).value_or("");
    return files;
}

bool ends_qd3(const std::string &path) {
    return path.size() > 4 && path.substr(path.size() - 4) == ".QD3";
}

// The question asked before the sounding on screen is replaced or the program left.
bool asks_saved_data(const std::string &text) {
    return text.find("(Have you saved your data ?)") != std::string::npos ||
           text.find("sauver vos données") != std::string::npos ||
           text.find("salvado sus datos") != std::string::npos;
}
bool leaving_question(const std::string &text) {
    return asks_saved_data(text) &&
           (text.find("leaving") != std::string::npos ||
            text.find("quitter") != std::string::npos || text.find("salir") != std::string::npos);
}

// What the dialogs of one action noted: forgotten before the next action.
struct Action_Notes {
    std::optional<std::string> next_open; // the file the action will pick in an open dialog
    std::set<std::string> allowed;        // the files the user let change in this action
    std::set<std::string> asked_targets;  // the files a save may ask about in this action
    std::vector<std::string> log;         // every box, for a failure's report
    std::vector<MessageBoxRequest> boxes; // every box of this action
    int replace_answer = 0;               // the answer to "Have you saved your data ?", 0: none
    std::string xl_target;                // the export a Save for XL dialog named
    std::string chosen;                   // the sounding file a save dialog named
    std::string confirmed;                // the sounding file a save question was answered Yes
    std::string saved_first;              // the one a save named before any file was picked
    bool picked = false;                  // an open dialog answered in this action
    std::string chosen_after_pick;        // a save dialog's file once a file was picked
    std::string confirmed_after_pick;     // a save question answered Yes once a file was picked
    bool save_cancelled = false;          // a save dialog cancelled in this action
    bool save_cancelled_first = false;    // one cancelled before any file was picked
    std::string proposed;                 // the name an input box proposed
};

// Answers every box and dialog as a user might, and notes the files the user let change.
class Random_User_Host : public DialogHost, public Action_Notes {
public:
    Random_User_Host(std::mt19937_64 &rng, std::string folder)
        : rng_(rng), folder_(std::move(folder)) {}

    std::vector<std::string> faults; // what the boxes themselves showed wrong

    int message_box(const MessageBoxRequest &r) override {
        boxes.push_back(r);
        const int answer = answer_box(r);
        log.push_back("box \"" + r.text + "\" -> " + std::to_string(answer));
        return answer;
    }
    InputBoxResult input_box(const InputBoxRequest &r) override {
        proposed = r.default_text;
        log.push_back("input box \"" + r.prompt + "\" proposing \"" + r.default_text +
                      "\" -> cancel");
        return {};
    }
    FileDialogResult open_file(const FileDialogRequest &r) override {
        FileDialogResult result;
        if (next_open) {
            result.cancelled = false;
            result.files = {*next_open};
        }
        picked = true;
        log.push_back("open \"" + r.title + "\" -> " + (next_open ? *next_open : "cancel"));
        next_open.reset();
        return result;
    }
    FileDialogResult save_file(const FileDialogRequest &r) override {
        FileDialogResult result;
        const int pick = roll(10);
        if (pick < 2) {
            save_cancelled = true;
            save_cancelled_first = save_cancelled_first || !picked;
            log.push_back("save dialog -> cancel");
            return result;
        }
        std::string name;
        if (r.title.find("XL") != std::string::npos) {
            name = "x" + std::to_string(roll(3));
            xl_target = folder_ + "/" + qxl_name(name);
            allowed.insert(xl_target);
        } else if (pick < 6) {
            name = "s" + std::to_string(roll(6));
        } else if (pick < 8) {
            name = "t" + std::to_string(roll(3)) + ".txt";
        } else {
            std::vector<std::string> qd3s;
            for (const auto &[file, bytes] : files_in(folder_))
                if (ends_qd3(file) && file.find("garbage") == std::string::npos &&
                    file != "many.QD3" && file != "huge.QD3")
                    qd3s.push_back(file);
            name = qd3s.empty() ? "s0" : qd3s[static_cast<std::size_t>(roll(qd3s.size()))];
        }
        result.cancelled = false;
        result.files = {folder_ + "/" + name};
        if (xl_target.empty()) {
            chosen = folder_ + "/" + qd3_file_name(name);
            if (!picked)
                saved_first = chosen;
            else
                chosen_after_pick = chosen;
            allowed.insert(chosen);
        }
        log.push_back("save dialog \"" + r.title + "\" -> " + name);
        return result;
    }
    ColorDialogResult choose_color(const ColorDialogRequest &) override { return {}; }
    bool printer_dialog(PrintSettings &) override { return false; }
    bool page_setup_dialog(PrintSettings &) override { return false; }
    void show_modal(Form &form) override {
        if (&form == &frmSplash) {
            const bool fresh = roll(2) == 0;
            log.push_back(std::string("splash -> ") + (fresh ? "Start a new VES" : "Cancel"));
            (fresh ? frmSplash.Command2 : frmSplash.Command1).user_click();
            return;
        }
        log.push_back("form " + form.Name() + " -> closed");
        form.Unload();
    }

    int roll(std::size_t n) {
        return static_cast<int>(std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_));
    }

private:
    // The paths of the folder a box names.
    std::vector<std::string> paths_in(const std::string &text) const {
        std::vector<std::string> paths;
        for (auto at = text.find(folder_); at != std::string::npos;
             at = text.find(folder_, at + 1)) {
            const auto end = text.find_first_of(" \r\n", at);
            paths.push_back(text.substr(at, end == std::string::npos ? end : end - at));
        }
        return paths;
    }

    int answer_box(const MessageBoxRequest &r) {
        std::string asked;
        const bool save_question = r.text.rfind("Recording File ", 0) == 0 ||
                                   r.text.rfind("Sauvegarde du fichier ", 0) == 0 ||
                                   r.text.rfind("Salvar fichero ", 0) == 0;
        if (save_question) {
            const auto named = paths_in(r.text);
            if (named.size() != 1 || !asked_targets.count(named[0]))
                faults.push_back("a save asks about a file the window does not name: " + r.text);
            if (named.size() == 1)
                asked = named[0];
        }
        int answer = vbOK;
        switch (r.buttons) {
        case MsgButtons::OKOnly:
            return vbOK;
        case MsgButtons::OKCancel:
            answer = roll(3) == 0 ? vbCancel : vbOK;
            break;
        case MsgButtons::YesNo:
            answer = roll(3) == 0 ? vbNo : vbYes;
            break;
        case MsgButtons::YesNoCancel:
            if (asks_saved_data(r.text) && !leaving_question(r.text)) {
                const int answers[] = {vbYes, vbNo, vbCancel};
                replace_answer = answers[roll(3)];
                return replace_answer;
            }
            // Leaving the program: mostly stay.
            return roll(10) < 7 ? vbCancel : roll(3) == 0 ? vbYes : vbNo;
        }
        if (answer == vbYes || answer == vbOK)
            for (const std::string &p : paths_in(r.text))
                allowed.insert(p);
        if (answer == vbYes && save_question) {
            confirmed = asked;
            if (!picked)
                saved_first = asked;
            else
                confirmed_after_pick = asked;
        }
        return answer;
    }

    std::mt19937_64 &rng_;
    std::string folder_;
};

double cell_number(const std::string &text) {
    return text.find_first_not_of(' ') == std::string::npos ? 0.0 : Val(text);
}

// Half a unit of the last digit a cell shows, and of the file's own step.
double tolerance(const std::string &text, double value, double file_step) {
    double shown = 0.5;
    if (const auto dot = text.find('.'); dot != std::string::npos) {
        const auto digits = text.find_first_not_of("0123456789", dot + 1);
        const auto decimals = (digits == std::string::npos ? text.size() : digits) - dot - 1;
        shown = 0.5 * std::pow(10.0, -static_cast<double>(decimals));
    }
    if (text.find('E') != std::string::npos)
        shown = 1e-6 * std::fabs(value);
    return shown + file_step / 2 + 1e-6 * std::fabs(value) + 1e-9;
}

std::vector<std::string> split(const std::string &line, char separator = ',') {
    std::vector<std::string> items;
    std::stringstream in(line);
    for (std::string item; std::getline(in, item, separator);)
        items.push_back(item);
    return items;
}

// Where the bytes of a QD3 file differ from what the window shows; "" when they agree.
std::string differences_from_window(const std::string &bytes) {
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < bytes.size();) {
        const auto end = bytes.find("\r\n", at);
        if (end == std::string::npos)
            return "a line without CR LF";
        lines.push_back(bytes.substr(at, end - at));
        at = end + 2;
    }
    if (lines.empty())
        return "an empty file";
    const int n = static_cast<int>(std::floor(std::stod(lines[0])));
    if (static_cast<int>(lines.size()) != 1 + n + 20 + 7)
        return "a file of " + std::to_string(lines.size()) + " lines for " + std::to_string(n) +
               " points";
    std::ostringstream out;
    const auto compare = [&](const std::string &what, const std::string &text, double file_value,
                             double step) {
        double shown = 0;
        try {
            shown = cell_number(text);
        } catch (const RuntimeError &) {
            out << what << ": the window shows \"" << text << "\", no number; ";
            return;
        }
        if (std::fabs(shown - file_value) > tolerance(text, shown, step))
            out << what << ": window \"" << text << "\", file " << file_value << "; ";
    };
    const FlexGrid &field = SEV.BuildGrid;
    const bool wenner = Wenner_Applied();
    for (int i = 1; i <= n; ++i) {
        const auto items = split(lines[static_cast<std::size_t>(i)]);
        if (items.size() != 6)
            return "point " + std::to_string(i) + " has " + std::to_string(items.size()) + " items";
        const auto item = [&](int k) { return std::stod(items[static_cast<std::size_t>(k)]); };
        const std::string row = "row " + std::to_string(i);
        if (i > 50)
            continue;
        compare(row + " spacing", field.TextMatrix(i, 2), item(0) / 10, 0.1);
        compare(row + " resistivity", field.TextMatrix(i, 6), item(1) / 100, 0.01);
        if (!wenner)
            compare(row + " MN/2", field.TextMatrix(i, 1), item(2) / 100, 0.01);
        compare(row + " ΔV", field.TextMatrix(i, 3), item(3) / 10, 0.1);
        compare(row + " I", field.TextMatrix(i, 4), item(5), 1);
        // K shows the first characters of its number: cut, not rounded, so a whole unit of its
        // last digit (or of the file's step) apart.
        if (const std::string k = field.TextMatrix(i, 5); !k.empty())
            compare(row + " K", k, item(4) / 100, 2 * tolerance(k, 0, 0));
    }
    for (int r = n + 1; r <= 50; ++r)
        for (int c : {3, 4, 6})
            if (field.TextMatrix(r, c).find_first_not_of(' ') != std::string::npos)
                out << "row " << r << " shows \"" << field.TextMatrix(r, c)
                    << "\" after the file's last point; ";
    const FlexGrid &model = SEV.Grid1;
    for (int j = 1; j <= 20; ++j) {
        const auto items = split(lines[static_cast<std::size_t>(n + j)]);
        if (items.size() != 3)
            return "layer " + std::to_string(j) + " has " + std::to_string(items.size()) + " items";
        const std::string layer = "layer " + std::to_string(j);
        compare(layer + " resistivity", model.TextMatrix(j, 0), std::stod(items[0]) / 100, 0.01);
        compare(layer + " thickness", model.TextMatrix(j, 1), std::stod(items[1]) / 100, 0.01);
        if (!model.TextMatrix(j, 0).empty() && j > 1)
            compare(layer + " depth", model.TextMatrix(j, 2), std::stod(items[2]) / 100, 0.01);
    }
    const std::array<const TextBox *, 7> boxes{&SEV.Text18,   nullptr,       &SEV.Text29,
                                               &SEV.X_Texte1, &SEV.Y_Texte2, &SEV.Z_Texte3,
                                               &SEV.Azimtext};
    for (std::size_t t = 0; t < 7; ++t) {
        const std::string text = lines[static_cast<std::size_t>(n + 21) + t];
        if (boxes[t] && "\"" + boxes[t]->Text() + "\"" != text)
            out << "text " << t + 1 << ": window \"" << boxes[t]->Text() << "\", file " << text
                << "; ";
    }
    if (SEV.Text19.Text() != SEV.Text29.Text())
        out << "two titles: \"" << SEV.Text19.Text() << "\" and \"" << SEV.Text29.Text() << "\"; ";
    return out.str();
}

// Everything the window shows of the sounding, to tell that a refused command changed nothing.
std::string window_text() {
    std::string all = SEV.Caption() + "\n";
    for (const TextBox *b : {&SEV.Text18, &SEV.Text19, &SEV.Text29, &SEV.X_Texte1, &SEV.Y_Texte2,
                             &SEV.Z_Texte3, &SEV.Azimtext})
        all += b->Text() + "\n";
    for (const FlexGrid *g : {&SEV.BuildGrid, &SEV.Grid1})
        for (int r = 0; r < g->Rows(); ++r)
            for (int c = 0; c < g->Cols(); ++c)
                all += g->TextMatrix(r, c) + "\t";
    return all;
}

// The file the window's caption names.
std::string shown_caption_file(const std::string &caption = SEV.Caption()) {
    const auto open = caption.find(" ["), close = caption.rfind(']');
    return open == std::string::npos || close == std::string::npos
               ? std::string()
               : caption.substr(open + 2, close - open - 2);
}

std::string without_extension(const std::string &path) {
    const auto dot = path.find_last_of('.');
    return dot == std::string::npos ? path : path.substr(0, dot);
}

// The checks of behaviour the program may not hold yet. Those on hold on the merged state of the
// branches; those off fail there, each on the find its name gives.
constexpr bool Expect_Junk_And_Negatives_Refused = true;       // "12x", "5.0.7", "-5"
constexpr bool Expect_Model_Gaps_Refused = true;               // an emptied layer value
constexpr bool Expect_No_Negative_Factor = true;               // MN/2 at or above AB/2
constexpr bool Expect_Computation_Under_Array_Applied = true;  // Setup ▸ array ▸ OK, Compute
constexpr bool Expect_Kept_Rows_Kept = true;                   // switches without effect, rows
constexpr bool Expect_XL_From_Window = true;                   // Save for XL
constexpr bool Expect_Sheet_From_Window = true;                // the Print tab
constexpr bool Expect_Question_Before_Replace = true;          // New, open, conversions
constexpr bool Expect_Conversion_Asks_Before_Overwrite = true; // OYO, Astier
// Checks of the random user's own finds, each mended; one switched off isolates the others.
constexpr bool Expect_Kept_Rows_Shown_As_Read = true;              // 94.06 shown 94.1, 27.7999992
constexpr bool Expect_Rows_Past_The_Data_End_Kept = true;          // a tab switch, a fit
constexpr bool Expect_Rebuild_Keeps_The_Model_Grid = true;         // a tab switch
constexpr bool Expect_Model_Shown_Is_Model_Saved = true;           // after the model's Compute
constexpr bool Expect_Kept_K_Through_A_Refused_Computation = true; // dipole K ≤ 0, Ctrl+S

using Cells = std::vector<std::vector<std::string>>;

std::string trimmed(const std::string &text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// A cell's number as the user means it: an empty cell is 0 and a decimal comma a point; nothing
// for a text that is no number as a whole.
std::optional<double> user_number(const std::string &text) {
    std::string t = trimmed(text);
    if (t.empty())
        return 0.0;
    if (t.find(',') != std::string::npos && t.find('.') == std::string::npos)
        t[t.find(',')] = '.';
    static const std::regex number(R"(-?(\d+\.?\d*|\.\d+)(E[+-]?\d+)?)");
    if (!std::regex_match(t, number))
        return std::nullopt;
    try {
        return std::stod(t);
    } catch (const std::out_of_range &) {
        return 1e300;
    }
}

bool same_cell(const std::string &a, const std::string &b) {
    if (a == b)
        return true;
    const auto x = user_number(a), y = user_number(b);
    return x && y && std::fabs(*x - *y) <= 1e-9 * std::max(1.0, std::fabs(*x));
}

// What the window shows, as the user saw it before an action.
struct Shot {
    Cells field, model;
    std::vector<std::string> boxes; // the header boxes, then the water resistivity
    std::string caption;
    std::string all;
};

Cells grid_cells(const FlexGrid &g) {
    Cells cells;
    for (int r = 0; r < g.Rows(); ++r) {
        cells.emplace_back();
        for (int c = 0; c < g.Cols(); ++c)
            cells.back().push_back(g.TextMatrix(r, c));
    }
    return cells;
}

Shot shoot() {
    Shot s{grid_cells(SEV.BuildGrid), grid_cells(SEV.Grid1), {}, SEV.Caption(), window_text()};
    for (const TextBox *b : {&SEV.Text18, &SEV.Text19, &SEV.Text29, &SEV.X_Texte1, &SEV.Y_Texte2,
                             &SEV.Z_Texte3, &SEV.Azimtext, &SEV.Reau})
        s.boxes.push_back(b->Text());
    return s;
}

const std::string &cell(const Cells &cells, int r, int c) {
    static const std::string none;
    return r < static_cast<int>(cells.size()) && c < static_cast<int>(cells[r].size())
               ? cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]
               : none;
}

std::vector<std::string> file_lines(const std::string &bytes) {
    std::vector<std::string> lines;
    std::istringstream in(bytes);
    for (std::string l; std::getline(in, l);)
        lines.push_back(l.substr(0, l.find('\r')));
    return lines;
}

// What the rows are computed under, as the window shows it: the array (its column headers), the
// half array, the water resistivity in effect and the shifting box.
enum class Array { Schlumberger, Dipole, Wenner };
struct Basis {
    Array array = Array::Schlumberger;
    int factor = 1;
    double water = 0;
    bool shifting = false;
    bool operator==(const Basis &) const = default;
};

Basis shown_basis() {
    Basis b;
    const std::string head = SEV.BuildGrid.TextMatrix(0, 2);
    b.array = head.find("AB") != std::string::npos   ? Array::Schlumberger
              : head.find("AM") != std::string::npos ? Array::Dipole
                                                     : Array::Wenner;
    b.factor = b.array != Array::Dipole && SEV.Check10.Value() == vbChecked ? 2 : 1;
    if (SEV.Marine_floor.Value() == vbChecked)
        b.water = std::max(0.0, user_number(SEV.Reau.Text()).value_or(0.0));
    // The shifting box is greyed out under the other arrays, yet the compensation a file read or
    // the last click turned on applies there too (a computation's caption says "shifted").
    b.shifting =
        b.array == Array::Schlumberger ? SEV.lissbox.Value() == vbChecked : Shift_Compensation == 1;
    return b;
}

// A file item the model expects: its value in the file's units and how far it may be.
struct Item {
    double value = 0;
    double slack = 0;
};
using Items = std::array<Item, 6>; // spacing, ρa, MN/2, ΔV, K, I as the QD3 file holds them
constexpr std::array<double, 6> item_scale{10, 100, 100, 10, 100, 1};
constexpr std::array<int, 6> item_column{2, 6, 1, 3, 5, 4}; // the grid column of each

// A value the user gave, in file units: exact where it has no more decimals than the file keeps.
Item given(double value, double scale) {
    const double x = value * scale;
    return {x, std::fabs(x - std::round(x)) < 1e-6 ? 0.0 : 0.5};
}

// A value the window shows rounded (half a unit of its last digit) or cut (a whole unit).
Item shown_item(const std::string &text, double scale, bool cut) {
    const double v = user_number(text).value_or(0.0);
    double unit = 1;
    if (const auto dot = text.find('.'); dot != std::string::npos)
        unit = std::pow(10.0, -static_cast<double>(trimmed(text.substr(dot + 1)).size()));
    if (text.find('E') != std::string::npos)
        unit = 1e-6 * std::fabs(v);
    const Item g = given(v, scale);
    return {g.value, std::max(g.slack, (cut ? 1.0 : 0.5) * unit * scale)};
}

bool holds(double file, const Item &item) {
    return std::fabs(file - item.value) <= item.slack + 1e-6 * std::max(1.0, std::fabs(file));
}

enum class Row_State { Kept, Typed, Unknown };
struct Model_Row {
    Row_State state = Row_State::Kept;
    bool inserted = false; // put in by Insert line, nothing typed into it since
    Basis basis;
    bool basis_known = true; // false: what it was computed under is not the model's to say
    std::optional<std::array<double, 6>> items; // the file items it stands for, when known
};

// The sounding as the user knows it from their own actions.
struct User_Model {
    std::array<Model_Row, 52> rows{};
    std::array<std::array<bool, 2>, 21> layer_typed{};
    std::optional<std::string> file; // the file a save names; none for a new sounding
    bool file_known = true;
    std::optional<std::string> source = std::string(); // the data source a save keeps
    bool unsaved = false;                              // typing not saved yet
    bool pristine = true;     // nothing done since the sounding was opened, started or saved
    std::optional<Shot> mark; // the window as it was then

    void forget_rows() {
        for (Model_Row &row : rows)
            row.state = Row_State::Unknown;
    }

    void start(const Basis &basis, const std::optional<std::string> &bytes) {
        rows = {};
        layer_typed = {};
        for (Model_Row &row : rows)
            row.basis = basis;
        unsaved = false;
        pristine = true;
        if (!bytes)
            return;
        const auto lines = file_lines(*bytes);
        const int n = lines.empty() ? 0 : static_cast<int>(std::atof(lines[0].c_str()));
        for (int i = 1; i <= std::min(n, 50) && i < static_cast<int>(lines.size()); ++i) {
            const auto parts = split(lines[static_cast<std::size_t>(i)]);
            if (parts.size() != 6)
                continue;
            std::array<double, 6> items{};
            for (std::size_t k = 0; k < 6; ++k)
                items[k] = std::atof(parts[k].c_str());
            rows[static_cast<std::size_t>(i)].items = items;
        }
    }
};

double round_to(double v, double factor) {
    return std::nearbyint(v * factor) / factor;
}
double three_bands(double rho) {
    return rho >= 100 ? std::nearbyint(rho) : rho >= 10 ? round_to(rho, 10) : round_to(rho, 100);
}

// A model value as the model keeps it: a resistivity to three figures or so (whole from 10,
// one decimal from 1, two below), a thickness by the decimals the Setup tab sets.
double model_value(double v, int column) {
    double f = 1;
    if (column == 0)
        f = v < 0.1 ? 1000 : v < 1 ? 100 : v < 10 ? 10 : 1;
    else
        f = Decimals_Mode == 1 ? 10 : Decimals_Mode == 2 ? 100 : v < 1 ? 100 : v < 10 ? 10 : 1;
    return std::nearbyint(v * f) / f;
}

// A model value typed and shown again as the model keeps it (318.5 as 318).
bool model_value_rounded(const std::string &typed, const std::string &shown, int column) {
    const auto t = user_number(typed), v = user_number(shown);
    return t && v && *v == model_value(*t, column);
}

// What a row holds once computed, as the user works it out from the cells it shows.
struct Row_Prediction {
    enum Kind { Point, End, Refused, Unknown } kind = Unknown;
    std::optional<double> k, rho;
    Items items{};
    std::string why;
};

Row_Prediction predict_typed(const Cells &f, int r, const Basis &basis, bool shifted) {
    Row_Prediction p;
    const bool wenner = basis.array == Array::Wenner;
    std::array<double, 7> v{};
    for (int c : {1, 2, 3, 4, 6}) {
        if (c == 1 && wenner)
            continue;
        const std::string &text = cell(f, r, c);
        if (trimmed(text).size() > 12) {
            p.why = "a value too long to hold";
            return p;
        }
        const auto n = user_number(text);
        if (!n || *n < 0) {
            p.kind = Expect_Junk_And_Negatives_Refused ? Row_Prediction::Refused
                                                       : Row_Prediction::Unknown;
            p.why = "\"" + text + "\" in row " + std::to_string(r);
            return p;
        }
        v[static_cast<std::size_t>(c)] = *n;
    }
    const double b = v[1], a = v[2], dv = v[3], current = v[4], typed_rho = v[6];
    if (a == 0) {
        p.kind = Row_Prediction::End;
        return p;
    }
    p.items[0] = given(a, 10);
    p.items[2] = given(wenner ? 0 : b, 100);
    p.items[3] = given(dv, 10);
    p.items[5] = given(current, 1);
    if ((wenner ? a * dv * current : b * a * dv * current) > 0) {
        double k = 0;
        switch (basis.array) {
        case Array::Schlumberger:
            k = 3.1416 * ((a - b) * (a + b) / (2 * b)) * basis.factor;
            break;
        case Array::Dipole:
            k = 1 / a - 3 / b == 0 ? 0 : 6.2832 / (1 / a - 3 / b);
            break;
        case Array::Wenner:
            k = 6.2832 * a * basis.factor;
            break;
        }
        k = k < 100 ? round_to(k, 100) : std::nearbyint(k);
        if (!(k > 0)) {
            p.kind = Expect_No_Negative_Factor ? Row_Prediction::Refused : Row_Prediction::Unknown;
            p.why = "K " + std::to_string(k) + " in row " + std::to_string(r);
            return p;
        }
        double rho = k * (dv / current);
        if (basis.water > 0 && basis.water > rho)
            rho = rho * basis.water / (basis.water - rho);
        rho = three_bands(rho);
        p.k = k;
        p.items[4] = given(k, 100);
        if (rho == 0) {
            p.kind = Row_Prediction::Refused;
            p.why = "a resistivity of 0 in row " + std::to_string(r);
            return p;
        }
        if (shifted || rho > 1e6) {
            p.why = "a row after a repeated spacing, shifting on";
            return p;
        }
        p.rho = rho;
        p.items[1] = given(rho, 100);
        p.kind = Row_Prediction::Point;
        return p;
    }
    if (typed_rho > 0 && basis.water == 0 && !shifted && dv == 0 && current == 0) {
        p.rho = three_bands(typed_rho);
        p.items[1] = given(*p.rho, 100);
        p.items[4] = {0, 0};
        p.kind = Row_Prediction::Point;
        return p;
    }
    if (typed_rho > 0 || dv > 0 || current > 0) {
        p.why = "a row half measured";
        return p; // the program's own reading of a part measurement: not the model's to say
    }
    p.kind = Row_Prediction::End;
    return p;
}

// The points a save writes, as the user expects them from the window before the save.
struct Save_Prediction {
    bool refused = false, unknown = false;
    std::string why;
    std::vector<Items> points;
    std::vector<int> rows; // the grid row of each point
};

bool measured_cell(const Cells &f, int r) {
    for (int c : {3, 4, 6})
        if (!trimmed(cell(f, r, c)).empty())
            return true;
    return false;
}

template <class Prediction> Prediction unknown_because(Prediction p, std::string why) {
    p.unknown = true;
    p.why = std::move(why);
    return p;
}
template <class Prediction> Prediction refused_because(Prediction p, std::string why) {
    p.refused = true;
    p.why = std::move(why);
    return p;
}

Save_Prediction predict_points(const Cells &f, const User_Model &m, const Basis &basis) {
    Save_Prediction s;
    const bool wenner = basis.array == Array::Wenner;
    std::vector<double> spacings;
    bool repeated = false;
    int r = 1;
    for (; r <= 50; ++r) {
        const Model_Row &row = m.rows[static_cast<std::size_t>(r)];
        if (row.inserted && !measured_cell(f, r) && trimmed(cell(f, r, 1)).empty() &&
            (trimmed(cell(f, r, 2)).empty() || user_number(cell(f, r, 2)) == 1.0)) {
            // A line inserted and left empty leaves the grid.
            return unknown_because(s, "an empty inserted line");
        }
        const double a = user_number(cell(f, r, 2)).value_or(-1);
        for (double earlier : spacings)
            repeated = repeated || earlier == a;
        if (row.state == Row_State::Unknown) {
            return unknown_because(s, "row " + std::to_string(r) + " not known");
        }
        if (row.state == Row_State::Typed) {
            const Row_Prediction p = predict_typed(f, r, basis, basis.shifting && repeated);
            if (p.kind == Row_Prediction::Refused) {
                return refused_because(s, p.why);
            }
            if (p.kind == Row_Prediction::Unknown) {
                return unknown_because(s, p.why);
            }
            if (p.kind == Row_Prediction::End)
                break;
            // A typed row is sorted among its neighbours by spacing: not the model's to place.
            if (!spacings.empty() && a < spacings.back()) {
                return unknown_because(s, "a typed row out of order");
            }
            s.points.push_back(p.items);
        } else {
            // A kept row: what it shows, or the file items it stands for.
            const auto rho = user_number(cell(f, r, 6));
            if (a <= 0 || !rho || *rho <= 0) {
                if (a == 0 || trimmed(cell(f, r, 2)).empty())
                    break;
                return unknown_because(s, "a kept row without resistivity");
            }
            if (r > 1 && m.rows[static_cast<std::size_t>(r - 1)].state == Row_State::Typed &&
                a < spacings.back()) {
                return unknown_because(s, "a typed row out of order");
            }
            Items items;
            for (std::size_t k = 0; k < 6; ++k) {
                const int col = item_column[k];
                items[k] = shown_item(cell(f, r, col), item_scale[k], col == 5);
            }
            if (wenner)
                items[2] = {0, 1e12}; // the MN/2 column is not shown
            const bool same_array = row.basis_known && row.basis.array == basis.array;
            // A kept row under another array, its K shown as 0 by a save after a refused
            // computation.
            const bool k_lost = !same_array && !Expect_Kept_K_Through_A_Refused_Computation;
            // The file's exact item where the window still shows it (an MN/2 column hidden
            // under Wenner and shown again empty no longer holds it).
            if (row.items && same_array && Expect_Kept_Rows_Kept)
                for (std::size_t k = 0; k < 6; ++k)
                    if (trimmed(cell(f, r, item_column[k])).empty()
                            ? (*row.items)[k] == 0
                            : holds((*row.items)[k], items[k]))
                        items[k] = {(*row.items)[k], 0};
            if (wenner)
                items[2] = {0, 1e12};
            if (k_lost)
                items[4] = {0, 1e12};
            s.points.push_back(items);
        }
        s.rows.push_back(r);
        spacings.push_back(a);
    }
    if (r > 50) {
        // A 51st point may stay beyond the grid.
        return unknown_because(s, "a full grid");
    }
    for (int below = r; below <= 50; ++below)
        if (measured_cell(f, below)) {
            s.refused = true;
            s.why = "a measurement at or below row " + std::to_string(r) + ", where the data end";
        }
    return s;
}

// The layers a save writes from the model grid as it stood: ρ, h and depth of each, or refused.
struct Layer_Prediction {
    bool refused = false, unknown = false;
    std::string why;
    std::vector<std::array<Item, 3>> layers;
};

Layer_Prediction predict_layers(const Cells &g, const User_Model &m) {
    Layer_Prediction p;
    // The layers end at the last resistivity; every layer above it needs both its values.
    int last = 0;
    for (int j = 1; j <= 20; ++j) {
        const std::string rho = trimmed(cell(g, j, 0)), h = trimmed(cell(g, j, 1));
        if (rho.size() > 12 || h.size() > 12) {
            return unknown_because(p, "a value too long to hold");
        }
        if (user_number(rho).value_or(0) > 0)
            last = j;
    }
    for (int j = last + 1; j <= 20; ++j)
        if (!trimmed(cell(g, j, 0)).empty() || !trimmed(cell(g, j, 1)).empty()) {
            // Values below the last resistivity: the program's reading.
            return unknown_because(p, "a value below the last layer");
        }
    if (last > 0 && !trimmed(cell(g, last, 1)).empty()) {
        return unknown_because(p, "a thickness on the last layer");
    }
    double depth = 0, depth_slack = 0;
    for (int j = 1; j <= last; ++j) {
        const std::string rho = trimmed(cell(g, j, 0)), h = trimmed(cell(g, j, 1));
        if (!(user_number(rho).value_or(0) > 0) ||
            (j < last && !(user_number(h).value_or(0) > 0))) {
            p.refused = Expect_Model_Gaps_Refused;
            p.unknown = !Expect_Model_Gaps_Refused;
            p.why = "layer " + std::to_string(j) + " emptied";
            return p;
        }
        const auto layer_item = [&](const std::string &text, bool typed, int column) {
            if (typed)
                return given(model_value(user_number(text).value_or(0), column), 100);
            return Expect_Model_Shown_Is_Model_Saved ? shown_item(text, 100, false) : Item{0, 1e12};
        };
        const std::size_t jj = static_cast<std::size_t>(j);
        const Item r = layer_item(rho, m.layer_typed[jj][0], 0);
        const Item t = j == last ? Item{0, 0} : layer_item(h, m.layer_typed[jj][1], 1);
        // A depth is kept as a thickness is: within half a metre of the thicknesses' sum.
        p.layers.push_back({r, t, Item{depth, depth_slack + 50}});
        depth += t.value;
        depth_slack += t.slack + 1;
    }
    return p;
}

// Where a QD3 file differs from the window as it stood before the save and from the model.
std::string save_differences(const std::string &bytes, const Save_Prediction &points,
                             const Layer_Prediction &layers, const Shot &before,
                             const User_Model &m) {
    const auto lines = file_lines(bytes);
    if (lines.empty())
        return "an empty file; ";
    std::ostringstream out;
    const int n = static_cast<int>(std::atof(lines[0].c_str()));
    if (static_cast<int>(lines.size()) != n + 28)
        return "a file of " + std::to_string(lines.size()) + " lines; ";
    static const char *names[] = {"spacing", "resistivity", "MN/2", "ΔV", "K", "I"};
    if (!points.unknown) {
        if (n != static_cast<int>(points.points.size()))
            out << n << " points written, " << points.points.size() << " shown before the save; ";
        for (int i = 1; i <= std::min<int>(n, static_cast<int>(points.points.size())); ++i) {
            const auto parts = split(lines[static_cast<std::size_t>(i)]);
            for (std::size_t k = 0; k < 6 && k < parts.size(); ++k) {
                const Item &e = points.points[static_cast<std::size_t>(i - 1)][k];
                if (!holds(std::atof(parts[k].c_str()), e))
                    out << "row " << points.rows[static_cast<std::size_t>(i - 1)] << " " << names[k]
                        << ": file " << parts[k] << ", expected " << e.value << " (window before \""
                        << cell(before.field, points.rows[static_cast<std::size_t>(i - 1)],
                                item_column[k])
                        << "\"); ";
            }
        }
    }
    if (!layers.unknown)
        for (std::size_t j = 0; j < 20; ++j) {
            const auto parts = split(lines[static_cast<std::size_t>(n) + 1 + j]);
            for (std::size_t k = 0; k < 3 && k < parts.size(); ++k) {
                const Item e = j < layers.layers.size() ? layers.layers[j][k] : Item{0, 0};
                const double v = std::atof(parts[k].c_str());
                if (!holds(v, e))
                    out << "layer " << j + 1 << " item " << k + 1 << ": file " << parts[k]
                        << ", expected " << e.value << " (window before \""
                        << cell(before.model, static_cast<int>(j) + 1, static_cast<int>(k))
                        << "\"); ";
            }
        }
    const std::array<int, 7> box_of{0, -1, 2, 3, 4, 5, 6};
    for (std::size_t t = 0; t < 7; ++t) {
        const std::string &text = lines[static_cast<std::size_t>(n) + 21 + t];
        std::optional<std::string> expected =
            box_of[t] >= 0 ? std::optional(before.boxes[static_cast<std::size_t>(box_of[t])])
                           : m.source;
        if (expected && "\"" + *expected + "\"" != text)
            out << "text " << t + 1 << ": file " << text << ", expected \"" << *expected << "\"; ";
    }
    return out.str();
}

// The window's data differ: a measured row, a layer value or a header box.
bool differs_in_data(const Shot &a, const Shot &b) {
    for (int r = 1; r <= 50; ++r)
        if (measured_cell(a.field, r) || measured_cell(b.field, r))
            for (int c = 1; c <= 6; ++c) {
                const std::string &x = cell(a.field, r, c), &y = cell(b.field, r, c);
                // K and the resistivity as shown again, rounded or cut: the same values.
                const auto u = user_number(x), v = user_number(y);
                if (c >= 5 && u && v && std::fabs(*u - *v) <= 0.006 * std::fabs(*u))
                    continue;
                if (!same_cell(x, y))
                    return true;
            }
    for (int j = 1; j <= 20; ++j)
        for (int c = 0; c <= 1; ++c)
            if (!same_cell(cell(a.model, j, c), cell(b.model, j, c)) &&
                !model_value_rounded(cell(a.model, j, c), cell(b.model, j, c), c))
                return true;
    for (std::size_t k = 0; k < 7; ++k)
        if (a.boxes[k] != b.boxes[k])
            return true;
    return false;
}

// What an action may change, as the user expects it.
enum class Reach {
    Nothing,     // no cell, no box
    Cells,       // only the cells listed (and the header boxes listed)
    Lines,       // a field line inserted or deleted at `line`
    Layers,      // the model grid only
    Rebuild,     // typed rows computed; nothing else of the field grid; model values kept
    Computation, // typed rows computed (and stale ones, asked); the model grid anything
    Anything,    // a sounding replaced, or paths the model does not follow
};

struct Expected {
    Reach reach = Reach::Anything;
    std::set<std::pair<int, int>> field_cells, model_cells;
    std::set<int> boxes;
    int line = 0;
    bool insert = false;
    bool asked = false;    // the user asked for a computation (Compute / fit)
    bool typing = false;   // the action types, pastes or deletes: unsaved once it changes a cell
    bool replaces = false; // New, open, a conversion: asks first over unsaved typing
    bool save = false;     // a save path
    bool xl = false;       // Save for XL
    bool sheet = false;    // the Print tab left shown
    std::optional<std::string> opened;    // the file an open picks
    std::optional<std::string> converted; // the file a conversion reads
    bool bad_input = false;               // the file picked is no sounding: nothing written
    bool cancelled = false;               // the conversion's file dialog cancelled: nothing read
    bool new_sounding = false;
    bool unfollowed = false; // a recent file, a backup, the About box: the model starts unknown
    std::set<std::string> prepared; // files the user put in place before the action itself
    std::optional<Shot> base;       // the window a computation started from, when typed first
    std::string target;             // the sounding file a conversion writes
    bool model_free = false;        // the Setup tab's OK computes the curve of the model again
    bool picture = false;           // the sheet's picture saved: the name it proposes
};

// The keys that type a number, its point on the key of the main keyboard.
std::vector<int> keys_of(const std::string &digits) {
    std::vector<int> keys;
    for (char ch : digits)
        keys.push_back(ch == '.' ? 190 : ch);
    return keys;
}

class RandomUser : public ProgramTest {
protected:
    // One sequence; "" when every check held, else what failed, with the actions that led there.
    std::string run_sequence(std::uint64_t seed) {
        std::mt19937_64 rng(seed);
        const std::string dir = folder / "user";
        fs::remove_all(dir);
        fs::create_directories(dir);
        fs::remove(ini_path());
        for (const auto &[name, bytes] : sample_files())
            folder.write("user/" + name, bytes);

        Random_User_Host host(rng, dir);
        DialogHostGuard answering{host};
        reset_SEV();
        reset_frmSplash();
        reset_all_state();
        reset_program_end();
        clipboard_clear();
        Prepare_Main_Window();
        connect_start_and_exit();
        SEV.Show();
        model = User_Model{};
        last_xl.clear();
        model.start(shown_basis(), std::nullopt);

        std::vector<std::string> trace;
        const int length = 20 + host.roll(41);
        for (int step = 0; step < length && !program_ended(); ++step) {
            const Files before = files_in(dir);
            const Shot shot = shoot();
            const Basis basis = shown_basis();
            static_cast<Action_Notes &>(host) = {};
            // A save may ask only about the file the window names.
            if (model.file_known && model.file)
                host.asked_targets.insert(*model.file);
            const std::string shown = shown_caption_file();
            if (!model.file_known && File_Name != "NEW" && !File_Name.empty() &&
                !File_Path.empty() &&
                (shown == File_Path || without_extension(shown) == without_extension(File_Path)))
                host.asked_targets.insert(File_Path);
            const Save_Prediction points = predict_points(shot.field, model, basis);
            const Layer_Prediction layers = predict_layers(shot.model, model);
            Expected e;
            trace.push_back(act(host, dir, e));
            Files after = files_in(dir);
            // Files the user put in place within the action count as there before it.
            Files before_action = before;
            for (const std::string &p : e.prepared) {
                before_action[fs::path(p).filename().string()] = read_file(p + ".was").value_or("");
                fs::remove(p + ".was");
                after.erase(fs::path(p).filename().string() + ".was");
            }
            std::string fault;
            for (const std::string &f : host.faults)
                fault += f + "; ";
            host.faults.clear();
            fault += check_files(host, dir, e, before_action, after, shot, points, layers);
            std::set<std::string> changed_paths;
            for (const auto &[name, bytes] : after)
                if (!before_action.count(name) || before_action.at(name) != bytes)
                    changed_paths.insert(dir + "/" + name);
            fault += check_window(host, e, shot, basis, points, layers, changed_paths);
            if (!fault.empty()) {
                std::string report = "seed " + std::to_string(seed) + ": " + fault + "\n";
                for (const std::string &t : trace)
                    report += "  " + t + "\n";
                for (const std::string &l : host.log)
                    report += "    " + l + "\n";
                return report;
            }
        }
        return "";
    }

    // The files: each changed only with the user's word, every QD3 file a save wrote holds the
    // window as it stood before the save, a refused save or conversion wrote nothing.
    std::string check_files(Random_User_Host &host, const std::string &dir, const Expected &e,
                            const Files &before, const Files &after, const Shot &shot,
                            const Save_Prediction &points, const Layer_Prediction &layers) {
        std::string fault;
        const bool refused = points.refused || layers.refused;
        const Files &was_there = before;
        for (const auto &[name, bytes] : after) {
            if (name.size() > 4 && name.substr(name.size() - 4) == ".was")
                continue;
            const auto was = was_there.find(name);
            if (was != was_there.end() && was->second == bytes)
                continue;
            const std::string path = dir + "/" + name;
            // A conversion writes a file that did not exist without asking.
            const bool fresh_conversion = e.converted && was == was_there.end() && !e.bad_input;
            // A save: a save path, or the question's No before the window is replaced.
            const bool qd3 = ends_qd3(name);
            // A conversion may then write over the file just saved, once the user said Yes.
            const bool saving_first = host.replace_answer == vbNo && path == host.saved_first &&
                                      path != host.chosen_after_pick &&
                                      path != host.confirmed_after_pick;
            const bool saved = qd3 && path != host.xl_target &&
                               ((!e.converted && !e.opened && !e.unfollowed) || saving_first);
            if (e.bad_input && !saved)
                fault += name + " written from a file that is no sounding; ";
            else if (!host.allowed.count(path) && !fresh_conversion)
                fault += name + " changed without the user's word; ";
            if (saved) {
                // The file holds the window as the user saw it before the save.
                if (refused)
                    fault += name + " written though the save had to stop at " + points.why +
                             layers.why + "; ";
                else
                    fault += save_differences(bytes, points, layers, shot, model);
                if (!e.replaces && !e.unfollowed)
                    fault += differences_from_window(bytes);
            }
            if (path == host.xl_target && e.xl)
                fault += xl_differences(bytes, shot, points, layers, refused);
        }
        for (const auto &[name, bytes] : before)
            if (!after.count(name) && !host.allowed.count(dir + "/" + name))
                fault += name + " vanished; ";
        return fault;
    }

    // The QXL export of Save for XL: the points and the model as the window showed them.
    std::string xl_differences(const std::string &bytes, const Shot &shot,
                               const Save_Prediction &points, const Layer_Prediction &layers,
                               bool refused) {
        if (!Expect_XL_From_Window)
            return {};
        if (refused)
            return "Save for XL wrote though the window could not be read (" + points.why +
                   layers.why + ")" + "; ";
        if (points.unknown)
            return {};
        const auto lines = file_lines(bytes);
        std::ostringstream out;
        const int n = lines.empty() ? -1 : static_cast<int>(std::atof(lines[0].c_str()));
        if (n != static_cast<int>(points.points.size()))
            return "Save for XL wrote " + std::to_string(n) + " points, the window showed " +
                   std::to_string(points.points.size()) + "; ";
        for (int i = 1; i <= n && i < static_cast<int>(lines.size()); ++i) {
            // Print zones of 14 characters; an empty zone is an empty value.
            const std::string &line = lines[static_cast<std::size_t>(i)];
            std::vector<std::string> pieces;
            for (std::size_t at = 0; at < line.size() && pieces.size() < 6; at += 14)
                pieces.push_back(trimmed(line.substr(at, 14)));
            pieces.resize(6);
            {
                // A piece longer than its zone pushes the next ones on: read them by blanks.
                std::vector<std::string> words;
                std::istringstream in(line);
                for (std::string w; in >> w;)
                    words.push_back(w);
                if (words.size() == 6)
                    pieces = words;
                else
                    for (std::size_t end = 13; end < line.size() && end < 6 * 14; end += 14)
                        if (line[end] != ' ')
                            pieces.clear(); // a piece overflowed its zone: not told apart
            }
            if (pieces.empty())
                continue;
            if (pieces[0].empty()) {
                out << "Save for XL row " << i << ": \"" << lines[static_cast<std::size_t>(i)]
                    << "\"; ";
                continue;
            }
            for (std::size_t k = 0; k < 6; ++k) {
                const std::string &piece = pieces[k];
                Item e = points.points[static_cast<std::size_t>(i - 1)][k];
                if (k == 2 && e.slack > 1e6)
                    continue;
                const double scale = item_scale[k];
                e = {e.value / scale, e.slack / scale + 0.5 / scale + 1e-6};
                if (!holds(user_number(piece).value_or(-1), e))
                    out << "Save for XL row " << i << " item " << k + 1 << ": \"" << piece
                        << "\", the window \""
                        << cell(shot.field, points.rows[static_cast<std::size_t>(i - 1)],
                                item_column[k])
                        << "\"; ";
            }
        }
        return out.str();
    }

    // The window: no cell changed that the action does not touch, rows computed as the model
    // computes them, the caption names the file the model knows, questions asked when due.
    std::string check_window(Random_User_Host &host, const Expected &e, const Shot &before,
                             const Basis &basis, const Save_Prediction &points,
                             const Layer_Prediction &layers,
                             const std::set<std::string> &changed_paths) {
        const bool files_changed = !changed_paths.empty();
        std::ostringstream out;
        const Shot now = shoot();
        const bool changed = now.all != before.all;
        // The cells of columns c0..c1 that changed, in the field grid or the model grid.
        const auto changes = [&](bool field, int c0, int c1) {
            std::set<std::pair<int, int>> cells;
            for (int r = 1; r <= (field ? 50 : 20); ++r)
                for (int c = c0; c <= c1; ++c)
                    if (!same_cell(cell(field ? before.field : before.model, r, c),
                                   cell(field ? now.field : now.model, r, c)))
                        cells.insert({r, c});
            return cells;
        };
        const auto field_changes = [&](int c0, int c1) { return changes(true, c0, c1); };
        const auto model_changes = [&](int c0, int c1) { return changes(false, c0, c1); };
        const auto name = [](const std::pair<int, int> &rc) {
            return std::to_string(rc.first) + "," + std::to_string(rc.second);
        };
        const auto no_box_changed = [&](const std::set<int> &allowed) {
            for (std::size_t b = 0; b < before.boxes.size(); ++b)
                if (before.boxes[b] != now.boxes[b] && !allowed.count(static_cast<int>(b)))
                    out << "box " << b << " changed to \"" << now.boxes[b] << "\"; ";
        };

        // A question before the sounding on screen is replaced.
        const bool asked = host.replace_answer != 0;
        if (Expect_Question_Before_Replace && e.replaces) {
            if (model.unsaved && !asked && changed)
                out << "unsaved typing replaced without the question; ";
            if (model.pristine && asked)
                out << "the question asked with nothing unsaved; ";
            if (host.replace_answer == vbCancel && (differs_in_data(before, now) || files_changed))
                out << "the question's Cancel changed the window or a file; ";
        }

        switch (e.reach) {
        case Reach::Nothing: // no cell and no box listed
        case Reach::Cells:
            for (const auto &rc : field_changes(1, 6))
                if (!e.field_cells.count(rc))
                    out << "field cell " << name(rc) << " changed, not touched; ";
            for (const auto &rc : model_changes(0, 1))
                if (!e.model_cells.count(rc))
                    out << "model cell " << name(rc) << " changed, not touched; ";
            no_box_changed(e.boxes);
            break;
        case Reach::Lines: {
            for (const auto &rc : model_changes(0, 1))
                out << "model cell " << name(rc) << " changed by a field line; ";
            const auto moved = field_changes(1, 6);
            if (moved.empty())
                break; // a beep: nothing inserted or deleted
            if (e.insert && !trimmed(cell(before.field, 50, 2)).empty())
                out << "Insert line dropped the typed row 50; ";
            for (int r = 1; r <= 50; ++r)
                for (int c = 1; c <= 6; ++c) {
                    const int from = r < e.line ? r : e.insert ? r - 1 : r + 1;
                    if (e.insert && r == e.line)
                        continue;
                    const std::string was = from <= 50 ? cell(before.field, from, c) : "";
                    if (!same_cell(was, cell(now.field, r, c)))
                        out << "field cell " << r << "," << c << " \"" << cell(now.field, r, c)
                            << "\", its row before \"" << was << "\"; ";
                }
            move_rows(e.line, e.insert);
            break;
        }
        case Reach::Layers:
            for (const auto &rc : field_changes(1, 6))
                out << "field cell " << name(rc) << " changed by a layer; ";
            // A layer inserted or deleted moves the cells typed, still to be taken (and rounded
            // as the model keeps them) by the next save; a beep moves nothing.
            if (!model_changes(0, 1).empty()) {
                auto &typed = model.layer_typed;
                if (e.insert) {
                    for (int j = 20; j > e.line; --j)
                        typed[static_cast<std::size_t>(j)] = typed[static_cast<std::size_t>(j - 1)];
                    typed[static_cast<std::size_t>(e.line)] = {};
                } else {
                    for (int j = e.line; j < 20; ++j)
                        typed[static_cast<std::size_t>(j)] = typed[static_cast<std::size_t>(j + 1)];
                    typed[20] = {};
                }
            }
            break;
        case Reach::Rebuild:
        case Reach::Computation:
            if (e.reach == Reach::Rebuild && !points.refused && !e.model_free &&
                (Expect_Model_Gaps_Refused || !(layers.refused || layers.unknown)) &&
                (Expect_Rebuild_Keeps_The_Model_Grid || !layers.unknown))
                for (const auto &rc : model_changes(0, 1))
                    if (!model.layer_typed[static_cast<std::size_t>(rc.first)]
                                          [static_cast<std::size_t>(rc.second)] &&
                        !e.sheet &&
                        !model_value_rounded(cell(before.model, rc.first, rc.second),
                                             cell(now.model, rc.first, rc.second), rc.second))
                        out << "model cell " << name(rc) << " changed by a rebuild from \""
                            << cell(before.model, rc.first, rc.second) << "\" to \""
                            << cell(now.model, rc.first, rc.second) << "\"; ";
            if (e.base)
                out << check_computed(e, *e.base, now, basis,
                                      predict_points(e.base->field, model, basis));
            else
                out << check_computed(e, before, now, basis, points);
            // A computation that took the model grid shows the model; one refused leaves the
            // cells typed as they were, still to be taken.
            if (e.reach == Reach::Computation && !Model_Grid_Changed)
                model.layer_typed = {};
            break;
        case Reach::Anything:
            break;
        }

        // A sounding replaced: the model starts again from what the user opened. It goes on
        // without a question or on its Yes; on its No once the save wrote the file.
        const std::string file_now = shown_caption_file(now.caption);
        const int answer = host.replace_answer;
        // A box that refused a save comes before any file is picked to open (a file the reader
        // refused after the save is no refusal of it).
        bool refusal_box = false;
        std::size_t box_shown = 0;
        for (const std::string &l : host.log) {
            if (l.rfind("open \"", 0) == 0)
                break;
            if (l.rfind("box \"", 0) == 0 && box_shown < host.boxes.size())
                refusal_box = refusal_box || host.boxes[box_shown++].icon == MsgIcon::Exclamation;
        }
        const bool saved_first =
            !host.saved_first.empty() &&
            (changed_paths.count(host.saved_first) ||
             (!refusal_box && !host.save_cancelled_first && fs::exists(host.saved_first)));
        const bool goes_on = answer == 0 || answer == vbYes || (answer == vbNo && saved_first);
        const auto start_from = [&](const std::optional<std::string> &path, bool qd3) {
            const auto bytes = path ? read_file(*path) : std::nullopt;
            model.start(shown_basis(), qd3 ? bytes : std::nullopt);
            model.source = std::string();
            if (!qd3 || !bytes)
                return;
            const auto lines = file_lines(*bytes);
            const int n = lines.empty() ? 0 : static_cast<int>(std::atof(lines[0].c_str()));
            if (static_cast<int>(lines.size()) > n + 22) {
                const std::string &text = lines[static_cast<std::size_t>(n) + 22];
                model.source = text.size() >= 2 ? text.substr(1, text.size() - 2) : text;
            }
        };
        bool replaced = false;
        bool unmarked = false; // what the program counts as saved is not the model's to say
        if (e.new_sounding && goes_on) {
            replaced = true;
            start_from(std::nullopt, false);
            model.file.reset();
            model.file_known = true;
        } else if (e.opened && goes_on && !e.bad_input) {
            replaced = true;
            start_from(e.opened, ends_qd3(*e.opened));
            model.file = ends_qd3(*e.opened) ? *e.opened : qd3_file_name(*e.opened);
            model.file_known = true;
        } else if (e.converted && goes_on && !e.bad_input && !e.cancelled && !e.unfollowed &&
                   (file_now != shown_caption_file(before.caption) ||
                    converted_onto_shown_file(host, e, file_now, changed_paths))) {
            replaced = true;
            const std::string written = without_extension(file_now) + ".QD3";
            // Written by the conversion, not only by the save before the file was picked.
            const bool converted_written =
                changed_paths.count(written) > 0 &&
                (written != host.saved_first || written == host.confirmed_after_pick ||
                 written == host.chosen_after_pick);
            start_from(written, converted_written);
            if (!converted_written) {
                // Shown, not written: unsaved, as the program may count it.
                model.forget_rows();
                model.source.reset();
                model.pristine = false;
                unmarked = true;
            }
            model.file = written;
            model.file_known = true;
        } else if (e.unfollowed && changed) {
            start_from(std::nullopt, false);
            model.forget_rows();
            model.file_known = false;
            model.source.reset();
            model.pristine = false;
        } else if (e.unfollowed && goes_on) {
            // The same sounding read again shows the same cells, kept under the basis it sets
            // (the half array as the file gives it), from a file the model cannot name.
            for (Model_Row &row : model.rows)
                row.basis_known = false;
            model.file_known = false;
        } else if (e.reach == Reach::Anything && changed) {
            forget_changed_rows(before, now);
            if (!Model_Grid_Changed) // cells typed and not taken stay typed
                model.layer_typed = {};
        }

        // After a save that wrote the sounding, the rows stand for what the file holds.
        // The question's No saves the window before anything else is picked or written.
        const bool question_saved = !e.save && answer == vbNo;
        const bool saved =
            question_saved
                ? saved_first
                : e.save &&
                      (changed_paths.count(host.chosen) || changed_paths.count(host.confirmed) ||
                       (!refusal_box && !host.save_cancelled &&
                        ((!host.chosen.empty() && fs::exists(host.chosen)) ||
                         (!host.confirmed.empty() && fs::exists(host.confirmed)))));
        // (A save before a recent file, a backup or the About box replaced the window: unknown.)
        const bool wrote_sounding =
            saved && !points.refused && !replaced && !(answer == vbNo && e.unfollowed && changed);
        if (wrote_sounding) {
            model.file = question_saved         ? host.saved_first
                         : !host.chosen.empty() ? host.chosen
                                                : host.confirmed;
            if (model.file)
                if (const auto bytes = read_file(*model.file)) {
                    auto rows = model.rows;
                    const auto source = model.source;
                    model.start(shown_basis(), bytes);
                    model.source = source;
                    for (std::size_t r = 1; r <= 50; ++r)
                        if (rows[r].state == Row_State::Kept) {
                            model.rows[r].basis = rows[r].basis;
                            model.rows[r].basis_known = rows[r].basis_known;
                        } else if (rows[r].state == Row_State::Unknown || !rows[r].basis_known) {
                            model.rows[r].basis_known = false;
                        }
                    // Rows past the points written stay as they were: typed, or inserted and
                    // left empty (dropped at the next save that finds a measurement below).
                    const auto lines = file_lines(*bytes);
                    const int n = lines.empty() ? 0 : static_cast<int>(std::atof(lines[0].c_str()));
                    for (int r = std::max(n, 0) + 1; r <= 50; ++r)
                        model.rows[static_cast<std::size_t>(r)] = rows[static_cast<std::size_t>(r)];
                }
        }

        // The caption names the file the user knows the sounding by.
        if (model.file_known) {
            const std::string expected = model.file.value_or("");
            if (without_extension(file_now) != without_extension(expected) &&
                !(expected.empty() && file_now == "NEW"))
                out << "the caption names \"" << file_now << "\", the sounding's file is \""
                    << expected << "\"; ";
        } else if (!file_now.empty() && file_now != "NEW") {
            model.file = file_now;
            model.file_known = file_now.find(".QD3") != std::string::npos;
        }

        // The picture's name comes from the file the sounding is named for, or none.
        if (e.picture && model.file_known && !host.proposed.empty()) {
            const std::string expected =
                model.file ? without_extension(*model.file) + ".wmf" : std::string("Ohmira.wmf");
            if (host.proposed.size() < expected.size() ||
                host.proposed.compare(host.proposed.size() - expected.size(), expected.size(),
                                      expected) != 0)
                out << "the picture's name proposed is \"" << host.proposed
                    << "\", the sounding's file \"" << model.file.value_or("") << "\"; ";
        }
        if (e.sheet && Expect_Sheet_From_Window)
            out << sheet_differences(before, points);

        // Unsaved: typing left the window's data other than it was when the sounding was last
        // opened, started or saved (the spacings of a new sounding's table alone are no data).
        if (replaced || wrote_sounding || (e.unfollowed && changed)) {
            model.mark = now;
            model.unsaved = false;
            if (unmarked)
                model.mark.reset();
        } else if (changed)
            // (A computation since the typing: what the program counts is not the model's to say.)
            model.unsaved = e.typing && model.mark && differs_in_data(*model.mark, now);
        if (!replaced && !wrote_sounding && !(e.reach == Reach::Nothing && !changed))
            model.pristine = false;
        return out.str();
    }

    // A conversion written onto the file the window already names: over its target on the
    // user's Yes, or, the target refused, to the name the window shows. Only the questions
    // after the file picked are the conversion's; those before saved the sounding replaced.
    static bool converted_onto_shown_file(const Random_User_Host &host, const Expected &e,
                                          const std::string &file_now,
                                          const std::set<std::string> &changed_paths) {
        if (e.target.empty())
            return false;
        bool picked = false, refused = false;
        std::optional<std::string> named;
        for (const std::string &l : host.log) {
            picked = picked || l.rfind("open \"", 0) == 0;
            if (!picked)
                continue;
            // Replaced on the user's Yes: written, if with the same bytes (the same file
            // converted again).
            if (l.rfind("box \"", 0) == 0 && l.find(e.target + "\" -> 6") != std::string::npos)
                return without_extension(file_now) == without_extension(e.target) &&
                       fs::exists(e.target);
            if (l.rfind("box \"", 0) == 0 && l.find(e.target + "\" -> 7") != std::string::npos)
                refused = true;
            // The dialog may be asked again (a name whose file the user would not replace): the
            // last name given is the file written.
            const std::string dialog = "save dialog \"Record OHMIRA File\" -> ";
            if (refused && l.rfind(dialog, 0) == 0)
                named = l.substr(dialog.size());
        }
        const std::string written = without_extension(file_now) + ".QD3";
        return named &&
               fs::path(without_extension(*named)).filename() ==
                   fs::path(without_extension(file_now)).filename() &&
               changed_paths.count(written) > 0;
    }

    // The rows computed: a typed row as the model computes it, a kept row as it was unless the
    // user asked for a computation after changing what it is computed from.
    std::string check_computed(const Expected &e, const Shot &before, const Shot &now,
                               const Basis &basis, const Save_Prediction &points) {
        std::ostringstream out;
        // Rows that moved or left the grid: the model no longer knows them.
        if (points.unknown || points.refused) {
            forget_changed_rows(before, now);
            // A typed row may have been computed, and kept from then on under this basis.
            for (Model_Row &row : model.rows)
                if (row.state == Row_State::Typed)
                    row.basis_known = false;
            return {};
        }
        std::vector<double> spacings;
        bool repeated = false;
        bool any_refusal = false;
        for (const MessageBoxRequest &box : last_boxes)
            any_refusal = any_refusal || box.icon == MsgIcon::Exclamation;
        for (std::size_t i = 0; i < points.rows.size(); ++i) {
            const int r = points.rows[i];
            Model_Row &row = model.rows[static_cast<std::size_t>(r)];
            const double a = user_number(cell(before.field, r, 2)).value_or(-1);
            for (double earlier : spacings)
                repeated = repeated || earlier == a;
            spacings.push_back(a);
            for (int c = 1; c <= 4; ++c)
                if (!same_cell(cell(before.field, r, c), cell(now.field, r, c)) &&
                    !(c == 1 &&
                      (basis.array == Array::Wenner || shown_basis().array == Array::Wenner)))
                    out << "row " << r << " column " << c << " changed from \""
                        << cell(before.field, r, c) << "\" to \"" << cell(now.field, r, c)
                        << "\"; ";
            const bool same = same_cell(cell(before.field, r, 5), cell(now.field, r, 5)) &&
                              same_cell(cell(before.field, r, 6), cell(now.field, r, 6));
            const Row_Prediction p =
                predict_typed(before.field, r, basis, basis.shifting && repeated);
            const auto shows_prediction = [&] {
                if (p.kind != Row_Prediction::Point)
                    return false;
                const auto k = user_number(cell(now.field, r, 5));
                const auto rho = user_number(cell(now.field, r, 6));
                const bool k_ok =
                    p.k ? k && holds(*k * 100,
                                     shown_item(cell(now.field, r, 5), 100, true).value == 0
                                         ? Item{*p.k * 100, 0}
                                         : Item{*p.k * 100,
                                                shown_item(cell(now.field, r, 5), 100, true).slack})
                        : true;
                return k_ok && rho && std::fabs(*rho - *p.rho) <= 1e-9 * std::max(1.0, *p.rho);
            };
            if (row.state == Row_State::Typed) {
                if (shows_prediction()) {
                    row = {Row_State::Kept, false, basis, true, std::nullopt};
                    std::array<double, 6> items{};
                    for (std::size_t k = 0; k < 6; ++k)
                        items[k] = std::nearbyint(p.items[k].value);
                    if (std::all_of(p.items.begin(), p.items.end(),
                                    [](const Item &it) { return it.slack == 0; }))
                        row.items = items;
                } else if (p.kind == Row_Prediction::Point && !same) {
                    out << "row " << r << " shows K \"" << cell(now.field, r, 5) << "\" and \""
                        << cell(now.field, r, 6) << "\"; the user computes K " << p.k.value_or(0)
                        << ", ρa " << *p.rho << "; ";
                } else if (p.kind != Row_Prediction::Point && !same) {
                    row.state = Row_State::Unknown;
                }
            } else if (row.state == Row_State::Kept) {
                const bool stale = !row.basis_known || !(row.basis == basis);
                const bool measured = !trimmed(cell(before.field, r, 3)).empty();
                const auto rho_before = user_number(cell(before.field, r, 6));
                const auto rho_now = user_number(cell(now.field, r, 6));
                // The resistivity shown again rounded, or with the digits of a single-precision
                // number.
                const bool rho_shown_again =
                    rho_before && rho_now &&
                    (three_bands(*rho_before) == *rho_now || three_bands(*rho_now) == *rho_before ||
                     std::fabs(*rho_before - *rho_now) <= 1e-6 * *rho_before);
                const bool rho_as_before =
                    same_cell(cell(before.field, r, 6), cell(now.field, r, 6)) ||
                    (rho_shown_again && !Expect_Kept_Rows_Shown_As_Read);
                if (rho_shown_again && !Expect_Kept_Rows_Shown_As_Read &&
                    same_cell(cell(before.field, r, 5), cell(now.field, r, 5)))
                    continue;
                if (!Expect_Kept_K_Through_A_Refused_Computation && stale &&
                    user_number(cell(now.field, r, 5)) == 0.0 && rho_as_before)
                    continue;
                // A row of a resistivity alone (no ΔV, no I, or no MN/2 where the array needs
                // it) computed again under another water resistivity.
                const bool rho_alone = user_number(cell(before.field, r, 3)).value_or(0) <= 0 ||
                                       user_number(cell(before.field, r, 4)).value_or(0) <= 0 ||
                                       (basis.array != Array::Wenner &&
                                        user_number(cell(before.field, r, 1)).value_or(0) <= 0);
                if (!same && !(stale && (shows_prediction() || rho_alone)))
                    out << "row " << r << " kept \"" << cell(before.field, r, 5) << "\" \""
                        << cell(before.field, r, 6) << "\", now shows \"" << cell(now.field, r, 5)
                        << "\" \"" << cell(now.field, r, 6) << "\"; ";
                // (A row whose basis the model does not know may hold the one in effect.)
                else if (stale && row.basis_known && e.asked && !any_refusal && measured &&
                         p.kind == Row_Prediction::Point && !shows_prediction() &&
                         Expect_Computation_Under_Array_Applied &&
                         !(row.basis.array == basis.array && row.basis.shifting != basis.shifting))
                    out << "Compute left row " << r << " at \"" << cell(now.field, r, 6)
                        << "\" computed under another array or correction; the user computes "
                        << *p.rho << "; ";
                if (!same) {
                    row.basis = basis;
                    row.items.reset();
                }
            }
        }
        // The rows after the data end stay as they were.
        for (int r = static_cast<int>(points.rows.size()) + 1; r <= 50; ++r)
            for (int c = 1; c <= 6; ++c)
                if (!same_cell(cell(before.field, r, c), cell(now.field, r, c)) &&
                    !e.field_cells.count({r, c}) &&
                    !(c == 1 && shown_basis().array == Array::Wenner) &&
                    Expect_Rows_Past_The_Data_End_Kept &&
                    !e.save) // SaveButton empties the rows below the points saved
                    out << "row " << r << " after the data end changed: \""
                        << cell(before.field, r, c) << "\" to \"" << cell(now.field, r, c)
                        << "\"; ";
        return out.str();
    }

    // The Print tab's sheet: the sounding the window shows.
    std::string sheet_differences(const Shot &before, const Save_Prediction &points) {
        if (points.unknown || points.refused)
            return {};
        std::ostringstream out;
        const std::string body = field_table_body();
        std::vector<std::string> rows;
        for (std::size_t at = 0, end; (end = body.find(';', at)) != std::string::npos; at = end + 1)
            rows.push_back(body.substr(at, end - at));
        if (rows.size() != points.points.size())
            return "the sheet holds " + std::to_string(rows.size()) + " points, the window " +
                   std::to_string(points.points.size()) + "; ";
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const auto cells = split(rows[i], '|');
            const Item &rho = points.points[i][1];
            const double sheet_rho = user_number(cells.empty() ? "" : cells.back()).value_or(-1);
            if (!holds(sheet_rho * 100, rho))
                out << "the sheet's point " << i + 1 << " shows " << sheet_rho << ", the window \""
                    << cell(before.field, points.rows[i], 6) << "\"; ";
        }
        return out.str();
    }

    // The rows whose cells changed: the model no longer knows them.
    void forget_changed_rows(const Shot &before, const Shot &now) {
        for (int r = 1; r <= 50; ++r)
            for (int c = 1; c <= 6; ++c)
                if (!same_cell(cell(before.field, r, c), cell(now.field, r, c)))
                    model.rows[static_cast<std::size_t>(r)].state = Row_State::Unknown;
    }

    // Rows of the model move with a field line inserted or deleted at `line`.
    void move_rows(int line, bool insert) {
        auto &rows = model.rows;
        if (insert) {
            for (int r = 50; r > line; --r)
                rows[static_cast<std::size_t>(r)] = rows[static_cast<std::size_t>(r - 1)];
            rows[static_cast<std::size_t>(line)] = {
                Row_State::Typed, true, shown_basis(), true, {}};
        } else {
            for (int r = line; r < 50; ++r)
                rows[static_cast<std::size_t>(r)] = rows[static_cast<std::size_t>(r + 1)];
            rows[50] = {Row_State::Kept, false, shown_basis(), true, {}};
        }
    }

    void typed_row(int r) {
        if (r >= 1 && r <= 50) {
            model.rows[static_cast<std::size_t>(r)].state = Row_State::Typed;
            model.rows[static_cast<std::size_t>(r)].basis_known = true;
            model.rows[static_cast<std::size_t>(r)].items.reset();
        }
    }

    // One action of the user, described for the report; `e` says what it may change.
    std::string act(Random_User_Host &host, const std::string &dir, Expected &e) {
        const auto pick = [&](std::size_t n) { return host.roll(n); };
        const auto key_text = [&](std::string &shown) {
            switch (pick(6)) {
            case 0:
                shown = "Delete";
                return std::vector<int>{vbKeyDelete};
            case 1:
                shown = std::string(40, '9');
                return std::vector<int>(40, '9');
            case 2:
                shown = "Backspace";
                return std::vector<int>{vbKeyBack};
            default: {
                const std::string digits =
                    std::to_string(pick(3) ? 1 + pick(900) : pick(10)) +
                    (pick(2) ? "." + std::to_string(pick(pick(3) ? 10 : 100)) : "");
                shown = digits;
                return keys_of(digits);
            }
            }
        };
        last_boxes.clear();
        const auto done = [&](std::string text) {
            last_boxes = host.boxes;
            return text;
        };
        const int action = pick(31);
        // A user acts on what the window shows: a control of the main page is reached by showing
        // that page first, an action of its own.
        const auto show_main_page = [&] {
            SEV.SSTab1.user_select_tab(0);
            e = Expected{};
            e.reach = Reach::Rebuild;
            return done("tab 0");
        };
        static const std::set<int> on_main_page{3,  4,  5,  6,  7,  8,  9,  16,
                                                17, 18, 19, 20, 21, 22, 23, 26};
        if (on_main_page.count(action) && SEV.SSTab1.Tab() != 0)
            return show_main_page();
        switch (action) {
        case 0:
        case 1: {
            const std::string name = openable[static_cast<std::size_t>(pick(openable.size()))];
            host.next_open = dir + "/" + name;
            e.opened = dir + "/" + name;
            e.replaces = true;
            if (pick(2))
                SEV.NFile.user_click();
            else
                SEV.Toolbar1.user_click_button("open");
            // A file the reader refused leaves the window as it was.
            for (const std::string &l : host.log)
                if (l.find("Reading File Error") != std::string::npos ||
                    l.find("Erreur lors de la lecture") != std::string::npos ||
                    l.find("Error al leer") != std::string::npos) {
                    e.reach = host.replace_answer == vbNo ? Reach::Anything : Reach::Nothing;
                    e.bad_input = true;
                }
            return done("open " + name);
        }
        case 2: {
            MenuItem *items[] = {&SEV.F1_F, &SEV.F2_F, &SEV.F3_F, &SEV.F4_F, &SEV.F5_F};
            const int k = pick(5);
            items[k]->user_click();
            e.unfollowed = true;
            return done("recent file " + std::to_string(k + 1));
        }
        case 3:
        case 4:
        case 5: {
            const int r = 1 + pick(std::min(50, std::max<int>(Nb_Points, 0) + 4));
            const int cols[] = {1, 2, 3, 4, 6};
            const int c = cols[pick(5)];
            std::string shown;
            SEV.BuildGrid.user_click_cell(r, c);
            for (int key : key_text(shown))
                SEV.BuildGrid.user_key_down(key);
            typed_row(r);
            e.typing = true;
            e.reach = Reach::Cells;
            e.field_cells = {{r, c}};
            if (pick(3) == 0) {
                e.base = shoot();
                SEV.BuildGrid.user_key_down(vbKeyDown);
                shown += ", Down";
                // The Down key computes the rows and fits a model of three points or more.
                if (shoot().all != e.base->all)
                    e.reach = Reach::Computation;
            }
            return done("field cell " + std::to_string(r) + "," + std::to_string(c) + ": " + shown);
        }
        case 6:
        case 7: {
            const int r = 1 + pick(6), c = pick(2);
            std::string shown;
            SEV.Grid1.user_click_cell(r, c);
            std::vector<int> keys = key_text(shown);
            if (pick(2)) {
                // A small value with a decimal, which the file holds in hundredths.
                shown = std::to_string(1 + pick(9)) + "." + std::to_string(pick(10));
                keys = keys_of(shown);
            }
            for (int key : keys)
                SEV.Grid1.user_key_down(key);
            model.layer_typed[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = true;
            e.typing = true;
            e.reach = Reach::Cells;
            e.model_cells = {{r, c}};
            return done("model cell " + std::to_string(r) + "," + std::to_string(c) + ": " + shown);
        }
        case 8: {
            const int r = 1 + pick(std::min(50, std::max<int>(Nb_Points, 0) + 2));
            SEV.BuildGrid.user_click_cell(r, 2);
            e.insert = pick(2);
            (e.insert ? SEV.RecordButton : SEV.CorrectButton).user_click();
            e.reach = Reach::Lines;
            e.line = r;
            e.typing = true;
            return done(std::string(e.insert ? "insert" : "delete") + " field line " +
                        std::to_string(r));
        }
        case 9: {
            const int r = 1 + pick(5);
            SEV.Grid1.user_click_cell(r, 0);
            e.insert = pick(2);
            (e.insert ? SEV.InsLine : SEV.delLine).user_click();
            e.line = r;
            e.reach = Reach::Layers;
            e.typing = true;
            return done("insert or delete layer " + std::to_string(r));
        }
        case 10: {
            const int tab = 1 + pick(4);
            SEV.SSTab1.user_select_tab(tab);
            e.reach = Reach::Rebuild;
            if (tab == 1 && pick(2)) {
                e.sheet = true; // the Print tab's sheet read while shown
                last_boxes = host.boxes;
                return "the Print tab";
            }
            if (pick(4) == 0)
                return done("tab " + std::to_string(tab));
            SEV.SSTab1.user_select_tab(0);
            return done("tab " + std::to_string(tab) + " and back");
        }
        case 11: {
            SEV.SSTab1.user_select_tab(2);
            OptionButton *options[] = {&SEV.Option1, &SEV.Option2, &SEV.Option3};
            const int k = pick(3);
            options[k]->user_click();
            const bool language = pick(3) == 0;
            if (language)
                SEV.Combo6.user_select(pick(4));
            const bool ok = pick(2);
            if (ok)
                SEV.Command11.user_click();
            SEV.SSTab1.user_select_tab(0);
            // Another array applied leaves every row as it shows until the user computes.
            e.reach = ok ? Reach::Anything : Reach::Rebuild;
            e.model_free = ok;
            if (ok && Nb_Points > 0 && !language)
                e.reach = Reach::Rebuild;
            return done("setup: array " + std::to_string(k + 1) + (language ? ", language" : "") +
                        (ok ? ", OK" : ", no OK"));
        }
        case 12: {
            SEV.resize(15000 + 1000 * pick(8), 10000 + 800 * pick(8));
            e.reach = Reach::Nothing;
            return done("resize");
        }
        case 13: {
            e.replaces = true;
            e.new_sounding = true;
            switch (pick(5)) {
            case 0:
                SEV.Toolbar1.user_click_button("bilog");
                return done("new: toolbar");
            case 1:
                SEV.NewFile.user_click();
                if (host.replace_answer != vbCancel)
                    SEV.SSTab1.user_select_tab(0);
                return done("new: File New");
            case 2:
                if (SEV.SSTab1.Tab() != 0)
                    return show_main_page();
                SEV.Command1.user_click();
                return done("new: data page");
            default:
                e.replaces = false;
                e.new_sounding = false;
                e.unfollowed = true;
                SEV.WS.user_click();
                return done("About box");
            }
        }
        case 14: {
            const std::string bak = dir + "/b" + std::to_string(pick(3)) + ".BAK";
            std::filesystem::copy_file(dir + "/plain.QD3", bak,
                                       fs::copy_options::overwrite_existing);
            host.allowed.insert(bak); // the backup the user just made
            host.next_open = pick(4) ? std::optional<std::string>(bak) : std::nullopt;
            e.converted = bak;
            SEV.Bak_M.user_click();
            e.unfollowed = true;
            return done("BAK to QD3");
        }
        case 15: {
            // An instrument file converted beside itself: read, refused or the dialog cancelled,
            // sometimes onto a sounding file of the same name.
            struct Conversion {
                MenuItem *item;
                const char *stem, *ending;
            };
            const Conversion conversions[] = {{&SEV.NAbem, "abem", ".VES"},
                                              {&SEV.Geotrade, "meter", ".GTR"},
                                              {&SEV.OYO, "oyo", ".csv"},
                                              {&SEV.astier, "ast", ".dat"}};
            const Conversion &conv = conversions[pick(4)];
            const int k = pick(3);
            const std::string stem = k == 1 ? "bad" : conv.stem;
            const std::string target = dir + "/" + stem + ".QD3";
            const bool onto = pick(2) == 0;
            if (onto && k != 2) {
                fs::copy_file(dir + "/plain.QD3", target, fs::copy_options::overwrite_existing);
                fs::copy_file(target, target + ".was", fs::copy_options::overwrite_existing);
                e.prepared.insert(target);
            }
            if (k < 2)
                host.next_open = dir + "/" + stem + conv.ending;
            host.asked_targets.insert(target);
            e.converted = dir + "/" + stem + conv.ending;
            e.target = target;
            // The Geotrade reader takes a file without one measurement as a sounding of no
            // point and writes it (noted, not the model's to refuse).
            e.bad_input = k == 1 && conv.item != &SEV.Geotrade;
            e.cancelled = k == 2;
            e.replaces = true;
            conv.item->user_click();
            // A file refused or a dialog cancelled leaves the window as it was.
            if ((k == 2 || e.bad_input) && host.replace_answer != vbNo)
                e.reach = Reach::Nothing;
            if (!Expect_Conversion_Asks_Before_Overwrite && onto && k == 0 &&
                (conv.stem == std::string("oyo") || conv.stem == std::string("ast")))
                host.allowed.insert(target);
            return done(std::string(conv.item->Name()) + " conversion" +
                        (onto && k != 2 ? " onto an existing file: " : ": ") +
                        (k == 0   ? "read"
                         : k == 1 ? "bad"
                                  : "cancel"));
        }
        case 16:
        case 17:
        case 18: {
            // The model panel's Compute and Fit, and the data page's Compute / fit.
            CommandButton *buttons[] = {&SEV.Calcul_Button, &SEV.Ajuste_Button, &SEV.Computation};
            const char *names[] = {"compute", "fit", "compute / fit of the data page"};
            buttons[action - 16]->user_click();
            e.reach = Reach::Computation;
            e.asked = action == 18;
            return done(names[action - 16]);
        }
        case 19:
            switch (pick(4)) {
            case 0:
                SEV.lastone.user_click();
                return done("<");
            case 1:
                SEV.nextone.user_click();
                return done(">");
            case 2:
                SEV.Check18.user_click();
                return done("overlay box");
            default:
                SEV.NModele.user_click();
                return done("model menu");
            }
        case 20: {
            TextBox *boxes[] = {&SEV.Text18,   &SEV.Text29,   &SEV.Text19,
                                &SEV.X_Texte1, &SEV.Z_Texte3, &SEV.Azimtext};
            const int b = pick(6);
            const std::string text = "t" + std::to_string(pick(100));
            boxes[b]->user_set_text(text);
            e.reach = Reach::Cells;
            e.typing = true;
            const int shot_index[] = {0, 2, 1, 3, 5, 6};
            e.boxes = {shot_index[b], b == 1 || b == 2 ? 1 : 0, b == 1 || b == 2 ? 2 : 0};
            return done(boxes[b]->Name() + " := " + text);
        }
        case 21: {
            // The marine-floor correction: the box or the water resistivity, with or without
            // effect. Nothing changes on screen until the user computes.
            if (pick(2))
                SEV.Reau.user_set_text(std::to_string(pick(3) ? pick(3000) : 0));
            else
                SEV.Marine_floor.user_click();
            e.reach = Reach::Cells;
            e.boxes = {7};
            return done("marine floor " +
                        std::string(SEV.Marine_floor.Value() == vbChecked ? "on" : "off") +
                        ", water " + SEV.Reau.Text());
        }
        case 22: {
            // The half-array or shifting box: every row computed again at once.
            CheckBox &box = pick(2) ? SEV.Check10 : SEV.lissbox;
            box.user_click();
            e.reach = Reach::Anything;
            model.forget_rows();
            return done(box.Name() + " clicked");
        }
        case 23: {
            // A column pasted: good values, junk, over typed and kept rows alike.
            const int r = 1 + pick(std::min(48, std::max<int>(Nb_Points, 0) + 2));
            const int cols[] = {1, 2, 3, 4, 6};
            const int c = cols[pick(5)];
            const char *junk[] = {"12x", "abc", "5.0.7", "-5", "1,5", ""};
            std::string text;
            const int n = 1 + pick(4);
            for (int i = 0; i < n; ++i) {
                text += pick(4) == 0 ? junk[pick(6)] : std::to_string(1 + pick(900));
                if (i + 1 < n || pick(2))
                    text += pick(2) ? "\r\n" : "\n";
            }
            clipboard_set_text(text);
            SEV.BuildGrid.user_click_cell(r, c);
            SEV.BuildGrid.user_double_click_cell(r, c);
            e.reach = Reach::Cells;
            e.typing = true;
            // One line per line end (CR LF is one), and the text after the last.
            int lines = 0;
            for (std::size_t i = 0; i < text.size(); ++i)
                if (text[i] == '\n' ||
                    (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')))
                    ++lines;
            if (!text.empty() && text.back() != '\n' && text.back() != '\r')
                ++lines;
            for (int i = 0; i < lines && r + i <= 50; ++i) {
                e.field_cells.insert({r + i, c});
                typed_row(r + i);
            }
            std::string shown = text;
            for (char &ch : shown)
                if (ch == '\r' || ch == '\n')
                    ch = '|';
            return done("paste \"" + shown + "\" at " + std::to_string(r) + "," +
                        std::to_string(c));
        }
        case 24:
        case 25:
        case 26:
            e.save = true;
            e.reach = Reach::Computation;
            if (action == 24) {
                SEV.NRecord.user_click();
                return done("File Save (Ctrl+S)");
            }
            if (action == 26) {
                SEV.SaveButton.user_click();
                return done("data page save");
            }
            if (pick(2)) {
                SEV.Toolbar1.user_click_button("save");
                return done("toolbar save");
            }
            if (SEV.SSTab1.Tab() != 0)
                return show_main_page();
            SEV.Record_Button.user_click();
            return done("model panel save");
        case 27:
            e.xl = true;
            e.reach = Reach::Computation;
            if (!last_xl.empty())
                host.asked_targets.insert(last_xl);
            SEV.xlsave.user_click();
            if (!host.xl_target.empty())
                last_xl = host.xl_target;
            return done("Save for XL");
        case 28:
            // The sheet's picture: its name proposed from the sounding's file, then cancelled.
            SEV.SSTab1.user_select_tab(1);
            SEV.Record_WMF.user_click();
            SEV.SSTab1.user_select_tab(0);
            e.reach = Reach::Rebuild;
            e.picture = true;
            return done("the Print tab's picture");
        default:
            e.save = true;
            e.reach = Reach::Anything;
            if (pick(3) == 0) {
                Request_Exit();
                return done("leave the program");
            }
            if (SEV.SSTab1.Tab() != 0)
                return show_main_page();
            SEV.ExitButton.user_click();
            return done("data page quit");
        }
    }

    User_Model model;
    std::vector<MessageBoxRequest> last_boxes;
    std::string last_xl; // the export Save for XL wrote last
};

std::uint64_t env_number(const char *name, std::uint64_t fallback) {
    const char *v = std::getenv(name);
    return v && *v ? std::strtoull(v, nullptr, 10) : fallback;
}

} // namespace

TEST_F(RandomUser, EverySaveWritesWhatTheWindowShowedAndTheUserWorkedOut) {
    const std::uint64_t first = env_number("OHMIRA_RANDOM_SEED", 1);
    const std::uint64_t count = env_number("OHMIRA_RANDOM_USERS", 200);
    int failures = 0;
    for (std::uint64_t seed = first; seed < first + count && failures < 3; ++seed) {
        const std::string report = run_sequence(seed);
        if (!report.empty()) {
            ADD_FAILURE() << report;
            ++failures;
        }
    }
}

} // namespace ohmira
