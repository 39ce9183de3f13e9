/* Every host suite the plug-in holds, in the order it acquires and releases
 * them: the variable that holds the suite, its record, its name and its
 * version.  The declarations, the definitions and the suite table are all
 * made from this one list:
 *
 *     #define DECLARE(pointer, record, name, version) extern const record* pointer;
 *     PLUGIN_SUITES(DECLARE)
 */
#ifndef TESSARION_COMMON_SUITE_LIST_H
#define TESSARION_COMMON_SUITE_LIST_H

#include "host/host.h"

/* X stands for a macro the user passes in; it is expanded once for each row with that row's four
   arguments. In common/suites.cpp the sArt row becomes "const HostArtSuite* sArt;", with name and
   version ignored. Nothing is put between rows, so the macro passed must bring its own semicolon
   or comma. A new row here is enough to get both the extern declaration and the definition, and
   its position sets its turn in the order. Each row but the last needs its closing backslash, and
   a // comment inside the list would swallow the rows after it. */
#define PLUGIN_SUITES(X) \
    X(sBlocks, HostBlocksSuite, kHostBlocksSuiteName, kHostBlocksSuiteVersion) \
    X(sAccess, HostAccessSuite, kHostAccessSuiteName, kHostAccessSuiteVersion) \
    X(sMdMemory, HostMdMemorySuite, kHostMdMemorySuiteName, kHostMdMemorySuiteVersion) \
    X(sRealMath, HostRealMathSuite, kHostRealMathSuiteName, kHostRealMathSuiteVersion) \
    X(sArt, HostArtSuite, kHostArtSuiteName, kHostArtSuiteVersion) \
    X(sUser, HostUserSuite, kHostUserSuiteName, kHostUserSuiteVersion) \
    X(sMatchingArt, HostMatchingArtSuite, kHostMatchingArtSuiteName, kHostMatchingArtSuiteVersion) \
    X(sPath, HostPathSuite, kHostPathSuiteName, kHostPathSuiteVersion) \
    X(sPathStyle, HostPathStyleSuite, kHostPathStyleSuiteName, kHostPathStyleSuiteVersion) \
    X(sRandom, HostRandomSuite, kHostRandomSuiteName, kHostRandomSuiteVersion) \
    X(sDocument, HostDocumentSuite, kHostDocumentSuiteName, kHostDocumentSuiteVersion) \
    X(sAdmList, AdmListSuite, kAdmListSuiteName, kAdmListSuiteVersion) \
    X(sAdmEntry, AdmEntrySuite, kAdmEntrySuiteName, kAdmEntrySuiteVersion) \
    X(sAdmDrawer, AdmDrawerSuite, kAdmDrawerSuiteName, kAdmDrawerSuiteVersion) \
    X(sPreference, HostPreferenceSuite, kHostPreferenceSuiteName, kHostPreferenceSuiteVersion) \
    X(sActionManager, HostActionManagerSuite, kHostActionManagerSuiteName, kHostActionManagerSuiteVersion) \
    X(sSwatchList, HostSwatchListSuite, kHostSwatchListSuiteName, kHostSwatchListSuiteVersion) \
    X(sShapeConstruction, HostShapeConstructionSuite, kHostShapeConstructionSuiteName, kHostShapeConstructionSuiteVersion) \
    X(sGroup, HostGroupSuite, kHostGroupSuiteName, kHostGroupSuiteVersion) \
    X(sTransformArt, HostTransformArtSuite, kHostTransformArtSuiteName, kHostTransformArtSuiteVersion) \
    X(sTextRun, HostTextRunSuite, kHostTextRunSuiteName, kHostTextRunSuiteVersion) \
    X(sTextPath, HostTextPathSuite, kHostTextPathSuiteName, kHostTextPathSuiteVersion) \
    X(sPluginGroup, HostPluginGroupSuite, kHostPluginGroupSuiteName, kHostPluginGroupSuiteVersion) \
    X(sMenu, HostMenuSuite, kHostMenuSuiteName, kHostMenuSuiteVersion) \
    X(sFilter, HostFilterSuite, kHostFilterSuiteName, kHostFilterSuiteVersion) \
    X(sAdmBasic, AdmBasicSuite, kAdmBasicSuiteName, kAdmBasicSuiteVersion) \
    X(sAdmDialog, AdmDialogSuite, kAdmDialogSuiteName, kAdmDialogSuiteVersion) \
    X(sAdmItem, AdmItemSuite, kAdmItemSuiteName, kAdmItemSuiteVersion) \
    X(sAdmIcon, AdmIconSuite, kAdmIconSuiteName, kAdmIconSuiteVersion)

#endif
