/*
 * Resets the batch conversions state, then forgets every remembered conversion folder.
 */
#include "conversions/conversions_state.h"

#include "conversions/batch_conversions_state.h"

namespace ohmira {

void reset_conversions_state() {
    reset_batch_conversions_state();
    Conversion_Folders.clear();
}

} // namespace ohmira
