// The window is read in one place, shown from one place, and a new sounding is new: the paths
// where a save wrote something other than the window, or targeted a file the user did not save
// to, each driven as the user drives it.
#include "../conversions/sample_files.h"
#include "app/command_dispatch.h"
#include "app/program_exit.h"
#include "core/language.h"
#include "editor/field_grid.h"
#include "form/settings_values.h"
#include "integrity_fixture.h"
#include "platform/clipboard.h"
#include "platform/files.h"
#include "platform/number_text.h"
#include "platform/user_feedback.h"
#include "printing/picture_export.h"
#include "printing/sheet_builder.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>

namespace ohmira {

namespace {

// The items of the point lines and layer lines of a QD3 file, and its seven texts.
struct Filed {
    std::vector<std::vector<double>> points, layers;
    std::vector<std::string> texts;
};

Filed read_filed(const std::string &path) {
    Filed f;
    std::istringstream in(read_file(path).value_or(""));
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);)
        lines.push_back(l.substr(0, l.find('\r')));
    if (lines.empty())
        return f;
    const auto items = [](const std::string &line) {
        std::vector<double> v;
        std::istringstream s(line);
        for (std::string item; std::getline(s, item, ',');)
            v.push_back(std::stod(item));
        return v;
    };
    const auto n = static_cast<std::size_t>(std::stod(lines[0]));
    for (std::size_t i = 1; i <= n && i < lines.size(); ++i)
        f.points.push_back(items(lines[i]));
    for (std::size_t j = n + 1; j <= n + 20 && j < lines.size(); ++j)
        f.layers.push_back(items(lines[j]));
    for (std::size_t t = n + 21; t < lines.size(); ++t)
        f.texts.push_back(lines[t]);
    return f;
}

// A sounding of resistivities only (no ΔV, no I), `n` points.
std::vector<std::array<double, 6>> resistivity_points(int n) {
    std::vector<std::array<double, 6>> points;
    for (int i = 1; i <= n; ++i)
        points.push_back({2.0 * i, 100.0 + 10 * i, 0.5, 0, 0, 0});
    return points;
}

class WindowDoors : public SoundingIntegrity {
protected:
    // Ctrl+S over the sounding's file, "Recording File ..." answered Yes, and the file read back.
    Filed saved_over(const std::string &path) {
        user.expect(answer_box(vbYes));
        SEV.NRecord.user_click();
        return read_filed(path);
    }

    // Clicks a cell and types into it as the keyboard does ('.' is the full stop's key; "" is
    // the Delete key).
    static void type(FlexGrid &grid, int row, int col, const std::string &text) {
        grid.user_click_cell(row, col);
        if (text.empty())
            grid.user_key_down(vbKeyDelete);
        for (const char ch : text)
            grid.user_key_down(ch == '.' ? 190 : ch);
    }

    // Puts a text on the clipboard and pastes it down the column from a cell (a double click).
    static void paste(FlexGrid &grid, int row, int col, const std::string &text) {
        clipboard_set_text(text);
        grid.user_click_cell(row, col); // the first press of the double click
        grid.user_double_click_cell(row, col);
    }

    // The save paths of the window, each with the answers that reach the writing of the file.
    struct Save_Path {
        const char *name;
        std::function<void()> save;
        std::vector<ScriptedAnswer> answers; // when the save goes through
    };
    static std::vector<Save_Path> save_paths() {
        return {
            {"File Save, Ctrl+S", [] { SEV.NRecord.user_click(); }, {answer_box(vbYes)}},
            {"toolbar", [] { SEV.Toolbar1.user_click_button("save"); }, {answer_box(vbYes)}},
            {"data page Save",
             [] { SEV.SaveButton.user_click(); },
             {answer_box(vbYes), answer_box(vbYes)}},
            {"model panel Save", [] { SEV.Record_Button.user_click(); }, {answer_box(vbYes)}},
            // Last: the program ends when the save goes through.
            {"the exit question's No",
             [] { Request_Exit(); },
             {answer_box(vbNo), answer_box(vbYes)}},
        };
    }
};

} // namespace

TEST_F(WindowDoors, AnEmptiedCellNeverTruncatesTheSavedSounding) {
    const std::string r_bytes =
        qd3_bytes(resistivity_points(12), {{40, 2}, {200, 0}}, {"", "", "", "", "", "", ""});
    const std::string r = folder.write("R.QD3", r_bytes);
    struct Cell {
        int col;
        const char *why;
    };
    bool typed = false; // the emptied cell of the case before, never saved
    for (const Cell cell : {Cell{6, "resistivity empty or 0"}, Cell{2, "spacing empty or 0"}})
        for (const Save_Path &p : save_paths()) {
            SCOPED_TRACE(std::string(p.name) + ", column " + std::to_string(cell.col));
            if (typed)
                user.expect(answer_box(vbYes)); // "(Have you saved your data ?)"
            open_by_menu(r);
            typed = true;
            type(SEV.BuildGrid, 9, cell.col, "");
            const std::size_t boxes = user.message_boxes().size();
            if (std::string(p.name) == "the exit question's No")
                user.expect(answer_box(vbNo)); // the question first, then the refusal
            user.expect(answer_box(vbOK));
            p.save();
            const auto shown = user.message_boxes();
            ASSERT_GT(shown.size(), boxes);
            EXPECT_EQ(shown.back().text, std::string("The data end at row 9 : ") + cell.why);
            EXPECT_EQ(read_file(r).value_or(""), r_bytes) << "nothing written";
            EXPECT_EQ(SEV.BuildGrid.TextMatrix(12, 6), " 220") << "the rows below stay";
            EXPECT_EQ(Nb_Points, 12) << "nothing of the sounding changed";
            EXPECT_FALSE(program_ended());
            expect_all_answered();
        }
}

TEST_F(WindowDoors, AModelTypedIsSavedByEveryPathAndOneTheFileCannotHoldStopsThem) {
    for (const Save_Path &p : save_paths()) {
        SCOPED_TRACE(p.name);
        open_by_menu(a);
        type(SEV.Grid1, 1, 0, std::string(40, '9'));
        if (std::string(p.name) == "the exit question's No")
            user.expect(answer_box(vbNo));
        user.expect(answer_box(vbOK));
        p.save();
        EXPECT_EQ(user.message_boxes().back().text, "Model impossible...\n\r1E+40");
        EXPECT_EQ(read_file(a).value_or(""), a_bytes) << "nothing written";
        expect_all_answered();

        type(SEV.Grid1, 1, 0, "55");
        type(SEV.Grid1, 1, 1, "3.5");
        for (const ScriptedAnswer &answer : p.answers)
            user.expect(answer);
        p.save();
        const Filed f = read_filed(a);
        ASSERT_EQ(f.layers.size(), 20u);
        EXPECT_EQ(f.layers[0], (std::vector<double>{5500, 350, 0}));
        EXPECT_EQ(f.layers[1], (std::vector<double>{20000, 0, 350}));
        EXPECT_EQ(SEV.Grid1.TextMatrix(1, 0), " 55  ");
        EXPECT_EQ(SEV.Grid1.TextMatrix(2, 2), " 3.5  ") << "the depth follows";
        expect_all_answered();
        folder.write("A.QD3", a_bytes);
    }
}

TEST_F(WindowDoors, FitAndComputeStopAtAModelValueTheFileCannotHold) {
    open_by_menu(a);
    SEV.Calcul_Button.user_click();
    const auto curve = Curve;
    const std::int16_t last = Curve_Last;
    const auto model = Model_Layers;
    type(SEV.Grid1, 2, 0, std::string(40, '9'));
    const std::string typed = SEV.Grid1.TextMatrix(2, 0);
    for (CommandButton *command : {&SEV.Ajuste_Button, &SEV.Calcul_Button}) {
        user.expect(answer_box(vbOK));
        command->user_click();
        EXPECT_EQ(user.message_boxes().back().text, "Model impossible...\n\r1E+40")
            << command->Name();
        EXPECT_EQ(SEV.Grid1.TextMatrix(2, 0), typed) << "no fit written over the grid";
        EXPECT_EQ(Curve_Last, last);
        for (int k = 0; k <= last; ++k)
            EXPECT_EQ(Curve(k, 1).num(), curve(k, 1).num()) << "no curve of another model";
        for (int j = 1; j <= 2; ++j)
            EXPECT_EQ(Model_Layers(1, j).num(), model(1, j).num());
    }
    expect_all_answered();
}

TEST_F(WindowDoors, ASaveComputesOnlyTheRowsTypedSinceTheLastComputation) {
    // A new Schlumberger sounding: its table's first spacings are 1.5 / .5 and 2 / .5.
    {
        HeadlessDialogHost ok;
        DialogHostGuard answering{ok};
        SEV.Option1.Value(true);
        SEV.Command11.user_click();
    }
    SEV.Toolbar1.user_click_button("bilog");
    for (int r = 1; r <= 3; ++r) {
        type(SEV.BuildGrid, r, 3, "10");
        type(SEV.BuildGrid, r, 4, "1");
    }
    Compute_Field_Rows();
    ASSERT_EQ(SEV.BuildGrid.TextMatrix(1, 6), " 62.8");
    // Insert line then Delete line: no net change, no row typed.
    SEV.BuildGrid.user_click_cell(2, 2);
    SEV.RecordButton.user_click();
    SEV.BuildGrid.user_click_cell(2, 2);
    SEV.CorrectButton.user_click();
    {
        HeadlessDialogHost ok;
        DialogHostGuard answering{ok};
        SEV.Option3.Value(true);
        SEV.Command11.user_click(); // Wenner applied: a row typed now gets Wenner's K
    }
    const std::string n = folder.path() + "/N.QD3";
    user.expect(answer_save(n));
    SEV.NRecord.user_click();
    const Filed f = read_filed(n);
    ASSERT_EQ(f.points.size(), 3u);
    EXPECT_EQ(f.points[0][1], 6280) << "the resistivity the window showed";
    EXPECT_EQ(SEV.BuildGrid.TextMatrix(1, 6), " 62.8");
    expect_all_answered();
}

TEST_F(WindowDoors, ATypedCellSurvivesAnotherTabSetupOkAndAResize) {
    struct Rebuild {
        const char *name;
        std::function<void()> run;
    };
    const Rebuild rebuilds[] = {
        {"the Print tab and back",
         [] {
             SEV.SSTab1.user_select_tab(1);
             SEV.SSTab1.user_select_tab(0);
         }},
        {"Setup OK",
         [] {
             HeadlessDialogHost ok;
             DialogHostGuard answering{ok};
             SEV.SSTab1.user_select_tab(2);
             SEV.Command11.user_click();
             SEV.SSTab1.user_select_tab(0);
         }},
        {"a resize", [] { SEV.resize(16000, 11000); }},
    };
    int n = 0;
    for (const Rebuild &rebuild : rebuilds) {
        SCOPED_TRACE(rebuild.name);
        const std::string own = folder.write("own" + std::to_string(++n) + ".QD3", a_bytes);
        open_by_menu(own);
        type(SEV.BuildGrid, 2, 3, "700");
        // A fifth row, typed whole.
        for (const auto &[col, text] : {std::pair{1, ".5"}, {2, "8"}, {3, "5"}, {4, "5"}})
            type(SEV.BuildGrid, 5, col, text);
        rebuild.run();
        // A rebuild computes what was typed and shows it; a resize leaves the typing as it is.
        const bool rebuilt = rebuild.name != std::string("a resize");
        EXPECT_EQ(SEV.BuildGrid.TextMatrix(2, 3), rebuilt ? " 700" : "700");
        EXPECT_EQ(SEV.BuildGrid.TextMatrix(5, 2), rebuilt ? " 8" : "8");
        const Filed f = saved_over(own);
        ASSERT_EQ(f.points.size(), 5u);
        EXPECT_EQ(f.points[1][3], 7000);
        EXPECT_EQ(f.points[1][1], 188500); // K 19.24 × 700 / 7.2, three bands
        EXPECT_EQ(f.points[4][0], 80);
        expect_all_answered();
    }
}

TEST_F(WindowDoors, ATabSwitchLeavesAModelGridItCannotTakeWholeAsTyped) {
    struct Typed {
        int row, col;
        const char *text;
    };
    // A thickness below the last layer, a thickness on the half-space, and a layer emptied.
    const Typed typed[] = {{4, 1, "8.1"}, {2, 1, "5"}, {1, 1, ""}};
    for (const Typed &t : typed)
        for (const int tab : {1, 3}) {
            SCOPED_TRACE(std::to_string(t.row) + "," + std::to_string(t.col) + " tab " +
                         std::to_string(tab));
            open_letting_go(a);
            type(SEV.Grid1, t.row, t.col, t.text);
            std::vector<std::string> shown;
            for (int r = 1; r <= 5; ++r)
                for (int c = 0; c <= 1; ++c)
                    shown.push_back(SEV.Grid1.TextMatrix(r, c));
            SEV.SSTab1.user_select_tab(tab);
            SEV.SSTab1.user_select_tab(0);
            for (int r = 1; r <= 5; ++r)
                for (int c = 0; c <= 1; ++c)
                    EXPECT_EQ(SEV.Grid1.TextMatrix(r, c),
                              shown[static_cast<std::size_t>((r - 1) * 2 + c)])
                        << "cell " << r << "," << c << " as typed";
            // The sounding as it was: two layers, no third of 0.01 ohm·m.
            EXPECT_EQ(Model_Layers(1, 1).num(), 40);
            EXPECT_EQ(Model_Layers(2, 1).num(), 2);
            EXPECT_EQ(Model_Layers(1, 2).num(), 200);
            EXPECT_EQ(Model_Layers(1, 3).num(), 0);
            expect_all_answered();
        }
    // A grid the sounding can hold whole is taken by the switch, as a save takes it.
    open_letting_go(a);
    type(SEV.Grid1, 1, 0, "55");
    SEV.SSTab1.user_select_tab(1);
    SEV.SSTab1.user_select_tab(0);
    EXPECT_EQ(Model_Layers(1, 1).num(), 55);
    EXPECT_EQ(SEV.Grid1.TextMatrix(1, 0), " 55  ");
}

TEST_F(WindowDoors, AnAutomaticModelRefusedLeavesTheModelShown) {
    // One point: no automatic model can be made from it.
    const std::string one_bytes =
        qd3_bytes({{1.5, 50, 0.5, 52.4, 6.68, 7}}, {{40, 0}}, {"", "", "", "", "", "", ""});
    const std::string one = folder.write("ONE.QD3", one_bytes);
    open_by_menu(one);
    ASSERT_EQ(SEV.Grid1.TextMatrix(1, 0), " 40  ");
    user.expect(answer_box(vbYes)); // "Automatic model creation ?"
    user.expect(answer_box(vbOK));  // "Automatic model impossible..."
    SEV.NModele.user_click();
    EXPECT_EQ(box_text(user.message_boxes().size() - 1), "Automatic model impossible...");
    SEV.SSTab1.user_select_tab(3);
    SEV.SSTab1.user_select_tab(0);
    EXPECT_EQ(SEV.Grid1.TextMatrix(1, 0), " 40  ") << "the model shown, kept";
    EXPECT_EQ(Model_Layers(1, 1).num(), 40);
    expect_all_answered();
}

TEST_F(WindowDoors, TheModelShownAfterTheModelsComputeIsTheModelSaved) {
    // A resistivity is kept to three figures or so: the Compute that takes 876.1 shows 876.
    open_by_menu(a);
    type(SEV.Grid1, 1, 0, "876.1");
    SEV.Calcul_Button.user_click();
    EXPECT_EQ(SEV.Grid1.TextMatrix(1, 0), " 876  ");
    EXPECT_EQ(Model_Layers(1, 1).num(), 876);
    user.expect(answer_box(vbYes));
    SEV.NRecord.user_click();
    EXPECT_EQ(read_filed(a).layers[0], (std::vector<double>{87600, 200, 0}));
    // A Compute refused leaves the value typed, not taken: the save takes it and shows what it
    // writes.
    type(SEV.Grid1, 1, 0, "876.1");
    type(SEV.Grid1, 2, 0, "");
    user.expect(answer_box(vbOK));
    SEV.Calcul_Button.user_click();
    EXPECT_EQ(SEV.Grid1.TextMatrix(1, 0), "876.1  ");
    EXPECT_EQ(Model_Layers(1, 1).num(), 876);
    type(SEV.Grid1, 2, 0, "300");
    user.expect(answer_box(vbYes));
    SEV.NRecord.user_click();
    EXPECT_EQ(SEV.Grid1.TextMatrix(1, 0), " 876  ");
    EXPECT_EQ(read_filed(a).layers[1], (std::vector<double>{30000, 0, 200}));
    expect_all_answered();
}

TEST_F(WindowDoors, SaveForXlWritesTheWindowAndStopsWhereASaveStops) {
    open_by_menu(a);
    type(SEV.BuildGrid, 2, 3, "700");
    type(SEV.Grid1, 1, 0, "55");
    const std::string qxl = folder.path() + "/A.QXL";
    user.expect(answer_save(qxl));
    SEV.xlsave.user_click();
    expect_all_answered();
    const auto lines = [&qxl] {
        std::vector<std::string> out;
        std::istringstream in(read_file(qxl).value_or(""));
        for (std::string l; std::getline(in, l);)
            out.push_back(l);
        return out;
    };
    const std::string written = read_file(qxl).value_or("");
    ASSERT_GT(lines().size(), 5u);
    EXPECT_EQ(lines()[2].substr(42, 5), " 700 ") << "point 2's ΔV as typed";
    EXPECT_EQ(lines()[5].substr(0, 4), " 55 ") << "layer 1 as typed";

    // A spacing emptied above measurements: the box of a save, nothing asked or written.
    type(SEV.BuildGrid, 2, 2, "");
    user.expect(answer_box(vbOK));
    SEV.xlsave.user_click();
    EXPECT_EQ(user.message_boxes().back().text, "The data end at row 2 : spacing empty or 0");
    EXPECT_EQ(read_file(qxl).value_or(""), written);
    EXPECT_EQ(Nb_Points, 4);
    expect_all_answered();
}

TEST_F(WindowDoors, ThePrintTabShowsTheSoundingTheWindowShows) {
    const auto sheet = [] {
        std::string texts;
        for (const DisplayList &page : SEV.VSPrint.pages())
            for (const TextOp &t : page.texts())
                texts += t.text + "\n";
        return texts;
    };
    // A spacing emptied above measurements: the sheet keeps the four points, the grid its typing.
    open_letting_go(a);
    type(SEV.BuildGrid, 2, 2, "");
    SEV.SSTab1.user_select_tab(1);
    EXPECT_EQ(Nb_Points, 4);
    EXPECT_NE(sheet().find("\n 6\n 6.1\n"), std::string::npos) << "point 4 on the sheet";
    SEV.SSTab1.user_select_tab(0);
    EXPECT_EQ(SEV.BuildGrid.TextMatrix(2, 2), "");
    EXPECT_EQ(SEV.BuildGrid.TextMatrix(4, 2), " 6");

    // Model ▸ automatic model ▸ Yes: the grid shows the model made, with its depths, and the
    // sheet and a save hold that model.
    const std::string bare_bytes = qd3_bytes({{1, 100, 0.5, 0, 0, 0},
                                              {2, 80, 0.5, 0, 0, 0},
                                              {5, 30, 0.5, 0, 0, 0},
                                              {10, 25, 0.5, 0, 0, 0},
                                              {20, 60, 0.5, 0, 0, 0},
                                              {50, 200, 0.5, 0, 0, 0}},
                                             {}, {"", "", "", "", "", "", ""});
    const std::string bare = folder.write("B.QD3", bare_bytes);
    open_letting_go(bare);
    user.expect(answer_box(vbYes)); // "Automatic model creation ?"
    SEV.NModele.user_click();
    ASSERT_GE(Nb_Layers, 2);
    const std::string depth = SEV.Grid1.TextMatrix(2, 2);
    ASSERT_NE(depth, "");
    EXPECT_EQ(Val(depth), Val(SEV.Grid1.TextMatrix(1, 1))) << "layer 2 starts below layer 1";
    // Layer 2 as the grid shows it, cell by cell as the sheet's model table prints it.
    std::string layer_2;
    for (int c = 0; c <= 2; ++c) {
        const std::string cell = SEV.Grid1.TextMatrix(2, c);
        if (const std::size_t from = cell.find_first_not_of(' '); from != std::string::npos)
            layer_2 += "\n " + cell.substr(from, cell.find_last_not_of(' ') + 1 - from);
    }
    SEV.SSTab1.user_select_tab(1);
    EXPECT_NE(sheet().find(layer_2 + "\n", sheet().find("Depth")), std::string::npos)
        << layer_2 << sheet();
    const Filed f = saved_over(bare);
    ASSERT_FALSE(f.layers.empty());
    EXPECT_EQ(f.layers[0][0] / 100, Val(SEV.Grid1.TextMatrix(1, 0)));
    EXPECT_EQ(f.layers[1][2] / 100, Val(depth)) << "the depth the grid and the sheet show";

    // The same from the Print tab: the sheet shown is drawn again with the model made.
    open_letting_go(folder.write("C.QD3", bare_bytes));
    SEV.SSTab1.user_select_tab(1);
    user.expect(answer_box(vbYes));
    SEV.NModele.user_click();
    EXPECT_NE(sheet().find(layer_2 + "\n", sheet().find("Depth")), std::string::npos)
        << layer_2 << sheet();
    expect_all_answered();
}

TEST_F(WindowDoors, CellsTypedPastTheDataEndStayThroughATabAndAFit) {
    // A new sounding's spacing table: a spacing typed there stays through another tab.
    SEV.Command1.user_click();
    type(SEV.BuildGrid, 2, 2, "7");
    SEV.SSTab1.user_select_tab(1);
    SEV.SSTab1.user_select_tab(0);
    EXPECT_EQ(SEV.BuildGrid.TextMatrix(2, 2), "7");
    // A line inserted there and left as it came stays too, the table's rows below it.
    const std::string third = SEV.BuildGrid.TextMatrix(3, 2);
    SEV.BuildGrid.user_click_cell(3, 2);
    SEV.RecordButton.user_click();
    SEV.SSTab1.user_select_tab(1);
    SEV.SSTab1.user_select_tab(0);
    EXPECT_EQ(SEV.BuildGrid.TextMatrix(3, 2), "1");
    EXPECT_EQ(SEV.BuildGrid.TextMatrix(4, 2), third);
    // An opened file: an MN/2 and a spacing typed below its points stay through a tab and a fit.
    open_letting_go(a);
    type(SEV.BuildGrid, 6, 1, "5.5");
    type(SEV.BuildGrid, 7, 2, "30");
    SEV.SSTab1.user_select_tab(2);
    SEV.SSTab1.user_select_tab(0);
    SEV.Ajuste_Button.user_click();
    EXPECT_EQ(SEV.BuildGrid.TextMatrix(6, 1), "5.5");
    EXPECT_EQ(SEV.BuildGrid.TextMatrix(7, 2), "30");
    EXPECT_EQ(Nb_Points, 4);
    expect_all_answered();
}

TEST_F(WindowDoors, ASaveKeepsTheDataSourceOfTheSoundingShown) {
    const std::string h = folder.write(
        "H.QD3", qd3_bytes({{1, 100, 0.5, 0, 0, 0}, {2, 80, 0.5, 0, 0, 0}, {5, 30, 0.5, 0, 0, 0}},
                           {{40, 2}, {200, 0}}, {"", "survey H", "", "", "", "", ""}));
    open_by_menu(h);
    type(SEV.BuildGrid, 2, 6, "90");
    user.expect(answer_box(vbYes));
    SEV.NRecord.user_click();
    EXPECT_EQ(read_filed(h).texts.at(1), "\"survey H\"") << "a save keeps it";
    // A conversion written onto the file shown, its own target refused: the window shows the
    // converted sounding, and a save writes the source it came with.
    const std::string oyo = folder.write("oyo.csv", test::oyo_sample());
    folder.write("oyo.QD3", read_file(h).value_or(""));
    user.expect(answer_open({oyo}));
    user.expect(answer_box(vbNo)); // "Recording File .../oyo.QD3"
    user.expect(answer_save(h));
    SEV.OYO.user_click();
    const std::string source = Data_Source;
    EXPECT_EQ(Nb_Points, 2) << "the converted sounding shown";
    EXPECT_NE(source, "survey H") << "nothing of the sounding before";
    EXPECT_EQ(read_filed(h).texts.at(1), "\"" + source + "\"");
    SEV.SSTab1.user_select_tab(0);
    type(SEV.BuildGrid, 1, 6, "95");
    user.expect(answer_box(vbYes));
    SEV.NRecord.user_click();
    EXPECT_EQ(read_filed(h).texts.at(1), "\"" + source + "\"");
    expect_all_answered();
}

TEST_F(WindowDoors, ThePrintTabShowsALineDeletedWhateverPageWasShown) {
    const auto sheet_points = [] {
        const std::string body = field_table_body();
        return std::count(body.begin(), body.end(), ';');
    };
    open_by_menu(a);
    // A line deleted while another page than the main one is shown, then the Print tab: the
    // sheet without the line deleted.
    SEV.SSTab1.user_select_tab(3);
    SEV.BuildGrid.user_click_cell(2, 2);
    SEV.CorrectButton.user_click();
    SEV.SSTab1.user_select_tab(1);
    EXPECT_EQ(sheet_points(), 3);
    EXPECT_EQ(Nb_Points, 3);
    expect_all_answered();
}

// A cell in by one door, a row from what it shows.

TEST_F(WindowDoors, APastedColumnIsWhatTheNextSaveWrites) {
    // A file of resistivities only: rows that hold what they show until a cell of theirs changes.
    const std::string r_bytes =
        qd3_bytes(resistivity_points(12), {{40, 2}, {200, 0}}, {"", "", "", "", "", "", ""});
    const std::string r = folder.write("R.QD3", r_bytes);
    for (const Save_Path &p : save_paths()) {
        SCOPED_TRACE(p.name);
        folder.write("R.QD3", r_bytes);
        open_by_menu(r);
        paste(SEV.BuildGrid, 1, 6, "500\r\n400\r\n300");
        EXPECT_EQ(SEV.BuildGrid.TextMatrix(3, 6), "300");
        for (const ScriptedAnswer &answer : p.answers)
            user.expect(answer);
        p.save();
        const Filed f = read_filed(r);
        ASSERT_EQ(f.points.size(), 12u);
        EXPECT_EQ(f.points[0][1], 50000);
        EXPECT_EQ(f.points[1][1], 40000);
        EXPECT_EQ(f.points[2][1], 30000);
        EXPECT_EQ(f.points[3][1], 14000) << "a row not pasted over keeps what it holds";
        EXPECT_EQ(SEV.BuildGrid.TextMatrix(2, 6), " 400");
        expect_all_answered();
    }
}

TEST_F(WindowDoors, ACellThatIsNoNumberOrNoPointStopsSaveComputeAndFit) {
    struct Entry {
        bool pasted;
        int row, col;
        const char *text, *why;
    };
    const Entry entries[] = {
        {false, 2, 3, "5.0.7", "The data end at row 2 : not a number (5.0.7)"},
        {true, 3, 4, "12x", "The data end at row 3 : not a number (12x)"},
        {true, 2, 3, "-5", "The data end at row 2 : negative value (-5)"},
        // MN/2 above AB/2: no positive factor.
        {false, 1, 1, "5", "The data end at row 1 : K factor negative or 0"},
    };
    const std::pair<const char *, std::function<void()>> commands[] = {
        {"Ctrl+S", [] { SEV.NRecord.user_click(); }},
        {"Compute / fit", [] { SEV.Computation.user_click(); }},
        {"fit", [] { SEV.Ajuste_Button.user_click(); }},
        {"compute", [] { SEV.Calcul_Button.user_click(); }},
    };
    for (const Entry &e : entries)
        for (const auto &[name, command] : commands) {
            SCOPED_TRACE(std::string(name) + " " + e.text);
            open_letting_go(a);
            if (e.pasted)
                paste(SEV.BuildGrid, e.row, e.col, e.text);
            else
                type(SEV.BuildGrid, e.row, e.col, e.text);
            user.expect(answer_box(vbOK));
            command();
            EXPECT_NE(box_text(user.message_boxes().size() - 1).find(e.why), std::string::npos)
                << box_text(user.message_boxes().size() - 1);
            EXPECT_EQ(read_file(a).value_or(""), a_bytes) << "nothing written";
            EXPECT_EQ(SEV.BuildGrid.TextMatrix(e.row, e.col), e.text) << "the grid as typed";
            expect_all_answered();
        }

    // A decimal comma reads as the point, in the grid and in the location boxes.
    open_letting_go(a);
    paste(SEV.BuildGrid, 2, 3, "26,3");
    SEV.Z_Texte3.user_set_text("10,5");
    const Filed f = saved_over(a);
    EXPECT_EQ(f.points[1][3], 263);
    EXPECT_EQ(Layer_Altitude(2).num(), 8.5) << "ground at 10.5, the second layer 2 m down";
    expect_all_answered();
}

TEST_F(WindowDoors, AModelLayerMissingAValueStopsEverySaveComputeAndFit) {
    // A three-layer model in the file.
    const std::string m_bytes =
        qd3_bytes({{1.5, 50, 0.5, 52.4, 6.68, 7},
                   {2.5, 70, 0.5, 26.3, 19.24, 7.2},
                   {4, 120, 0.5, 12.2, 49.87, 5.1},
                   {6, 150, 0.5, 6.1, 112.3, 4.6}},
                  {{40, 2}, {100, 4.1}, {200, 0}}, {"", "", "", "", "", "", ""});
    const std::string m = folder.write("M.QD3", m_bytes);
    struct Emptied {
        int row, col;
        const char *why;
    };
    const Emptied emptied[] = {
        {2, 1, "Value missing...\n\rlayer 2, thickness"},
        {1, 1, "Value missing...\n\rlayer 1, thickness"},
        {2, 0, "Value missing...\n\rlayer 2, resistivity"},
        {3, 0, "Value missing...\n\rlayer 3, resistivity"}, // the half-space's
    };
    std::vector<Save_Path> paths = save_paths();
    paths.insert(paths.begin(), {{"compute", [] { SEV.Calcul_Button.user_click(); }, {}},
                                 {"fit", [] { SEV.Ajuste_Button.user_click(); }, {}}});
    for (const Emptied &e : emptied)
        for (const Save_Path &p : paths) {
            SCOPED_TRACE(std::string(p.name) + " " + e.why);
            open_letting_go(m);
            type(SEV.Grid1, e.row, e.col, "");
            const std::string shown = SEV.Grid1.TextMatrix(e.row, e.col);
            if (std::string(p.name) == "the exit question's No")
                user.expect(answer_box(vbNo));
            user.expect(answer_box(vbOK));
            p.save();
            EXPECT_EQ(box_text(user.message_boxes().size() - 1), e.why);
            EXPECT_EQ(read_file(m).value_or(""), m_bytes) << "nothing written";
            EXPECT_EQ(SEV.Grid1.TextMatrix(e.row, e.col), shown) << "the grid as typed";
            EXPECT_EQ(SEV.Grid1.TextMatrix(3, 0), e.row == 3 ? shown : " 200  ");
            EXPECT_FALSE(program_ended());
            expect_all_answered();
        }

    // Delete line stays the way to remove a layer, one whose resistivity was emptied too.
    open_letting_go(m);
    type(SEV.Grid1, 2, 0, "");
    SEV.delLine.user_click();
    const Filed f = saved_over(m);
    EXPECT_EQ(f.layers[0], (std::vector<double>{4000, 200, 0}));
    EXPECT_EQ(f.layers[1], (std::vector<double>{20000, 0, 200}));
    expect_all_answered();
}

TEST_F(WindowDoors, ASaveWritesEveryPointTheGridShows) {
    // A new sounding whose first resistivity rounds to 0, after another tab and back.
    SEV.Toolbar1.user_click_button("bilog");
    for (const auto &[col, text] : {std::pair{1, ".5"}, {2, "1.5"}, {3, ".1"}, {4, "99999"}})
        type(SEV.BuildGrid, 1, col, text);
    for (const auto &[col, text] : {std::pair{1, ".5"}, {2, "2"}, {3, "10"}, {4, "1"}})
        type(SEV.BuildGrid, 2, col, text);
    SEV.SSTab1.user_select_tab(1);
    SEV.SSTab1.user_select_tab(0);
    EXPECT_EQ(SEV.BuildGrid.TextMatrix(2, 6), " 118");
    const std::string n = folder.path() + "/N.QD3";
    user.expect(answer_save(n));
    SEV.NRecord.user_click();
    EXPECT_EQ(read_filed(n).points.size(), 2u);
    expect_all_answered();

    // Insert line beside a typed row 50 keeps it: the key beeps.
    const std::string r =
        folder.write("R49.QD3", qd3_bytes(resistivity_points(49), {{40, 2}, {200, 0}},
                                          {"", "", "", "", "", "", ""}));
    open_by_menu(r);
    type(SEV.BuildGrid, 50, 2, "120");
    type(SEV.BuildGrid, 50, 6, "700");
    SEV.BuildGrid.user_click_cell(3, 2);
    reset_beep_count();
    SEV.RecordButton.user_click();
    EXPECT_EQ(beep_count(), 1);
    EXPECT_EQ(SEV.BuildGrid.TextMatrix(50, 2), "120");
    const Filed f = saved_over(r);
    ASSERT_EQ(f.points.size(), 50u);
    EXPECT_EQ(f.points[49][0], 1200);
    EXPECT_EQ(f.points[49][1], 70000);
    expect_all_answered();
}

TEST_F(WindowDoors, TheUsersComputationShowsRowsUnderTheArrayApplied) {
    const auto apply = [](OptionButton &option) {
        HeadlessDialogHost ok;
        DialogHostGuard answering{ok};
        option.Value(true);
        SEV.Command11.user_click();
    };
    // Rows typed under Schlumberger (the table's first spacing 1.5 / .5), computed by Down.
    apply(SEV.Option1);
    SEV.Toolbar1.user_click_button("bilog");
    for (int r = 1; r <= 3; ++r) {
        type(SEV.BuildGrid, r, 3, "10");
        type(SEV.BuildGrid, r, 4, "1");
    }
    SEV.BuildGrid.user_key_down(vbKeyDown);
    ASSERT_EQ(SEV.BuildGrid.TextMatrix(1, 5), " 6.28");
    apply(SEV.Option3);
    EXPECT_EQ(SEV.BuildGrid.TextMatrix(1, 5), " 6.28") << "no computation asked yet";
    SEV.Computation.user_click();
    EXPECT_EQ(SEV.BuildGrid.TextMatrix(1, 5), " 9.42");
    EXPECT_EQ(SEV.BuildGrid.TextMatrix(1, 6), " 94.2");

    // Rows read keep the file's values through a save, and follow the user's computation.
    apply(SEV.Option1);
    open_letting_go(a);
    apply(SEV.Option3);
    user.expect(answer_box(vbYes));
    SEV.NRecord.user_click();
    EXPECT_EQ(read_file(a).value_or(""), a_bytes);
    // A row typed under Wenner is computed alone: the rows kept keep their MN/2, hidden under
    // Wenner, written, and shown again under Schlumberger.
    type(SEV.BuildGrid, 4, 3, "6.2");
    const Filed typed = saved_over(a);
    ASSERT_EQ(typed.points.size(), 4u);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(typed.points[i][2], 50) << "point " << i + 1;
    EXPECT_EQ(typed.points[3][2], 0) << "the row typed is a Wenner row";
    apply(SEV.Option1);
    EXPECT_EQ(SEV.BuildGrid.TextMatrix(3, 1), " .5");
    // A line inserted above them under Wenner: each row takes its own MN/2 along.
    const std::string m = folder.write(
        "M.QD3", qd3_bytes({{1.5, 50, 0.5, 52.4, 6.68, 7}, {2.5, 70, 1, 26.3, 8.25, 7.2}},
                           {{40, 2}, {200, 0}}, {"", "", "", "", "", "", ""}));
    open_letting_go(m);
    apply(SEV.Option3);
    SEV.BuildGrid.user_click_cell(1, 2);
    SEV.RecordButton.user_click();
    type(SEV.BuildGrid, 1, 2, "1");
    type(SEV.BuildGrid, 1, 6, "40");
    const Filed moved = saved_over(m);
    ASSERT_EQ(moved.points.size(), 3u);
    EXPECT_EQ(moved.points[1][2], 50);
    EXPECT_EQ(moved.points[2][2], 100);
    apply(SEV.Option1);
    open_letting_go(a);
    apply(SEV.Option3);
    SEV.Calcul_Button.user_click();
    EXPECT_EQ(SEV.BuildGrid.TextMatrix(1, 5), " 9.42");
    EXPECT_EQ(SEV.BuildGrid.TextMatrix(1, 6), " 70.5"); // 9.42 × 52.4 / 7
    apply(SEV.Option1);
    expect_all_answered();
}

TEST_F(WindowDoors, AKeptRowShowsAndWritesWhatItHeldThroughAComputation) {
    // A half-array file whose first resistivity is 94.06 (its K, ΔV and I give 94.1), 120.4
    // beside it.
    const std::string h_bytes = qd3_bytes({{1.5, 94.06, 0.5, 52.4, 12.57, 7},
                                           {2.5, 120.4, 0.5, 26.3, 37.7, 7},
                                           {4, 240, 0.5, 12.2, 99.74, 5}},
                                          {{40, 2}, {200, 0}}, {"", "", "", "", "", "", ""});
    const std::string h = folder.write("H.QD3", h_bytes);
    open_by_menu(h);
    SEV.Computation.user_click();
    EXPECT_EQ(SEV.BuildGrid.TextMatrix(1, 5), " 12.57");
    EXPECT_EQ(SEV.BuildGrid.TextMatrix(1, 6), " 94.06");
    EXPECT_EQ(SEV.BuildGrid.TextMatrix(2, 6), " 120.4");
    const Filed f = saved_over(h);
    ASSERT_EQ(f.points.size(), 3u);
    EXPECT_EQ(f.points[0][1], 9406);
    EXPECT_EQ(f.points[1][1], 12040);
    const std::string qxl = folder.path() + "/H.QXL";
    user.expect(answer_save(qxl));
    SEV.xlsave.user_click();
    std::istringstream in(read_file(qxl).value_or(""));
    std::string line;
    std::getline(in, line);
    std::getline(in, line);
    EXPECT_EQ(line.substr(14, 7), " 94.06 ");
    expect_all_answered();
}

TEST_F(WindowDoors, ARefusedComputationLeavesTheKOfEveryRow) {
    // Under the dipole array the first row's spacings (1.5 / .5) give a negative K.
    open_by_menu(a);
    {
        HeadlessDialogHost ok;
        DialogHostGuard answering{ok};
        SEV.Option2.Value(true);
        SEV.Command11.user_click();
    }
    user.expect(answer_box(vbOK));
    SEV.Computation.user_click();
    EXPECT_NE(box_text(0).find("K factor negative or 0"), std::string::npos) << box_text(0);
    EXPECT_EQ(SEV.BuildGrid.TextMatrix(1, 5), " 6.68");
    user.expect(answer_box(vbYes));
    SEV.NRecord.user_click();
    EXPECT_EQ(SEV.BuildGrid.TextMatrix(1, 5), " 6.68");
    EXPECT_EQ(read_file(a).value_or(""), a_bytes);
    {
        HeadlessDialogHost ok;
        DialogHostGuard answering{ok};
        SEV.Option1.Value(true);
        SEV.Command11.user_click();
    }
    expect_all_answered();
}

TEST_F(WindowDoors, AnInsertedLineGivenASpacingAloneHoldsNoResistivity) {
    // A new sounding, a line inserted at row 1 and a spacing pasted into it: no point, as any
    // row of a spacing alone.
    SEV.Toolbar1.user_click_button("bilog");
    SEV.BuildGrid.user_click_cell(1, 2);
    SEV.RecordButton.user_click();
    paste(SEV.BuildGrid, 1, 2, "669");
    const std::string n = folder.path() + "/N.QD3";
    user.expect(answer_save(n));
    SEV.NRecord.user_click();
    EXPECT_EQ(read_filed(n).points.size(), 0u);
    EXPECT_EQ(SEV.BuildGrid.TextMatrix(1, 2), "669");
    EXPECT_EQ(SEV.BuildGrid.TextMatrix(1, 6), "");
    expect_all_answered();
}

TEST_F(WindowDoors, ShiftingDividesARowTypedAfterTheRowsComputed) {
    // Two new MN/2 segments; typed row by row with Down, and typed whole then computed.
    const std::array<std::array<const char *, 4>, 6> rows{{{"1", "10", "100", "156"},
                                                           {"1", "20", "150", "627"},
                                                           {"5", "20", "180", "118"},
                                                           {"5", "30", "240", "275"},
                                                           {"10", "30", "300", "126"},
                                                           {"10", "40", "400", "236"}}};
    std::array<std::array<std::string, 6>, 2> shown;
    for (int by_row = 0; by_row <= 1; ++by_row) {
        SEV.Toolbar1.user_click_button("bilog");
        SEV.lissbox.Value(vbChecked);
        for (int r = 1; r <= 6; ++r) {
            for (int c = 1; c <= 4; ++c)
                type(SEV.BuildGrid, r, c, rows[r - 1][c - 1]);
            if (by_row)
                SEV.BuildGrid.user_key_down(vbKeyDown);
            if (by_row && r == 4) {
                EXPECT_EQ(SEV.BuildGrid.TextMatrix(4, 6), " 200") << "240 divided by 1.2";
            }
        }
        SEV.Computation.user_click();
        for (int r = 1; r <= 6; ++r)
            shown[by_row][r - 1] = SEV.BuildGrid.TextMatrix(r, 6);
    }
    // The second change scales the short segment between: rows 3 and 4 again.
    EXPECT_EQ(shown[0],
              (std::array<std::string, 6>{" 100", " 150", " 147", " 240", " 200", " 267"}));
    EXPECT_EQ(shown[1], shown[0]);
}

// Rows read with "Shifting" on carry no segment ratio: a repeat typed two rows after the file's
// own repeat starts a segment of its own and scales no row read (it made the row above it 0).
TEST_F(WindowDoors, ShiftingNeverZeroesARowReadBeforeARepeatTyped) {
    SEV.lissbox.Value(vbChecked);
    const std::string read =
        folder.write("S.QD3", qd3_bytes({{10, 100, 1, 0, 0, 0},
                                         {20, 150, 1, 0, 0, 0},
                                         {20, 150, 5, 0, 0, 0},
                                         {30, 200, 5, 0, 0, 0}},
                                        {{40, 2}, {200, 0}}, {"", "", "", "", "", "", ""}));
    open_letting_go(read);
    type(SEV.BuildGrid, 5, 1, "10");
    type(SEV.BuildGrid, 5, 2, "30");
    type(SEV.BuildGrid, 5, 6, "300");
    SEV.Computation.user_click();
    for (int r = 1; r <= 4; ++r)
        EXPECT_GT(Field_Data(r, 2).num(), 0) << "row " << r;
    EXPECT_EQ(SEV.BuildGrid.TextMatrix(4, 6), " 200");
    EXPECT_EQ(Field_Data(5, 2).num(), 200) << "the resistivity of the row before";
    SEV.lissbox.Value(vbUnchecked);
    expect_all_answered();
}

TEST_F(WindowDoors, ACorrectionWithoutEffectAndATypedRowChangeNoOtherRow) {
    // The marine-floor box with no water resistivity, or a water resistivity with the box off.
    open_letting_go(a);
    SEV.Reau.user_set_text("500");
    SEV.Calcul_Button.user_click();
    SEV.Reau.user_set_text("");
    SEV.Marine_floor.Value(vbChecked);
    SEV.Calcul_Button.user_click();
    EXPECT_EQ(SEV.BuildGrid.TextMatrix(1, 6), " 50");
    user.expect(answer_box(vbYes));
    SEV.NRecord.user_click();
    EXPECT_EQ(read_file(a).value_or(""), a_bytes);
    // With a water resistivity it has effect, once the user asks for a computation.
    SEV.Reau.user_set_text("1000");
    EXPECT_EQ(SEV.BuildGrid.TextMatrix(1, 6), " 50");
    SEV.Calcul_Button.user_click();
    // K 6.28 from the spacings: 6.28 × 52.4 / 7 = 47.0, corrected × 1000 / 953.
    EXPECT_EQ(SEV.BuildGrid.TextMatrix(1, 6), " 49.3");
    SEV.Marine_floor.Value(vbUnchecked);
    SEV.Reau.user_set_text("");

    // A cell typed or pasted in row 1 of a file of resistivities only: the rows below as read.
    auto points = resistivity_points(23);
    const double read[] = {569.2, 433.2, 321.7, 250.3, 198.8};
    for (int i = 0; i < 5; ++i)
        points[static_cast<std::size_t>(18 + i)][1] = read[i];
    const std::string r = folder.write(
        "R23.QD3", qd3_bytes(points, {{40, 2}, {200, 0}}, {"", "", "", "", "", "", ""}));
    for (const bool pasted : {false, true}) {
        open_letting_go(r);
        if (pasted)
            paste(SEV.BuildGrid, 1, 6, "120");
        else
            type(SEV.BuildGrid, 1, 6, "120");
        const Filed f = saved_over(r);
        ASSERT_EQ(f.points.size(), 23u);
        EXPECT_EQ(f.points[0][1], 12000);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(f.points[static_cast<std::size_t>(18 + i)][1], std::round(read[i] * 100));
    }
    expect_all_answered();
}

TEST_F(WindowDoors, EveryWayToANewSoundingNamesNoFileShownBefore) {
    struct Way {
        const char *name;
        std::function<void()> run;
    };
    const std::vector<Way> ways = {
        {"toolbar New", [] { SEV.Toolbar1.user_click_button("bilog"); }},
        {"File New",
         [] {
             SEV.NewFile.user_click();
             SEV.SSTab1.user_select_tab(0);
         }},
        {"data page New ES", [] { SEV.Command1.user_click(); }},
        {"About, Start a new VES",
         [this] {
             user.expect(answer_form([](Form &) { frmSplash.Command2.user_click(); }));
             SEV.WS.user_click();
         }},
    };
    for (const Way &way : ways) {
        SCOPED_TRACE(way.name);
        open_by_menu(a);
        way.run();
        EXPECT_EQ(SEV.Caption(), "Ohmira 6.5 [NEW]");
        EXPECT_EQ(SEV.Text1.Text(), "NEW");
        EXPECT_EQ(default_wmf_name(3, "wmf"), Chemin + "Ohmira.wmf") << "no earlier file's name";
        EXPECT_EQ(SEV.Text18.Text(), "");
        EXPECT_EQ(SEV.BuildGrid.TextMatrix(1, 6), "");
        EXPECT_EQ(SEV.Grid1.TextMatrix(1, 0), "");
        // A backup renamed changes no name of the sounding on screen.
        const std::string bak = folder.write("old.BAK", a_bytes);
        user.expect(answer_open({bak}));
        user.expect(answer_box(vbOK));
        SEV.Bak_M.user_click();
        std::filesystem::remove(folder.path() + "/old.QD3");
        // Ctrl+S asks for a name, proposing none, and a cancel writes nothing.
        const std::size_t boxes = user.message_boxes().size();
        user.expect(cancel_save());
        SEV.NRecord.user_click();
        EXPECT_EQ(user.message_boxes().size(), boxes) << "no question about an earlier file";
        EXPECT_EQ(user.records().back().default_text, "");
        EXPECT_EQ(read_file(a).value_or(""), a_bytes);
        expect_all_answered();
    }
}

// Every command that replaces the window asks first when it holds typing not yet saved, with the
// exit question's line; Cancel keeps the window, typing and all, and opens no dialog.
TEST_F(WindowDoors, EveryCommandReplacingUnsavedTypingAsksFirstAndCancelKeepsIt) {
    struct Way {
        const char *name;
        std::function<void()> run;
        int splash_button = 0; // About ▸ this button of the splash window first
    };
    const std::vector<Way> ways = {
        {"toolbar New", [] { SEV.Toolbar1.user_click_button("bilog"); }},
        {"File New", [] { SEV.NewFile.user_click(); }},
        {"data page New ES", [] { SEV.Command1.user_click(); }},
        {"About, Start a new VES", [] { SEV.WS.user_click(); }, 2},
        {"About, Load the last file", [] { SEV.WS.user_click(); }, 3},
        {"About, Open an Ohmira file", [] { SEV.WS.user_click(); }, 4},
        {"File Read", [] { SEV.NFile.user_click(); }},
        {"toolbar open", [] { SEV.Toolbar1.user_click_button("open"); }},
        {"recent file", [] { SEV.F1_F.user_click(); }},
        {"ABEM", [] { SEV.NAbem.user_click(); }},
        {"Geotrade", [] { SEV.Geotrade.user_click(); }},
        {"SAS1000", [] { SEV.SAS1000.user_click(); }},
        {"PASI", [] { SEV.PASI.user_click(); }},
        {"OYO", [] { SEV.OYO.user_click(); }},
        {"Astier", [] { SEV.astier.user_click(); }},
        {"sheet", [] { SEV.Sheet.user_click(); }},
        {"RES2DINV", [] { SEV.RES2DINV.user_click(); }},
        {"Syscal", [] { SEV.Syscal.user_click(); }},
    };
    open_by_menu(a);
    for (const Way &way : ways) {
        SCOPED_TRACE(way.name);
        type(SEV.BuildGrid, 2, 3, "310");
        if (way.splash_button != 0)
            user.expect(answer_form([b = way.splash_button](Form &) {
                (b == 2   ? frmSplash.Command2
                 : b == 3 ? frmSplash.Command3
                          : frmSplash.Command4)
                    .user_click();
            }));
        user.expect(answer_box(vbCancel));
        const std::size_t records = user.records().size() + (way.splash_button != 0 ? 1 : 0);
        way.run();
        expect_all_answered();
        ASSERT_EQ(user.records().size(), records + 1) << "the question alone, no dialog";
        const DialogRecord &box = user.records().back();
        EXPECT_EQ(box.text, "  (Have you saved your data ?)....  ");
        EXPECT_EQ(box.buttons, MsgButtons::YesNoCancel);
        EXPECT_EQ(box.icon, MsgIcon::Question);
        EXPECT_EQ(box.title, "Ohmira 6.5");
        EXPECT_EQ(SEV.BuildGrid.TextMatrix(2, 3), "310");
        EXPECT_EQ(File_Path, a);
        EXPECT_EQ(SEV.Caption(), "Ohmira 6.5 [" + a + "]");
        EXPECT_EQ(SEV.SSTab1.Tab(), 0);
        EXPECT_EQ(read_file(a).value_or(""), a_bytes);
    }
}

// The question's answers: Yes goes on, No saves first and goes on only once the file is written,
// Cancel keeps everything; nothing unsaved, no question.
TEST_F(WindowDoors, TheUnsavedDataQuestionsAnswers) {
    const auto new_sounding = [] { SEV.Toolbar1.user_click_button("bilog"); };
    const auto is_new = [] { return SEV.Caption() == "Ohmira 6.5 [NEW]"; };
    // Nothing unsaved: a file opened, shown on other tabs, computed as read, saved, or a new
    // sounding under another array.
    open_by_menu(a);
    SEV.SSTab1.user_select_tab(1);
    SEV.SSTab1.user_select_tab(0);
    SEV.Calcul_Button.user_click();
    {
        HeadlessDialogHost ok;
        DialogHostGuard answering{ok};
        SEV.SSTab1.user_select_tab(2);
        SEV.Combo5.user_select(2); // thicknesses shown with two decimals
        SEV.Command11.user_click();
        SEV.SSTab1.user_select_tab(0);
    }
    EXPECT_EQ(SEV.Grid1.TextMatrix(1, 1), " 2.00  ");
    open_by_menu(a);
    SEV.X_Texte1.user_set_text("512");
    user.expect(answer_box(vbYes)); // "Recording File"
    SEV.NRecord.user_click();
    new_sounding();
    {
        HeadlessDialogHost ok;
        DialogHostGuard answering{ok};
        SEV.Option3.Value(true);
        SEV.Command11.user_click();
    }
    open_by_menu(a);
    EXPECT_EQ(user.message_boxes().size(), 1u) << "no question but the save's";
    expect_all_answered();
    folder.write("A.QD3", a_bytes);

    struct Case {
        const char *name;
        std::function<void()> change;
        std::vector<ScriptedAnswer> answers;
        bool goes_on;
        double saved_dv; // ΔV × 10 of point 2 in A afterwards
    };
    const Case cases[] = {
        {"Yes", [] { type(SEV.BuildGrid, 2, 3, "310"); }, {answer_box(vbYes)}, true, 263},
        {"No, saved",
         [] { type(SEV.BuildGrid, 2, 3, "310"); },
         {answer_box(vbNo), answer_box(vbYes)},
         true,
         3100},
        {"No, the save cancelled",
         [] { type(SEV.BuildGrid, 2, 3, "310"); },
         {answer_box(vbNo), answer_box(vbNo), cancel_save()},
         false,
         263},
        {"No, the save refused",
         [] { type(SEV.Grid1, 1, 0, std::string(40, '9')); },
         {answer_box(vbNo), answer_box(vbOK)},
         false,
         263},
        {"a fit, Cancel",
         [] { SEV.Ajuste_Button.user_click(); },
         {answer_box(vbCancel)},
         false,
         263},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        open_by_menu(a);
        c.change();
        const std::size_t boxes = user.message_boxes().size();
        for (const ScriptedAnswer &answer : c.answers)
            user.expect(answer);
        new_sounding();
        expect_all_answered();
        ASSERT_GT(user.message_boxes().size(), boxes);
        EXPECT_EQ(user.message_boxes()[boxes].text, "  (Have you saved your data ?)....  ");
        EXPECT_EQ(is_new(), c.goes_on);
        EXPECT_EQ(read_filed(a).points.at(1).at(3), c.saved_dv);
        if (!c.goes_on) {
            EXPECT_EQ(File_Path, a) << "the window kept";
            user.expect(answer_box(vbYes)); // let the change go for the next case
            new_sounding();
        }
        folder.write("A.QD3", a_bytes);
    }

    // The exit question's line in the user's language.
    const std::pair<bool *, const char *> languages[] = {
        {&Lang_French, "  (Avez-vous pensé à sauver vos données ?)....  "},
        {&Lang_Spanish, "  (¿A salvado sus datos?)....  "}};
    for (const auto &[flag, text] : languages) {
        Lang_French = Lang_Spanish = Lang_English = false;
        *flag = true;
        type(SEV.BuildGrid, 2, 3, "310");
        user.expect(answer_box(vbCancel));
        new_sounding();
        EXPECT_EQ(user.message_boxes().back().text, text);
    }
    expect_all_answered();
}

TEST_F(WindowDoors, AFileWithoutHalfArrayOrShiftOrSourceStartsWithoutThem) {
    // A half-array, compensated PASI sounding first.
    const std::string pasi = folder.write("P.QD3", qd3_bytes({{1.5, 94.06, 0.5, 52.4, 12.57, 7},
                                                              {2.5, 140, 0.5, 26.3, 38.48, 7},
                                                              {2.5, 140, 5, 263, 3.8, 7}},
                                                             {}, {"", "PASI", "", "", "", "", ""}));
    const std::string dos = folder.write("D.SEV", "SITE\r\nULMAR\r\n1,3,0\r\n1,1,120,1.5\r\n"
                                                  "2,1,110,2\r\n3,1,95,3\r\n");
    const std::string one_text = folder.write(
        "T.QD3", a_bytes.substr(0, a_bytes.find("\"comment A\"")) + "\"only a comment\"\r\n");
    for (const std::string &next : {dos, one_text}) {
        SCOPED_TRACE(next);
        open_by_menu(pasi);
        ASSERT_EQ(Array_Factor, 2);
        ASSERT_EQ(Shift_Compensation, 1);
        ASSERT_EQ(Data_Source, "PASI");
        open_by_menu(next);
        EXPECT_EQ(Array_Factor, 1);
        EXPECT_EQ(SEV.Check10.Value(), vbUnchecked);
        EXPECT_EQ(Shift_Compensation, 0);
        EXPECT_EQ(Data_Source, "");
        const Filed f = saved_over(File_Path);
        ASSERT_EQ(f.texts.size(), 7u);
        EXPECT_EQ(f.texts[1], "\"\"") << "no PASI stamp of the sounding before";
        expect_all_answered();
    }
}

TEST_F(WindowDoors, TheOverlayKeysOnlyBeepAfterAnOpenWhateverIsRedrawn) {
    const std::string b = folder.write(
        "B.QD3", qd3_bytes({{1, 20, 0.2, 1, 1, 1}, {3, 40, 0.2, 1, 1, 1}, {9, 80, 0.2, 1, 1, 1}},
                           {{10, 1}, {300, 0}}, {"", "", "", "", "", "", ""}));
    const std::function<void()> redraws[] = {
        [] { SEV.resize(17000, 11500); },
        [] { SEV.ExitButton.user_click(); },
        [] {
            HeadlessDialogHost ok;
            DialogHostGuard answering{ok};
            SEV.Command11.user_click();
        },
        [] {
            SEV.SSTab1.user_select_tab(1);
            SEV.SSTab1.user_select_tab(0);
        },
    };
    for (const auto &redraw : redraws) {
        open_by_menu(a);
        SEV.Calcul_Button.user_click(); // A's model computed, A named in the store's list
        open_by_menu(b);
        redraw();
        EXPECT_EQ(Fresh_Load, vbTrue) << "no redraw lifts the guard";
        {
            HeadlessDialogHost ok; // the OK that would enable the keys once the guard is down
            DialogHostGuard answering{ok};
            SEV.Command11.user_click();
        }
        reset_beep_count();
        SEV.lastone.user_click();
        EXPECT_EQ(Model_Layers(1, 1).num(), 10) << "B's model, not A's";
        user.expect(answer_box(vbYes));
        SEV.NRecord.user_click();
        EXPECT_EQ(read_filed(b).layers[0][0], 1000) << "B saved with its own model";
        expect_all_answered();
    }
    // The user's compute lifts the guard.
    SEV.Calcul_Button.user_click();
    EXPECT_EQ(Fresh_Load, 0);
}

TEST_F(WindowDoors, SuperposedModelsStayDrawnOnTheMainPlotAfterAnOpen) {
    const std::string b = folder.write(
        "B.QD3", qd3_bytes({{1, 20, 0.2, 1, 1, 1}, {3, 40, 0.2, 1, 1, 1}, {9, 80, 0.2, 1, 1, 1}},
                           {{10, 1}, {300, 0}}, {"", "", "", "", "", "", ""}));
    open_by_menu(a);
    SEV.Check18.user_click(); // superposition on
    SEV.Calcul_Button.user_click();
    open_by_menu(b);
    const auto drawn_in = [](const Variant &colour) {
        int n = 0;
        const auto c = static_cast<Colour>(colour.num());
        for (const auto &l : SEV.Bilog.picture().lines())
            n += l.pen.colour == c;
        for (const auto &p : SEV.Bilog.picture().polylines())
            n += p.pen.colour == c;
        return n;
    };
    EXPECT_GT(drawn_in(Superposed_Color), 0) << "A's curve in the superposed colour";
    EXPECT_GT(drawn_in(Curve_Color), 0) << "B's own curve";
    expect_all_answered();
}

} // namespace ohmira

namespace ohmira {

// Paths the random user found, each as the short sequence that shows it.

TEST_F(WindowDoors, ANewSoundingShownWholeWhateverTheWindowHeld) {
    // Typing the window still holds (a current below the data's end), then a conversion shows its
    // file: the sounding read, not the typing of the one before, whatever the tab does meanwhile.
    open_by_menu(a);
    type(SEV.BuildGrid, 7, 4, "181");
    SEV.Calcul_Button.user_click();
    SEV.SSTab1.user_select_tab(2); // the conversion's open selects the main tab again
    const std::string ves = folder.write("abem.VES", test::abem_sample());
    user.expect(answer_box(vbYes)); // "(Have you saved your data ?)": the typing is let go
    user.expect(answer_open({ves}));
    user.expect(answer_box(vbYes)); // "Recording File .../abem.QD3"
    SEV.NAbem.user_click();
    EXPECT_EQ(SEV.Text18.Text(), "Well 12, north");
    EXPECT_EQ(Comment, "Well 12, north");
    EXPECT_EQ(Nb_Points, 3);
    EXPECT_EQ(SEV.BuildGrid.TextMatrix(2, 2), " 3");
    EXPECT_EQ(SEV.BuildGrid.TextMatrix(4, 2), "");
    EXPECT_EQ(SEV.BuildGrid.TextMatrix(7, 4), "");
    EXPECT_EQ(read_filed(folder.path() + "/abem.QD3").points.size(), 3u);
    // A file the toolbar's open refuses leaves the typing in the boxes.
    SEV.X_Texte1.user_set_text("typed");
    const std::string garbage = folder.write("garbage.QD3", "no sounding\r\n");
    user.expect(answer_box(vbYes)); // "(Have you saved your data ?)"
    user.expect(answer_open({garbage}));
    user.expect(answer_box(vbOK));
    SEV.Toolbar1.user_click_button("open");
    EXPECT_EQ(SEV.X_Texte1.Text(), "typed");
    expect_all_answered();
}

TEST_F(WindowDoors, TheGridShowsEveryValueOfThePointsAndNothingElse) {
    // A current without ΔV is shown; a row whose ΔV is deleted has no K.
    const std::string c =
        folder.write("C.QD3", qd3_bytes({{1.5, 50, 0.5, 52.4, 6.68, 7},
                                         {2.5, 70, 0.5, 0, 0, 7},
                                         {4, 120, 0.5, 12.2, 49.87, 5}},
                                        {{40, 2}, {200, 0}}, {"", "", "", "", "", "", ""}));
    open_by_menu(c);
    EXPECT_EQ(SEV.BuildGrid.TextMatrix(2, 4), " 7");
    EXPECT_EQ(SEV.BuildGrid.TextMatrix(2, 3), "");
    type(SEV.BuildGrid, 3, 3, "");
    SEV.BuildGrid.user_key_down(vbKeyDown);
    EXPECT_EQ(SEV.BuildGrid.TextMatrix(3, 5), "") << "no K without ΔV";
    user.expect(answer_box(vbYes));
    SEV.NRecord.user_click();
    EXPECT_EQ(read_filed(c).points[2][4], 0);

    // A spacing typed under Wenner's "-" column is no MN/2: once Schlumberger applies, the cell
    // shows what the point holds.
    {
        HeadlessDialogHost ok;
        DialogHostGuard answering{ok};
        SEV.Option3.Value(true);
        SEV.Command11.user_click();
        type(SEV.BuildGrid, 1, 1, "96.2");
        type(SEV.BuildGrid, 1, 3, "52");
        SEV.Calcul_Button.user_click();
        SEV.Option1.Value(true);
        SEV.Command11.user_click();
    }
    EXPECT_EQ(SEV.BuildGrid.TextMatrix(1, 1), "");
    expect_all_answered();
}

TEST_F(WindowDoors, TheModelGridShowsTheModelTheFileHolds) {
    open_by_menu(a);
    // A resistivity below the file's smallest shows as that smallest; a thickness in a row
    // without resistivity is no layer, in the grid and in the file.
    type(SEV.Grid1, 1, 0, ".001");
    type(SEV.Grid1, 6, 1, "89.2");
    user.expect(answer_box(vbYes));
    SEV.NRecord.user_click();
    EXPECT_EQ(SEV.Grid1.TextMatrix(1, 0), " .01  ");
    EXPECT_EQ(SEV.Grid1.TextMatrix(6, 1), "");
    const Filed f = read_filed(a);
    EXPECT_EQ(f.layers[0][0], 1);
    EXPECT_EQ(f.layers[5], (std::vector<double>{0, 0, 0}));
    expect_all_answered();
}

} // namespace ohmira
