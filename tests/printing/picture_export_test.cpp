/*
 * Tests how the sheet page, the profile and the plot are saved as WMF files, put on the clipboard
 * and printed, through button clicks on SEV. Each dialog a click opens is answered in advance with
 * host.expect and read back from host.records() or host.message_boxes(). The PictureExport fixture
 * gives each test its own folder holding the sounding S12.QD3 and a drawn print page. It also
 * swaps the shell launcher for one that only records its targets. Written WMF bytes are parsed
 * back record by record to check the header, sizes, objects and texts.
 */
#include "printing/picture_export.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

#include "platform/clipboard.h"
#include "platform/cp1252.h"
#include "platform/files.h"
#include "platform/shell_open.h"
#include "platform/wmf_writer.h"
#include "printing/profile_page_controls.h"
#include "printing_fixture.h"
#include "profiles/profile_values.h"

namespace ohmira::test {
namespace {

// SetUp needs to run before any click, because it loads the sounding, lays out the page and
// installs the launcher that TearDown puts back.
class PictureExport : public PrintingTest {
protected:
    void SetUp() override {
        PrintingTest::SetUp();
        // The pid and the test name keep the folders of parallel or repeated runs apart, and
        // remove_all clears whatever an aborted earlier run left there.
        dir = std::filesystem::temp_directory_path() /
              ("ohmira_print_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        File_Path = (dir / "S12.QD3").string();
        Chemin = dir.string() + "/";
        four_layer_sounding();
        page(false);
        display_print();
        clipboard_clear();
        // Nothing is really opened: each target is appended to launched, and ShellOk is returned
        // as if it had started.
        previous_launcher = set_shell_launcher([this](const ShellRequest &r) {
            launched.push_back(r.target);
            return ShellOk;
        });
    }
    void TearDown() override {
        set_shell_launcher(previous_launcher);
        clipboard_clear();
        std::filesystem::remove_all(dir);
        PrintingTest::TearDown();
    }
    static std::string bytes_of(const std::filesystem::path &p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    std::filesystem::path dir;
    std::vector<std::string> launched;
    ShellLauncher previous_launcher;
};

// The name is built from the loaded file's folder and base name. When File_Path gives no usable
// name, whether empty, "a.b" or "/x/ab", it falls back to Ohmira.wmf in Chemin.
TEST_F(PictureExport, DefaultNames) {
    EXPECT_EQ(default_wmf_name(3, "wmf"), (dir / "S12.wmf").string());
    EXPECT_EQ(default_wmf_name(4, "profil.wmf"), (dir / "S12profil.wmf").string());
    for (const char *path : {"", "a.b", "/x/ab"}) {
        File_Path = path;
        EXPECT_EQ(default_wmf_name(4, "profil.wmf"), Chemin + "Ohmira.wmf") << path;
    }
}

// Bytes are divided by 1000 and halves round to even: 14500 gives 14, 15500 gives 16, 500 gives 0
// and 1500 gives 2.
TEST_F(PictureExport, KilobytesHalvesToEven) {
    const std::pair<long long, long> cases[] = {{14499, 14}, {14500, 14}, {15500, 16},
                                                {499, 0},    {500, 0},    {1500, 2}};
    for (const auto &[bytes, kb] : cases)
        EXPECT_EQ(wmf_kilobytes(bytes), kb) << bytes;
}

TEST_F(PictureExport, SheetPageSavedAsWmfAndOnTheClipboard) {
    const std::string name = (dir / "S12.wmf").string();
    host.expect(answer_input(name));
    host.expect(answer_box(vbOK));
    // The click first asks for the name, proposing S12.wmf, and then reports the written size in
    // Kb.
    SEV.Record_WMF.user_click();
    ASSERT_EQ(host.records().size(), 2u);
    EXPECT_EQ(host.records()[0].kind, DialogKind::InputBox);
    EXPECT_EQ(host.records()[0].text, "Enter the file name");
    EXPECT_EQ(host.records()[0].title, "WMF file option");
    EXPECT_EQ(host.records()[0].default_text, name);
    const std::string wmf = bytes_of(name);
    const auto kb = wmf_kilobytes(static_cast<long long>(wmf.size()));
    EXPECT_EQ(host.records()[1].text, name + " " + std::to_string(kb) + " Kb has been recorded");
    EXPECT_EQ(host.records()[1].title, "");
    EXPECT_EQ(host.records()[1].icon, MsgIcon::Information);
    // The clipboard holds exactly the bytes written to the file.
    EXPECT_EQ(clipboard_data("image/x-wmf"), wmf);

    // The file parsed back: placeable header checksum, record sizes, objects balanced.
    auto u16 = [&](std::size_t at) {
        // Reads a little-endian 16-bit word; u32 joins two of them, low word first.
        return static_cast<unsigned>(static_cast<unsigned char>(wmf[at]) |
                                     (static_cast<unsigned char>(wmf[at + 1]) << 8));
    };
    auto u32 = [&](std::size_t at) { return u16(at) | (u16(at + 2) << 16); };
    ASSERT_GT(wmf.size(), 40u);
    // Placeable header: key at 0, then a checksum at byte 20 that is the XOR of the ten words
    // before it.
    EXPECT_EQ(u32(0), wmf_placeable_key);
    unsigned checksum = 0;
    for (std::size_t i = 0; i < 20; i += 2)
        checksum ^= u16(i);
    EXPECT_EQ(u16(20), checksum);
    // The standard header's size field, at byte 6 of it, counts 16-bit words of everything after
    // the 22-byte placeable header.
    EXPECT_EQ(u32(22 + 6) * 2, wmf.size() - 22);
    // Records start after the 22-byte placeable header and the 18-byte standard header. Each
    // record holds a 32-bit size in words, then a 16-bit function.
    std::size_t at = 22 + 18;
    int created = 0, deleted = 0, texts = 0;
    bool eof = false;
    while (at + 6 <= wmf.size()) {
        const std::size_t words = u32(at);
        const unsigned function = u16(at + 4);
        // A record is at least its 6-byte head, and it must not run past the end of the file.
        ASSERT_GE(words, 3u);
        ASSERT_LE(at + words * 2, wmf.size());
        if (function == wmf_create_pen_indirect || function == wmf_create_brush_indirect ||
            function == wmf_create_font_indirect)
            ++created;
        deleted += function == wmf_delete_object;
        texts += function == wmf_ext_text_out;
        at += words * 2;
        // The EOF record ends the walk, and at == size checks that nothing follows it.
        if (function == wmf_eof) {
            eof = true;
            break;
        }
    }
    EXPECT_TRUE(eof);
    EXPECT_EQ(at, wmf.size());
    // Every pen, brush or font created is deleted again.
    EXPECT_EQ(created, deleted);
    EXPECT_GT(texts, 20);
}

// The texts of a WMF file's ExtTextOut records: y, x, byte count, options, then the cp1252 text.
std::vector<TextOp> wmf_texts(const std::vector<std::uint8_t> &wmf) {
    auto u16 = [&](std::size_t at) { return static_cast<unsigned>(wmf[at] | (wmf[at + 1] << 8)); };
    std::vector<TextOp> out;
    for (std::size_t at = 22 + 18; at + 6 <= wmf.size();) {
        const std::size_t words = u16(at) | (u16(at + 2) << 16);
        // A record that is too short or runs past the end stops the walk, so only whole records
        // before it are read.
        if (words < 3 || at + words * 2 > wmf.size())
            break;
        if (u16(at + 4) == wmf_ext_text_out) {
            TextOp t;
            t.y = static_cast<std::int16_t>(u16(at + 6));
            t.x = static_cast<std::int16_t>(u16(at + 8));
            // The text follows the 14 bytes of record head, y, x, count and options. Its length is
            // the byte count, and it is converted from cp1252.
            const char *text = reinterpret_cast<const char *>(wmf.data() + at + 14);
            t.text = cp1252_to_utf8(std::string_view(text, u16(at + 10)));
            out.push_back(t);
        }
        at += words * 2;
    }
    return out;
}

TEST_F(PictureExport, LongCommentWrappedInTheWmfAsOnThePage) {
    Comment = long_comment;
    display_print();
    const DisplayList shown = SEV.VSPrint.Picture();
    // The comment's lines as drawn on the page, found inside the box given by these margins.
    const std::vector<TextOp> lines =
        comment_lines({shown}, 1134, shown.width - 1134, shown.height - 1250);
    ASSERT_GE(lines.size(), 2u);
    std::vector<TextOp> written;
    // Only texts of at least 8 characters found inside the comment are kept, so other short labels
    // on the page do not count.
    for (const TextOp &t : wmf_texts(wmf_bytes(shown)))
        if (t.text.size() >= 8 && Comment.find(t.text) != std::string::npos)
            written.push_back(t);
    ASSERT_EQ(written.size(), lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(written[i].text, lines[i].text);
        EXPECT_NEAR(written[i].x, lines[i].x, 0.5);
        EXPECT_NEAR(written[i].y, lines[i].y, 0.5);
    }
}

TEST_F(PictureExport, NoKeepsTheFileAndTheClipboard) {
    const std::filesystem::path name = dir / "S12.wmf";
    std::ofstream(name, std::ios::binary) << "old";
    clipboard_set_text("kept");
    host.expect(answer_input(name.string()));
    host.expect(answer_box(vbNo));
    SEV.Record_WMF.user_click();
    // The name exists already, so a Yes/No question comes before writing; No leaves the file, the
    // clipboard text and the empty picture as they were.
    EXPECT_EQ(host.records().back().text, name.string() + " alreday exists, replace this file ?");
    EXPECT_EQ(host.records().back().buttons, MsgButtons::YesNo);
    EXPECT_EQ(bytes_of(name), "old");
    EXPECT_EQ(clipboard_text(), "kept");
    EXPECT_TRUE(clipboard_data("image/x-wmf").empty());
}

TEST_F(PictureExport, AFailedWriteKeepsTheOldFileAndSaysNoSuccess) {
    const std::filesystem::path name = dir / "S12.wmf";
    std::ofstream(name, std::ios::binary) << "old";
    // The file written beside it cannot be created.
    std::filesystem::create_directories(dir / "S12.wmf.tmp");
    host.expect(answer_input(name.string()));
    host.expect(answer_box(vbYes));
    host.expect(answer_box(vbOK));
    // The directory named S12.wmf.tmp blocks the file written beside the target, so the write
    // fails after Yes. The old S12.wmf is left untouched and a critical error 75 is shown instead
    // of the size message.
    SEV.Record_WMF.user_click();
    ASSERT_EQ(host.message_boxes().size(), 2u);
    EXPECT_EQ(host.message_boxes()[1].text, "Error nb  75  Path/File access error happens");
    EXPECT_EQ(host.message_boxes()[1].icon, MsgIcon::Critical);
    EXPECT_EQ(bytes_of(name), "old");

    host.expect(answer_input((dir / "missing" / "x.wmf").string()));
    host.expect(answer_box(vbOK));
    // Command16 saves the profile picture; a folder that does not exist is reported as error 76.
    SEV.Command16.user_click();
    EXPECT_EQ(host.message_boxes().back().text, "Error nb  76  Path not found happens");
}

TEST_F(PictureExport, ANameWithoutFolderGoesBesideTheProposedOne) {
    // The working folder is elsewhere: nothing may land there.
    const auto cwd = std::filesystem::current_path();
    std::filesystem::create_directories(dir / "cwd");
    // Changing the working folder shows that a bare name is placed in the proposed name's folder,
    // not in the current one; the folder is restored before any check.
    std::filesystem::current_path(dir / "cwd");
    host.expect(answer_input("typed.wmf"));
    host.expect(answer_box(vbOK));
    SEV.Record_WMF.user_click();
    std::filesystem::current_path(cwd);
    EXPECT_TRUE(std::filesystem::is_regular_file(dir / "typed.wmf"));
    EXPECT_TRUE(std::filesystem::is_empty(dir / "cwd"));
    // rfind at 0 tests that the message begins with the full path.
    EXPECT_EQ(host.message_boxes().back().text.rfind((dir / "typed.wmf").string(), 0), 0u);
}

TEST_F(PictureExport, CancelledNameWritesNothing) {
    host.expect(cancel_input());
    // Cancelling the input box, or answering it empty, writes no file and shows no message. The
    // first record shows that Command16 proposes S12profil.wmf.
    SEV.Command16.user_click();
    host.expect(answer_input(""));
    SEV.Record_WMF.user_click();
    EXPECT_EQ(host.message_boxes().size(), 0u);
    EXPECT_TRUE(list_files(dir.string() + "/").empty());
    EXPECT_EQ(host.records().front().default_text, (dir / "S12profil.wmf").string());
}

TEST_F(PictureExport, PlotAndPagesToTheClipboard) {
    SEV.Bilog.Line(0, 0, 1000, 1000);
    host.expect(answer_box(vbOK));
    // With a line drawn in Bilog, the plot is copied as a WMF picture and a success message
    // follows.
    SEV.CopyClipBoard.user_click();
    EXPECT_EQ(host.message_boxes().back().text,
              "Your screen is now recorded in the clipbord, paste in with Crtl+C");
    EXPECT_EQ(host.message_boxes().back().title, "Ohmira 6.5");
    EXPECT_FALSE(clipboard_data("image/x-wmf").empty());

    // A plot of no size gives no picture, and no success message.
    SEV.Bilog.Width(0);
    host.expect(answer_box(vbOK));
    // A zero-width plot shows "No Data copy to ClipBoard" and leaves no picture on the clipboard.
    Copy_Plot_To_Clipboard();
    EXPECT_EQ(host.message_boxes().back().text, "No Data copy to ClipBoard");
    EXPECT_TRUE(clipboard_data("image/x-wmf").empty());

    clipboard_set_text("old");
    // Command21 replaces the clipboard's text with the print page's WMF bytes and shows no
    // message, so two boxes remain in total.
    SEV.Command21.user_click();
    EXPECT_EQ(clipboard_text(), "");
    EXPECT_EQ(clipboard_data("image/x-wmf"), [] {
        DisplayList p = SEV.VSPrint.Picture();
        const auto b = wmf_bytes(p);
        return std::string(b.begin(), b.end());
    }());
    EXPECT_EQ(host.message_boxes().size(), 2u);
}

TEST_F(PictureExport, GraphicsProgramAskedOnceAndAskedAgainWhenMissing) {
    const std::string program = (dir / "paint").string();
    std::ofstream(program) << "#!/bin/sh\n";
    Graphical_Prog = "";
    // A cancelled choice keeps the old value and starts nothing.
    host.expect(answer_box(vbOK));
    host.expect(cancel_open());
    // With no program known, a message and then a file dialog come; cancelling keeps the empty
    // setting and launches nothing.
    SEV.Command24.user_click();
    EXPECT_EQ(Graphical_Prog, "");
    EXPECT_TRUE(launched.empty());
    EXPECT_EQ(host.message_boxes()[0].text, "You must locate your program");
    EXPECT_EQ(host.records()[1].title, "Graphical tool selection");

    host.expect(answer_box(vbOK));
    host.expect(answer_open({program}));
    // Command17 asks in the same way; the chosen program is stored and launched.
    SEV.Command17.user_click();
    EXPECT_EQ(Graphical_Prog, program);
    EXPECT_EQ(launched, std::vector<std::string>{program});

    // Known and present: started without a question.
    const std::size_t asked = host.records().size();
    // A known program that exists is launched again with no dialog at all.
    SEV.Command24.user_click();
    EXPECT_EQ(host.records().size(), asked);
    EXPECT_EQ(launched.size(), 2u);

    // Gone since: asked again.
    std::filesystem::remove(program);
    host.expect(answer_box(vbOK));
    host.expect(cancel_open());
    // After the file is removed, the two dialogs come again, and the cancel launches nothing.
    SEV.Command24.user_click();
    EXPECT_EQ(host.records().size(), asked + 2);
    EXPECT_EQ(launched.size(), 2u);
}

TEST_F(PictureExport, ProfilePageSizeLabelAndPrint) {
    // The label shows the two sizes in the reverse of the order they are passed.
    EXPECT_EQ(paper_size_label(11906, 16838), "Paper size=  297 /  210");
    EXPECT_EQ(paper_size_label(16838, 11906), "Paper size=  210 /  297");
    host.expect(answer_page_setup([](PrintSettings &s) { s.landscape = true; }));
    // Landscape from page setup swaps the label; a cancelled printer dialog leaves it, and the
    // sheet page's VSPrint keeps portrait.
    SEV.cmdPageSetup2.user_click();
    EXPECT_EQ(SEV.Label18.Caption(), "Paper size=  210 /  297");
    host.expect(cancel_printer());
    SEV.cmdPrinterSetup2.user_click();
    EXPECT_EQ(SEV.Label18.Caption(), "Paper size=  210 /  297");
    // The sheet page is untouched by the profile page's dialogs.
    EXPECT_EQ(SEV.VSPrint.Orientation(), orPortrait);

    // Printing before any selection says why it prints nothing; a drawn section is printed
    // whole, once.
    host.expect(answer_box(vbOK));
    SEV.Command14.user_click();
    EXPECT_TRUE(SEV.VSPrint1.print_jobs().empty());
    ASSERT_FALSE(host.message_boxes().empty());
    EXPECT_EQ(host.message_boxes().back().text, "Nothing to print: first, you must load SEV files");
    // Draws a two-page section on VSPrint1, which the next print sends whole as a single job.
    SEV.VSPrint1.StartDoc();
    SEV.VSPrint1.NewPage();
    SEV.VSPrint1.EndDoc();
    // Titled after the line's first and last soundings, and a PDF of it proposed under that
    // name: never the current sounding's, whose sheet it would replace.
    SEV.SEV_Grid.Rows(4);
    SEV.SEV_Grid.TextMatrix(1, 1, "S1.QD3");
    SEV.SEV_Grid.TextMatrix(2, 1, "S12.QD3");
    SEV.SEV_Grid.TextMatrix(3, 1, "S5.v2.qd3");
    Profile_Folder = "/data/line A/"; // beside the section's files
    // The title joins the first and last file names without their last extension, so "S5.v2.qd3"
    // becomes "S5.v2". The PDF name goes into Profile_Folder.
    SEV.Command14.user_click();
    ASSERT_EQ(SEV.VSPrint1.print_jobs().size(), 1u);
    EXPECT_EQ(SEV.VSPrint1.print_jobs()[0].pages.size(), 2u);
    EXPECT_EQ(SEV.VSPrint1.print_jobs()[0].title, "S1-S5.v2");
    EXPECT_EQ(SEV.VSPrint1.print_jobs()[0].file_name, "/data/line A/S1-S5.v2.pdf");

    // Index 1 of the percent list gives a zoom of 50. Page-width mode disables the percent list,
    // and going back to percentage enables it again with the zoom still 50.
    SEV.cmbPercent2.ListIndex(1);
    EXPECT_EQ(SEV.VSPrint1.Zoom(), 50);
    SEV.cmbZoomMode2.ListIndex(zmPageWidth);
    EXPECT_FALSE(SEV.cmbPercent2.Enabled());
    EXPECT_EQ(SEV.VSPrint1.ZoomMode(), zmPageWidth);
    SEV.cmbZoomMode2.ListIndex(zmPercentage);
    EXPECT_TRUE(SEV.cmbPercent2.Enabled());
    EXPECT_EQ(SEV.VSPrint1.Zoom(), 50);
}

} // namespace
} // namespace ohmira::test
