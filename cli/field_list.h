// The dialog's fields as the command lists them: for programs (--fields)
// and for people (--help).
#pragma once

#include <string>

namespace tessarion_cli {

// One line per field, in the dialog's order, five columns separated by
// tabs: the name, the dialog row, the kind (integer, real, text, checkbox,
// popup), the unit (ruler, pt, %, or empty) and the popup's entries in
// index order separated by '|' (empty for other kinds).  No header.
std::string field_table();

// The same, laid out for reading, one field a line.
std::string field_help();

} // namespace tessarion_cli
