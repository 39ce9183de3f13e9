#ifndef TESSARION_ENGINE_GO_PIPELINE_H
#define TESSARION_ENGINE_GO_PIPELINE_H

#include "host/host.h"

/* Steps the art of the document into the grid of the record and places the
 * marks; shows its own messages. */
HostErr go_Tessarel(HostFilterMessage* message);

#endif
