/*
 * Implements the grid control on one row-major vector of cells, with per-row and per-column
 * vectors that `resize` keeps the same length as the grid. Public accessors check indices through
 * the `check_*` helpers and throw `GridIndexError` before touching storage. Every change calls
 * `mark_changed`, and cell-level changes also call `on_cell_changed`. Changes of the current cell
 * made by code, keys or clicks go through `move_to`, which raises LeaveCell then EnterCell. The
 * `user_*` methods are the window layer's entry points, and edits pass through BeforeEdit,
 * ValidateEdit and AfterEdit.
 */
#include "platform/flex_grid.h"

#include "platform/text_metrics.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace ohmira {

namespace {

constexpr int error_invalid_value = 380;
constexpr int error_subscript = 381;
constexpr int error_invalid_row = 30009;
constexpr int error_invalid_col = 30010;

// Always returns one more part than there are separators: "a||b" yields "a", "" and "b", and a
// string with no separator yields itself as the only part.
std::vector<std::string> split(const std::string &s, char sep) {
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    while (true) {
        const auto end = s.find(sep, start);
        parts.push_back(
            s.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            return parts;
        start = end + 1;
    }
}

} // namespace

FlexGrid::FlexGrid(Form &owner, std::string name, int left, int top, int width, int height)
    : FlexGrid(owner, std::move(name), In{}, left, top, width, height) {}

FlexGrid::FlexGrid(Form &owner, std::string name, In container, int left, int top, int width,
                   int height)
    : Control(owner, std::move(name), std::move(container), left, top, width, height) {
    // The grid starts at 0×0, so nothing is copied. The default current cell (1, 1), the first
    // non-fixed cell, survives the clamp.
    resize(2, 2);
}

void FlexGrid::resize(int rows, int cols) {
    // Copies the overlapping top-left block into the new layout. `cell` still indexes with the old
    // `cols_`, which is why `cols_` is assigned only afterwards. Going from 3×4 to 2×5, cell (1,
    // 2) moves from old index 6 to new index 7.
    std::vector<Cell> cells(static_cast<size_t>(rows) * static_cast<size_t>(cols));
    for (int r = 0; r < std::min(rows, rows_); ++r)
        for (int c = 0; c < std::min(cols, cols_); ++c)
            cells[static_cast<size_t>(r * cols + c)] = std::move(cell(r, c));
    cells_ = std::move(cells);
    rows_ = rows;
    cols_ = cols;
    // Existing heights, widths and alignments are kept; only new rows or columns get the defaults.
    row_heights_.resize(static_cast<size_t>(rows), default_row_height);
    col_widths_.resize(static_cast<size_t>(cols), default_col_width);
    col_alignments_.resize(static_cast<size_t>(cols), flexAlignGeneral);
    fixed_alignments_.resize(static_cast<size_t>(cols), flexAlignLeftCenter);
    // `max(..., 0)` keeps the clamp's upper bound from falling below its lower bound when the new
    // count is 0.
    row_ = std::clamp(row_, 0, std::max(rows - 1, 0));
    col_ = std::clamp(col_, 0, std::max(cols - 1, 0));
    mark_changed();
}

void FlexGrid::Rows(int n) {
    // The count can never drop below the header rows, so `fixed_rows_` stays within `rows_`.
    if (n < 1 || n < fixed_rows_)
        throw GridIndexError(error_invalid_value, Name() + ".Rows: invalid value");
    if (n != rows_)
        resize(n, cols_);
}

void FlexGrid::Cols(int n) {
    if (n < 1 || n < fixed_cols_)
        throw GridIndexError(error_invalid_value, Name() + ".Cols: invalid value");
    if (n != cols_)
        resize(rows_, n);
}

void FlexGrid::FixedRows(int n) {
    if (n < 0 || n > rows_)
        throw GridIndexError(error_invalid_value, Name() + ".FixedRows: invalid value");
    set(fixed_rows_, n);
    // Moves the current row out of the new header rows only when a non-fixed row exists. It
    // assigns `row_` directly, so no LeaveCell or EnterCell is raised. For example, with 5 rows,
    // row 0 and n = 2, the current row becomes 2.
    if (row_ < n && n < rows_)
        row_ = n;
}

void FlexGrid::FixedCols(int n) {
    if (n < 0 || n > cols_)
        throw GridIndexError(error_invalid_value, Name() + ".FixedCols: invalid value");
    set(fixed_cols_, n);
    if (col_ < n && n < cols_)
        col_ = n;
}

void FlexGrid::check_cell(int row, int col) const {
    if (!has_cell(row, col))
        throw GridIndexError(error_subscript, Name() + ": cell (" + std::to_string(row) + ", " +
                                                  std::to_string(col) + ") outside the grid");
}

void FlexGrid::check_col(int col) const {
    if (col < 0 || col >= cols_)
        throw GridIndexError(error_subscript, Name() + ": no column " + std::to_string(col));
}

void FlexGrid::check_row(int row) const {
    if (row < 0 || row >= rows_)
        throw GridIndexError(error_subscript, Name() + ": no row " + std::to_string(row));
}

// Does no bounds check; every caller validates the row and column first.
FlexGrid::Cell &FlexGrid::cell(int row, int col) {
    return cells_[static_cast<size_t>(row) * static_cast<size_t>(cols_) + static_cast<size_t>(col)];
}

const FlexGrid::Cell &FlexGrid::cell(int row, int col) const {
    return cells_[static_cast<size_t>(row) * static_cast<size_t>(cols_) + static_cast<size_t>(col)];
}

void FlexGrid::cell_changed(int row, int col) {
    mark_changed();
    if (on_cell_changed)
        on_cell_changed(row, col);
}

const std::string &FlexGrid::TextMatrix(int row, int col) const {
    check_cell(row, col);
    return cell(row, col).text;
}

void FlexGrid::TextMatrix(int row, int col, const std::string &text) {
    check_cell(row, col);
    Cell &c = cell(row, col);
    // An unchanged text returns early, so no change notification is raised.
    if (c.text == text)
        return;
    c.text = text;
    cell_changed(row, col);
}

// Does no validation; callers check the target. LeaveCell runs while `row_` and `col_` still name
// the cell being left.
void FlexGrid::move_to(int row, int col) {
    if (row == row_ && col == col_)
        return;
    fire(LeaveCell);
    row_ = row;
    col_ = col;
    mark_changed();
    fire(EnterCell);
}

void FlexGrid::Row(int r) {
    if (r < 0 || r >= rows_)
        throw GridIndexError(error_invalid_row, Name() + ": invalid Row value");
    move_to(r, col_);
}

void FlexGrid::TopRow(int r) {
    if (r < fixed_rows_ || r >= rows_)
        throw GridIndexError(error_invalid_row, Name() + ": invalid TopRow value");
    top_row_ = r;
    // Counts every request, even one for the row already on top, so the window layer can tell each
    // scroll request from code.
    ++scroll_requests_;
    mark_changed();
}

void FlexGrid::user_scroll_to(int r) {
    set(top_row_, r);
}

void FlexGrid::Col(int c) {
    if (c < 0 || c >= cols_)
        throw GridIndexError(error_invalid_col, Name() + ": invalid Col value");
    move_to(row_, c);
}

int FlexGrid::cell_back_color(int row, int col) const {
    check_cell(row, col);
    return cell(row, col).back;
}

int FlexGrid::cell_fore_color(int row, int col) const {
    check_cell(row, col);
    return cell(row, col).fore;
}

int FlexGrid::CellBackColor() const {
    const int c = cell_back_color(row_, col_);
    // A cell without its own colour reports the grid's colour, not `default_color`.
    return c == default_color ? BackColor() : c;
}

int FlexGrid::CellForeColor() const {
    const int c = cell_fore_color(row_, col_);
    return c == default_color ? ForeColor() : c;
}

void FlexGrid::CellBackColor(int rgb) {
    check_cell(row_, col_);
    Cell &c = cell(row_, col_);
    if (c.back == rgb)
        return;
    c.back = rgb;
    cell_changed(row_, col_);
}

void FlexGrid::CellForeColor(int rgb) {
    check_cell(row_, col_);
    Cell &c = cell(row_, col_);
    if (c.fore == rgb)
        return;
    c.fore = rgb;
    cell_changed(row_, col_);
}

int FlexGrid::ColWidth(int col) const {
    check_col(col);
    return col_widths_[static_cast<size_t>(col)];
}

void FlexGrid::ColWidth(int col, int twips) {
    check_col(col);
    set(col_widths_[static_cast<size_t>(col)], std::max(twips, 0));
}

int FlexGrid::needed_col_width(int col) const {
    check_col(col);
    const ohmira::Font font = drawing_font(Font());
    double widest = 0;
    for (int r = 0; r < rows_; ++r) {
        const std::string &text = cell(r, col).text;
        // Leading blanks are not measured. A text that is empty or all blanks adds nothing, so a
        // column of such texts needs 0.
        const std::string::size_type first = text.find_first_not_of(' ');
        if (first == std::string::npos)
            continue;
        const int margin = r < fixed_rows_ ? header_text_margin : cell_text_margin;
        // Both margins are added. A data cell whose text measures 300.2 gives 300.2 + 90 = 390.2,
        // which the ceiling turns into 391.
        widest =
            std::max(widest, text_width(font, std::string_view(text).substr(first)) + 2 * margin);
    }
    return static_cast<int>(std::ceil(widest));
}

int FlexGrid::RowHeight(int row) const {
    check_row(row);
    return row_heights_[static_cast<size_t>(row)];
}

void FlexGrid::RowHeight(int row, int twips) {
    check_row(row);
    set(row_heights_[static_cast<size_t>(row)], std::max(twips, 0));
}

int FlexGrid::ColAlignment(int col) const {
    check_col(col);
    return col_alignments_[static_cast<size_t>(col)];
}

void FlexGrid::ColAlignment(int col, int alignment) {
    check_col(col);
    // Only 0 through 9 are accepted, from flexAlignLeftTop to flexAlignGeneral.
    if (alignment < flexAlignLeftTop || alignment > flexAlignGeneral)
        throw GridIndexError(error_invalid_value, Name() + ".ColAlignment: invalid value");
    set(col_alignments_[static_cast<size_t>(col)], alignment);
}

int FlexGrid::FixedAlignment(int col) const {
    check_col(col);
    return fixed_alignments_[static_cast<size_t>(col)];
}

void FlexGrid::FixedAlignment(int col, int alignment) {
    check_col(col);
    if (alignment < flexAlignLeftTop || alignment > flexAlignGeneral)
        throw GridIndexError(error_invalid_value, Name() + ".FixedAlignment: invalid value");
    set(fixed_alignments_[static_cast<size_t>(col)], alignment);
}

void FlexGrid::FormatString(const std::string &format) {
    format_string_ = format;
    const auto semicolon = format.find(';');
    // With no ';', `substr(0, npos)` takes the whole string as column fields.
    const auto col_fields = split(format.substr(0, semicolon), '|');
    const int ncols = static_cast<int>(col_fields.size());
    // The grid only grows here; extra existing columns keep their header text.
    if (ncols > cols_)
        resize(rows_, ncols);
    for (int c = 0; c < ncols; ++c) {
        std::string text = col_fields[static_cast<size_t>(c)];
        // Example: for "<Name|>Qty", column 0 gets left-centre alignment and header "Name", and
        // column 1 gets right-centre alignment and header "Qty".
        if (!text.empty() && (text[0] == '<' || text[0] == '^' || text[0] == '>')) {
            ColAlignment(c, text[0] == '<'   ? flexAlignLeftCenter
                            : text[0] == '^' ? flexAlignCenterCenter
                                             : flexAlignRightCenter);
            text.erase(0, 1);
        }
        TextMatrix(0, c, text);
    }
    if (semicolon != std::string::npos) {
        const auto row_fields = split(format.substr(semicolon + 1), '|');
        const int nrows = static_cast<int>(row_fields.size());
        if (nrows > rows_)
            resize(nrows, cols_);
        // Starts at 1, so the first field after ';' (the corner cell) is ignored. For ";|A|B",
        // rows 1 and 2 of column 0 get "A" and "B".
        for (int r = 1; r < nrows; ++r)
            TextMatrix(r, 0, row_fields[static_cast<size_t>(r)]);
    }
    mark_changed();
}

void FlexGrid::AddItem(const std::string &item, int index) {
    // A negative index appends. Any index from 0 up to `Rows` is accepted, header rows included.
    if (index < 0)
        index = rows_;
    if (index > rows_)
        throw GridIndexError(error_subscript, Name() + ".AddItem: invalid row");
    resize(rows_ + 1, cols_);
    // Shift the rows below the insertion point down by one.
    for (int r = rows_ - 1; r > index; --r) {
        for (int c = 0; c < cols_; ++c)
            cell(r, c) = std::move(cell(r - 1, c));
        row_heights_[static_cast<size_t>(r)] = row_heights_[static_cast<size_t>(r - 1)];
    }
    row_heights_[static_cast<size_t>(index)] = default_row_height;
    const auto fields = split(item, '\t');
    // Fields past the last column are dropped and missing ones become empty. New cells get default
    // colours, while column widths and alignments are untouched.
    for (int c = 0; c < cols_; ++c)
        cell(index, c) = Cell{c < static_cast<int>(fields.size()) ? fields[static_cast<size_t>(c)]
                                                                  : std::string()};
    mark_changed();
}

void FlexGrid::RemoveItem(int index) {
    if (index < fixed_rows_ || index >= rows_)
        throw GridIndexError(error_subscript, Name() + ".RemoveItem: invalid row");
    // Shifts every row below `index` up by one. The last row, now a duplicate, is then dropped by
    // `resize`.
    for (int r = index; r + 1 < rows_; ++r) {
        for (int c = 0; c < cols_; ++c)
            cell(r, c) = std::move(cell(r + 1, c));
        row_heights_[static_cast<size_t>(r)] = row_heights_[static_cast<size_t>(r + 1)];
    }
    if (rows_ > 1) {
        resize(rows_ - 1, cols_);
    } else { // the grid keeps at least one row: empty it instead
        for (int c = 0; c < cols_; ++c)
            cell(0, c) = Cell{};
        mark_changed();
    }
}

void FlexGrid::on_key_down(int key_code, int /*shift*/) {
    int r = row_, c = col_;
    switch (key_code) {
    case vbKeyUp:
        if (r > fixed_rows_)
            --r;
        break;
    case vbKeyDown:
        if (r + 1 < rows_)
            ++r;
        break;
    case vbKeyLeft:
        if (c > fixed_cols_)
            --c;
        break;
    case vbKeyRight:
        if (c + 1 < cols_)
            ++c;
        break;
    case vbKeyHome:
        // Goes to the first non-fixed column, or to the last column when every column is fixed:
        // with 3 columns, all fixed, the result is 2.
        c = std::min(fixed_cols_, cols_ - 1);
        break;
    case vbKeyEnd:
        c = cols_ - 1;
        break;
    default:
        // Other keys leave the current cell alone and raise no events.
        return;
    }
    move_to(r, c);
}

void FlexGrid::user_click_cell(int row, int col) {
    if (!Enabled())
        return;
    // The mouse position is recorded even for a point outside the grid.
    mouse_row_ = row;
    mouse_col_ = col;
    SetFocus();
    if (has_cell(row, col) && row >= fixed_rows_ && col >= fixed_cols_)
        move_to(row, col);
    // Click is raised even when the click landed on a fixed cell or outside the grid.
    fire(Click);
}

void FlexGrid::user_double_click_cell(int row, int col) {
    if (!Enabled())
        return;
    mouse_row_ = row;
    mouse_col_ = col;
    fire(DblClick);
}

bool FlexGrid::can_edit_cell(int row, int col) {
    // BeforeEdit is asked only about cells that pass these checks, so a handler never sees a fixed
    // cell.
    if (!Enabled() || !editable_ || !has_cell(row, col) || row < fixed_rows_ || col < fixed_cols_)
        return false;
    bool cancel = false;
    if (BeforeEdit)
        BeforeEdit(row, col, cancel);
    return !cancel;
}

void FlexGrid::user_edit_cell(int row, int col, const std::string &text) {
    if (!Enabled() || !editable_ || !has_cell(row, col))
        return;
    // ValidateEdit gets a copy, so a handler may rewrite the text before it is stored.
    std::string kept = text;
    bool cancel = false;
    if (ValidateEdit)
        ValidateEdit(row, col, kept, cancel);
    if (cancel)
        return;
    // If the text is unchanged, TextMatrix raises no change notification, but AfterEdit still
    // runs.
    TextMatrix(row, col, kept);
    if (AfterEdit)
        AfterEdit(row, col);
}

} // namespace ohmira
