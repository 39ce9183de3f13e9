/* The whole seam: every type, message and suite of the host. */
#ifndef TESSARION_HOST_HOST_H
#define TESSARION_HOST_HOST_H

#include "host/types.h"
#include "host/messages.h"
#include "host/property_list.h"
#include "host/sp_suites.h"
#include "host/art_suites.h"
#include "host/text_color_suites.h"
#include "host/app_suites.h"
#include "host/adm_suites.h"

#endif
