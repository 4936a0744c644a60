/*
 * Checks what Trace_Profil draws on the single page of the print preview: layer columns placed by
 * distance and altitude, names above them, correlation lines, the legend and the parts the check
 * boxes switch off. Each test first writes QD3 files and selects them, which fills the grid and
 * sets the scales; it then changes check boxes or text boxes and draws again. The helpers in the
 * fixture sort the page's display list: a filled box that is not 600 twips wide counts as a layer
 * column, and a line with a pen 5 wide counts as a correlation line.
 */
#include "profiles/section_drawing.h"
#include "profiles_fixture.h"

#include <algorithm>

namespace ohmira::test {
namespace {

class SectionDrawing : public ProfilesTest {
protected:
    // The section's page after a drawing.
    DisplayList draw() {
        Trace_Profil();
        EXPECT_EQ(SEV.VSPrint1.PageCount(), 1);
        // When no page exists, an empty list is returned, so the checks that follow fail cleanly
        // instead of indexing an empty page list.
        return SEV.VSPrint1.PageCount() ? SEV.VSPrint1.pages()[0] : DisplayList{};
    }
    static std::vector<BoxOp> columns(const DisplayList &page) {
        // Layer rectangles are the filled boxes left of the legend.
        std::vector<BoxOp> out;
        for (const BoxOp &b : page.boxes())
            if (b.filled() && b.x2 - b.x1 != 600)
                out.push_back(b);
        return out;
    }
    static bool has_text(const DisplayList &page, const std::string &t) {
        const auto s = page.text_strings();
        return std::find(s.begin(), s.end(), t) != s.end();
    }
    static std::vector<LineOp> correlation_lines(const DisplayList &page) {
        std::vector<LineOp> out;
        for (const LineOp &l : page.lines())
            if (l.pen.width == 5)
                out.push_back(l);
        return out;
    }
};

TEST_F(SectionDrawing, NothingIsDrawnBeforeTheScales) {
    // No soundings have been selected, so no scales are set and the drawing produces no page at
    // all.
    Trace_Profil();
    EXPECT_EQ(SEV.VSPrint1.PageCount(), 0);
}

TEST_F(SectionDrawing, ColumnsStandAtTheirDistancesAndAltitudes) {
    write("A.QD3", qd3_text({{100, 5}, {50, 0}}, "0", "0", "120", 1000));
    write("B.QD3", qd3_text({{100, 30}, {50, 0}}, "100", "0", "100", 1000));
    write("C.QD3", qd3_text({{100, 60}, {50, 0}}, "250", "0", "100", 1000));
    select({"A.QD3", "B.QD3", "C.QD3"});
    // Vertical positions follow y = (Profile_Top_Alt - altitude) * Profile_Z_Twips + top margin;
    // ground at 120 m gives (140 - 120) * 56.7 + 1134 = 2268, as checked on cols[0].y1 below.
    ASSERT_EQ(Profile_Top_Alt, 140);
    const double lm = SEV.VSPrint1.MarginLeft(), tm = SEV.VSPrint1.MarginTop();
    ASSERT_EQ(tm, 1134);
    // At 1/250, Profile_X_Twips is 226.8 per metre, so 250 m spans 56700 twips; the warning box is
    // answered and the drawing still goes on.
    host.expect(answer_box(vbOK)); // 250 m at 1/250 is wider than the page
    const DisplayList page = draw();
    ASSERT_TRUE(host.failures().empty());
    EXPECT_EQ(host.message_boxes()[0].text, "Plot width too big !");
    EXPECT_EQ(host.message_boxes()[0].title, "Ohmira 6.5");
    const auto cols = columns(page);
    // Each sounding has one layer plus a half-space, so the three soundings give two boxes each: A
    // at indices 0 and 1, B at 2 and 3, C at 4 and 5.
    ASSERT_EQ(cols.size(), 6u);
    EXPECT_DOUBLE_EQ(cols[0].x1, lm);
    EXPECT_DOUBLE_EQ(cols[2].x1, lm + 100 * Profile_X_Twips);
    EXPECT_DOUBLE_EQ(cols[4].x1, lm + 250 * Profile_X_Twips);
    // 113.4 twips is 2 mm at 56.7 twips per millimetre.
    EXPECT_NEAR(cols[0].x2 - cols[0].x1, 113.4, 1e-9);
    EXPECT_NEAR(cols[0].y1, 2268, 1e-9);
    // Half-space of A: top at 5 m, L = 66.67 m: drawn down to L. Of C: top at 60 m, to 100 m.
    EXPECT_NEAR(cols[1].y2, (20 + 2000.0f / 30.0f) * 56.7 + tm, 1e-3);
    EXPECT_NEAR(cols[5].y2, (40 + 100) * 56.7 + tm, 1e-6);
    // Name above the column, 7 m above the ground.
    const auto texts = page.texts();
    const auto name =
        std::find_if(texts.begin(), texts.end(), [](const TextOp &t) { return t.text == "A"; });
    ASSERT_NE(name, texts.end());
    // 1871.1 = 2268 - 7 * 56.7: the name sits 7 m above A's ground line.
    EXPECT_NEAR(name->y, 1871.1, 1e-9);
    EXPECT_TRUE(name->font.bold);
    // Classes: 100 and 50 in a 50..100 scale.
    EXPECT_EQ(cols[0].brush.colour, static_cast<Colour>(SEV.Text116.BackColor()));
    EXPECT_EQ(cols[1].brush.colour, static_cast<Colour>(SEV.Text101.BackColor()));
    EXPECT_TRUE(has_text(page, "  100"));
    EXPECT_TRUE(has_text(page, "Ohm . m"));
    EXPECT_TRUE(has_text(page, "X_scale = 1/ 250  Z_scale = 1/ 1000"));
    EXPECT_TRUE(has_text(page, " 130 m"));
    EXPECT_EQ(page.polylines().size(), 1u);
    // The polyline has two points for each sounding placed, 6 for three soundings; the later test
    // sees 4 once a sounding is dropped.
    EXPECT_EQ(page.polylines()[0].points.size(), 6u);
}

// Each name stands whole above its column, whatever the vertical scale and the labels' angle: the
// column, drawn after it, never covers its first letters.
TEST_F(SectionDrawing, NamesStandWholeAboveTheirColumns) {
    write("L01.QD3", qd3_text({{100, 5}, {50, 0}}, "0", "0", "120", 1000));
    write("L02.QD3", qd3_text({{100, 5}, {50, 0}}, "40", "0", "100", 1000));
    select({"L01.QD3", "L02.QD3"});
    SEV.Text14.Text("1000"); // fits the page
    const struct {
        const char *vertical, *angle;
    } cases[] = {{"1000", "0"}, {"5000", "0"}, {"20000", "0"}, {"5000", "90"}, {"5000", "-90"}};
    for (const auto &c : cases) {
        SEV.Text13.Text(c.vertical);
        SEV.Text17.Text(c.angle);
        const DisplayList page = draw();
        const auto cols = columns(page);
        ASSERT_EQ(cols.size(), 4u);
        for (const char *name : {"L01", "L02"}) {
            const auto texts = page.texts();
            const auto t = std::find_if(texts.begin(), texts.end(),
                                        [&](const TextOp &op) { return op.text == name; });
            ASSERT_NE(t, texts.end()) << name;
            // Each file has two boxes, so L01's column starts at index 0 and L02's at index 2.
            const BoxOp &col = cols[name[2] == '1' ? 0 : 2];
            EXPECT_DOUBLE_EQ(t->x, col.x1);
            // Lowest point of the text as it is turned (counter-clockwise).
            const double lowest = c.angle[0] == '0'   ? t->y + t->height
                                  : c.angle[0] == '9' ? t->y
                                                      : t->y + t->width;
            // The name must end at least 5 twips above the top of its column.
            EXPECT_LT(lowest, col.y1 - 5) << c.vertical << " " << c.angle << " " << name;
        }
    }
}

TEST_F(SectionDrawing, CorrelationLinesJoinLayersByIndex) {
    // Layer tops are 0, 5, 15 in A and 0, 4, 12, 18, 27 in B; only layers 2 and 3 exist in both
    // below the ground, hence two lines.
    write("A.QD3", qd3_text({{100, 5}, {50, 10}, {200, 0}}, "0", "0", "120"));
    write("B.QD3", qd3_text({{100, 4}, {50, 8}, {20, 6}, {70, 9}, {300, 0}}, "10", "0", "120"));
    select({"A.QD3", "B.QD3"});
    SEV.Check5.Value(1);
    const auto lines = correlation_lines(draw());
    ASSERT_EQ(lines.size(), 2u); // tops of layers 2 and 3
    EXPECT_NEAR(lines[0].x1, SEV.VSPrint1.MarginLeft() + 113.4, 1e-9);
    // The first line starts at A's right edge at depth 5 (20 + 5 m below the top altitude) and
    // ends at B's layer 2 top at depth 4.
    EXPECT_NEAR(lines[0].y1, (20 + 5) * 56.7 + 1134, 1e-9);
    EXPECT_NEAR(lines[0].y2, (20 + 4) * 56.7 + 1134, 1e-9);
    EXPECT_EQ(lines[0].pen.colour, static_cast<Colour>(SEV.Text15.BackColor()));
}

TEST_F(SectionDrawing, AZeroResistivityEndsAColumnAndAnUnreadableFileLeavesItEmpty) {
    // A's second layer has resistivity 0, which ends A's column after one box; B and C draw all
    // three layers, giving 1 + 3 + 3.
    write("A.QD3", qd3_text({{100, 5}, {0, 5}, {50, 0}}, "0", "0", "120"));
    write("B.QD3", qd3_text({{100, 5}, {40, 5}, {50, 0}}, "10", "0", "120"));
    write("C.QD3", qd3_text({{100, 5}, {40, 5}, {50, 0}}, "20", "0", "120"));
    select({"A.QD3", "B.QD3", "C.QD3"});
    SEV.Check5.Value(1);
    DisplayList page = draw();
    EXPECT_EQ(columns(page).size(), 1u + 3u + 3u);
    // B becomes unreadable: its column is empty and no line crosses it.
    write("B.QD3", "garbage");
    // The files are read again at each drawing, so B's column goes empty, but its name is still
    // drawn because its grid row still holds its place.
    page = draw();
    EXPECT_EQ(columns(page).size(), 1u + 3u);
    EXPECT_TRUE(correlation_lines(page).empty());
    EXPECT_TRUE(has_text(page, "B"));
    // Unreadable at the selection: no place on the line, no label, no column.
    host.expect(answer_open(paths({"A.QD3", "B.QD3", "C.QD3"})));
    host.expect(answer_box(vbOK));
    // Reselecting while B is unreadable leaves B's row without coordinates; repairing the file
    // afterwards does not bring it back, so only two soundings remain on the line.
    SEV.Command2.user_click();
    write("B.QD3", qd3_text({{100, 5}, {40, 5}, {50, 0}}, "10", "0", "120"));
    page = draw();
    EXPECT_FALSE(has_text(page, "B"));
    EXPECT_EQ(columns(page).size(), 1u + 3u);
    EXPECT_EQ(page.polylines()[0].points.size(), 4u);
    EXPECT_TRUE(host.failures().empty());
}

TEST_F(SectionDrawing, OptionsChooseWhatIsDrawn) {
    std::vector<std::string> names;
    // Twenty-five soundings 1 m apart, named P101 to P125.
    for (int i = 1; i <= 25; ++i) {
        names.push_back("P" + std::to_string(100 + i) + ".QD3");
        write(names.back(), qd3_text({{100, 5}, {50, 0}}, std::to_string(i), "0", "100"));
    }
    select(names);
    // With these three options cleared, the names, the resistivity legend text and the 600-wide
    // legend boxes are gone, while " 10" and " 20" each still appear once.
    SEV.Check9.Value(1); // clears the names
    SEV.Check1.Value(0);
    SEV.Check3.Value(0);
    const DisplayList page = draw();
    const auto s = page.text_strings();
    EXPECT_EQ(std::count(s.begin(), s.end(), " 10"), 1);
    EXPECT_EQ(std::count(s.begin(), s.end(), " 20"), 1);
    EXPECT_FALSE(has_text(page, "P101"));
    EXPECT_FALSE(has_text(page, "Ohm . m"));
    EXPECT_FALSE(has_text(page, "  100"));
    for (const BoxOp &b : page.boxes())
        EXPECT_NE(b.x2 - b.x1, 600);

    // Clearing these three as well leaves no polyline and no line on the page.
    SEV.Check2.Value(0);
    SEV.Check4.Value(0);
    SEV.Check6.Value(0);
    const DisplayList bare = draw();
    EXPECT_TRUE(bare.polylines().empty());
    EXPECT_TRUE(bare.lines().empty());
}

TEST_F(SectionDrawing, ALoneFilledColumnKeepsAWidth) {
    write("A.QD3", qd3_text({{100, 5}, {50, 0}}, "0", "0", "120"));
    write("B.QD3", qd3_text({{100, 5}, {50, 0}}, "0", "0", "120"));
    select({"A.QD3", "B.QD3"});
    // Only one grid row of soundings remains; with Check8 set, the column width is taken from
    // Text8 in millimetres: 4 * 56.7 = 226.8 twips.
    SEV.SEV_Grid.Rows(2); // one sounding left
    SEV.Text8.Text("4");
    draw();
    SEV.Check8.Value(1);
    const auto cols = columns(draw());
    ASSERT_FALSE(cols.empty());
    EXPECT_NEAR(cols[0].x2 - cols[0].x1, 4 * 56.7, 1e-9);
}

} // namespace
} // namespace ohmira::test
