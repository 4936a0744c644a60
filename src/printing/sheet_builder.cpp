/*
 * Lays out the printed sounding sheet on the SEV.VSPrint preview. Build_Sheet gets a plot layout
 * from the page size, margins and axis decades, then draws the log-log grid, the field points and
 * the model curves. The location, model table and comment follow below the plot, or on a second
 * page when the page is landscape, and a field-data table takes a page of its own. Every step
 * draws through the same printer object, so font, pen and cursor settings carry from one step to
 * the next and each step sets what it needs. model_curves borrows the global model and curve to
 * draw stored models and puts them back.
 */
#include "printing/sheet_builder.h"
#include "form/applied_array.h"
#include "plot/forward_commands.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "core/forward.h"
#include "core/language.h"
#include "core/sounding.h"
#include "editor/model_grid.h"
#include "form/settings_values.h"
#include "form/sev_form.h"
#include "platform/number_text.h"
#include "platform/text_metrics.h"
#include "plot/loglog_plot.h"
#include "plot/plot_surface.h"
#include "plot/sheet_geometry.h"
#include "printing/report_labels.h"
#include "printing/sheet_preview.h"

namespace ohmira {

namespace {

// Highest slot index for superposed models and for model layers; the loops below stop here
// whatever the counts say.
constexpr int last_layer_slot = 21;
// Field rows past this one are neither plotted nor tabled, even when Nb_Points is larger.
constexpr int last_field_row = 51;
// Layers copied per model between Model_Layers and a superposed slot.
constexpr int stored_layers = 20;
// Label offsets in page units: x labels sit left of their decade line and below the frame, y
// labels right of the frame and up from their line.
constexpr double x_label_offset_x = 100;
constexpr double x_label_offset_y = 113.4;
constexpr double y_label_offset_x = 56.7;
constexpr double y_label_offset_y = 198.45;
// Axis-title positions in decades: the x title starts 0.6 decade left of the right frame, the y
// title 0.2 decade below the plot top.
constexpr double x_title_decades = 0.6;
constexpr double y_title_decades = 0.2;
// Half the side of a field-point square, so each mark is 70 units wide.
constexpr double mark_half_side = 35;
constexpr int grid_pen = 1, decade_pen = 10, point_pen = 12, curve_pen = 18, frame_pen = 18;
constexpr const char *footer_text = "||Brenkal / Ohmira 6.5";

// VSPrinter table formats: '|' separates columns and ';' ends the row; the altitude variant has a
// fourth column.
constexpr const char *model_format_altitude = ">+1100|>+1328|>+1291|>+1450;";
constexpr const char *model_header_altitude = "[ohm·m]|[m]|[m]|[m];";
constexpr const char *model_format_plain = ">+1200|>+1228|>+1191;";
constexpr const char *model_header_plain = "[ohm·m]|[m]|[m];";

// The field page's column titles and data columns by array type.
struct Field_Columns {
    const char *title_format;
    const char *titles; // the resistivity word follows
    const char *data_format;
    const char *units;
    const char *pasi_units;
};
// Schlumberger and dipole tables have six columns, Wenner five; pasi_units replace mV and mA with
// µV and µA for PASI data.
constexpr Field_Columns schlumberger_columns{
    ">+750|>+1220|>+1220|>+940|>+1200|>+1580;", "MN/2|AB/2|DeltaV|I|K|",
    ">+630|>+1220|>+1220|>+1220|>+1220|>+1220;", "[m]|[m]|[mV]|[mA]|[-]|[ohm·m];",
    "[m]|[m]|[µV]|[µA]|[-]|[ohm·m];"};
constexpr Field_Columns dipole_columns{
    ">+650|>+1220|>+1320|>+940|>+1200|>+1580;", "BN|AM|DeltaV|I|K|",
    ">+630|>+1220|>+1220|>+1220|>+1220|>+1220;", "[m]|[m]|[mV]|[mA]|[-]|[ohm·m];",
    "[m]|[m]|[µV]|[µA]|[-]|[ohm·m];"};
constexpr Field_Columns wenner_columns{">+600|>+1370|>+940|>+1200|>+1580;", "a|DeltaV|I|K|",
                                       ">+630|>+1220|>+1220|>+1220|>+1220;",
                                       "[m]|[mV]|[mA]|[-]|[ohm·m];", "[m]|[µV]|[µA]|[-]|[ohm·m];"};
// Field_Data columns of a data row.
constexpr std::array<int, 6> four_electrode_cells{3, 1, 4, 6, 5, 2};
// The four-electrode order without column 3, since Wenner has the single spacing a in column 1.
constexpr std::array<int, 5> wenner_cells{1, 4, 6, 5, 2};

// German is reached only when neither French nor Spanish is set; English is the fallback.
const char *resistivity_word() {
    if (Lang_French)
        return "Résistivité";
    if (Lang_Spanish)
        return "Resistividad";
    if (Lang_German)
        return "Resistivität";
    return "Resistivity";
}

// Any cell that is not a finite number reads as 0, so empty or text cells fail the > 0 tests
// below.
double value(const Variant &v) {
    return v.finite_num().value_or(0);
}

// Returns the label as a value instead of through Get_Report_Label's out-parameter.
std::string report_label(std::int16_t code) {
    std::string text;
    Get_Report_Label(code, text);
    return text;
}

// Checks Schlumberger before dipole and takes any other array as Wenner, in the same order as
// field_columns.
const char *x_axis_title() {
    if (Schlumberger_Applied())
        return "   AB/2 [m]";
    if (Dipole_Applied())
        return "   AM [m]";
    return "   a [m]";
}

void print_at(double x, double y, const std::string &text) {
    VSPrinter &P = SEV.VSPrint;
    P.CurrentX(x);
    P.CurrentY(y);
    P.Print(text);
}

// The sheet title and the graph title; with `shift_note` also the note on smoothed shifts.
void title_block(const Sheet_Layout &l, bool shift_note) {
    VSPrinter &P = SEV.VSPrint;
    P.FontBold(true);
    P.FontSize(13);
    // The sheet title hangs from the top margin and the graph title stands above the plot top.
    print_at(l.x0, P.MarginTop() + title_offset, Sheet_Title);
    P.FontBold(false);
    P.FontSize(12);
    print_at(l.x0, l.plot_top - graph_title_offset, Graph_Title);
    // The note appears only when Shift_Compensation is 1, near the plot's top-right corner; the
    // font goes back to 12 regular for the next block.
    if (shift_note && Shift_Compensation == 1) {
        P.FontItalic(true);
        P.FontSize(10);
        print_at(l.plot_right - shift_note_offset_x, l.plot_top - shift_note_offset_y,
                 report_label(label_shift_note));
        P.FontItalic(false);
        P.FontSize(12);
    }
}

void decade_grid(const Sheet_Layout &l) {
    VSPrinter &P = SEV.VSPrint;
    P.PenWidth(grid_pen);
    P.PenColor(plot_colour(Grid_Color));
    const int ab_span = AB2max - AB2min;
    const long rho_span = RHOmax - RHOmin;
    for (int i = 1; i <= ab_span; ++i)
        for (int k = 2; k <= 9; ++k) {
            // With Log10_Factor turning natural logs into decimal ones, as in field_points, d = i
            // − 1 + log10 k. For example, i = 1 and k = 2 give about 0.30, a line inside the first
            // decade; eight lines fill each decade from the axis start.
            const double d = std::log(k * std::pow(10.0, i)) * Log10_Factor - 1;
            P.DrawLine(l.x_at(d), l.plot_top, l.x_at(d), l.y0);
        }
    for (long j = 1; j <= rho_span; ++j)
        for (int k = 2; k <= 9; ++k) {
            const double d =
                std::log(k * std::pow(10.0, static_cast<double>(j))) * Log10_Factor - 1;
            // The same sub-decade lines, drawn across the plot for each resistivity decade.
            P.DrawLine(l.x0, l.y_at(d), l.plot_right, l.y_at(d));
        }
}

void decades_and_labels(const Sheet_Layout &l) {
    VSPrinter &P = SEV.VSPrint;
    P.PenColor(colour_black);
    P.PenWidth(decade_pen);
    P.FontSize(12);
    const double label_y = l.y0 + x_label_offset_y;
    // One line and label per power of ten, AB2min through AB2max inclusive: AB2min = 0 and AB2max
    // = 3 give the labels 1, 10, 100 and 1000.
    for (int i = 0; i <= AB2max - AB2min; ++i) {
        P.DrawLine(l.x_at(i), l.plot_top, l.x_at(i), l.y0);
        print_at(l.x_at(i) - x_label_offset_x, label_y, Str(std::pow(10.0, AB2min + i)));
    }
    // The axis title goes where the last label left the cursor: the line below the labels, so
    // that it never runs into the last of them.
    P.FontSize(11);
    P.CurrentX(l.plot_right - twips_per_mm * x_title_decades * l.scale);
    P.Print(x_axis_title());
    P.FontSize(12);
    const double step = twips_per_mm * l.scale;
    // The horizontal decade lines are one step apart from the plot top; each label is printed
    // beside y_at(j), raised by y_label_offset_y.
    for (long j = 0; j <= RHOmax - RHOmin; ++j) {
        P.DrawLine(l.x0, l.plot_top + step * j, l.plot_right, l.plot_top + step * j);
        print_at(l.plot_right + y_label_offset_x, l.y_at(static_cast<double>(j)) - y_label_offset_y,
                 Str(std::pow(10.0, static_cast<double>(RHOmin + j))));
    }
    P.FontSize(11);
    print_at(l.plot_right + y_label_offset_x, l.plot_top + step * y_title_decades, "[ohm·m]");
    P.FontSize(12);
}

void field_points(const Sheet_Layout &l) {
    VSPrinter &P = SEV.VSPrint;
    P.PenColor(plot_colour(Points_Color));
    P.PenWidth(point_pen);
    // Rows stop at Nb_Points and at last_field_row; column 1 holds the spacing and column 2 the
    // apparent resistivity.
    for (int r = 1; r <= Nb_Points && r <= last_field_row; ++r) {
        const double ab = value(Field_Data(r, 1)), rho = value(Field_Data(r, 2));
        // No logarithm for a point without spacing or resistivity.
        if (!(ab > 0) || !(rho > 0))
            continue;
        // Points outside the axis value range are skipped instead of being drawn off the frame.
        if (ab < AB2min_Value || ab > AB2max_Value || rho < RHOmin_Value || rho > RHOmax_Value)
            continue;
        // Log positions are measured from the axis start decades AB2min and RHOmin.
        const double x = l.x_at(std::log(ab) * Log10_Factor - AB2min);
        const double y = l.y_at(std::log(rho) * Log10_Factor - RHOmin);
        P.DrawRectangle(x - mark_half_side, y - mark_half_side, x + mark_half_side,
                        y + mark_half_side);
    }
}

void draw_current_model_curves() {
    // Draws from the current Model_Layers; the model steps and the error curve only when their
    // switches are 1.
    Compute_Curve();
    if (Draw_Model == 1)
        Draw_Model_Steps();
    if (Draw_RMS == 1)
        Draw_Error_Curve();
}

// The stored models in the superposed colour, then the current model in its own colours. The
// model in memory, its altitudes and its curve are put back afterwards, so the sheet never
// leaves a stored model in place of the one on screen.
void model_curves(bool plot) {
    // Row 0 holds the first sample.
    const bool curve_computed = value(Curve(0, 1)) > 0;
    // Snapshots of everything the drawing below rewrites, put back at the end.
    const auto saved_layers = Model_Layers;
    const auto saved_count = Nb_Layers;
    const auto saved_altitude = Layer_Altitude;
    const auto saved_curve = Curve;
    const auto saved_last = Curve_Last;
    const auto saved_flags = std::array{Curve_Done, Curve_Valid, Plot_Empty};

    // Draw_Mode stays FRMPRINT until Build_Sheet clears it after the curves.
    Draw_Mode = "FRMPRINT";
    SEV.VSPrint.PenWidth(curve_pen);
    Misfit = 0;
    Color_Mode = 0;
    // The slot after the last superposed model takes a copy of the current model when it lies
    // within the 21 slots and is still empty (first resistivity 0); this copy is not undone
    // afterwards.
    const int stash = Nb_Superposed + 1;
    if (stash <= last_layer_slot && value(Superposed_Models(stash, 1, 1)) == 0) {
        for (int i = 1; i <= stored_layers; ++i) {
            Superposed_Models(stash, 1, i) = Model_Layers(1, i);
            Superposed_Models(stash, 2, i) = Model_Layers(2, i);
        }
        Superposed_Layers(stash) = Nb_Layers;
    }
    // Stored models are drawn only on a plotted sheet with Superpose at 1; each slot is loaded
    // into Model_Layers so the same drawing routines serve it, with Color_Mode 0.
    if (plot && Superpose == 1) {
        for (int s = 1; s <= Nb_Superposed + Superposed_Shown && s <= last_layer_slot; ++s) {
            for (int i = 1; i <= stored_layers; ++i) {
                Model_Layers(1, i) = Superposed_Models(s, 1, i);
                Model_Layers(2, i) = Superposed_Models(s, 2, i);
            }
            Nb_Layers = Superposed_Layers(s);
            draw_current_model_curves();
        }
    }
    // The current model is restored and drawn with Color_Mode set, and only when a curve existed
    // on entry.
    Color_Mode = vbTrue;
    Model_Layers = saved_layers;
    Nb_Layers = saved_count;
    if (plot && curve_computed)
        draw_current_model_curves();
    // Restored a second time because drawing may change the model; the curve and flags are
    // restored only when none had been computed, otherwise the current model's recomputed curve
    // stays.
    Model_Layers = saved_layers;
    Nb_Layers = saved_count;
    Layer_Altitude = saved_altitude;
    if (!curve_computed) {
        Curve = saved_curve;
        Curve_Last = saved_last;
        Curve_Done = saved_flags[0];
        Curve_Valid = saved_flags[1];
        Plot_Empty = saved_flags[2];
    }
    Misfit = 0;
}

void frame(const Sheet_Layout &l) {
    VSPrinter &P = SEV.VSPrint;
    P.PenColor(colour_black);
    P.PenWidth(frame_pen);
    // The frame is drawn at frame width over the grid lines, and the pen is left at decade width.
    P.DrawRectangle(l.x0, l.y0, l.plot_right, l.plot_top);
    P.PenWidth(decade_pen);
}

std::string altitude_text(double z, double depth) {
    // Decimals_Mode 2 rounds to hundredths and any other mode to tenths: z = 120 and depth 3.456
    // give 11654.4, then 11654, then 116.54.
    const double unit = Decimals_Mode == 2 ? 100 : 10;
    return Format_Decimals(round_half_even((z - depth) * unit) / unit);
}

void location_line(double base) {
    // No line at all unless both X and Y are known.
    if (X_Coord.empty() || Y_Coord.empty())
        return;
    std::string line = report_label(label_location) + "X = " + X_Coord + "    Y = " + Y_Coord;
    // With an azimuth, Z is printed even when it is empty; without one, Z is printed only when
    // given.
    if (!Azimuth.empty())
        line += "    Z = " + Z_Coord + "    Azim = " + Azimuth;
    else if (!Z_Coord.empty())
        line += "    Z = " + Z_Coord;
    // Bold is left on; model_block sets its own weights.
    SEV.VSPrint.FontBold(true);
    print_at(SEV.VSPrint.MarginLeft(), base + location_offset, line);
}

void model_block(const Sheet_Layout &l, double base) {
    // The model table needs a second field point, tested by that row's resistivity being positive.
    if (!(value(Field_Data(2, 2)) > 0))
        return;
    VSPrinter &P = SEV.VSPrint;
    P.FontBold(true);
    print_at(l.x0, base + model_caption_offset, report_label(label_model));
    // Forces the first layer's depth to 0 in the shared model.
    Model_Layers(3, 1) = 0;
    // Altitudes are tabled only when the typed Z is positive.
    const bool with_altitude = Val_Typed(Z_Coord) > 0;
    print_at(
        l.x0, base + model_columns_offset,
        report_label(with_altitude ? label_columns_with_altitude : label_columns_without_altitude));
    P.FontBold(false);
    P.CurrentX(l.x0);
    P.CurrentY(base + model_table_offset);
    P.TableBorder(tbNone);
    P.StartTable();
    P.TableSetting(25, 0);
    const char *format = with_altitude ? model_format_altitude : model_format_plain;
    const char *header = with_altitude ? model_header_altitude : model_header_plain;
    const std::string body = model_table_body(with_altitude);
    // One call per row, appended to the open table.
    std::size_t start = 0;
    // Each ';'-ended row goes into its own AddTable call with its terminator: "1|2|;3|4|;" gives
    // "1|2|;" and then "3|4|;".
    for (std::size_t end = body.find(';'); end != std::string::npos;
         start = end + 1, end = body.find(';', start))
        P.AddTable(format, header, body.substr(start, end - start + 1));
    P.EndTable();
}

// The comment, wrapped within the margins. One line stands at the limit 10 mm above the bottom
// margin; more lines rise so that the last ends above the margin, where the footer is. Without
// room above the limit the comment follows on the next line, and a line that would then cross
// the margin goes to a new page.
void comment_block(double x0) {
    VSPrinter &P = SEV.VSPrint;
    const double page_bottom = P.PageHeight() - P.MarginBottom();
    const std::vector<std::string> lines =
        wrap_text(Comment, P.PageWidth() - P.MarginRight() - x0,
                  [](std::string_view text) { return SEV.VSPrint.TextWidth(text); });
    const double line = P.TextHeight();
    // The start line comes from text_block_start, given the limit comment_room above the bottom
    // margin, the line count and the line height.
    const double top =
        text_block_start(page_bottom - comment_room, lines.size(), line, page_bottom);
    if (P.CurrentY() < top)
        P.CurrentY(top);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The first line never breaks the page; each later line does when it would pass the bottom
        // margin.
        if (i > 0 && P.CurrentY() + line > page_bottom)
            P.NewPage();
        P.CurrentX(x0);
        P.Print(lines[i]);
    }
}

const Field_Columns &field_columns() {
    if (Schlumberger_Applied())
        return schlumberger_columns;
    if (Dipole_Applied())
        return dipole_columns;
    return wenner_columns;
}

void field_page(const Sheet_Layout &l) {
    VSPrinter &P = SEV.VSPrint;
    title_block(l, true);
    print_at(l.x0, l.plot_top + field_caption_offset, report_label(label_field_data));
    const Field_Columns &titles = field_columns();
    // Wenner's five data columns follow Option3 alone, as the titles follow Option1/Option2.
    const Field_Columns &data = Wenner_Applied() ? wenner_columns : schlumberger_columns;
    P.CurrentX(l.x0);
    P.CurrentY(l.plot_top + field_titles_offset);
    // The title row is a one-row table of its own, printed ahead of the borderless data table.
    P.AddTable(titles.title_format, std::string(titles.titles) + resistivity_word() + ";", "");
    P.CurrentX(l.x0);
    P.CurrentY(l.plot_top + field_table_offset);
    P.TableBorder(tbNone);
    P.StartTable();
    P.TableSetting(25, 0);
    P.FontBold(false);
    // PASI data gets microvolt and microampere units.
    const char *units = Data_Source == "PASI" ? data.pasi_units : data.units;
    const std::string body = field_table_body();
    // With no data rows, an empty row still prints the units header.
    if (body.empty())
        P.AddTable(data.data_format, units, "");
    std::size_t start = 0;
    for (std::size_t end = body.find(';'); end != std::string::npos;
         start = end + 1, end = body.find(';', start))
        P.AddTable(data.data_format, units, body.substr(start, end - start + 1));
    P.EndTable();
}

} // namespace

// Each row holds cells split by '|' and ends with ';': resistivity, thickness and depth, plus z
// minus depth when altitudes are shown.
std::string model_table_body(bool with_altitude) {
    const double z = Val_Typed(Z_Coord);
    auto row = [&](int i, bool thickness, bool depth) {
        std::string cells = Str(Model_Layers(1, i)) + "|";
        cells += thickness ? Format_Decimals(value(Model_Layers(2, i))) : "";
        cells += "|";
        cells += depth ? Format_Decimals(value(Model_Layers(3, i))) : "";
        if (with_altitude)
            cells += "|" + altitude_text(z, i == 1 ? 0 : value(Model_Layers(3, i)));
        return cells + ";";
    };
    // The first layer has no depth cell, and its altitude is z itself.
    std::string body = row(1, true, false);
    int i = 2;
    // Middle layers run while their thickness is positive, up to slot 20. The first zero
    // thickness, or slot 21, is the half-space, which gets a depth but no thickness: thicknesses
    // 2, 5 and 0 give the rows thick, thick and depth, then depth only.
    for (; i < last_layer_slot && value(Model_Layers(2, i)) > 0; ++i)
        body += row(i, true, true);
    body += row(i, false, true);
    return body;
}

std::string field_table_body() {
    std::string body;
    const bool wenner = Wenner_Applied();
    for (int r = 1; r <= Nb_Points && r <= last_field_row; ++r) {
        // Row 1 is always listed; from row 2 on, the table ends at the first row whose resistivity
        // is not positive.
        if (r > 1 && !(value(Field_Data(r, 2)) > 0))
            break;
        std::string row;
        const auto add = [&](int column) {
            // Each cell is the raw Str of a Field_Data entry, joined to the others by '|'.
            row += (row.empty() ? "" : "|") + Str(Field_Data(r, column));
        };
        if (wenner)
            for (int c : wenner_cells)
                add(c);
        else
            for (int c : four_electrode_cells)
                add(c);
        body += row + ";";
    }
    return body;
}

void Build_Sheet() {
    VSPrinter &P = SEV.VSPrint;
    P.Redraw(false);
    P.BrushStyle(static_cast<int>(BrushStyle::Transparent));
    const Sheet_Page page{
        P.PageWidth(),    P.PageHeight(), P.MarginLeft(), P.MarginRight(), P.MarginTop(),
        P.MarginBottom(), AB2min,         AB2max,         RHOmin,          RHOmax};
    const std::optional<Sheet_Layout> plot = sheet_layout(page);
    // Without room for a plot the text blocks follow the title lines.
    Sheet_Layout l;
    if (plot) {
        l = *plot;
        // The plot's scale and origin are kept in Print_Scale, Print_X0 and Print_Y0 after the
        // build.
        Print_Scale = l.scale;
        Print_X0 = l.x0;
        Print_Y0 = l.y0;
        decade_grid(l);
        decades_and_labels(l);
    } else {
        l.x0 = page.left;
        // Without a plot, the text starts 1134 units below the top margin, and the plot box has no
        // height because y0 equals plot_top.
        l.plot_top = page.top + 1134;
        l.y0 = l.plot_top;
        l.plot_right = page.width - page.right;
        l.upright = page.height > page.width;
    }
    P.TextColor(colour_black);
    title_block(l, true);
    if (plot)
        field_points(l);
    model_curves(plot.has_value());
    if (plot)
        frame(l);
    P.PenWidth(decade_pen);
    Draw_Mode = "";
    // Niveau records the array: "0" for Schlumberger, "1" for dipole, "2" for any other.
    Niveau = Schlumberger_Applied() ? "0" : Dipole_Applied() ? "1" : "2";

    double base = l.y0;
    // On a landscape page the text blocks move to a second page headed by the titles without the
    // shift note, measured from the plot top.
    if (P.PageHeight() < P.PageWidth()) {
        P.NewPage();
        base = l.plot_top - landscape_base_offset;
        title_block(l, false);
    }
    location_line(base);
    model_block(l, base);
    comment_block(l.x0);
    // The footer text and its font are set before the field page starts.
    P.HdrFontSize(10);
    P.HdrFontItalic(true);
    P.Footer(footer_text);
    P.NewPage();
    field_page(l);
    P.Redraw(true);
}

void Rebuild_Sheet() {
    // Build_Sheet only draws into an open document; this opens the document before the build and
    // closes it after.
    SEV.VSPrint.StartDoc();
    Build_Sheet();
    SEV.VSPrint.EndDoc();
}

} // namespace ohmira
