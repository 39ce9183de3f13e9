/*
 * Defines the suite pointers, one for each row of PLUGIN_SUITES. Having static storage they start
 * out null, which is what lets show_message test sAdmBasic before using it.
 */
#include "common/suites.h"

// The const belongs to the record, not to the pointer, so the pointers can still be set and
// cleared at run time.
#define DEFINE_SUITE_POINTER(pointer, record, name, version) const record* pointer;
PLUGIN_SUITES(DEFINE_SUITE_POINTER)
#undef DEFINE_SUITE_POINTER
