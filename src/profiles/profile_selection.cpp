/*
 * Lets the user pick several sounding files and fills the profile grid with one row per file.
 * choose_profile_files runs the open dialog and splits its multi-select answer into a folder and
 * the file names. Command2_Click then writes each name, its X, Y, Z, a running distance and its
 * deepest layer into the grid, and gathers the resistivity range for the limit boxes Text11 and
 * Text12. It ends with Re_order, update_profile_low_alt, calcul_echelle and affiche_resistivity,
 * so the scales are computed from the sorted distances and the new low altitude. Unreadable files
 * keep a row with empty coordinates and are listed in one message at the end.
 */
#include "profiles/profile_selection.h"

#include "core/app_title.h"
#include "core/sounding.h"
#include "form/sev_form.h"
#include "platform/dialog_host.h"
#include "platform/number_text.h"
#include "profiles/colour_scale.h"
#include "profiles/profile_order.h"
#include "profiles/profile_sounding.h"
#include "profiles/profile_values.h"
#include "profiles/section_geometry.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace ohmira {

namespace {
constexpr std::array<const char *, 8> grid_headers{"",  "File name", "X",        "Y",
                                                   "Z", "Order",     "Distance", "Max. depth"};

// Cuts the text at each NUL; text without a NUL gives one part, and a trailing NUL gives an empty
// last part. For example "dir\0a\0b" gives {"dir", "a", "b"}.
std::vector<std::string> split_at_nul(const std::string &text) {
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    while (true) {
        const auto end = text.find('\0', start);
        parts.push_back(text.substr(start, end - start));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return parts;
}

std::string with_separator(std::string folder) {
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    return folder;
}
} // namespace

bool choose_profile_files(std::string &folder, std::vector<std::string> &names) {
    CommonDialog &cd = SEV.CmDialog1;
    cd.Flags = cdlOFNAllowMultiselect | cdlOFNExplorer;
    cd.MaxFileSize = 32000;
    cd.InitDir = Chemin;
    cd.CancelError = false;
    cd.DialogTitle = "SEV file selection";
    cd.Filter = "Ohmira 5 & 6 (*.QD3)|*.QD3|All files|*.*|";
    cd.FileName = "*.qd3";
    cd.FilterIndex = 1;
    // A cancelled dialog ends the command without a word.
    if (!cd.ShowOpen())
        return false;
    const std::vector<std::string> parts = split_at_nul(cd.FileName);
    // The first part is the folder, so fewer than two parts means no file name followed it.
    if (parts.size() < 2) {
        MsgBox("Impossible with only 1 file", vbCritical + vbOKOnly, Prog_Title);
        return false;
    }
    // The folder keeps a trailing '/' so that folder + name forms the path, both here and for
    // Profile_Folder later.
    folder = with_separator(parts[0]);
    names.assign(parts.begin() + 1, parts.end());
    Chemin = folder;
    return true;
}

// Rounds a limit to a coarser step as it grows: 1234 gives 1200, 456 gives 460, and 12.5 gives 12
// (half to even).
double round_limit(double v) {
    if (v > 1000)
        return round_half_even(v / 100) * 100;
    if (v > 100)
        return round_half_even(v / 10) * 10;
    return round_half_even(v);
}

void set_profile_grid_headers() {
    FlexGrid &g = SEV.SEV_Grid;
    if (g.Cols() < 8)
        g.Cols(8);
    for (int c = 1; c < 8; ++c)
        g.TextMatrix(0, c, grid_headers[static_cast<size_t>(c)]);
}

void Command2_Click() {
    std::string folder;
    std::vector<std::string> names;
    if (!choose_profile_files(folder, names))
        return;
    Profile_Folder = folder;
    const int n = static_cast<int>(names.size());

    FlexGrid &g = SEV.SEV_Grid;
    g.Redraw(false);
    // Row 0 holds the headers, so n files take rows 1 to n.
    g.Rows(n + 1);
    g.Cols(8);
    g.Height(2000);
    for (int i = 1; i <= n; ++i) {
        g.RowHeight(i, 200);
        g.ColWidth(0, 300);
        g.TextMatrix(i, 0, number_text(i));
        g.ColWidth(1, 3125);
        g.TextMatrix(i, 1, names[static_cast<size_t>(i - 1)]);
        for (int c = 2; c < 8; ++c) {
            g.ColWidth(c, 960);
            g.TextMatrix(i, c, "");
        }
    }
    set_profile_grid_headers();

    // min_res starts high so that the first positive resistivity replaces it; layers with rho 0
    // never lower it.
    double max_res = 0, min_res = 99999999;
    double distance = 0, x_prev = 0, y_prev = 0;
    bool first = true;
    std::string unreadable;
    for (int i = 1; i <= n; ++i) {
        const std::string &name = names[static_cast<size_t>(i - 1)];
        // The Order column keeps the selection index even for an unreadable file.
        g.TextMatrix(i, 5, number_text(i));
        const auto s = read_profile_sounding(folder + name);
        // An unreadable file leaves X, Y, Z and Distance empty, which is what Re_order and the
        // drawing use to tell it apart and keep it out of the line.
        if (!s) {
            unreadable += "\r\n" + name;
            continue;
        }
        double max_depth = 0;
        for (const ProfileLayer &layer : s->layers) {
            max_depth = std::max(max_depth, layer.depth);
            max_res = std::max(max_res, layer.rho);
            if (layer.rho > 0 && layer.rho < min_res)
                min_res = layer.rho;
        }
        const double x = box_value(s->x), y = box_value(s->y);
        g.TextMatrix(i, 2, s->x);
        g.TextMatrix(i, 3, s->y);
        g.TextMatrix(i, 4, s->z);
        // This distance follows the selection order; Re_order rewrites the column once the rows
        // are sorted.
        if (first) {
            distance = 0;
            first = false;
        } else {
            const double step =
                std::sqrt((x - x_prev) * (x - x_prev) + (y - y_prev) * (y - y_prev));
            if (std::isfinite(step))
                distance = round_half_even((distance + step) * 1000) / 1000;
        }
        g.TextMatrix(i, 6, number_text(distance));
        x_prev = x;
        y_prev = y;
        g.TextMatrix(i, 7, number_text_single(static_cast<float>(max_depth)));
    }

    // Without any resistivity above 0 the limits stay as they were.
    if (max_res > 0) {
        SEV.Text11.Text(number_text(round_limit(min_res)));
        SEV.Text12.Text(number_text(round_limit(max_res)));
    }
    Re_order();
    update_profile_low_alt();
    calcul_echelle();
    affiche_resistivity();
    g.Redraw(true);
    if (!unreadable.empty())
        MsgBox("These files could not be read:" + unreadable, vbExclamation + vbOKOnly, Prog_Title);
}

} // namespace ohmira
