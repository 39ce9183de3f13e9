#include "plugin/suite_table.h"

#include "common/message_buffer.h"
#include "common/suites.h"

#define SUITE(name, version, pointer) {name, version, reinterpret_cast<const void**>(&pointer)}

const SuiteEntry suite_table[kSuiteCount] = {
    SUITE(kHostBlocksSuiteName, kHostBlocksSuiteVersion, sBlocks),
    SUITE(kHostAccessSuiteName, kHostAccessSuiteVersion, sAccess),
    SUITE(kHostMdMemorySuiteName, kHostMdMemorySuiteVersion, sMdMemory),
    SUITE(kHostRealMathSuiteName, kHostRealMathSuiteVersion, sRealMath),
    SUITE(kHostArtSuiteName, kHostArtSuiteVersion, sArt),
    SUITE(kHostUserSuiteName, kHostUserSuiteVersion, sUser),
    SUITE(kHostMatchingArtSuiteName, kHostMatchingArtSuiteVersion, sMatchingArt),
    SUITE(kHostPathSuiteName, kHostPathSuiteVersion, sPath),
    SUITE(kHostPathStyleSuiteName, kHostPathStyleSuiteVersion, sPathStyle),
    SUITE(kHostRandomSuiteName, kHostRandomSuiteVersion, sRandom),
    SUITE(kHostDocumentSuiteName, kHostDocumentSuiteVersion, sDocument),
    SUITE(kAdmListSuiteName, kAdmListSuiteVersion, sAdmList),
    SUITE(kAdmEntrySuiteName, kAdmEntrySuiteVersion, sAdmEntry),
    SUITE(kAdmDrawerSuiteName, kAdmDrawerSuiteVersion, sAdmDrawer),
    SUITE(kHostPreferenceSuiteName, kHostPreferenceSuiteVersion, sPreference),
    SUITE(kHostActionManagerSuiteName, kHostActionManagerSuiteVersion, sActionManager),
    SUITE(kHostSwatchListSuiteName, kHostSwatchListSuiteVersion, sSwatchList),
    SUITE(kHostShapeConstructionSuiteName, kHostShapeConstructionSuiteVersion, sShapeConstruction),
    SUITE(kHostGroupSuiteName, kHostGroupSuiteVersion, sGroup),
    SUITE(kHostTransformArtSuiteName, kHostTransformArtSuiteVersion, sTransformArt),
    SUITE(kHostTextRunSuiteName, kHostTextRunSuiteVersion, sTextRun),
    SUITE(kHostTextPathSuiteName, kHostTextPathSuiteVersion, sTextPath),
    SUITE(kHostPluginGroupSuiteName, kHostPluginGroupSuiteVersion, sPluginGroup),
    SUITE(kHostMenuSuiteName, kHostMenuSuiteVersion, sMenu),
    SUITE(kHostFilterSuiteName, kHostFilterSuiteVersion, sFilter),
    SUITE(kAdmBasicSuiteName, kAdmBasicSuiteVersion, sAdmBasic),
    SUITE(kAdmDialogSuiteName, kAdmDialogSuiteVersion, sAdmDialog),
    SUITE(kAdmItemSuiteName, kAdmItemSuiteVersion, sAdmItem),
    SUITE(kAdmIconSuiteName, kAdmIconSuiteVersion, sAdmIcon),
};

int16_t suite_nesting = 0;

HostErr acquire_suites(const HostBasicSuite* basic)
{
    HostErr error = kHostNoErr;
    if (suite_nesting == 0) {
        for (const SuiteEntry& entry : suite_table) {
            error = basic->AcquireSuite(entry.name, entry.version, entry.suite);
            if (error) {
                // The host may have written something; a suite not acquired is not held.
                *entry.suite = nullptr;
                if (sAdmBasic)
                    show_message("Error: %d, suite: %s, version: %d!", static_cast<int>(error), entry.name,
                                 static_cast<int>(entry.version));
                break;
            }
        }
    }
    // Counted after a failure too, so that the release on the way out balances it.
    ++suite_nesting;
    return error;
}

HostErr release_suites(const HostBasicSuite* basic)
{
    HostErr error = kHostNoErr;
    if (suite_nesting == 1) {
        for (const SuiteEntry& entry : suite_table) {
            if (!*entry.suite) continue;
            error = basic->ReleaseSuite(entry.name, entry.version);
            if (error) break;
            *entry.suite = nullptr;
        }
    }
    --suite_nesting;
    return error;
}
