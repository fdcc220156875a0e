#pragma once

#include <QString>

/// The limit on what the robot can be asked to say.
namespace Quor::Tumbo::TextToSpeech {

/// In UTF-8 bytes.
inline constexpr int MAX_ENCODED_TEXTLEN = 255;

/// As many whole characters of the text as fit.
QString Trim(const QString& text);

} // namespace Quor::Tumbo::TextToSpeech
