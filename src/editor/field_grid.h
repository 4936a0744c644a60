#pragma once
// Typing into the field-data grid `BuildGrid` and the computation of its rows: K and the apparent
// resistivity of each row, the marine-floor correction, the segment-shift compensation and the
// ordering by spacing. The grid has no editor of its own: its events land here.
//
// Grid columns: 1 MN/2 (BN), 2 AB/2 (AM, a), 3 ΔV, 4 I, 5 K, 6 apparent resistivity; grid row r
// is Field_Data row r.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/bounded_table.h"
#include "core/forward_filters.h"
#include "core/sounding.h"
#include "platform/variant.h"

namespace ohmira {

// Empty until the first key; 0 after any key other than an arrow, 1 after the key handler ran
// the row computation.
inline Variant Field_Rows_Computed;

// What K and the resistivity of a row were computed from: the array applied, the half array, the
// water resistivity of the marine-floor correction in effect (0 for none) and the shift
// compensation of "Shifting".
struct Field_Row_Basis {
    Array_Type array = Array_Type::Schlumberger;
    std::int16_t half = 1;
    double water = 0;
    std::int16_t shift = 0;
    bool operator==(const Field_Row_Basis &) const = default;
};
// The basis in effect now: the window's boxes and the array applied.
Field_Row_Basis Current_Field_Row_Basis();

// One row of the field grid beside its cells. A row holds the resistivity and K it shows, as read
// from a file or as computed then, until a cell of it changes or the user asks for a computation
// after a change of its basis: recomputing it from ΔV, which the file keeps to 0.1 mV, or
// rounding it again, would change a point the user did not touch. A computation refused at the
// row leaves what it holds as it was.
struct Field_Row {
    bool typed = false;    // a cell changed since the row was read or computed
    bool inserted = false; // put in by "Insert line", nothing typed into it since
    double held = 0;       // the resistivity it holds (0: none, to be computed from its cells)
    Variant held_k;        // the K it holds with it
    Variant held_mn;       // and its MN/2, which the grid does not show under Wenner
    double typed_rho = 0;  // a row of a resistivity only: the value typed, before any correction
    Field_Row_Basis basis; // under which `held` was read or computed
    bool segment_known = false; // computed here: the shift carried past it is known
    float segment_factor = 1;   // the shift divisor carried past the row
    double segment_ratio = 0;   // the last segment's ratio carried past the row
};
inline Table1<Field_Row, 0, 52> Field_Rows;

// The one way a cell of the field grid changes (a key, a paste, Delete): the cell shows `text`
// and its row forgets what it held, to be computed from what it shows.
void Change_Field_Cell(int row, int col, const std::string &text);
// "Insert line" at grid row `row` (a spacing of 1, marked inserted) and "Delete line": the rows
// below move, each with what it holds; the grid no longer shows what Field_Data holds.
void Insert_Field_Row(int row);
void Remove_Field_Row(int row);
// Every row holds what Field_Data holds for it, computed under the basis in effect (after a file
// is read or a sounding is shown afresh).
void Hold_Field_Rows_As_Shown();

// True while the field grid shows what Field_Data does not hold: a cell typed or pasted, a line
// inserted or deleted, a new sounding's spacings, or after a computation, measurements at or
// below the row where the data ended. Nothing fills the grid from Field_Data while it is set.
inline bool Field_Grid_Changed = false;

// The computation the user asks for (Compute / fit, the fit, the half-array and "Shifting" boxes):
// reads the field grid into Field_Data, computing K and the apparent resistivity of each row
// typed since, and of each row whose basis changed since it was computed.
void Compute_Field_Rows();
// The same for the rows typed only, every other row keeping what it holds (a save, a rebuild of
// the page, the Down key).
void Compute_Typed_Field_Rows();
// A row the sounding holds was computed under another basis than the one in effect now.
bool Field_Rows_Basis_Changed();

// The field grid's cells and what the sounding holds of them, to put back when a computation of
// the rows is refused: the window and the sounding as they were.
struct Field_Grid_State {
    Sounding_Record sounding;
    Table1<Field_Row, 0, 52> rows;
    bool changed = false;
    std::int16_t saved = 0;
    std::vector<std::vector<std::string>> cells;
};
Field_Grid_State Take_Field_Grid_State();
void Restore_Field_Grid_State(const Field_Grid_State &state);

// Where the last row computation found the end of the data, when rows below it hold values:
// the text naming the row and why it ends the data ("" when nothing is filled below it).
std::string Field_Data_End_Text();
// The last row computation ended the data at a value the sounding file cannot hold.
bool Field_Value_Refused();
// The row where the last row computation ended the data and why, whatever lies below it.
std::string Field_Data_Refusal_Text();
// The same text for the fit, which needs the first two points of Field_Data: the row where they
// end and why ("" when nothing is filled below it).
std::string Fit_Data_End_Text();

// Events of BuildGrid.
void Select_Field_Cell();                     // Click
void Paste_Field_Column();                    // DblClick: the clipboard down the column
void Type_Field_Key(int &KeyCode, int Shift); // KeyDown
// The fit the Down key runs once it has computed three points or more: the model panel's fit,
// handed down by the commands when they connect their buttons; nothing until then.
inline std::function<void()> Field_Grid_Fit;
void Ignore_Field_Grid_Event(int, int, double, double); // MouseMove
// One row down, with an Up-arrow queued behind it: the cursor ends where it was. No event of the
// grid runs it, since its net effect is nil; kept as a tested procedure.
void Step_Field_Row();
void Mark_Field_Cell_Fresh(); // EnterCell: the next key replaces the cell's text

// The half-array box.
void Check10_Click();

// Rounding of an apparent resistivity: whole above 100, one decimal above 10, else two.
double round_three_bands(double rho);

} // namespace ohmira
