/*
 * Ties each developer switch to its key in the save file, with one list for reading and writing.
 * Loading a switch this way raises no NoFreeplayOnStartChanged.
 */
#include "data/records/DebugProfile.h"

#include "platform/json/Json.h"

namespace Quor::Tumbo {

void DebugProfile::Describe(JsonFields& f) {
    f("PerfInfoDisplayMode", PerfInfoDisplayMode);
    f("DebugPauseEnabled", DebugPauseEnabled);
    f("NoFreeplayOnStart", NoFreeplayOnStart);
    f("ShowDroneModeDebugInfo", ShowDroneModeDebugInfo);
    f("UseFastConnectivityFlow", UseFastConnectivityFlow);
    f("UseWhatsNewLogging", UseWhatsNewLogging);
    f("OverrideLanguage", OverrideLanguage);
    f("LanguageSettingOverride", LanguageSettingOverride);
    f("UseConnectFlowInMock", UseConnectFlowInMock);
    f("UseAndroidFlowInMock", UseAndroidFlowInMock);
    f("ForceFirstTimeConnectFlow", ForceFirstTimeConnectFlow);
    f("ForceNotFirstTimeConnectFlow", ForceNotFirstTimeConnectFlow);
    f("FakeGdprLocale", FakeGdprLocale);
    f("EnableAutoBlockPoolOnStart", EnableAutoBlockPoolOnStart);
    f("LoadTestBlockyardProjects", LoadTestBlockyardProjects);
    f("DisplayPerfDataInBlockyard", DisplayPerfDataInBlockyard);
    f("ShowAllBlockyardFeaturedContent", ShowAllBlockyardFeaturedContent);
    // Keys not named above end up here. After a key is renamed, the value stored under the old one
    // is carried along but no longer sets the switch.
    f.Others(OtherMembers);
}

} // namespace Quor::Tumbo
