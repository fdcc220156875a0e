/*
 * Puts developer switches and a few save edits into the debug console and sees that changes reach
 * the disk. Two constant tables drive the switches and the language functions, while the profile
 * functions are spelled out one by one. A console function makes its change and saves in one go. A
 * switch takes the other path: the console reports the changed name, and the handler looks it up
 * in the same table to decide whether to save and whom to tell.
 */
#include "data/save/SaveDataConsole.h"

#include "data/save/DataPersistenceManager.h"
#include "engine/console/DebugConsoleData.h"

namespace Quor::Tumbo {
namespace {

struct Variable {
    const char* name;
    const char* category;
    // A pointer to member, so that one constant table serves whichever profile the constructor is
    // given.
    bool DebugProfile::*field;
    // With false, as for UseWhatsNewLogging, the handler returns early and the change gets no save
    // of its own.
    bool isSavedAtOnce = true;
};

// The name is also the key by which HandleVariableUpdated finds the row, so it must stay unique:
// the search stops at the first match.
constexpr Variable kVariables[] = {
    {"NoFreeplayOnStart", "Animator", &DebugProfile::NoFreeplayOnStart},
    {"EnableAutoBlockPoolOnStart", "Animator", &DebugProfile::EnableAutoBlockPoolOnStart},
    {"UseFastConnectivityFlow", "QA", &DebugProfile::UseFastConnectivityFlow},
    {"UseWhatsNewLogging", "QA", &DebugProfile::UseWhatsNewLogging, false},
    {"LoadTestBlockyardProjects", "Blockyard", &DebugProfile::LoadTestBlockyardProjects},
    {"DisplayPerfDataInBlockyard", "Blockyard", &DebugProfile::DisplayPerfDataInBlockyard},
    {"ShowAllBlockyardFeaturedContent", "Blockyard", &DebugProfile::ShowAllBlockyardFeaturedContent},
};

struct LanguageChoice {
    const char* name;
    // When false, the language is still stored but the override is off: UseSystemSettings stores
    // false and English.
    bool overrides;
    SystemLanguage language;
};

constexpr LanguageChoice kLanguageChoices[] = {
    {"UseSystemSettings", false, SystemLanguage::English}, {"UseEnglish", true, SystemLanguage::English},
    {"UseFrench", true, SystemLanguage::French},           {"UseGerman", true, SystemLanguage::German},
    {"UseJapanese", true, SystemLanguage::Japanese},
};

DataPersistenceManager& Saves() {
    return DataPersistenceManager::Instance();
}

// Throws on text such as "abc" or "12.5" and on numbers outside the range of int.
// SetPlayerAgeInYears parses before it assigns, so such text leaves the birthdate as it was and no
// save follows.
int ParseWholeNumber(const QString& text) {
    bool isNumber = false;
    const int number = text.toInt(&isNumber);
    if (!isNumber)
        throw std::invalid_argument("The text is not a whole number.");
    return number;
}

} // namespace

SaveDataConsole::SaveDataConsole(DebugProfile& switches) : _switches(switches) {
    AddVariables();
    AddLanguageFunctions();
    AddProfileFunctions();
    DebugConsoleData::Instance().DebugConsoleVarUpdated += {this, &SaveDataConsole::HandleVariableUpdated};
}

template <class Change>
void SaveDataConsole::AddFunction(const char* name, const char* category, Change change) {
    // Holds its own copy of the change, since it runs long after AddFunction has returned. A
    // change that throws skips the save.
    const auto changeAndSave = [change](const QString& text) {
        change(text);
        Saves().Save();
    };
    DebugConsoleData::Instance().AddConsoleFunction(name, category, {this, changeAndSave});
}

void SaveDataConsole::AddVariables() {
    for (const Variable& variable : kVariables)
        DebugConsoleData::Instance().AddConsoleVar(variable.name, variable.category, this, _switches.*variable.field);
}

void SaveDataConsole::AddLanguageFunctions() {
    for (const LanguageChoice& choice : kLanguageChoices) {
        AddFunction(choice.name, "Language", [this, choice](const QString&) {
            _switches.OverrideLanguage = choice.overrides;
            _switches.LanguageSettingOverride = choice.language;
        });
    }
}

void SaveDataConsole::AddProfileFunctions() {
    AddFunction("SetPlayerAgeInYears", "PlayerProfile", [](const QString& text) {
        // The factor is a double, so a large number cannot overflow an int. The text "10" moves
        // the date 3650 days back from today.
        Saves().Profile().Birthdate = DateTime::Today().AddDays(-365.0 * ParseWholeNumber(text));
    });
    AddFunction("ClearSeenModals", "WhatsNewModalManager",
                [](const QString&) { Saves().Profile().WhatsNewFeaturesSeen.clear(); });
    // Resets the version together with the count, because UpdateNumLaunchesForAppVersion goes on
    // counting only while the stored version equals the launched one.
    AddFunction("ClearNumLaunchesCounter", "WhatsNewModalManager", [](const QString&) {
        Saves().Data().SegmentationData.LastAppVersionLaunched = "";
        Saves().Data().SegmentationData.NumLaunchesForCurrentAppVersion = 0;
    });
    // Changes the address in the profile; the field of the same name in SegmentationData keeps its
    // value.
    AddFunction("SetPlayerEmailId", "PlayerProfile",
                [](const QString& text) { Saves().Profile().PlayerEmailId = text; });
    AddFunction("SetPlayerName", "PlayerProfile", [](const QString& text) { Saves().Profile().ProfileName = text; });
}

void SaveDataConsole::HandleVariableUpdated(const QString& name) {
    const auto* variable = std::ranges::find_if(kVariables, [&](const Variable& each) { return name == each.name; });
    // The test for the end must come first, as the second one dereferences the row. Names that are
    // not in the table are ignored.
    if (variable == std::end(kVariables) || !variable->isSavedAtOnce)
        return;
    Saves().Save();
    // Comparing the member pointer identifies the switch without repeating its name. Listeners are
    // told after the save.
    if (variable->field == &DebugProfile::NoFreeplayOnStart)
        DebugProfile::NoFreeplayOnStartChanged(_switches.NoFreeplayOnStart);
}

} // namespace Quor::Tumbo
