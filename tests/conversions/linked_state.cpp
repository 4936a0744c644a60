/*
 * Resets the print pages, the unsaved-changes state and the conversion state in one call, in that
 * order.
 */
#include "../linked_state.h"

#include "../printing/linked_state_pages.h"
#include "commands/unsaved_changes.h"
#include "conversions/conversions_state.h"

namespace ohmira::test {

void reset_linked_state() {
    reset_up_to_pages();
    reset_unsaved_changes();
    reset_conversions_state();
}

} // namespace ohmira::test
