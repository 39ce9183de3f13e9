// Placeholders until the job text is built.
#include "colortext/job_text.h"

void insert_string(const char*, int32_t, int32_t, int32_t, int16_t, int16_t, const HostColor*) {}
HostErr filltextrun(const char*, int32_t, int16_t, const HostColor*, HostTextRunRef) { return kHostNotImplementedErr; }
HostErr movetextrun(HostArtRef, HostTextRunRef, int32_t, int32_t, int16_t) { return kHostNotImplementedErr; }
