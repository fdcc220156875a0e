#pragma once

#include <QFont>

/// The app's type: Quicksand, and Motoya L Maruberi for the Japanese characters that Quicksand lacks.
namespace Quor::Tumbo::Fonts {

/// Medium or bold. A family that is given goes before those two.
QFont Get(const QString& family = {}, bool isBold = false);

/// Whether one of the font's own families has a glyph for it.
bool HasCharacter(const QFont& font, QChar character);

} // namespace Quor::Tumbo::Fonts
