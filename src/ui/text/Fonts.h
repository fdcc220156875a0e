#pragma once

#include <QFont>

/// The app's type: Quicksand, and Motoya L Maruberi for the Japanese characters that Quicksand lacks.
namespace Quor::Tumbo::Fonts {

/// Medium or bold. A family that is given goes before those two. A Japanese text is set in the Japanese typeface
/// alone, Latin letters too, so that a name such as "Tumbo" has the weight and height of the kana beside it, and in its
/// one face, titles too.
QFont Get(const QString& family = {}, bool isBold = false, bool isJapanese = false);

/// The font at that pixel size, from the sizes used last in the run, which stay loaded: loading a size asks the
/// system's font configuration, which costs more than laying out a long text.
QFont AtSize(QFont font, int pixelSize);

/// Whether one of the font's own families has a glyph for it.
bool HasCharacter(const QFont& font, QChar character);

} // namespace Quor::Tumbo::Fonts
