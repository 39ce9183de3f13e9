// Every suite table the host offers, and their registration.
#pragma once

#include "host/host.h"

namespace simhost {

// A forward declaration is enough for the reference parameter below, so users of the tables need
// not include the registry's header.
class SuiteRegistry;

// The accessors return pointers to const tables that the caller must neither change nor free.
// Those written like preference_suite() build a static table on the first call and return the same
// address each time.
const HostBasicSuite* basic_suite();
const HostBlocksSuite* blocks_suite();
const HostAccessSuite* access_suite();
const HostMdMemorySuite* md_memory_suite();
const HostMatchingArtSuite* matching_art_suite();
const HostArtSuite* art_suite();
const HostRealMathSuite* real_math_suite();
const HostPathSuite* path_suite();
const HostPathStyleSuite* path_style_suite();
const HostShapeConstructionSuite* shape_construction_suite();
const HostGroupSuite* group_suite();
const HostTransformArtSuite* transform_art_suite();
const HostPluginGroupSuite* plugin_group_suite();
const HostSwatchListSuite* swatch_list_suite();
const HostTextRunSuite* text_run_suite();
const HostTextPathSuite* text_path_suite();
const HostActionManagerSuite* action_manager_suite();
const HostPreferenceSuite* preference_suite();
const HostDocumentSuite* document_suite();
const HostUserSuite* user_suite();
const HostFilterSuite* filter_suite();
const HostMenuSuite* menu_suite();
const HostRandomSuite* random_suite();
// The Adm table types come from host/host.h too, the one header included here.
const AdmBasicSuite* adm_basic_suite();
const AdmDialogSuite* adm_dialog_suite();
const AdmItemSuite* adm_item_suite();
const AdmListSuite* adm_list_suite();
const AdmEntrySuite* adm_entry_suite();
const AdmDrawerSuite* adm_drawer_suite();
const AdmIconSuite* adm_icon_suite();

// Offers every suite under its name and version.
void register_all_suites(SuiteRegistry& registry);

} // namespace simhost
