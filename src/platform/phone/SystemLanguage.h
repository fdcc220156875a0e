#pragma once

#include <span>
#include <string_view>
#include <utility>

class QLocale;

namespace Quor::Tumbo {

/// The languages of a phone that the app tells apart. Save files hold them by name or number.
enum class SystemLanguage { Afrikaans = 0, English = 10, French = 14, German = 15, Japanese = 22, Other = 100 };

std::span<const std::pair<SystemLanguage, std::string_view>> EnumEntries(SystemLanguage);

SystemLanguage SystemLanguageOf(const QLocale& locale);

} // namespace Quor::Tumbo
