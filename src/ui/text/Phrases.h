#pragma once

#include <QString>

namespace Quor::Tumbo {

/// Japanese for children is written in phrases with a space between them, and a line may break only at those spaces.
/// Qt breaks between any two kana, so a text with kana or kanji has its phrases joined: a word joiner stands wherever
/// a line could otherwise break inside one. Tags of rich text are left whole. A space after a full-width mark
/// (、。！？：) still parts two phrases but takes no room, since the mark brings its own.
class Phrases {
public:
    static bool HasJapanese(const QString& text);
    /// Japanese with a few Latin words in it, such as a name, rather than a Latin text that quotes some Japanese.
    static bool IsMostlyJapanese(const QString& text);
    /// The text as it is when it has no Japanese, but for a plain space before ! ? : ; » or after «, which becomes a
    /// no-break one.
    static QString Joined(const QString& text);
    /// A joined Latin text of three words or more whose short last word keeps the word before it on its line, so that
    /// the text never ends on one word alone.
    static QString WithLastWordKept(const QString& joined);
};

} // namespace Quor::Tumbo
