/*
 * The plug-in property list: resource type "PIPL", id 16000.
 *
 * Layout, little-endian, every field 32-bit aligned:
 *   int32 version            kHostPropertyListVersion
 *   int32 count              number of properties that follow
 *   count times:
 *     char  vendor[4]        four characters as written, e.g. "ADBE"
 *     char  key[4]           four characters as written, e.g. "kind"
 *     int32 id               0
 *     int32 length           bytes of data
 *     data[length], padded with zero bytes to a multiple of 4
 *
 * The host reads three properties of vendor "ADBE":
 *   "kind"  4 characters: "SPEA" for a plug-in of this interface
 *   "ivrs"  int32: the interface version, 2
 *   "wx86"  the zero-terminated name of the entry point to call
 */
#ifndef TESSARION_HOST_PROPERTY_LIST_H
#define TESSARION_HOST_PROPERTY_LIST_H

#define kHostPropertyListType "PIPL"
#define kHostPropertyListId 16000
#define kHostPropertyListVersion 0
#define kHostPropertyVendor "ADBE"
#define kHostKindKey "kind"
#define kHostKindPlugin "SPEA"
#define kHostInterfaceVersionKey "ivrs"
#define kHostInterfaceVersion 2
#define kHostEntryPointKey "wx86"

#endif
