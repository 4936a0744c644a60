/*
 * Resets the shared test state up to the pages, then the unsaved-changes tracking.
 */
#include "../linked_state.h"

#include "../printing/linked_state_pages.h"
#include "commands/unsaved_changes.h"

namespace ohmira::test {

void reset_linked_state() {
    reset_up_to_pages();
    reset_unsaved_changes();
}

} // namespace ohmira::test
