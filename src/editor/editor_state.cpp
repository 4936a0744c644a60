/*
 * Clears what the editor holds between soundings: typing, changed flags, emptied resistivities and
 * the field grid's fit handler.
 */
#include "editor/editor_state.h"

#include "editor/field_grid.h"

#include "editor/model_grid.h"

namespace ohmira {

void reset_editor_state() {
    Model_First_Key = 0;
    Field_Rows.clear();
    Field_Grid_Changed = false;
    Model_Grid_Changed = false;
    Model_Rho_Emptied.clear();
    // With no handler, Type_Field_Key skips the fit after computing the rows.
    Field_Grid_Fit = nullptr;
}

} // namespace ohmira
