/*
 * Fills a suite registry with the host's function tables, passing each one to add with its name
 * and version constants. The tables come from accessor functions such as preference_suite(), which
 * hands out the address of a static table that lives until the program ends. The registry is
 * supplied by the caller, and nothing is kept here between calls. A table without a line in this
 * list is not offered by this function, even if its accessor exists.
 */
#include "simhost/suite_registry.h"
#include "simhost/suites/suite_tables.h"

namespace simhost {

// Makes one call for each of the thirty accessors declared in suite_tables.h, in the same order,
// so the two lists can be compared side by side. A new suite needs an entry in both. The name, the
// version and the accessor on a line must belong to the same suite.
void register_all_suites(SuiteRegistry& registry)
{
    registry.add(kHostBasicSuiteName, kHostBasicSuiteVersion, basic_suite());
    registry.add(kHostBlocksSuiteName, kHostBlocksSuiteVersion, blocks_suite());
    registry.add(kHostAccessSuiteName, kHostAccessSuiteVersion, access_suite());
    registry.add(kHostMdMemorySuiteName, kHostMdMemorySuiteVersion, md_memory_suite());
    registry.add(kHostMatchingArtSuiteName, kHostMatchingArtSuiteVersion, matching_art_suite());
    registry.add(kHostArtSuiteName, kHostArtSuiteVersion, art_suite());
    registry.add(kHostRealMathSuiteName, kHostRealMathSuiteVersion, real_math_suite());
    registry.add(kHostPathSuiteName, kHostPathSuiteVersion, path_suite());
    registry.add(kHostPathStyleSuiteName, kHostPathStyleSuiteVersion, path_style_suite());
    registry.add(kHostShapeConstructionSuiteName, kHostShapeConstructionSuiteVersion, shape_construction_suite());
    registry.add(kHostGroupSuiteName, kHostGroupSuiteVersion, group_suite());
    registry.add(kHostTransformArtSuiteName, kHostTransformArtSuiteVersion, transform_art_suite());
    registry.add(kHostPluginGroupSuiteName, kHostPluginGroupSuiteVersion, plugin_group_suite());
    registry.add(kHostSwatchListSuiteName, kHostSwatchListSuiteVersion, swatch_list_suite());
    registry.add(kHostTextRunSuiteName, kHostTextRunSuiteVersion, text_run_suite());
    registry.add(kHostTextPathSuiteName, kHostTextPathSuiteVersion, text_path_suite());
    registry.add(kHostActionManagerSuiteName, kHostActionManagerSuiteVersion, action_manager_suite());
    registry.add(kHostPreferenceSuiteName, kHostPreferenceSuiteVersion, preference_suite());
    registry.add(kHostDocumentSuiteName, kHostDocumentSuiteVersion, document_suite());
    registry.add(kHostUserSuiteName, kHostUserSuiteVersion, user_suite());
    registry.add(kHostFilterSuiteName, kHostFilterSuiteVersion, filter_suite());
    registry.add(kHostMenuSuiteName, kHostMenuSuiteVersion, menu_suite());
    registry.add(kHostRandomSuiteName, kHostRandomSuiteVersion, random_suite());
    // The Adm tables take the same three arguments and go into the same registry as the ones
    // above, with no separate step.
    registry.add(kAdmBasicSuiteName, kAdmBasicSuiteVersion, adm_basic_suite());
    registry.add(kAdmDialogSuiteName, kAdmDialogSuiteVersion, adm_dialog_suite());
    registry.add(kAdmItemSuiteName, kAdmItemSuiteVersion, adm_item_suite());
    registry.add(kAdmListSuiteName, kAdmListSuiteVersion, adm_list_suite());
    registry.add(kAdmEntrySuiteName, kAdmEntrySuiteVersion, adm_entry_suite());
    registry.add(kAdmDrawerSuiteName, kAdmDrawerSuiteVersion, adm_drawer_suite());
    registry.add(kAdmIconSuiteName, kAdmIconSuiteVersion, adm_icon_suite());
}

} // namespace simhost
