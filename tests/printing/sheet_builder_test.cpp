/*
 * Tests the print sheet that display_print builds, by reading back the recorded page pictures
 * rather than the rendered pixels. The SheetBuilder fixture loads a four-layer sounding on an
 * upright page, and its helpers filter lines and boxes by pen width and colour and fetch traced
 * tables by index. Each test changes globals such as margins, model, comment, language or
 * coordinates, rebuilds with display_print, and checks positions in twips, texts, fonts, page
 * counts and the state left afterwards. Many expected numbers follow from the plot frame spanning
 * 1134 to 9638 across and 2268 to 9071.2 down.
 */
#include "printing/sheet_builder.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "editor/model_grid.h"
#include "form/applied_array.h"
#include "platform/number_text.h"
#include "plot/sheet_geometry.h"
#include "printing/report_labels.h"
#include "printing_fixture.h"

namespace ohmira::test {
namespace {

class SheetBuilder : public PrintingTest {
protected:
    void SetUp() override {
        PrintingTest::SetUp();
        four_layer_sounding();
        page(false);
    }
    // Width and colour must both match exactly, so widths 1 and 10 pick the minor and the decade
    // grid lines apart.
    static std::vector<LineOp> lines_with(int page, double width, Colour colour) {
        std::vector<LineOp> out;
        for (const LineOp &l : sheet_page(page).lines())
            if (l.pen.width == width && l.pen.colour == colour)
                out.push_back(l);
        return out;
    }
    // Field-point marks are told apart as the boxes on page 1 with pen width 12; the plot frame,
    // drawn with width 18, is left out.
    static std::vector<BoxOp> point_marks() {
        std::vector<BoxOp> out;
        for (const BoxOp &b : sheet_page(1).boxes())
            if (b.pen.width == 12)
                out.push_back(b);
        return out;
    }
    // Traced tables come in build order: 0 is the model table, 1 the field-data title row, 2 the
    // field data with its unit row.
    static const TableTrace &table(std::size_t i) { return SEV.VSPrint.tables().at(i); }
};

TEST_F(SheetBuilder, UprightSheetPlotGridAndLabels) {
    display_print();
    ASSERT_EQ(SEV.VSPrint.PageCount(), 2);
    // The plot width 9638 − 1134 = 8504 twips is spread over 283.5 = 5 × 56.7, so one decade spans
    // 8504 / 5 = 1700.8 twips.
    EXPECT_NEAR(Print_Scale.num(), 8504 / 283.5, 1e-9);
    EXPECT_DOUBLE_EQ(Print_X0.num(), 1134);
    // 9071.2 is the top edge 2268 plus four decades of 1700.8, the plot's lower edge.
    EXPECT_NEAR(Print_Y0.num(), 9071.2, 1e-6);

    // 8 minor lines per decade: 5 decades across, 4 down; decade lines 6 + 5, black.
    EXPECT_EQ(lines_with(1, 1, 16512).size(), 72u);
    EXPECT_EQ(lines_with(1, 10, colour_black).size(), 11u);

    // One label per decade from 0.1 to 10000, each shifted 100 twips left of its grid line; e.g. "
    // 10" at 1134 + 2 × 1700.8 − 100 = 4435.6.
    const char *x_labels[] = {" .1", " 1", " 10", " 100", " 1000", " 10000"};
    for (int i = 0; i < 6; ++i) {
        const TextOp t = text_op(1, x_labels[i]);
        EXPECT_NEAR(t.x, 1134 + i * 8504 / 5.0 - 100, 1e-6) << x_labels[i];
        EXPECT_NEAR(t.y, 9184.6, 1e-6) << x_labels[i];
        EXPECT_EQ(t.font.size, 12) << x_labels[i];
    }
    const char *y_labels[] = {" 1", " 10", " 100", " 1000", " 10000"};
    int found = 0;
    for (const TextOp &t : sheet_page(1).texts())
        for (int j = 0; j < 5; ++j)
            if (t.text == y_labels[j] && std::abs(t.x - 9694.7) < 1e-6) {
                // Labels climb by 1700.8 from the lower edge and sit 198.45 above their line: " 1"
                // at 8872.75, " 10000" at 9071.2 − 6803.2 − 198.45 = 2069.55.
                EXPECT_NEAR(t.y, 9071.2 - j * 8504 / 5.0 - 198.45, 1e-6) << y_labels[j];
                ++found;
            }
    EXPECT_EQ(found, 5);
    const TextOp x_title = text_op(1, "   AB/2 [m]");
    // 56.7 × 0.6 × 8504 / 283.5 = 0.12 × 8504 = 1020.48, so the title starts at 8617.52.
    EXPECT_NEAR(x_title.x, 9638 - 56.7 * 0.6 * 8504 / 283.5, 1e-6);
    // On the line below the labels.
    EXPECT_NEAR(x_title.y, 9184.6 + line_height(text_op(1, " 10000").font), 1e-6);
    EXPECT_EQ(x_title.font.size, 11);
    const TextOp y_title = text_op(1, "[ohm·m]");
    EXPECT_NEAR(y_title.x, 9694.7, 1e-6);
    // 0.04 × 8504 = 340.16 below the top edge, i.e. 2608.16.
    EXPECT_NEAR(y_title.y, 2268 + 56.7 * 0.2 * 8504 / 283.5, 1e-6);

    // The frame.
    bool frame = false;
    for (const BoxOp &b : sheet_page(1).boxes())
        frame |= b.pen.width == 18 && b.x1 == 1134 && std::abs(b.y1 - 9071.2) < 1e-6 &&
                 std::abs(b.x2 - 9638) < 1e-6 && b.y2 == 2268 && !b.filled();
    EXPECT_TRUE(frame);
}

TEST_F(SheetBuilder, TextBlocksOfTheUprightSheet) {
    // With shift compensation set, the sheet carries the italic note checked below.
    Shift_Compensation = 1;
    display_print();
    const TextOp title = text_op(1, "Electrical sounding Schlumberger - S12.QD3");
    EXPECT_DOUBLE_EQ(title.x, 1134);
    // 1304.1 = 1134 + 170.1; the page-controls test expects 1500 + 170.1 once the top margin is
    // 1500, so the title sits 170.1 twips below the top margin.
    EXPECT_NEAR(title.y, 1304.1, 1e-6);
    EXPECT_TRUE(title.font.bold);
    EXPECT_EQ(title.font.size, 13);
    EXPECT_EQ(title.colour, colour_black);
    const TextOp graph = text_op(1, "Line 4, station 12");
    EXPECT_NEAR(graph.y, 1814.4, 1e-6);
    EXPECT_FALSE(graph.font.bold);
    const TextOp note = text_op(1, "Shift on new MN ");
    EXPECT_NEAR(note.x, 7937, 1e-6);
    EXPECT_NEAR(note.y, 1871.1, 1e-6);
    EXPECT_TRUE(note.font.italic);

    const TextOp location = text_op(1, "Location   X = 412300    Y = 5234100    Z = 120");
    EXPECT_NEAR(location.y, 9921.7, 1e-6);
    EXPECT_TRUE(location.font.bold);
    EXPECT_NEAR(text_op(1, "Model ").y, 10346.95, 1e-6);
    EXPECT_NEAR(text_op(1, "Resistivity     Thickness      Depth        Altitude").y, 10602.1,
                1e-6);
    // The model table begins below the location line (9921.7), the "Model " heading (10346.95) and
    // the column titles (10602.1).
    EXPECT_NEAR(table(0).top, 10942.3, 1e-6);
    EXPECT_NEAR(text_op(1, "Dry season").y, 15021, 1e-6);

    // Footer on both pages, right-aligned, italic 10 pt.
    EXPECT_EQ(SEV.VSPrint.Footer(), "||Brenkal / Ohmira 6.5");
    for (int p = 1; p <= 2; ++p) {
        bool footer = false;
        for (const TextOp &t : SEV.VSPrint.page_picture(p).texts())
            footer |= t.text == "Brenkal / Ohmira 6.5" && t.font.italic && t.font.size == 10;
        EXPECT_TRUE(footer) << p;
    }

    // The field-data page repeats the title block.
    EXPECT_NEAR(text_op(2, "Electrical sounding Schlumberger - S12.QD3").y, 1304.1, 1e-6);
    EXPECT_TRUE(has_text(2, "Shift on new MN "));
    EXPECT_NEAR(text_op(2, "Field data and calculated values").y, 2381.4, 1e-6);
    EXPECT_NEAR(table(1).top, 2778.3, 1e-6);
    EXPECT_NEAR(table(2).top, 3061.8, 1e-6);
    // The field-data table starts on page 2, under the title row table at 2778.3.
    EXPECT_EQ(table(2).first_page, 2);
}

TEST_F(SheetBuilder, LandscapeSheetHasATextPage) {
    page(true);
    display_print();
    // A turned sheet has three pages: the plot, a text page and the field data; its lower plot
    // edge moves up to 8524.8.
    ASSERT_EQ(SEV.VSPrint.PageCount(), 3);
    EXPECT_NEAR(Print_Y0.num(), 8524.8, 1e-6);
    EXPECT_TRUE(has_text(2, "Electrical sounding Schlumberger - S12.QD3"));
    EXPECT_NEAR(text_op(2, "Location   X = 412300    Y = 5234100    Z = 120").y, 2381.4, 1e-6);
    // The model table moves to the text page at 3402, and the field data goes to page 3.
    EXPECT_NEAR(table(0).top, 3402, 1e-6);
    EXPECT_EQ(table(0).first_page, 2);
    EXPECT_EQ(table(2).first_page, 3);
}

TEST_F(SheetBuilder, NoRoomForThePlotStillBuildsTheTextPages) {
    // Margins of 6000 on each side leave no width for the plot: the given scale stays 7 and no
    // minor grid line is drawn, yet both text pages are built and the state is still reset.
    Left_Margin = 6000;
    Right_Margin = 6000;
    Print_Scale = 7.0;
    display_print();
    EXPECT_EQ(SEV.VSPrint.PageCount(), 2);
    EXPECT_EQ(Print_Scale.num(), 7.0);
    EXPECT_TRUE(lines_with(1, 1, 16512).empty());
    EXPECT_TRUE(has_text(1, "Model "));
    EXPECT_TRUE(has_text(2, "Field data and calculated values"));
    EXPECT_EQ(Draw_Mode, "");
    EXPECT_EQ(Color_Mode, vbTrue);
}

TEST_F(SheetBuilder, PointsInsideTheWindowOnly) {
    // The marks expected are 0.1 and 10000 on the limits and 0.05; spacing 20000, resistivity 0 or
    // 20000 and spacing −1 give none.
    set_field({{0.1, 50}, {10000, 10000}, {20000, 50}, {5, 0}, {-1, 40}, {0.05, 30}, {7, 20000}});
    display_print();
    // On the limits drawn; beyond, without resistivity or spacing, not. A spacing below 0.1 m
    // passes the whole-number lower bound 0.
    ASSERT_EQ(point_marks().size(), 3u);
    const BoxOp first = point_marks()[0];
    EXPECT_NEAR((first.x1 + first.x2) / 2,
                1134 + 56.7 * Print_Scale.num() * (std::log(0.1) * 0.4343 + 1), 1e-6);
    // Each mark is a box 70 twips wide.
    EXPECT_NEAR(first.x2 - first.x1, 70, 1e-9);
}

TEST_F(SheetBuilder, StateAfterTheBuildAndTheModelKept) {
    // A stale stored model in the slot shown as current.
    Nb_Superposed = 1;
    Superposed_Index = 0;
    Superposed_Models(1, 1, 1) = 7;
    Superposed_Models(1, 1, 2) = 700;
    Superposed_Models(1, 2, 1) = 3;
    Superposed_Layers(1) = 2;
    Layer_Altitude(1) = 120;
    Layer_Altitude(2) = 118.5;
    // The build must leave the model as it was, so it is copied here to compare cell by cell.
    const auto layers = Model_Layers;
    Draw_Mode = "NORMAL";
    Misfit = 0.25;
    display_print();
    EXPECT_EQ(Draw_Mode, "");
    EXPECT_EQ(Misfit.num(), 0);
    EXPECT_EQ(Color_Mode, vbTrue);
    // Niveau reads "0" after every build.
    EXPECT_EQ(Niveau, "0");
    EXPECT_EQ(Nb_Layers, 4);
    for (int r = 1; r <= 3; ++r)
        for (int i = 1; i <= 21; ++i)
            EXPECT_EQ(Model_Layers(r, i).num(), layers(r, i).num()) << r << "," << i;
    EXPECT_EQ(Layer_Altitude(2).num(), 118.5);
    // The occupied slot after the store is left alone... and slot 2 takes the stash.
    EXPECT_EQ(Superposed_Models(1, 1, 1).num(), 7);
    // Slot 2 now holds the current four-layer model: row 1, layer 3 is its 300 ohm·m.
    EXPECT_EQ(Superposed_Models(2, 1, 3).num(), 300);
    EXPECT_EQ(Superposed_Layers(2), 4);

    // The current model's curve is the one on screen, whatever the store holds.
    const auto current = lines_with(1, 18, 255);
    ASSERT_FALSE(current.empty());
    Superposed_Models.clear();
    Nb_Superposed = 0;
    display_print();
    const auto plain = lines_with(1, 18, 255);
    ASSERT_EQ(plain.size(), current.size());
    for (std::size_t i = 0; i < plain.size(); ++i)
        EXPECT_NEAR(plain[i].y2, current[i].y2, 1e-9);
}

TEST_F(SheetBuilder, StoredModelsOnlyWithSuperpositionAndInTheirColour) {
    Nb_Superposed = 1;
    Superposed_Models(1, 1, 1) = 30;
    Superposed_Models(1, 1, 2) = 500;
    Superposed_Models(1, 2, 1) = 10;
    Superposed_Layers(1) = 2;
    // Superpose −1 hides the stored models (colour 32768); 1 draws them beside the current curve.
    Superpose = -1;
    display_print();
    EXPECT_TRUE(lines_with(1, 18, 32768).empty());
    Superpose = 1;
    display_print();
    EXPECT_FALSE(lines_with(1, 18, 32768).empty());
    EXPECT_FALSE(lines_with(1, 18, 255).empty());

    // Without a computed curve only the stored models are drawn, and the curve stays empty.
    Curve.clear();
    Curve_Valid = 0;
    display_print();
    EXPECT_FALSE(lines_with(1, 18, 32768).empty());
    EXPECT_TRUE(lines_with(1, 18, 255).empty());
    EXPECT_EQ(Curve(0, 1).num(), 0);
    EXPECT_EQ(Curve_Valid, 0);
}

TEST_F(SheetBuilder, ModelTableCells) {
    struct Case {
        const char *what;
        std::initializer_list<std::pair<double, double>> model;
        const char *z;
        int decimals;
    };
    // The same four layers are tried with a positive Z, a Z of 0 and a negative Z, to show where
    // the altitude column appears.
    const Case cases[] = {
        {"2 layers, altitude", {{100, 2.5}, {50, 0}}, "100", 0},
        {"2 layers, no altitude", {{100, 2.5}, {50, 0}}, "", 1},
        {"4 layers, altitude", {{80, 1.5}, {20, 6}, {300, 25}, {40, 0}}, "120.5", 2},
        {"4 layers, Z 0", {{80, 1.5}, {20, 6}, {300, 25}, {40, 0}}, "0", 1},
        {"4 layers, Z negative", {{80, 1.5}, {20, 6}, {300, 25}, {40, 0}}, "-3", 0},
        {"half-space alone", {{100, 0}}, "300", 0},
    };
    for (const Case &c : cases) {
        set_model(c.model);
        set_depths();
        Z_Coord = c.z;
        Decimals_Mode = static_cast<std::int16_t>(c.decimals);
        display_print();
        // Only a positive Z gives the altitude column; "", "0" and "-3" give three columns.
        const bool alt = Val(c.z) > 0;
        const TableTrace &t = table(0);
        ASSERT_EQ(t.columns.size(), alt ? 4u : 3u) << c.what;
        // The last column ends 5169 twips right of the 1134 margin with altitude, 3619 without.
        EXPECT_DOUBLE_EQ(t.columns.back().right(), 1134 + (alt ? 5169 : 3619)) << c.what;
        EXPECT_EQ(t.header_rows, 1) << c.what;
        const std::vector<std::string> header =
            alt ? std::vector<std::string>{"[ohm·m]", "[m]", "[m]", "[m]"}
                : std::vector<std::string>{"[ohm·m]", "[m]", "[m]"};
        EXPECT_EQ(t.rows.at(0), header) << c.what;
        ASSERT_EQ(t.rows.size(), c.model.size() + 1) << c.what;
        const double z = Val(c.z);
        // The expected altitude is rounded half-even to 0.1 for 0 or 1 decimals and to 0.01 for 2;
        // e.g. Z 120.5 minus depth 7.5 gives 113.0.
        const double unit = c.decimals == 2 ? 100 : 10;
        int i = 0;
        for (const auto &[rho, h] : c.model) {
            ++i;
            const bool last = i == static_cast<int>(c.model.size());
            const double depth = Model_Layers(3, i).num();
            // The last layer (the half-space) shows no thickness, and the first layer shows no
            // depth.
            std::vector<std::string> row{Str(rho), last ? "" : Format_Decimals(h),
                                         i == 1 ? "" : Format_Decimals(depth)};
            if (alt)
                row.push_back(Format_Decimals(round_half_even((z - depth) * unit) / unit));
            EXPECT_EQ(t.rows.at(static_cast<std::size_t>(i)), row) << c.what << " layer " << i;
        }
        // The first layer's depth stays 0 after the build.
        EXPECT_EQ(Model_Layers(3, 1).num(), 0);
    }
    // The model grid gives the half-space alone the location's altitude, as the sheet does.
    set_model({{100, 0}});
    Z_Coord = "300";
    Decimals_Mode = 0;
    Display_Model();
    // The grid and the sheet give the same altitude 300, with different padding.
    EXPECT_EQ(SEV.Grid1.TextMatrix(1, 3), " 300  ");
    display_print();
    EXPECT_EQ(table(0).rows.size(), 2u);
    EXPECT_EQ(table(0).rows.at(1).at(3), " 300");
}

// The model table's column titles stand where they stand in Arial whatever the face: in Courier
// each title ends where it ends in Arial, within the left margin and clear of the title before
// it; in Arial they stay one text.
TEST_F(SheetBuilder, ModelColumnTitlesStayOverTheirColumnsInCourier) {
    // Four languages, each with and without altitude, so that both title sets are tried in every
    // language.
    for (const char language : {'F', 'E', 'S', 'A'})
        for (const char *z : {"120", ""}) {
            set_language(language);
            Z_Coord = z;
            std::string titles;
            Get_Report_Label(*z ? label_columns_with_altitude : label_columns_without_altitude,
                             titles);
            SEV.VSPrint.FontName("Arial");
            display_print();
            // The Arial build gives the whole title line as one text; its position and font are
            // the reference.
            const TextOp whole = text_op(1, titles);
            SEV.VSPrint.FontName("Courier New");
            display_print();
            double end_before = whole.x;
            int found = 0;
            // Titles are split at spaces, and each word is looked up as its own text in the
            // Courier build.
            for (std::size_t end = 0, start = 0;
                 (start = titles.find_first_not_of(' ', end)) != std::string::npos; ++found) {
                end = std::min(titles.find(' ', start), titles.size());
                const TextOp t = text_op(1, titles.substr(start, end - start));
                EXPECT_EQ(t.font.name, "Courier New");
                EXPECT_NEAR(t.y, whole.y, 1e-6) << t.text;
                // Each Courier word ends where the same prefix of the title line ends in Arial,
                // measured from the Arial start.
                EXPECT_NEAR(t.x + t.width, whole.x + text_width(whole.font, titles.substr(0, end)),
                            1e-6)
                    << t.text;
                EXPECT_GE(t.x, end_before - 1e-6) << t.text; // within the margin, no overlap
                EXPECT_GE(t.font.size, 8) << t.text;
                // The next word must start at or after the end of this one.
                end_before = t.x + t.width;
            }
            EXPECT_EQ(found, *z ? 4 : 3) << language;
            EXPECT_GT(table(0).top, whole.y + whole.height) << language;
        }
}

TEST_F(SheetBuilder, ModelTableTextsByDecimals) {
    using Rows = std::vector<std::vector<std::string>>;
    struct Case {
        int decimals;
        const char *z;
        Rows rows;
    };
    // With 0 decimals, values that have a fraction keep it (1.5, 120.5) and whole values get no
    // point; 1 and 2 decimals pad to 6.0 and 6.00; resistivities never change.
    const Case cases[] = {
        {0,
         "120.5",
         {{" 80", " 1.5", "", " 120.5"},
          {" 20", " 6", " 1.5", " 119"},
          {" 300", " 25", " 7.5", " 113"},
          {" 40", "", " 32.5", " 88"}}},
        {1,
         "120.5",
         {{" 80", " 1.5", "", " 120.5"},
          {" 20", " 6.0", " 1.5", " 119.0"},
          {" 300", " 25.0", " 7.5", " 113.0"},
          {" 40", "", " 32.5", " 88.0"}}},
        {2,
         "120.5",
         {{" 80", " 1.50", "", " 120.50"},
          {" 20", " 6.00", " 1.50", " 119.00"},
          {" 300", " 25.00", " 7.50", " 113.00"},
          {" 40", "", " 32.50", " 88.00"}}},
        {1,
         "",
         {{" 80", " 1.5", ""},
          {" 20", " 6.0", " 1.5"},
          {" 300", " 25.0", " 7.5"},
          {" 40", "", " 32.5"}}},
    };
    for (const Case &c : cases) {
        Decimals_Mode = static_cast<std::int16_t>(c.decimals);
        Z_Coord = c.z;
        display_print();
        const Rows &rows = table(0).rows;
        ASSERT_EQ(rows.size(), c.rows.size() + 1) << c.decimals << c.z;
        EXPECT_EQ(Rows(rows.begin() + 1, rows.end()), c.rows) << c.decimals << c.z;
    }
}

TEST_F(SheetBuilder, HeaderRowsBoldBodyRowsRegular) {
    display_print();
    for (const TextOp &t : sheet_page(1).texts()) {
        // y > 10000 keeps to the model table's header, because the plot's axis title also reads
        // "[ohm·m]" near 2608.
        if (t.text == "[ohm·m]" && t.y > 10000) {
            EXPECT_TRUE(t.font.bold);
        }
        if (t.text == " 300") {
            EXPECT_FALSE(t.font.bold);
        }
    }
    // The field data's title row on page 2 is bold as well.
    EXPECT_TRUE(text_op(2, "MN/2").font.bold);
}

TEST_F(SheetBuilder, NoModelBlockWithoutASecondFieldValue) {
    // With no resistivity at the second point, the model block is dropped and only the two field
    // tables remain.
    Field_Data(2, 2) = 0;
    display_print();
    EXPECT_FALSE(has_text(1, "Model "));
    EXPECT_TRUE(SEV.VSPrint.tables().size() == 2u);
}

TEST_F(SheetBuilder, LocationLineVariants) {
    struct Case {
        const char *x, *y, *z, *azimuth, *expected;
    };
    // X and Y are both needed; a blank Z still prints "Z = " when an azimuth follows, and is
    // dropped when the azimuth is blank too.
    const Case cases[] = {
        {"1", "2", "3", "45", "Location   X = 1    Y = 2    Z = 3    Azim = 45"},
        {"1", "2", "", "45", "Location   X = 1    Y = 2    Z =     Azim = 45"},
        {"1", "2", "3", "", "Location   X = 1    Y = 2    Z = 3"},
        {"1", "2", "", "", "Location   X = 1    Y = 2"},
        {"1", "", "3", "45", nullptr},
        {"", "2", "3", "", nullptr},
    };
    for (const Case &c : cases) {
        X_Coord = c.x;
        Y_Coord = c.y;
        Z_Coord = c.z;
        Azimuth = c.azimuth;
        display_print();
        bool any = false;
        for (const TextOp &t : sheet_page(1).texts())
            any |= t.text.rfind("Location", 0) == 0;
        if (c.expected)
            EXPECT_TRUE(has_text(1, c.expected)) << c.expected;
        else
            EXPECT_FALSE(any) << c.x << "/" << c.y;
    }
}

TEST_F(SheetBuilder, FieldTablesByArray) {
    struct Case {
        const char *what;
        int option;
        char language;
        const char *source;
        std::vector<std::string> titles, units;
        std::size_t cells;
    };
    const Case cases[] = {
        {"Schlumberger",
         1,
         'E',
         "",
         {"MN/2", "AB/2", "DeltaV", "I", "K", "Resistivity"},
         {"[m]", "[m]", "[mV]", "[mA]", "[-]", "[ohm·m]"},
         6},
        {"dipole, French",
         2,
         'F',
         "",
         {"BN", "AM", "DeltaV", "I", "K", "Résistivité"},
         {"[m]", "[m]", "[mV]", "[mA]", "[-]", "[ohm·m]"},
         6},
        {"Wenner, German, PASI",
         3,
         'A',
         "PASI",
         {"a", "DeltaV", "I", "K", "Resistivität"},
         {"[m]", "[µV]", "[µA]", "[-]", "[ohm·m]"},
         5},
        {"Schlumberger, Spanish, PASI",
         1,
         'S',
         "PASI",
         {"MN/2", "AB/2", "DeltaV", "I", "K", "Resistividad"},
         {"[m]", "[m]", "[µV]", "[µA]", "[-]", "[ohm·m]"},
         6},
    };
    for (const Case &c : cases) {
        // Option 1, 2 and 3 pick the Schlumberger, dipole and Wenner arrays.
        Apply_Array(c.option == 1   ? Array_Type::Schlumberger
                    : c.option == 2 ? Array_Type::Dipole
                                    : Array_Type::Wenner);
        set_language(c.language);
        Data_Source = c.source;
        display_print();
        const TableTrace &titles = table(1);
        // The title table has one row; the data table has the unit row plus 15 points.
        ASSERT_EQ(titles.rows.size(), 1u) << c.what;
        EXPECT_EQ(titles.rows[0], c.titles) << c.what;
        const TableTrace &data = table(2);
        EXPECT_EQ(data.rows.at(0), c.units) << c.what;
        ASSERT_EQ(data.rows.size(), 16u) << c.what;
        // Wenner rows have one cell fewer, lacking the first spacing column.
        ASSERT_EQ(data.rows[1].size(), c.cells) << c.what;
        if (c.cells == 6)
            EXPECT_EQ(data.rows[1],
                      (std::vector<std::string>{" .5", " 1", " 10", " 100", " 3.14", " 79"}))
                << c.what;
        else
            EXPECT_EQ(data.rows[1], (std::vector<std::string>{" 1", " 10", " 100", " 3.14", " 79"}))
                << c.what;
    }
    EXPECT_EQ(Niveau, "0");
}

TEST_F(SheetBuilder, FieldRowsStopAtTheFirstMissingResistivityAndAtTheCount) {
    // A zero resistivity at point 6 ends the rows after point 5.
    Field_Data(6, 2) = 0;
    display_print();
    EXPECT_EQ(table(2).rows.size(), 1u + 5u);
    Field_Data(6, 2) = 26;
    // The point count limits the rows even with every resistivity present; a count of 0 leaves
    // only the unit row.
    Nb_Points = 3;
    display_print();
    EXPECT_EQ(table(2).rows.size(), 1u + 3u);
    Nb_Points = 0;
    display_print();
    EXPECT_EQ(table(2).rows.size(), 1u);
}

TEST_F(SheetBuilder, CommentWithoutRoomFollowsOnTheNextLine) {
    // Eight layers make the model table long enough to bring its end near the page bottom.
    set_model({{10, 1}, {20, 1}, {30, 1}, {40, 1}, {50, 1}, {60, 1}, {70, 1}, {80, 0}});
    set_depths();
    display_print();
    const double bottom = table(0).bottom;
    ASSERT_EQ(table(0).last_page, 1);
    // The limit 100 twips above the table's end: no room left for the comment there.
    Bottom_Margin = SEV.VSPrint.PageHeight() - bottom - 567 + 100;
    display_print();
    ASSERT_EQ(table(0).last_page, 1);
    // Without room at its usual gap, the comment starts right at the table's end.
    EXPECT_NEAR(text_op(1, "Dry season").y, bottom, 1e-6);
    // A long one: the lines that would cross the margin go on to a new page, before the field
    // data's.
    Comment = long_comment;
    display_print();
    // The comment runs on to page 2, which pushes the field data to page 3.
    ASSERT_EQ(SEV.VSPrint.PageCount(), 3);
    const double page_bottom = SEV.VSPrint.PageHeight() - Bottom_Margin;
    // The comment's lines are gathered from pages 1 and 2 between the 1134 side margins, above the
    // page limit.
    const std::vector<TextOp> lines = comment_lines({sheet_page(1), sheet_page(2)}, 1134,
                                                    SEV.VSPrint.PageWidth() - 1134, page_bottom);
    EXPECT_NEAR(lines.front().y, bottom, 1e-6);
    EXPECT_TRUE(has_text(3, "Field data and calculated values"));
}

TEST_F(SheetBuilder, LongCommentWrapsWithinTheMarginsAboveTheFooter) {
    for (const bool landscape : {false, true}) {
        page(landscape);
        Comment = long_comment;
        display_print();
        // The comment is on page 1 when upright and on the text page 2 when turned.
        const int text_page = landscape ? 2 : 1;
        const DisplayList shown = SEV.VSPrint.page_picture(text_page);
        const double bottom = shown.height - SEV.VSPrint.MarginBottom();
        const std::vector<TextOp> lines = comment_lines(
            {shown}, SEV.VSPrint.MarginLeft(), shown.width - SEV.VSPrint.MarginRight(), bottom);
        ASSERT_GE(lines.size(), 2u) << landscape;
        for (const TextOp &t : shown.texts()) {
            if (t.text == "Brenkal / Ohmira 6.5") {
                // The bottom of the last comment line must not pass the top of the footer.
                EXPECT_LE(lines.back().y + lines.back().height, t.y) << "above the footer";
            }
        }
        EXPECT_GT(lines.front().y, table(0).bottom) << "below the model table";
    }
    // A comment that fits stays one line at its place.
    page(false);
    Comment = "Dry season";
    display_print();
    // A short comment goes back to 15021.
    EXPECT_NEAR(text_op(1, "Dry season").y, 15021, 1e-6);
}

// On the text page of a turned sheet the comment keeps the gap below the model table it has on an
// upright page; one that needs a second upright page ends on the turned text page, where it fits.
TEST_F(SheetBuilder, ACommentKeepsItsGapBelowTheModelTableOnATurnedPage) {
    // Times 0 gives a short comment; 1 to 4 join that many long comments with spaces.
    for (const int times : {0, 1, 2, 3, 4}) {
        Comment = times == 0 ? "Dry season" : "";
        for (int i = 0; i < times; ++i)
            Comment += std::string(i > 0 ? " " : "") + long_comment;
        double gap[2] = {0, 0};
        int pages_used[2] = {0, 0};
        for (const bool landscape : {false, true}) {
            page(landscape);
            display_print();
            const std::vector<TextOp> lines =
                comment_lines(SEV.VSPrint.pages(), 1134, SEV.VSPrint.PageWidth() - 1134,
                              SEV.VSPrint.PageHeight() - SEV.VSPrint.MarginBottom());
            ASSERT_FALSE(lines.empty()) << times;
            // The gap is measured from the model table's end to the first comment line.
            gap[landscape] = lines.front().y - table(0).bottom;
            // This leaves 1 whenever the comment needs no extra page: 2 upright pages less 1, or 3
            // turned pages less 2.
            pages_used[landscape] = SEV.VSPrint.PageCount() - (landscape ? 2 : 1);
        }
        EXPECT_EQ(pages_used[1], 1) << times; // all on the turned text page
        // When the upright comment fits its page, both gaps match; otherwise the turned one starts
        // right at the table's end.
        if (pages_used[0] == 1)
            EXPECT_NEAR(gap[1], gap[0], 1e-6) << times;
        else
            EXPECT_NEAR(gap[1], 0, 1e-6) << times; // on the next line, as upright
    }
}

} // namespace
} // namespace ohmira::test
