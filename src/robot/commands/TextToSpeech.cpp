/*
 * Shortens a text to the byte limit without splitting a UTF-8 character.
 */
#include "robot/commands/TextToSpeech.h"

namespace Quor::Tumbo::TextToSpeech {

QString Trim(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    if (bytes.size() <= MAX_ENCODED_TEXTLEN)
        return text;
    qsizetype cut = MAX_ENCODED_TEXTLEN;
    const auto continuesCharacter = [](char byte) { return (byte & 0xC0) == 0x80; };
    // `bytes[cut]` is the first byte dropped. If it continues a character begun at 254, the cut
    // moves back to 254.
    while (continuesCharacter(bytes[cut]))
        --cut;
    return QString::fromUtf8(bytes.first(cut));
}

} // namespace Quor::Tumbo::TextToSpeech
