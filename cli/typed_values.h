// Whether an item of the dialog took what the scripted person typed into
// it.  A numeric item that cannot read the text keeps its old value and
// shows it again, a text item keeps only as many characters as it holds:
// either would go on with a value nobody asked for.
#pragma once

#include <optional>
#include <string>

#include "cli/dialog_fields.h"
#include "simhost/dialog/item.h"

namespace tessarion_cli {

// Why the item, read back after the typing, does not hold what was typed;
// nothing when it does.
std::optional<std::string> refused_typing(const simhost::Item& item, const DialogField& field, const std::string& typed);

} // namespace tessarion_cli
