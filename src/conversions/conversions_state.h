#pragma once
// What the conversions keep between commands, and its reset to the start values.
#include <map>
#include <string>

namespace ohmira {

// The folder of the last file chosen in each conversion's open dialog, by the dialog's title and
// filter: the dialog opens there the next time.
inline std::map<std::string, std::string> Conversion_Folders;

// The conversions state back to its start values, for start-up and tests.
void reset_conversions_state();

} // namespace ohmira
