#pragma once

#include "platform/core/Event.h"
#include "platform/phone/SystemLanguage.h"
#include "platform/text/Format.h"

namespace Quor::Tumbo {

class JsonValue;

/// Chooses the app's locale from the phone's language, and gives every text that a player sees by its key.
class Localization {
public:
    /// Chooses the locale and makes its culture the current one. Returns the locale.
    static QString LoadLocaleAndCultureInfo(bool overrideLanguage = false,
                                            SystemLanguage languageOverride = SystemLanguage::English);
    /// "en-US", "fr-FR", "de-DE" or "ja-JP", chosen now if none has been yet.
    static QString GetStringsLocale();
    /// "latin" or "ja-JP", chosen now if none has been yet.
    static QString GetCurrentFontBundleVariant();
    /// False until a locale has been chosen.
    static bool UseJapaneseFont();
    static SystemLanguage GetLanguage();
    static Culture GetCultureInfo() { return Culture::Current(); }

    /// Merges the locale's extracted string files on top of what is loaded.
    static void LoadStrings();
    static inline Event<> StringsLoaded;

    /// The text. A missing key is warned of and stands for itself.
    static QString Get(const QString& key);
    /// The text with its "{0}" placeholders filled: `GetWithArgs("label.score", {name, 12})`.
    static QString GetWithArgs(const QString& localizationKey, const FormatArgs& args);
    /// With the culture's group separators.
    static QString GetNumber(int number);
    static QString GetSingularName(const QString& key) { return Get(key + ".singular"); }
    static QString GetPluralName(const QString& key) { return Get(key + ".plural"); }
    static QString GetAmountName(const QString& key, int amount);
    /// "1,200 sparks".
    static QString GetCountLabel(const QString& key, int amount);

    /// Whether an authored text is "#" and a key.
    static bool IsLocalizationKey(const QString& text) { return text.size() >= 2 && text.front() == '#'; }

    /// A whole file of the locale's folder, such as the privacy policy; empty when there is none.
    static QString ReadLocalizedTextFromFile(const QString& fileName);

    static QStringList GetLocalizationAllLanguagesPaths();
    static QStringList GetLocalizationJsonFilePaths(const QString& locale);
    /// Of the escapes only `\n` and `\"` are decoded. Throws JsonError.
    static JsonValue GetJsonContentsFromLocalizationFile(const QString& localizationFilePath);

    /// For developers: `Get` answers "@" and the key in place of each text.
    static bool ShowDebugLocText();
    static void SetShowDebugLocText(bool show);
};

} // namespace Quor::Tumbo
