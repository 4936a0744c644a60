/*
 * Tests the OYO and Astier conversion commands. Each command reads a field file chosen in a
 * scripted open dialog, writes a QD3 file beside it and opens that file as the current sounding.
 * Each test queues the dialog host's answers in order, runs OYO_Click or astier_Click, then checks
 * the recorded dialogs, the written bytes and the sounding globals. Refused inputs, an unwritable
 * target and a cancelled dialog are checked to leave the earlier sounding, its array and the plot
 * pointer as they were. An existing QD3 is replaced only after a Yes.
 */
#include "conversions/oyo_astier_conversions.h"

#include "conversions/imported_sounding.h"
#include "conversions/list_reader.h"
#include "conversions_fixture.h"
#include "form/applied_array.h"
#include "sample_files.h"

#include <filesystem>
#include <utility>

namespace ohmira::test {
namespace {

using OyoAstier = ConversionsTest;

// Builds the tail expected after the point rows: twenty "0,0,0" layer rows, then each text in
// quotes on its own CR LF line. Every call here passes seven texts.
std::string layer_and_text_lines(const std::vector<std::string> &texts) {
    std::string bytes;
    for (int j = 0; j < 20; ++j)
        bytes += "0,0,0\r\n";
    for (const auto &t : texts)
        bytes += "\"" + t + "\"\r\n";
    return bytes;
}

TEST_F(OyoAstier, OyoFileIsWrittenAsQd3OpenedAndShownOnThePrintTab) {
    const std::string input = write_bytes("S7.csv", oyo_sample());
    host_ = ScriptedDialogHost{answer_open({input})};
    OYO_Click();
    // No box at all: no QD3 stood beside the input, so the conversion neither refused the file nor
    // asked before writing.
    EXPECT_TRUE(host_.message_boxes().empty());
    const auto &open = host_.records()[0];
    EXPECT_EQ(open.title, "OYO file selection");
    EXPECT_EQ(open.filter, "File OYO *.csv");
    EXPECT_EQ(open.default_text, "*.csv");
    EXPECT_EQ(open.flags, cdlOFNExplorer);

    // The written file is 2.5, then one six-field row per point, then the zero layers and seven
    // empty texts.
    const std::string output = path("S7.QD3");
    EXPECT_EQ(read_bytes(output), "2.5\r\n15,2780,50,123,0,100\r\n30,4020,50,31,0,80\r\n" +
                                      layer_and_text_lines({"", "", "", "", "", "", ""}));
    // Opened as the current sounding.
    EXPECT_EQ(File_Path, output);
    EXPECT_EQ(File_Name, "S7.QD3");
    ASSERT_EQ(Nb_Points, 2);
    // Columns are read back at different scales: 15 becomes 1.5 and 123 becomes 12.3, 4020 becomes
    // 40.2, while 0 and 80 stay as written.
    EXPECT_NEAR(Field_Data(1, 1).num(), 1.5, 1e-6);
    EXPECT_NEAR(Field_Data(2, 2).num(), 40.2, 1e-4);
    EXPECT_NEAR(Field_Data(1, 4).num(), 12.3, 1e-5);
    EXPECT_EQ(Field_Data(1, 5).num(), 0);
    EXPECT_EQ(Field_Data(2, 6).num(), 80);
    // After the conversion the window must be on tab 1 and the plot's pointer back to the
    // crosshair.
    EXPECT_EQ(SEV.SSTab1.Tab(), 1);
    EXPECT_EQ(SEV.Bilog.MousePointer(), vbCrosshair);
}

TEST_F(OyoAstier, OyoArrayNameSelectsTheArray) {
    struct Case {
        const char *name;
        int option; // 1..3
        const char *caption;
        const char *niveau;
    };
    // The array name in the file sets one option button, the caption and Niveau. The mixed-case
    // "Schlumberger" is not taken as SCHLUMBERGER and ends as Wenner, option 3.
    for (const auto &c :
         {Case{"SCHLUMBERGER", 1, "Schlumberger", "0"}, Case{"DIPOLE_DIPOLE", 2, "Dipole", "1"},
          Case{"WENNER", 3, "Wenner", "2"}, Case{"Schlumberger", 3, "Wenner", "2"}}) {
        SCOPED_TRACE(c.name);
        reset_SEV();
        std::filesystem::remove(path("A.QD3")); // each conversion onto no earlier file
        const std::string input = write_bytes("A.csv", oyo_sample("Resistivity", c.name));
        host_ = ScriptedDialogHost{answer_open({input})};
        OYO_Click();
        // Maps k = 1..3 to Option1..Option3 so that exactly the button matching c.option is
        // expected to be set; the streamed k names a failing button.
        const OptionButton *options[] = {&SEV.Option1, &SEV.Option2, &SEV.Option3};
        for (int k = 1; k <= 3; ++k)
            EXPECT_EQ(options[k - 1]->Value(), k == c.option) << k;
        EXPECT_EQ(SEV.Text4.Text(), c.caption);
        EXPECT_EQ(Niveau, c.niveau);
    }
}

TEST_F(OyoAstier, AstierTextsAndHalfToEvenRounding) {
    ListReader in(astier_sample());
    const ConvertedFile f = parse_astier_dat(in);
    // An error of 0 means the Astier file parsed; it is then written straight to A.QD3 without any
    // dialog.
    ASSERT_EQ(f.error, 0);
    ASSERT_EQ(write_converted_qd3(path("A.QD3"), f), 0);
    // The header texts fill the seven text lines: the comment first, the graph title "2" third and
    // the altitude 412.5 sixth, as the globals checked below confirm.
    EXPECT_EQ(read_bytes(path("A.QD3")),
              "2.5\r\n2,1000,0,0,0,0\r\n15,2780,0,0,0,0\r\n" +
                  layer_and_text_lines({"Profil A SEV No 3", "", "2", "0", "0", "412.5", ""}));

    const std::string input = write_bytes("P.dat", astier_sample());
    host_ = ScriptedDialogHost{answer_open({input})};
    astier_Click();
    EXPECT_EQ(host_.records()[0].title, "ASTIER file selection");
    EXPECT_EQ(host_.records()[0].filter, "Fichier Astier *.dat");
    EXPECT_EQ(Comment, "Profil A SEV No 3");
    EXPECT_EQ(Graph_Title, "2");
    EXPECT_EQ(Z_Coord, "412.5");
    EXPECT_EQ(Nb_Points, 2);
    // The first spacing, written as 2 in the QD3 file, is read back as 0.2.
    EXPECT_NEAR(Field_Data(1, 1).num(), 0.2, 1e-6);
}

TEST_F(OyoAstier, RefusedFilesWriteNothingAndLeaveTheSounding) {
    // A header, a line of labels and a count of 52, followed by 52 point rows; the case below
    // expects this file to be refused.
    std::string many = "A,3,412.5\r\nx,y,z\r\n52\r\n";
    for (int i = 1; i <= 52; ++i)
        many += std::to_string(i) + ",10\r\n";
    struct Case {
        const char *name;
        const char *input;
        std::string bytes;
        void (*command)();
        std::string box;        // its first line; the file follows
        std::string value = {}; // the value refused, after the file
    };
    const std::vector<Case> cases = {
        {"induced polarisation", "ip.csv", oyo_sample("IP"), OYO_Click, "Only resistivity mode",
         "line 5: IP"},
        {"survey mode in another case", "rl.csv", oyo_sample("RESISTIVITY"), OYO_Click,
         "Only resistivity mode", "line 5: RESISTIVITY"},
        {"OYO cut short", "cut.csv", oyo_sample().substr(0, oyo_sample().size() - 12), OYO_Click,
         "Reading File Error ..."},
        {"Astier with 52 points", "many.dat", many, astier_Click, "Reading File Error ..."},
        {"Astier with a text for a point", "bad.dat", lines({"A,3,4", "x,y,z", "1", "a,b"}),
         astier_Click, "Reading File Error ..."},
        {"Astier empty", "empty.dat", "", astier_Click, "Reading File Error ..."},
        {"Astier resistivity a QD3 file cannot hold", "huge.dat",
         lines({"A,3,4", "x,y,z", "1", "10,5E+37"}), astier_Click, "Reading File Error ...",
         "line 4: 5E+37"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string input = write_bytes(c.input, c.bytes);
        // A known sounding is seeded after the reset, so that any change made by a refused
        // conversion shows in the checks at the end.
        reset_core_state();
        File_Name = "keep.QD3";
        Nb_Points = 3;
        Comment = "kept";
        host_ = ScriptedDialogHost{answer_open({input}), answer_box(vbOK)};
        c.command();
        // The box text is the message, "\n\r" and the input path, then, only when a value was
        // refused, another "\n\r" and the line number with that value.
        ASSERT_EQ(box_texts(), std::vector<std::string>{c.box + "\n\r" + input +
                                                        (c.value.empty() ? "" : "\n\r" + c.value)});
        const auto box = host_.message_boxes()[0];
        // Only "Only resistivity mode" starts with 'O'; that box carries no icon, while the read
        // errors carry the exclamation.
        EXPECT_EQ(box.icon, c.box[0] == 'O' ? MsgIcon::None : MsgIcon::Exclamation);
        EXPECT_FALSE(std::filesystem::exists(qd3_path_beside(input)));
        EXPECT_EQ(File_Name, "keep.QD3");
        EXPECT_EQ(Nb_Points, 3);
        EXPECT_EQ(Comment, "kept");
        EXPECT_EQ(SEV.Bilog.MousePointer(), vbCrosshair);
    }
}

TEST_F(OyoAstier, AQd3FileThatCannotBeWrittenLeavesTheSoundingAndTheArray) {
    const std::string kept = open_kept_sounding();
    Apply_Array(Array_Type::Schlumberger);
    SEV.Text4.Text("Schlumberger");
    Niveau = "0";
    // A folder named D.QD3 stands where both conversions would write, so opening the output fails.
    std::filesystem::create_directory(path("D.QD3"));
    // The OYO file names DIPOLE_DIPOLE, so an array change that got past the write failure would
    // show on Option1 and the caption.
    const std::string oyo = write_bytes("D.csv", oyo_sample("Resistivity", "DIPOLE_DIPOLE"));
    const std::string astier = write_bytes("D.dat", astier_sample());
    using Case = std::pair<std::string, void (*)()>;
    for (const auto &[input, command] : {Case{oyo, OYO_Click}, Case{astier, astier_Click}}) {
        SCOPED_TRACE(input);
        // expect() queues onto the same host across both commands, so the records and boxes
        // accumulate; back() is the latest box.
        host_.expect(answer_open({input}));
        host_.expect(answer_box(vbOK));
        command();
        // No answers left means each scripted dialog was shown and none extra was needed.
        EXPECT_EQ(host_.pending(), 0u);
        EXPECT_EQ(host_.message_boxes().back().text, "Path/File access error\n\r" + path("D.QD3"));
        EXPECT_EQ(host_.message_boxes().back().icon, MsgIcon::Exclamation);
        EXPECT_TRUE(SEV.Option1.Value());
        EXPECT_EQ(SEV.Text4.Text(), "Schlumberger");
        EXPECT_EQ(Niveau, "0");
        expect_kept_sounding(kept);
    }
}

// A QD3 file already beside the input (a model corrected by hand and saved) is replaced only on
// the user's word: "Recording File", as every conversion asks; No chooses another name or none.
TEST_F(OyoAstier, AnExistingQd3IsReplacedOnlyOnTheUsersWord) {
    const std::string by_hand = "corrected by hand\r\n";
    const std::string oyo = write_bytes("D.csv", oyo_sample());
    const std::string astier = write_bytes("D.dat", astier_sample());
    struct Case {
        const char *what;
        std::vector<ScriptedAnswer> answers;
        const char *written; // the file the conversion wrote and shows, or none
    };
    // Each No answer is followed by the save dialog, either cancelled or given the name E. Yes
    // needs no further dialog.
    const Case cases[] = {
        {"No, the dialog cancelled", {answer_box(vbNo), cancel_save()}, ""},
        {"No, another name", {answer_box(vbNo), answer_save(path("E"))}, "E.QD3"},
        {"Yes", {answer_box(vbYes)}, "D.QD3"},
    };
    using Command = std::pair<std::string, void (*)()>;
    for (const auto &[input, command] : {Command{oyo, OYO_Click}, Command{astier, astier_Click}})
        for (const Case &c : cases) {
            SCOPED_TRACE(input + ": " + c.what);
            const std::string kept = open_kept_sounding();
            // The hand-made D.QD3 is rewritten and E.QD3 removed on each pass, so every case
            // starts from the same files.
            write_bytes("D.QD3", by_hand);
            std::filesystem::remove(path("E.QD3"));
            // Records accumulate on host_, so this pass's open dialog sits at index first, the
            // Yes/No question at first + 1 and any save dialog at first + 2.
            const std::size_t first = host_.records().size();
            host_.expect(answer_open({input}));
            for (const ScriptedAnswer &a : c.answers)
                host_.expect(a);
            command();
            EXPECT_EQ(host_.pending(), 0u);
            ASSERT_GT(host_.records().size(), first + 1);
            const DialogRecord &asked = host_.records()[first + 1];
            EXPECT_EQ(asked.text, "Recording File " + path("D.QD3"));
            EXPECT_EQ(asked.buttons, MsgButtons::YesNo);
            EXPECT_EQ(asked.icon, MsgIcon::Question);
            // Only the No cases script a second answer, and only they show the save dialog, which
            // proposes the D.QD3 path.
            if (c.answers.size() > 1) {
                EXPECT_EQ(host_.records()[first + 2].title, "Record OHMIRA File");
                EXPECT_EQ(host_.records()[first + 2].default_text, path("D.QD3"));
            }
            const std::string written = c.written;
            // D.QD3 still holds the hand-made bytes exactly when the conversion wrote elsewhere or
            // wrote nothing.
            EXPECT_EQ(read_bytes(path("D.QD3")) == by_hand, written != "D.QD3");
            EXPECT_EQ(std::filesystem::exists(path("E.QD3")), written == "E.QD3");
            // An empty name means nothing was written, so the sounding opened before the run must
            // still be current.
            if (written.empty())
                expect_kept_sounding(kept);
            else
                EXPECT_EQ(File_Path, path(written));
        }
}

TEST_F(OyoAstier, CancelChangesNothing) {
    for (void (*command)() : {OYO_Click, astier_Click}) {
        // Cancelling the open dialog is the only answer; with Nb_Points preset to 3, any reading
        // or writing would show in the checks below.
        host_ = ScriptedDialogHost{cancel_open()};
        Nb_Points = 3;
        command();
        EXPECT_EQ(Nb_Points, 3);
        EXPECT_TRUE(files().empty());
        EXPECT_EQ(SEV.Bilog.MousePointer(), vbCrosshair);
    }
}

} // namespace
} // namespace ohmira::test
