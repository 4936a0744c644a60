/*
 * Holds the section's arithmetic apart from the page. It reads numbers from box text, sorts
 * resistivities into 16 colour classes between two limits, and builds the layer and legend labels.
 * It also computes column widths, the half-space bottom and the height of a column's label.
 */
#include "profiles/section_geometry.h"

#include "core/text_utils.h"
#include "platform/number_text.h"
#include "platform/runtime_error.h"

#include <algorithm>
#include <cmath>

namespace ohmira {

double box_value(std::string_view text) {
    try {
        const double v = Val(text);
        return std::isfinite(v) ? v : 0;
    } catch (const RuntimeError &) {
        return 0;
    }
}

std::array<double, class_count> class_bounds(double min, double max) {
    std::array<double, class_count> b{};
    for (int m = 1; m < class_count; ++m)
        b[static_cast<size_t>(m - 1)] = Int(min + (m - 1) * (max - min) / 16);
    b[class_count - 1] = Int(max);
    return b;
}

int colour_class(double rho, double min, double max) {
    const std::array<double, class_count> b = class_bounds(min, max);
    // t(k) is the lower bound of class k + 1.
    auto t = [&](int k) { return b[static_cast<size_t>(k)]; };
    // With those bounds, t(1) = 20 and t(15) = 170: rho 5 gives class 1, rho 25 class 2, rho 160
    // class 15, and rho 170 class 16.
    int found = 0;
    if (rho < t(1))
        found = 1;
    for (int k = 2; k <= 15; ++k)
        if (t(k - 1) <= rho && rho < t(k))
            found = k;
    if (rho >= t(15))
        found = 16;
    return found;
}

namespace {
// Pads on the left to 5 characters; a longer text is left as it is.
std::string pad5(std::string s) {
    if (s.size() < 5)
        s.insert(0, 5 - s.size(), ' ');
    return s;
}
} // namespace

std::string resistivity_label(double rho) {
    std::string s = Str(Int(rho));
    Replace_All(s, " ", "");
    return pad5(s);
}

std::string legend_label(std::string text) {
    Replace_All(text, " ", "");
    Replace_All(text, "  ", "");
    return pad5(text);
}

double column_width(bool fill, double width_mm, double length_mm, int grid_rows,
                    double last_fixed_mm) {
    if (!fill)
        return width_mm * twips_per_mm;
    // Row 0 is the header, so n soundings fill n + 1 rows and leave n − 1 gaps. For example, 5
    // soundings over 200 mm give 50 mm per column.
    const int gaps = grid_rows - 2;
    if (gaps > 0)
        return length_mm / gaps * twips_per_mm;
    return (last_fixed_mm > 0 ? last_fixed_mm : 10.0) * twips_per_mm;
}

double half_space_bottom(double top_depth, double investigation_depth, double last_spacing_raw) {
    if (top_depth < investigation_depth - 10)
        return investigation_depth;
    return last_spacing_raw / 10;
}

double column_label_y(double wanted_y, double ground_y, double width, double height,
                      int angle_tenths) {
    // Lowest point of the turned text below its corner: page y grows downwards, and the text's
    // own x and y axes turn counter-clockwise with it.
    const double a = angle_tenths / 10.0 * 3.14159265358979323846 / 180;
    // At angle 0, right is 0 and down is the height, so the label's bottom edge must stay above
    // the ground. At 900 tenths, the text rises and reaches nothing below its corner.
    const double right = -width * std::sin(a), down = height * std::cos(a);
    const double reach = std::max({0.0, right, down, right + down});
    // Clear of the column's outline and of the topography line drawn along its top.
    constexpr double clearance = 20;
    // Page y grows downwards, so the smaller value is the higher position.
    return std::min(wanted_y, ground_y - clearance - reach);
}

std::string column_label(const std::string &file_name) {
    std::string name = file_name;
    const auto sep = name.find_last_of("/\\");
    if (sep != std::string::npos)
        name = name.substr(sep + 1);
    // "S12.qd3" gives "S12"; a name of 4 characters or fewer gives an empty label.
    return name.size() > 4 ? name.substr(0, name.size() - 4) : std::string();
}

} // namespace ohmira
