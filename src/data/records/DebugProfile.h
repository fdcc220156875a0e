#pragma once

#include "platform/core/Event.h"
#include "platform/json/JsonValue.h"
#include "platform/phone/SystemLanguage.h"
#include "platform/text/EnumNames.h"

namespace Quor::Tumbo {

class JsonFields;

enum class PerfWarningDisplayMode { TurnsOnWhenWarning, AlwaysOn, AlwaysOff };
TUMBO_ENUM_NAMES(PerfWarningDisplayMode, TurnsOnWhenWarning, AlwaysOn, AlwaysOff)

/// The developer switches. `SaveDataConsole` offers some of them in the developer console.
struct DebugProfile {
    static constexpr const char* kNoFreelpayOnStartLock = "no_freeplay_on_start";

    PerfWarningDisplayMode PerfInfoDisplayMode = PerfWarningDisplayMode::TurnsOnWhenWarning;
    bool DebugPauseEnabled = false;
    bool NoFreeplayOnStart = false;
    bool ShowDroneModeDebugInfo = false;
    bool UseFastConnectivityFlow = false;
    bool UseWhatsNewLogging = false;
    bool OverrideLanguage = false;
    SystemLanguage LanguageSettingOverride = SystemLanguage::Afrikaans;
    bool UseConnectFlowInMock = false;
    bool UseAndroidFlowInMock = false;
    bool ForceFirstTimeConnectFlow = false;
    bool ForceNotFirstTimeConnectFlow = false;
    bool FakeGdprLocale = false;
    bool EnableAutoBlockPoolOnStart = true;
    bool LoadTestBlockyardProjects = false;
    bool DisplayPerfDataInBlockyard = false;
    bool ShowAllBlockyardFeaturedContent = false;

    /// A developer has changed that switch in the console; the connected robot follows it.
    static inline Event<bool> NoFreeplayOnStartChanged;

    /// What the file held that this version does not know, written back as it came.
    JsonValue::Object OtherMembers;
    void Describe(JsonFields& f);
};

} // namespace Quor::Tumbo
