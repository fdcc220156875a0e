#pragma once

#include <QString>

namespace Quor::Tumbo::ColorMarkup {

/// Text for a label of `Text.StyledText` format: `<color=#rrggbb>` and `</color>` colour what they enclose, and
/// everything else, tags and entities included, is shown as it stands. A colour tag left open is closed at the end.
QString ToStyledText(const QString& text);

} // namespace Quor::Tumbo::ColorMarkup
