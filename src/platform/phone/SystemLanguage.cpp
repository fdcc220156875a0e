/*
 * Turns a locale into one of the app's languages by comparing Qt's English language name with the
 * names in the enum's table. An Austrian German locale gives "German" and matches; a Spanish one
 * has no entry and ends as Other.
 */
#include "platform/phone/SystemLanguage.h"

#include <QLocale>

namespace Quor::Tumbo {

std::span<const std::pair<SystemLanguage, std::string_view>> EnumEntries(SystemLanguage) {
    using enum SystemLanguage;
    static constexpr std::pair<SystemLanguage, std::string_view> kEntries[] = {
        {Afrikaans, "Afrikaans"}, {English, "English"},   {French, "French"},
        {German, "German"},       {Japanese, "Japanese"}, {Other, "Other"}};
    return kEntries;
}

SystemLanguage SystemLanguageOf(const QLocale& locale) {
    const std::string language = QLocale::languageToString(locale.language()).toStdString();
    for (const auto& [value, name] : EnumEntries(SystemLanguage{}))
        if (name == language)
            return value;
    return SystemLanguage::Other;
}

} // namespace Quor::Tumbo
