/*
 * Picks one row of a fixed table by language; the culture, the string folder and the font variant
 * come from that row. The choice is kept in a shared state and made on first need. LoadStrings
 * reads the chosen folder's JSON files and merges them into one table, which Get searches.
 * Choosing a locale does not reload the strings, so Get follows a change of language only after
 * another LoadStrings.
 */
#include "engine/localization/Localization.h"

#include "engine/assets/PlatformUtil.h"
#include "engine/localization/PrivacyGuard.h"
#include "engine/localization/StringTable.h"
#include "platform/core/Lum.h"
#include "platform/core/Runtime.h"
#include "platform/files/Files.h"
#include "platform/json/JsonValue.h"
#include "platform/phone/Phone.h"

#include <QDir>

namespace Quor::Tumbo {
namespace {

constexpr QLatin1StringView kLatinFont{"latin"};
constexpr QLatin1StringView kJapaneseFont{"ja-JP"};

struct Translation {
    SystemLanguage language;
    // Both the culture's name and the name of the folder under LocalizedStrings.
    const char* locale;
    QLatin1StringView fontVariant;
};

// The first also serves every language that is not listed.
constexpr Translation kTranslations[] = {
    {SystemLanguage::English, "en-US", kLatinFont},
    {SystemLanguage::French, "fr-FR", kLatinFont},
    {SystemLanguage::German, "de-DE", kLatinFont},
    {SystemLanguage::Japanese, "ja-JP", kJapaneseFont},
};

struct LocalizationState {
    std::optional<SystemLanguage> languageOverride;
    // Points into kTranslations, so it stays valid; null means that no locale has been chosen.
    const Translation* translation = nullptr;
    StringTable strings;
    bool showDebugLocText = false;
};

LocalizationState& State() {
    return Runtime::Service<LocalizationState>();
}

const Translation& ChosenTranslation() {
    if (!State().translation)
        Localization::LoadLocaleAndCultureInfo();
    return *State().translation;
}

QString StringsFolder() {
    return PlatformUtil::GetResourcesBaseFolder() + "/LocalizedStrings/";
}

QStringList PathsIn(const QString& folder, const QStringList& patterns, QDir::Filters kinds) {
    QStringList paths;
    // Sorting by name fixes the order in which LoadStrings merges, and so which file wins a shared
    // key. Without NoDotAndDotDot a listing of folders would include "." and "..".
    for (const QFileInfo& entry : QDir(folder).entryInfoList(patterns, kinds | QDir::NoDotAndDotDot, QDir::Name))
        paths << entry.filePath();
    return paths;
}

QString ReadText(const QString& path) {
    return QString::fromUtf8(TryReadDataFile(path).value_or(QByteArray()));
}

/// Escapes the backslashes that the JSON reader is to leave alone.
QString ProtectOtherEscapes(const QString& json) {
    QString protectedJson;
    bool isEscaped = false;
    for (const QChar character : json) {
        // Before anything but n and a quote the backslash is doubled: `\t` becomes `\\t`, which
        // the JSON reader decodes to a backslash and a t. Two backslashes become four and are
        // decoded to two.
        if (isEscaped && character != 'n' && character != '"')
            protectedJson += character == '\\' ? "\\\\" : "\\";
        protectedJson += character;
        // The second backslash of a pair does not open a new escape, so the character after the
        // pair is plain.
        isEscaped = !isEscaped && character == '\\';
    }
    return protectedJson;
}

} // namespace

QString Localization::LoadLocaleAndCultureInfo(bool overrideLanguage, SystemLanguage languageOverride) {
    // An override outlasts this call: later calls without one, such as that of ChosenTranslation,
    // still get it from GetLanguage. It has to be stored before the search below, which asks
    // GetLanguage.
    if (overrideLanguage)
        State().languageOverride = languageOverride;
    const Translation* found = std::ranges::find(kTranslations, GetLanguage(), &Translation::language);
    State().translation = found == std::end(kTranslations) ? std::begin(kTranslations) : found;
    Culture::SetCurrent(Culture(State().translation->locale));
    return State().translation->locale;
}

QString Localization::GetStringsLocale() {
    return ChosenTranslation().locale;
}

QString Localization::GetCurrentFontBundleVariant() {
    return ChosenTranslation().fontVariant;
}

bool Localization::UseJapaneseFont() {
    return State().translation && State().translation->fontVariant == kJapaneseFont;
}

SystemLanguage Localization::GetLanguage() {
    return State().languageOverride ? *State().languageOverride : Phone::Instance().Device().language;
}

void Localization::LoadStrings() {
    for (const QString& path : GetLocalizationJsonFilePaths(GetStringsLocale())) {
        // A corrupt file costs only its own entries; the others are still merged and StringsLoaded
        // is still raised.
        try {
            State().strings.MergeEntriesFromStringTable(
                StringTable::LoadStringsFromSmartlingJSONFile(GetJsonContentsFromLocalizationFile(path)));
        } catch (const JsonError& error) {
            Lum::Error("Localization.LoadStrings.JsonFileCorrupt", path + ": " + error.what());
        }
    }
    StringsLoaded();
}

QString Localization::Get(const QString& key) {
    if (const auto text = State().strings.TryGetString(key))
        return State().showDebugLocText ? '@' + key : *text;
    // What was taken for a key may be something that the player typed.
    Lum::Warn("LocalizedString.Get.MissingKey", PrivacyGuard::HidePersonallyIdentifiableInfo(key));
    return key;
}

QString Localization::GetWithArgs(const QString& localizationKey, const FormatArgs& args) {
    return FormatList(Get(localizationKey), args);
}

QString Localization::GetNumber(int number) {
    return Format("{0:N0}", number);
}

QString Localization::GetAmountName(const QString& key, int amount) {
    // Only exactly 1 is singular; 0 and negative amounts take the plural.
    return amount == 1 ? GetSingularName(key) : GetPluralName(key);
}

QString Localization::GetCountLabel(const QString& key, int amount) {
    // For 1200 and the key "spark" in en-US, {0} is "1,200" and {1} is the text of "spark.plural".
    // The order of the two is up to each locale's "label.simpleCount".
    return GetWithArgs("label.simpleCount", {GetNumber(amount), GetAmountName(key, amount)});
}

QString Localization::ReadLocalizedTextFromFile(const QString& fileName) {
    return ReadText(StringsFolder() + GetStringsLocale() + '/' + fileName);
}

QStringList Localization::GetLocalizationAllLanguagesPaths() {
    return PathsIn(StringsFolder(), {}, QDir::Dirs);
}

QStringList Localization::GetLocalizationJsonFilePaths(const QString& locale) {
    return PathsIn(StringsFolder() + locale, {"*.json"}, QDir::Files);
}

JsonValue Localization::GetJsonContentsFromLocalizationFile(const QString& localizationFilePath) {
    return JsonValue::Parse(ProtectOtherEscapes(ReadText(localizationFilePath)).toUtf8());
}

bool Localization::ShowDebugLocText() {
    return State().showDebugLocText;
}

void Localization::SetShowDebugLocText(bool show) {
    State().showDebugLocText = show;
}

} // namespace Quor::Tumbo
