/*
 * Collects what an instrument-file parser reads into an ImportedSounding. Each row and layer is
 * checked against the table sizes and the QD3 value limits, and the item or line that stopped a
 * read is kept for the error box. parse_file opens the file and turns an open failure into an
 * error number, and parsers call stop when a read fails. show_import_failure then reports a
 * refusal, a partial read or an error. commit_import clears the current sounding and writes into
 * it the rows (over an optional base table), the layers, the texts given and the AB/2 exponent.
 */
#include "conversions/imported_sounding.h"
#include "form/applied_array.h"

#include <cmath>

#include "commands/open_save.h"
#include "conversions/list_reader.h"
#include "core/app_title.h"
#include "core/language.h"
#include "core/older_files.h"
#include "core/qd3_limits.h"
#include "core/sounding.h"
#include "form/sev_form.h"
#include "platform/cp1252.h"
#include "platform/dialog_host.h"
#include "platform/number_text.h"
#include "platform/runtime_error.h"

namespace ohmira {

namespace {

// A numeric cell that is infinite or NaN stops the import with an overflow error; cells that are
// not numbers pass.
template <typename Row> void require_finite(const Row &row) {
    for (const Variant &cell : row)
        if (cell.is_number() && !std::isfinite(cell.num()))
            throw RuntimeError(err::Overflow);
}

} // namespace

void ImportedSounding::add_row(const FieldRow &row) {
    if (static_cast<int>(rows.size()) >= max_field_rows)
        throw RuntimeError(err::SubscriptRange);
    require_finite(row);
    // Each of columns 1 to 6 is checked against its own QD3 limit; the first value that does not
    // fit is kept as text in beyond_file so the box names it.
    for (int c = 1; c <= 6; ++c)
        if (row[c].is_number() && !qd3_point_value_fits(c, row[c].num())) {
            beyond_file = row[c].text();
            throw RuntimeError(err::Overflow);
        }
    rows.push_back(row);
}

void ImportedSounding::add_layer(const LayerRow &layer) {
    if (static_cast<int>(layers.size()) >= max_layer_rows)
        throw RuntimeError(err::SubscriptRange);
    require_finite(layer);
    for (int r = 1; r <= 3; ++r)
        if (layer[r].is_number() && !qd3_layer_value_fits(layer[r].num())) {
            beyond_file = layer[r].text();
            throw RuntimeError(err::Overflow);
        }
    layers.push_back(layer);
}

void ImportedSounding::track_ab2(double ab2) {
    // The negated test also passes over NaN; only a value above the largest so far is rounded and
    // kept.
    if (!(ab2 > max_ab2))
        return;
    // CInt gives no value when AB/2 does not fit a 16-bit integer, and the read then ends with an
    // overflow naming that value.
    const std::optional<std::int16_t> whole = CInt(ab2);
    if (!whole) {
        beyond_file = Variant(ab2).text();
        throw RuntimeError(err::Overflow);
    }
    max_ab2 = *whole;
}

// Turns the largest AB/2 into its decimal exponent, since 0.4343 is log10(e): 500 gives ln 500 ×
// 0.4343 ≈ 2.699, rounded to 3.
void ImportedSounding::finish_ab2() {
    // max_ab2 is at least 1 here, so its logarithm is defined.
    max_ab2 = CInt_or_throw(std::log(static_cast<double>(max_ab2)) * 0.4343);
}

// An open failure gives a sounding with only the error number, no rows and no detail, so the box
// shows the plain read error.
ImportedSounding parse_file(const std::string &path, SoundingParser parse) {
    try {
        ListReader in = ListReader::open(path);
        return parse(in);
    } catch (const RuntimeError &e) {
        ImportedSounding s;
        s.error = e.number;
        return s;
    }
}

// The detail names, in this order of preference, a value beyond the limits, an item the reader
// refused, or a point count the file announced but did not reach.
void ImportedSounding::stop(const RuntimeError &e, const ListReader &in) {
    error = e.number;
    detail = read_stop_detail(in, error, beyond_file, count_line, rows_in_file,
                              static_cast<int>(rows.size()));
}

namespace {

// An item of a file as a box names it: its first 20 characters (whole UTF-8 characters), then
// "..." when longer; line ends and tabs inside a quoted item become blanks.
std::string item_name(const std::string &item) {
    std::string name;
    int characters = 0;
    for (const char c : item) {
        // UTF-8 continuation bytes (10xxxxxx) are not counted, so a multibyte character is never
        // cut; the start of a 21st character ends the name.
        const bool starts_character = (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        if (starts_character && ++characters > 20)
            return name + "...";
        name += c == '\r' || c == '\n' || c == '\t' ? ' ' : c;
    }
    return name;
}

} // namespace

std::string read_stop_detail(const ListReader &in, int error, const std::string &beyond_file,
                             int count_line, int announced, int read) {
    if (!beyond_file.empty())
        return value_at_line(in.line_number(), beyond_file);
    if (!in.refused_item().empty())
        return value_at_line(in.line_number(), item_name(in.refused_item()));
    // For example, a file announcing 30 points that ends after 25 names the line of the count and
    // 30.
    if (error == err::InputPastEnd && count_line > 0 && read < announced)
        return value_at_line(count_line, std::to_string(announced));
    return {};
}

std::string line_place(int line) {
    return by_language("ligne ", "línea ", "line ") + std::to_string(line);
}

std::string value_at(const std::string &place, const std::string &value) {
    // An empty value is named as empty in the user's language rather than left after a bare colon.
    return place + by_language(" : ", ": ", ": ") +
           (value.empty() ? std::string(by_language("(vide)", "(vacío)", "(empty)")) : value);
}

std::string value_at_line(int line, const std::string &value) {
    return value_at(line_place(line), value);
}

namespace {

std::string read_error_text(const std::string &path, const std::string &detail) {
    return std::string(by_language("Erreur lors de la lecture du fichier...",
                                   "Error de lectura fichero ...", "Reading File Error ...")) +
           "\n\r" + path + (detail.empty() ? "" : "\n\r" + detail);
}

} // namespace

void show_import_read_error(const std::string &path, const std::string &detail) {
    MsgBox(read_error_text(path, detail), vbExclamation, Prog_Title);
}

void show_import_failure(const ImportedSounding &s, const std::string &path) {
    // A refusal is shown as its own text without the read-error heading; a read that kept rows
    // adds how many, such as 51 of 58.
    if (!s.refusal.empty()) {
        MsgBox(s.refusal + "\n\r" + path + (s.detail.empty() ? "" : "\n\r" + s.detail));
    } else if (s.error != 0 && !s.rows.empty()) {
        // Part of the file is kept: the box says how much ("51 of 58"), and the save that
        // follows proposes No first.
        MsgBox(read_error_text(path, s.detail) + "\n\r" +
                   points_kept_text(static_cast<int>(s.rows.size()), s.rows_in_file),
               vbExclamation, Prog_Title);
        Save_Question_Default_No = true;
    } else if (s.error != 0) {
        show_import_read_error(path, s.detail);
    }
}

void commit_import(const ImportedSounding &s, const std::vector<FieldRow> *base) {
    // Nothing of the sounding on screen passes into the converted one.
    clear_sounding_contents();
    // The base table is written first and the non-empty cells of the read rows overwrite it, so a
    // cell a row leaves empty keeps the base value of its position.
    if (base)
        for (std::size_t i = 0; i < base->size(); ++i)
            for (int c = 1; c <= 6; ++c)
                Field_Data(static_cast<int>(i) + 1, c) = (*base)[i][c];
    for (std::size_t i = 0; i < s.rows.size(); ++i)
        for (int c = 1; c <= 6; ++c)
            if (!s.rows[i][c].is_empty())
                Field_Data(static_cast<int>(i) + 1, c) = s.rows[i][c];
    // Nb_Points counts only the rows read, even when the base table is longer.
    Nb_Points = static_cast<std::int16_t>(s.rows.size());

    Model_Layers.clear();
    for (std::size_t j = 0; j < s.layers.size(); ++j)
        for (int r = 1; r <= 3; ++r)
            Model_Layers(r, static_cast<int>(j) + 1) = s.layers[j][r];
    end_model_at_twentieth_layer();

    const std::pair<const std::optional<std::string> *, std::string *> texts[] = {
        {&s.comment, &Comment},
        {&s.data_source, &Data_Source},
        {&s.x_coord, &X_Coord},
        {&s.y_coord, &Y_Coord},
        {&s.z_coord, &Z_Coord}};
    // Only texts the parser gave a value are written; GTR gives empty strings, which do overwrite.
    for (const auto &[from, to] : texts)
        if (*from)
            *to = **from;
    Max_AB2 = s.max_ab2;

    // The Schlumberger array is applied only after the data are in place.
    if (s.select_schlumberger)
        Apply_Array(Array_Type::Schlumberger);
}

// Counts Windows-1252 bytes so fixed columns line up at one byte per character. start is 1-based;
// a start past the end or a length of zero or less gives an empty string, and a length past the
// end stops there: Mid("abc", 2, 5) is "bc".
std::string Mid(std::string_view text, int start, int length) {
    const std::string bytes = utf8_to_cp1252(text);
    const auto from = static_cast<std::size_t>(start - 1);
    if (start < 1 || length <= 0 || from >= bytes.size())
        return {};
    return cp1252_to_utf8(bytes.substr(from, static_cast<std::size_t>(length)));
}

// A dot inside a folder name is no extension: /data.v2/line gives /data.v2/line.QD3, while
// /data/line.gtr gives /data/line.QD3.
std::string qd3_path_beside(const std::string &path) {
    const auto slash = path.find_last_of('/');
    const auto dot = path.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return path + ".QD3";
    return path.substr(0, dot) + ".QD3";
}

} // namespace ohmira
