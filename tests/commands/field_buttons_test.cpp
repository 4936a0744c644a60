/*
 * Tests the field-entry buttons of the sounding form: deleting and inserting rows of the 50-row
 * field grid, the compute button's three-point minimum, the save confirmation in each language,
 * the smoothing box and shift marker, and the quit button's replot. Each test starts from an empty
 * page with the editor commands connected and the beep count reset. It then drives controls
 * through user_click or Value and checks grid cells, shared globals such as Nb_Points and
 * Curve_Last, and the dialogs recorded by the scripted host.
 */
#include "commands/field_buttons.h"

#include "../editor/editor_fixture.h"
#include "commands/editor_commands.h"
#include "core/sounding.h"
#include "editor/field_grid.h"
#include "form/settings_values.h"
#include "platform/control.h"
#include "platform/number_text.h"
#include "platform/user_feedback.h"

namespace ohmira::test {
namespace {

class FieldButtonsTest : public EditorTest {
protected:
    // The base setup runs first so the commands connect to a fresh form, and the beep count is
    // cleared so each test counts only its own beeps.
    void SetUp() override {
        EditorTest::SetUp();
        connect_editor_commands();
        empty_page();
        reset_beep_count();
    }
    // Rows 1..n: AB/2 = r, typed resistivity 10 × r.
    void fill_typed_rows(int n) {
        // Row r gets AB/2 = r in column 2 and a typed resistivity in column 6, for example row 3
        // gets "3" and "30".
        for (int r = 1; r <= n; ++r)
            row(r, "", std::to_string(r), "", "", std::to_string(10 * r));
        // Computing turns the typed rows into points; the assert stops the test if the rows did
        // not give exactly n points.
        Compute_Field_Rows();
        ASSERT_EQ(Nb_Points, n);
    }
    // The resistivity a row holds; -1 for a row inserted and not computed since.
    static double typed(int r) { return Field_Rows(r).inserted ? -1 : Field_Rows(r).held; }
};

TEST_F(FieldButtonsTest, DeleteMovesTheRowsBelowUpWithTheirTypedValues) {
    // Deleting row 3 moves old rows 4..10 up one place: row 3 then shows AB/2 "4" with 40, and row
    // 9 holds old row 10's 100.
    fill_typed_rows(10);
    auto &g = SEV.BuildGrid;
    g.Row(3);
    g.Col(2);
    SEV.CorrectButton.user_click();
    // The grid keeps its header plus 50 rows after a delete, and the row numbers in column 0 are
    // rewritten to match their places.
    EXPECT_EQ(g.Rows(), 51);
    EXPECT_EQ(cell(3, 2), "4");
    EXPECT_EQ(typed(3), 40);
    EXPECT_EQ(typed(9), 100);
    EXPECT_EQ(cell(3, 0), " 3");
    EXPECT_EQ(cell(50, 0), " 50");
    EXPECT_EQ(cell(50, 2), "");
    EXPECT_EQ(g.Row(), 3);
    EXPECT_EQ(First_Key, 1);

    // Row 50: the row above keeps its own typed value.
    Field_Rows(49).held = 490.0;
    // Deleting the last row empties it, and row 49 keeps 490 because nothing moves up from below
    // row 50.
    Field_Rows(50).held = 500.0;
    g.Row(50);
    SEV.CorrectButton.user_click();
    EXPECT_EQ(typed(49), 490);
    EXPECT_EQ(typed(50), 0);
    EXPECT_EQ(g.Rows(), 51);

    // The header row is never removed.
    g.Row(0);
    // A delete with the header selected leaves row 0 and every data row where they were.
    SEV.CorrectButton.user_click();
    EXPECT_EQ(cell(0, 2), "AB/2");
    EXPECT_EQ(cell(1, 2), "1");
    EXPECT_EQ(g.Rows(), 51);
}

TEST_F(FieldButtonsTest, InsertPushesTheRowsDown) {
    fill_typed_rows(10);
    auto &g = SEV.BuildGrid;
    g.Row(3);
    // Inserting at row 3 moves old rows 3..10 down one place: row 4 then shows AB/2 "3" with 30,
    // and row 11 holds old row 10's 100.
    SEV.RecordButton.user_click();
    EXPECT_EQ(g.Rows(), 51);
    EXPECT_EQ(cell(3, 2), "1");
    EXPECT_EQ(cell(3, 6), "");
    EXPECT_EQ(cell(3, 0), " 3");
    EXPECT_EQ(cell(4, 2), "3");
    EXPECT_EQ(cell(4, 0), " 4");
    // The new row 3 is flagged as inserted, so typed returns -1 for it until it is computed again.
    EXPECT_EQ(typed(3), -1);
    EXPECT_EQ(typed(4), 30);
    EXPECT_EQ(typed(11), 100);
    EXPECT_EQ(cell(50, 2), "");
    EXPECT_EQ(g.Row(), 3);
    EXPECT_EQ(beep_count(), 0);

    // An empty AB/2 or fifty points: only a beep.
    g.Row(20);
    // Row 20 has an empty AB/2, so this click only beeps.
    SEV.RecordButton.user_click();
    Nb_Points = 50;
    g.Row(2);
    // With Nb_Points at 50 the grid is full, so this click only beeps too; after both clicks the
    // count is 2 and neither row changed.
    SEV.RecordButton.user_click();
    EXPECT_EQ(beep_count(), 2);
    EXPECT_EQ(cell(20, 2), "");
    EXPECT_EQ(cell(2, 2), "2");

    // A last row that holds anything stays: the key beeps and inserts nothing, whatever the
    // count of points computed.
    Nb_Points = 11;
    // Nb_Points is 11, below 50, so here the refusal comes only from row 50 holding a value.
    g.TextMatrix(50, 4, "7");
    g.Row(2);
    SEV.RecordButton.user_click();
    EXPECT_EQ(beep_count(), 3);
    EXPECT_EQ(cell(50, 4), "7");
    EXPECT_EQ(cell(2, 2), "2");
}

TEST_F(FieldButtonsTest, ComputeNeedsThreePoints) {
    fill_typed_rows(2);
    // The model grid gets a sentinel "100" so the test can see whether computing overwrote it.
    SEV.Grid1.Rows(21);
    SEV.Grid1.Cols(4);
    SEV.Grid1.TextMatrix(1, 0, "100");
    host_.expect(answer_box(vbOK));
    // With only two points, the box appears and the sentinel stays.
    SEV.Computation.user_click();
    ASSERT_EQ(host_.message_boxes().size(), 1u);
    EXPECT_EQ(host_.message_boxes()[0].text,
              "There must be at least three field values to calculate a curve");
    EXPECT_EQ(SEV.Grid1.TextMatrix(1, 0), "100");

    fill_typed_rows(3);
    SEV.BuildGrid.Row(3);
    // Three points are enough. The sentinel gives way to a positive value, at least two layers,
    // and the field cursor moves from row 3 to row 4.
    SEV.Computation.user_click();
    // The old model gave way to the automatic model of the three points, fitted.
    EXPECT_NE(SEV.Grid1.TextMatrix(1, 0), "100");
    EXPECT_GT(Val(SEV.Grid1.TextMatrix(1, 0)), 0);
    EXPECT_GE(Nb_Layers, 2);
    EXPECT_EQ(SEV.BuildGrid.Row(), 4);
}

TEST_F(FieldButtonsTest, SaveConfirmsTheCountThenWrites) {
    for (int r = 1; r <= 12; ++r)
        row(r, "", std::to_string(r), "", "", "100");
    SEV.BuildGrid.TextMatrix(14, 2, "after a hole");
    Nb_Points = 0; // the last rows were typed without an arrow key

    host_.expect(answer_box(vbNo));
    // The box counts 12 data although Nb_Points is 0, so the count comes from the grid rows up to
    // the first empty one.
    SEV.SaveButton.user_click();
    ASSERT_EQ(host_.message_boxes().size(), 1u);
    EXPECT_EQ(host_.message_boxes()[0].text,
              " Electrical sounding has   12 data\n\rNo empty line allowed among the data...");
    EXPECT_EQ(host_.message_boxes()[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(cell(14, 2), "after a hole"); // No writes nothing and empties nothing

    // Yes opens the save dialog; the name typed there gets ".QD3" appended, the row after the hole
    // is emptied, and row 12 stays.
    host_.expect(answer_box(vbYes));
    host_.expect(answer_save(path("typed")));
    SEV.SaveButton.user_click();
    EXPECT_EQ(File_Path, path("typed.QD3"));
    const std::string bytes = read_bytes(path("typed.QD3"));
    EXPECT_EQ(bytes.substr(0, 6), "12.5\r\n");
    EXPECT_EQ(cell(14, 2), "");
    EXPECT_EQ(cell(12, 2), "12");

    // A cancelled dialog writes nothing and leaves the rows.
    File_Name = "NEW";
    SEV.BuildGrid.TextMatrix(14, 2, "again");
    host_.expect(answer_box(vbYes));
    host_.expect(cancel_save());
    // With Yes and then a cancelled dialog, row 14 keeps its text and the plot's pointer returns
    // to the crosshair.
    SEV.SaveButton.user_click();
    EXPECT_EQ(cell(14, 2), "again");
    EXPECT_EQ(SEV.Bilog.MousePointer(), vbCrosshair);
}

TEST_F(FieldButtonsTest, SaveQuestionInEachLanguage) {
    Nb_Points = 0;
    const std::pair<char, const char *> cases[] = {
        {'F', " Le SE compte  0 données\n\r Il ne doit pas y avoir de ligne sans résistivité..."},
        {'S', " El SEV cuenta   0 datos\n\rNo debe haber línea vacía..."},
    };
    for (const auto &[language, text] : cases) {
        set_language(language);
        // Each language case gets its own scripted host, installed by the guard, so
        // records().at(0) is that case's box.
        ScriptedDialogHost host{answer_box(vbNo)};
        DialogHostGuard guard(host);
        Confirm_Save_Field_Data();
        EXPECT_EQ(host.records().at(0).text, text);
    }
}

TEST_F(FieldButtonsTest, SmoothingBoxAndShiftMarker) {
    // The box sets Shift_Compensation directly: checked gives 1, unchecked gives 0.
    SEV.lissbox.Value(vbChecked);
    EXPECT_EQ(Shift_Compensation, 1);
    SEV.lissbox.Value(vbUnchecked);
    EXPECT_EQ(Shift_Compensation, 0);

    SEV.BuildGrid.Col(4);
    // With column 4 selected the double click shows no box; on column 5, the K column, it shows a
    // critical "Impossible" box.
    SEV.Text3.user_double_click();
    EXPECT_TRUE(host_.records().empty());
    SEV.BuildGrid.Col(5);
    host_.expect(answer_box(vbOK));
    SEV.Text3.user_double_click();
    ASSERT_EQ(host_.message_boxes().size(), 1u);
    EXPECT_EQ(host_.message_boxes()[0].text, "Impossible");
    EXPECT_EQ(host_.message_boxes()[0].icon, MsgIcon::Critical);
}

TEST_F(FieldButtonsTest, SmoothingBoxGivesTheFieldGridTheFocusOnlyOnTheMainTab) {
    struct Case {
        int tab;
        bool grid_focused;
    };
    // Setup first, while no control of the form holds the focus yet.
    for (const Case c : {Case{2, false}, Case{0, true}}) {
        SEV.SSTab1.Tab(c.tab);
        // Flipping the box's value each time makes every case raise a change, whatever value the
        // previous case left.
        SEV.lissbox.Value(SEV.lissbox.Value() == vbChecked ? vbUnchecked : vbChecked);
        EXPECT_EQ(SEV.ActiveControl() == &SEV.BuildGrid, c.grid_focused) << c.tab;
    }
}

TEST_F(FieldButtonsTest, QuitRedrawsThePlotAsTheSoundingStands) {
    fill_typed_rows(5);
    Max_AB2 = 5;
    Superpose = -1;
    Curve_Last = 0;
    // No model: the frame and the points only.
    SEV.ExitButton.user_click();
    EXPECT_EQ(Curve_Last, 0);
    EXPECT_EQ(Draw_Mode, "");
    EXPECT_EQ(SEV.Bilog.MousePointer(), vbCrosshair);
    // A model: its curve, and nothing of the sounding or of the overlay guard changes.
    Model_Layers(1, 1) = 10.0;
    Model_Layers(2, 1) = 2.0;
    Model_Layers(1, 2) = 50.0;
    Nb_Layers = 2;
    // Fresh_Load is set first so the test can check that quitting leaves it unchanged and opens no
    // dialog.
    Fresh_Load = vbTrue;
    SEV.ExitButton.user_click();
    EXPECT_GT(Curve_Last, 0);
    EXPECT_EQ(Fresh_Load, vbTrue);
    EXPECT_TRUE(host_.records().empty());
}

TEST_F(FieldButtonsTest, QuitWithSuperpositionDrawsTheStoreAndKeepsIt) {
    fill_typed_rows(5);
    Max_AB2 = 5;
    Model_Layers(1, 1) = 10.0;
    Model_Layers(2, 1) = 2.0;
    Model_Layers(1, 2) = 50.0;
    Nb_Layers = 2;
    Superpose = 1;
    Nb_Superposed = 1;
    Superposed_Models(1, 1, 1) = 30.0;
    Superposed_Models(1, 1, 2) = 300.0;
    Superposed_Models(1, 2, 1) = 4.0;
    Superposed_Layers(1) = 2;
    Superposed_Index = 1;
    SEV.ExitButton.user_click();
    // The stored model's curve in the superposed colour, the current one in its own.
    const auto drawn_in = [](const Variant &colour) {
        int n = 0;
        const int c = static_cast<int>(colour.num());
        for (const auto &l : SEV.Bilog.picture().lines())
            n += l.pen.colour == Colour(c);
        for (const auto &p : SEV.Bilog.picture().polylines())
            n += p.pen.colour == Colour(c);
        return n;
    };
    EXPECT_GT(drawn_in(Superposed_Color), 0);
    EXPECT_GT(drawn_in(Curve_Color), 0);
    // Only slot 1 of the store was filled; slot 2 staying 0 shows quitting wrote nothing into the
    // store.
    EXPECT_EQ(Superposed_Models(2, 1, 1).num(), 0) << "the store is not changed";
    EXPECT_EQ(Model_Layers(1, 1).num(), 10) << "the current model stays";
    EXPECT_EQ(Model_Layers(1, 2).num(), 50);
    EXPECT_EQ(Color_Mode, vbTrue);
}

} // namespace
} // namespace ohmira::test
