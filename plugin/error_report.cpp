// Placeholder until the error dialog is built: shows nothing.
#include "plugin/error_report.h"

void report_error(HostMessageData*, HostErr) {}
