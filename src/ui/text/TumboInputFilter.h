#pragma once

#include <QChar>
#include <QStringView>

/// Which typed characters the app's text fields accept.
namespace Quor::Tumbo::TumboInputFilter {

constexpr char16_t kLowerCasePiGreekCharacter = 0x03C0;
constexpr char16_t kCJKFirstIdeograph = 0x4E00;
constexpr char16_t kCJKLastIdeograph = 0x9FC3;
constexpr char16_t kFirstHiragana = 0x3040;
constexpr char16_t kLastHiragana = 0x309F;
constexpr char16_t kFirstKatakana = 0x30A0;
constexpr char16_t kLastKatakana = 0x30FF;

constexpr bool IsDash(QChar c) {
    return c == u'-';
}

constexpr bool IsSpace(QChar c) {
    return c == u' ';
}

constexpr bool IsSymbol(QChar c) {
    return c == kLowerCasePiGreekCharacter;
}

constexpr bool IsCJKIdeograph(QChar c) {
    return c >= kCJKFirstIdeograph && c <= kCJKLastIdeograph;
}

constexpr bool IsHiragana(QChar c) {
    return c >= kFirstHiragana && c <= kLastHiragana;
}

constexpr bool IsKatakana(QChar c) {
    return c >= kFirstKatakana && c <= kLastKatakana;
}

/// The eight marks, also in the full-width forms that Japanese is typed with, so that a child's 「こんにちは、ゆい！」
/// is said and shown as it was typed.
inline bool IsPunctuation(QChar c) {
    return QStringView(u"!\"',.:;?\u3001\u3002\uFF01\uFF02\uFF07\uFF0C\uFF0E\uFF1A\uFF1B\uFF1F").contains(c);
}

/// Kana are letters; ideographs and pi are not.
inline bool IsLetter(QChar c) {
    return c.isLetter() && !IsCJKIdeograph(c) && !IsSymbol(c);
}

inline bool IsValidInput(QChar c, bool allowPunctuation, bool allowDigits) {
    return IsLetter(c) || IsSpace(c) || IsDash(c) || (allowPunctuation && IsPunctuation(c)) ||
           (allowDigits && c.isDigit());
}

} // namespace Quor::Tumbo::TumboInputFilter
