#pragma once

#include <QString>

namespace Quor::Tumbo {

/// Where the words of a text may break, for a label that cannot fit a word even at its smallest letters: soft hyphens
/// at the syllables that the system's hyphenation patterns find for the language (German and French), and every few
/// letters in a word that no pattern knows. A soft hyphen shows as a hyphen only where a line ends there, so that no
/// word is ever broken without one.
class Hyphenation {
public:
    /// The text with soft hyphens in its long words, in this culture's language ("de-DE"); with `anywhere`, between
    /// any two of their letters, for a label too narrow even for a syllable.
    static QString Breakable(const QString& text, const QString& culture, bool anywhere = false);
};

} // namespace Quor::Tumbo
