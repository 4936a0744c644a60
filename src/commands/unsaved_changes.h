#pragma once
// Changes not yet saved. The window holds some when what it shows (the points of the field grid,
// the resistivities and thicknesses of the model grid, the header boxes) or the sounding behind it
// (points, model, texts, as a computation or a fit leaves them) differs from what it was at the
// last mark. The doors the window passes mark it: a file opened or saved, a new sounding, the end
// of start-up. Every command that replaces the window (a new sounding, an open, a conversion) asks
// first with Confirm_Replacing_Window.

namespace ohmira {

// The window as it stands holds nothing unsaved.
void Mark_Window_Saved();
// True when the window differs from what it was at the last mark; false before any mark.
bool Window_Has_Unsaved_Changes();
// The exit question's second line, "  (Have you saved your data ?)....  ", in the user's language.
const char *saved_data_question();
// Before a command replaces the window: when it holds changes not yet saved, asks the exit
// question's line in a Yes/No/Cancel box. Yes: go on. No: the sounding is saved as File ▸ Save
// saves it, and the command goes on only once it is written. Cancel: nothing changes. True when
// the command may go on; true without a box when nothing is unsaved.
bool Confirm_Replacing_Window();
// No mark: nothing counts as unsaved until the next one.
void reset_unsaved_changes();

} // namespace ohmira
