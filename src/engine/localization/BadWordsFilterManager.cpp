/*
 * Matches text against a list of regular expressions, which Load reads from a file in the current
 * locale's folder. Awake registers the object so that Instance can find it, and Start fills the
 * list that Contains then searches in file order. Until then, or when the file is absent, the list
 * is empty and Contains answers false.
 */
#include "engine/localization/BadWordsFilterManager.h"

#include "engine/localization/Localization.h"
#include "engine/localization/PrivacyGuard.h"
#include "platform/core/SceneInstance.h"

namespace Quor::Tumbo {

BadWordsFilterManager* BadWordsFilterManager::Instance() {
    return SceneInstance<BadWordsFilterManager>::Find();
}

void BadWordsFilterManager::Awake() {
    SceneInstance<BadWordsFilterManager>::Set(this);
}

void BadWordsFilterManager::Load() {
    // Extended syntax ignores blanks inside an expression, so a line "foo bar" matches "foobar",
    // and a wanted space has to be escaped. Unicode properties let \w and \b treat accented
    // letters as letters.
    constexpr auto kOptions = QRegularExpression::CaseInsensitiveOption |
                              QRegularExpression::ExtendedPatternSyntaxOption |
                              QRegularExpression::UseUnicodePropertiesOption;
    for (const QString& line : Localization::ReadLocalizedTextFromFile(_regexListFileName).split('\n')) {
        // A line of blanks would be the empty expression, which matches every text.
        if (line.trimmed().isEmpty() || line.trimmed().startsWith('#'))
            continue;
        if (const QRegularExpression expression(line, kOptions); expression.isValid())
            _expressions.push_back(expression);
        else
            Lum::Error("BadWordsFilterManager.Load.InvalidExpression", line + ": " + expression.errorString());
    }
}

bool BadWordsFilterManager::Contains(const QString& testString) const {
    const auto match = std::ranges::find_if(_expressions, [&](const auto& each) { return testString.contains(each); });
    if (match == _expressions.end())
        return false;
    Lum::Info("BadWordsFilterManager", "Matched bad word: " + PrivacyGuard::HidePersonallyIdentifiableInfo(testString) +
                                           " with regex: " + match->pattern() +
                                           " in locale: " + Localization::GetCultureInfo().Name());
    return true;
}

} // namespace Quor::Tumbo
