#include "tests/support/plugin_host.h"
