#include "conversions/import_frame.h"

#include "conversions/conversions_events.h"
#include "conversions/imported_sounding.h"
#include "conversions/oyo_astier_conversions.h"
#include "conversions/syscal.h"
#include "conversions_fixture.h"
#include "form/applied_array.h"
#include "form/settings_values.h"
#include "platform/files.h"
#include "sample_files.h"

#include <filesystem>

namespace ohmira::test {
namespace {

using ImportFrame = ConversionsTest;

TEST_F(ImportFrame, QD3FileNameBesideTheInput) {
    const std::pair<const char *, const char *> cases[] = {
        {"/data/S1.GTR", "/data/S1.QD3"},   {"/data/s1.amp", "/data/s1.QD3"},
        {"/data/noext", "/data/noext.QD3"}, {"/da.ta/noext", "/da.ta/noext.QD3"},
        {"/data/a.b.VES", "/data/a.b.QD3"}, {"S", "S.QD3"},
    };
    for (const auto &[input, output] : cases)
        EXPECT_EQ(qd3_path_beside(input), output) << input;
}

TEST_F(ImportFrame, EachMenuItemOpensItsDialogAndCancelChangesNothing) {
    connect_conversions_events();
    struct Case {
        MenuItem *item;
        const char *filter;
        const char *file_name;
        const char *title;
    };
    const std::vector<Case> cases = {
        {&SEV.Geotrade, "Fichier Ohmira *.GTR    ", "*.GTR", "OHMIRA File selection"},
        {&SEV.NAbem, "Fichier Ohmira *.VES", "*.VES", "OHMIRA File selection"},
        {&SEV.SAS1000, "Fichier Ohmira *.amp", "*.amp", "OHMIRA File selection"},
        {&SEV.OYO, "File OYO *.csv", "*.csv", "OYO file selection"},
        {&SEV.astier, "Fichier Astier *.dat", "*.dat", "ASTIER file selection"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.filter);
        host_ = ScriptedDialogHost{cancel_open()};
        File_Name = "before.QD3";
        Nb_Points = 2;
        Draw_Mode = "";
        c.item->user_click();
        ASSERT_EQ(host_.records().size(), 1u);
        const auto &r = host_.records()[0];
        EXPECT_EQ(r.kind, DialogKind::OpenFile);
        EXPECT_EQ(r.filter, c.filter);
        EXPECT_EQ(r.default_text, c.file_name);
        EXPECT_EQ(r.title, c.title);
        EXPECT_EQ(r.flags, cdlOFNExplorer);
        EXPECT_EQ(File_Name, "before.QD3");
        EXPECT_EQ(Nb_Points, 2);
        EXPECT_EQ(Draw_Mode, "NORMAL");
        EXPECT_EQ(SEV.Bilog.MousePointer(), vbCrosshair);
        EXPECT_TRUE(files().empty());
    }
}

TEST_F(ImportFrame, ConversionDialogsOpenWhereTheSoundingOrTheLastFileChosenIs) {
    connect_conversions_events();
    Niveau = "0";
    Spacing_File = write_bytes("DATAVES.TXT", spacing_table(4));
    const std::string kept = open_kept_sounding();
    const std::string here = folder_of(kept);
    // Whatever folder the last dialog of another command used, each conversion's first dialog
    // opens in the folder of the sounding on screen.
    for (MenuItem *item : {&SEV.Geotrade, &SEV.NAbem, &SEV.SAS1000, &SEV.PASI, &SEV.OYO,
                           &SEV.astier, &SEV.Syscal, &SEV.RES2DINV, &SEV.Sheet}) {
        SCOPED_TRACE(item->Name());
        SEV.CmDialog1.InitDir = "/elsewhere/";
        host_ = ScriptedDialogHost{cancel_open()};
        item->user_click();
        ASSERT_EQ(host_.records().size(), 1u);
        EXPECT_EQ(host_.records()[0].initial_dir, here);
    }

    // A file chosen in another folder: that conversion's dialog opens there next time, even with
    // the first sounding on screen again; the other conversions still open beside the sounding.
    std::filesystem::create_directory(path("survey"));
    const std::string ves = write_bytes("survey/W12.VES", abem_sample());
    host_ = ScriptedDialogHost{answer_open({ves}), answer_box(vbYes)};
    SEV.NAbem.user_click();
    ASSERT_TRUE(std::filesystem::exists(path("survey/W12.QD3")));
    ASSERT_TRUE(open_sounding_file(kept));
    host_ = ScriptedDialogHost{cancel_open(), cancel_open()};
    SEV.NAbem.user_click();
    SEV.OYO.user_click();
    ASSERT_EQ(host_.records().size(), 2u);
    EXPECT_EQ(host_.records()[0].initial_dir, folder_of(ves));
    EXPECT_EQ(host_.records()[1].initial_dir, here);

    // The sheet's resistivity file is looked for beside the spread file just chosen, even after
    // one was chosen elsewhere.
    const std::string spread = write_bytes("spread.TXT", "1\r\n2\r\n5\r\n");
    const std::string rho = write_bytes("survey/rho.TXT", "S1 0 0 0 10 20 30\r\n");
    host_ = ScriptedDialogHost{answer_open({spread}), answer_open({rho}), answer_box(vbOK)};
    SEV.Sheet.user_click();
    ASSERT_TRUE(std::filesystem::exists(path("survey/S1.QD3")));
    host_ = ScriptedDialogHost{answer_open({spread}), cancel_open()};
    SEV.Sheet.user_click();
    ASSERT_EQ(host_.records().size(), 2u);
    EXPECT_EQ(host_.records()[1].initial_dir, here);
}

TEST_F(ImportFrame, ImportedFileIsSavedBesideTheInputAfterTheQuestion) {
    const std::string input = write_bytes("S1.GTR", gtr_sample());
    host_ = ScriptedDialogHost{answer_open({input}), answer_box(vbYes)};
    Geotrade_Click();
    EXPECT_EQ(host_.records()[1].text, "Recording File " + path("S1.QD3"));
    EXPECT_EQ(host_.records()[1].buttons, MsgButtons::YesNo);
    EXPECT_EQ(files(), (std::vector<std::string>{"S1.GTR", "S1.QD3"}));
    EXPECT_EQ(File_Path, path("S1.QD3"));

    reset_core_state();
    load_qd3(path("S1.QD3"));
    ASSERT_EQ(Nb_Points, 3);
    EXPECT_NEAR(Field_Data(3, 1).num(), 10, 1e-6);
    EXPECT_NEAR(Field_Data(3, 4).num(), 8.5, 1e-6);
    EXPECT_NEAR(Field_Data(3, 6).num(), 20, 1e-6);
}

// With superposition off the list of superposed soundings names the sounding last computed: a
// conversion that replaces it on screen empties the list; with superposition on the stored
// curves stay drawn, and so do their names.
TEST_F(ImportFrame, AConversionEmptiesTheNameOfTheSoundingItReplaces) {
    const std::string gtr = write_bytes("S1.GTR", gtr_sample());
    const std::string csv = write_bytes("S7.csv", oyo_sample());
    const std::string dat = write_bytes("survey.DAT", "\"Site A \"\r\nS1,1,1,0.05,0.1,10,1\r\n"
                                                      "S1,1,1,0.5,0.1,3,1\r\n");
    struct Case {
        const char *name;
        void (*run)();
        std::vector<ScriptedAnswer> answers;
    };
    const Case cases[] = {
        {"Geotrade", Geotrade_Click, {answer_open({gtr}), answer_box(vbYes)}},
        {"OYO", OYO_Click, {answer_open({csv})}},
        {"Syscal",
         Syscal_Click,
         {answer_open({dat}), answer_input("one"), answer_box(vbYes), answer_box(vbOK)}},
    };
    for (const std::int16_t superpose : {-1, 1}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.name) + (superpose == 1 ? " superposed" : ""));
            host_ = ScriptedDialogHost{};
            for (const ScriptedAnswer &a : c.answers)
                host_.expect(a);
            SEV.Text2.Text("LONG");
            Superpose = superpose;
            // OYO asks before replacing its own earlier output; the case is the name, not that.
            std::filesystem::remove(csv.substr(0, csv.size() - 4) + ".QD3");
            c.run();
            EXPECT_EQ(host_.pending(), 0u);
            EXPECT_EQ(SEV.Text2.Text(), superpose == 1 ? "LONG" : "");
        }
    }
}

TEST_F(ImportFrame, NoToTheQuestionOpensTheSaveDialog) {
    const std::string input = write_bytes("S1.GTR", gtr_sample());
    host_ = ScriptedDialogHost{answer_open({input}), answer_box(vbNo), cancel_save()};
    Geotrade_Click();
    EXPECT_EQ(host_.records()[2].kind, DialogKind::SaveFile);
    EXPECT_EQ(host_.records()[2].title, "Record OHMIRA File");
    EXPECT_EQ(files(), std::vector<std::string>{"S1.GTR"});
    // The sounding holds the import.
    EXPECT_EQ(Nb_Points, 3);
}

TEST_F(ImportFrame, ReadErrorSavesTheRowsReadAndARefusalNothing) {
    // An ABEM file that ends after two of its five points.
    const std::string cut = write_bytes("cut.VES", lines({"\"T\"", "1 5", "1 10 0", "2 20 0"}));
    host_ = ScriptedDialogHost{answer_open({cut}), answer_box(vbOK), answer_box(vbYes)};
    NAbem_Click();
    // The box says what was kept; the save question proposes No first.
    EXPECT_EQ(host_.records()[1].text,
              "Reading File Error ...\n\r" + cut + "\n\rline 2: 5\n\r2 of 5 points kept");
    EXPECT_EQ(host_.records()[2].text.rfind("Recording File ", 0), 0u);
    EXPECT_EQ(host_.records()[2].default_button, 2);
    ASSERT_TRUE(std::filesystem::exists(path("cut.QD3")));
    reset_core_state();
    load_qd3(path("cut.QD3"));
    EXPECT_EQ(Nb_Points, 2);

    const std::string bad =
        write_bytes("bad.amp", amp_sample("XYZ:9", 1, {"1 0 -5 5 -1 3 50 1.2 40 0"}));
    File_Name = "keep.QD3";
    File_Path = "/somewhere/keep.QD3";
    host_ = ScriptedDialogHost{answer_open({bad}), answer_box(vbOK)};
    SAS1000_Click();
    EXPECT_EQ(box_texts(), std::vector<std::string>{
                               "Coordinate types other than Index and XYZ:1 not supported\n\r" +
                               bad + "\n\rline 9: XYZ:9"});
    EXPECT_FALSE(std::filesystem::exists(path("bad.QD3")));
    EXPECT_EQ(File_Name, "keep.QD3");
    EXPECT_EQ(File_Path, "/somewhere/keep.QD3");
    EXPECT_EQ(Nb_Points, 2);
}

TEST_F(ImportFrame, TheEditorsSaveRightAfterAConversionRewritesItsFile) {
    Apply_Array(Array_Type::Schlumberger);
    Niveau = "0";
    // ABEM: two MN/2 segments overlapping on AB/2 3 and 5. SAS1000 and OYO: K not given (0),
    // ρa as measured. GTR: no K and no ρa, both stay 0 until Compute.
    // ABEM with a model whose last depth, 10.5 m, the grid shows as 10 with automatic decimals.
    const std::string abem =
        lines({"\"Overlap\"", "1 6", "1 100 0", "2 120 0", "3 150 0", "5 200 0", "3 160 0",
               "5 210 0", "3", "50 0 2.5 0 0 0 0", "10 0 8 0 2.5 0 0", "200 0 0 0 10.5 0 0"});
    const std::string amp =
        amp_sample("Index", 10, {"1 0 0 2 1 100 0.25 31.4 0", "2 0 0 6 1 90 0.05 48 0"});
    const std::string oyo =
        lines({"OYO", "2", "3", "4", "Survey mode,Resistivity", "-", "-", "-", "-",
               "Array,SCHLUMBERGER", "Points,2", "h1", "h2", "h3",
               "1,1.5,0.5,100,442.68,0,27.8,0,0,0,0,0,0", "2,3,0.5,80,455.2,0,80.4,0,0,0,0,0,0"});
    struct Case {
        const char *input;
        std::string bytes;
        void (*command)();
        bool asks; // the frame's save question
    };
    const Case cases[] = {
        {"E.VES", abem, NAbem_Click, true},
        {"S3.amp", amp, SAS1000_Click, true},
        {"O.csv", oyo, OYO_Click, false},
        {"A.dat", astier_sample(), astier_Click, false},
        {"G.GTR", gtr_sample(), Geotrade_Click, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.input);
        host_.expect(answer_open({write_bytes(c.input, c.bytes)}));
        if (c.asks)
            host_.expect(answer_box(vbYes));
        c.command();
        EXPECT_EQ(host_.pending(), 0u);
        expect_editor_save_keeps(qd3_path_beside(path(c.input)));
    }
}

TEST_F(ImportFrame, QdeImportKeepsItsFolderAndSavesAsQd3AndAFailedReadNothing) {
    const std::string input =
        write_bytes("old.QDE", read_bytes(std::string(OHMIRA_TEST_DATA) + "/sample.QDE"));
    host_ = ScriptedDialogHost{answer_open({input}), answer_box(vbYes)};
    Import_QDE_File();
    EXPECT_EQ(host_.records()[0].filter, "Fichier Ohmira *.QDE");
    EXPECT_EQ(Chemin, dir_.string() + "/");
    EXPECT_TRUE(std::filesystem::exists(path("old.QD3")));
    EXPECT_GT(Nb_Points, 0);

    // A file the reader refuses: its box, no question, the QD3 file beside it and the sounding
    // on screen as they were.
    const std::string kept = open_kept_sounding();
    const std::string bad = write_bytes("old.QDE", "2\r\n1000,45\r\nabc,60\r\n");
    const std::string before = read_bytes(path("old.QD3"));
    host_ = ScriptedDialogHost{answer_open({bad}), answer_box(vbOK)};
    Import_QDE_File();
    EXPECT_EQ(host_.pending(), 0u);
    EXPECT_EQ(box_texts(), std::vector<std::string>{"Reading File Error...\n\r" + bad +
                                                    "\n\ra value that is not a number"});
    EXPECT_EQ(read_bytes(path("old.QD3")), before);
    expect_kept_sounding(kept);
}

} // namespace
} // namespace ohmira::test
