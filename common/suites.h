/* The host suites the plug-in holds while it handles a message.
 *
 * Filled by acquire_suites on the outermost entry into PluginMain and
 * cleared by release_suites on the outermost exit; every subsystem calls the
 * host only through these pointers. */
#ifndef TESSARION_COMMON_SUITES_H
#define TESSARION_COMMON_SUITES_H

#include "host/host.h"

extern const HostBlocksSuite* sBlocks;
extern const HostAccessSuite* sAccess;
extern const HostMdMemorySuite* sMdMemory;
extern const HostRealMathSuite* sRealMath;
extern const HostArtSuite* sArt;
extern const HostUserSuite* sUser;
extern const HostMatchingArtSuite* sMatchingArt;
extern const HostPathSuite* sPath;
extern const HostPathStyleSuite* sPathStyle;
extern const HostRandomSuite* sRandom;
extern const HostDocumentSuite* sDocument;
extern const AdmListSuite* sAdmList;
extern const AdmEntrySuite* sAdmEntry;
extern const AdmDrawerSuite* sAdmDrawer;
extern const HostPreferenceSuite* sPreference;
extern const HostActionManagerSuite* sActionManager;
extern const HostSwatchListSuite* sSwatchList;
extern const HostShapeConstructionSuite* sShapeConstruction;
extern const HostGroupSuite* sGroup;
extern const HostTransformArtSuite* sTransformArt;
extern const HostTextRunSuite* sTextRun;
extern const HostTextPathSuite* sTextPath;
extern const HostPluginGroupSuite* sPluginGroup;
extern const HostMenuSuite* sMenu;
extern const HostFilterSuite* sFilter;
extern const AdmBasicSuite* sAdmBasic;
extern const AdmDialogSuite* sAdmDialog;
extern const AdmItemSuite* sAdmItem;
extern const AdmIconSuite* sAdmIcon;

#endif
