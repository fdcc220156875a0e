#pragma once

#include <QFont>

/// The app's type: Quicksand, and Motoya L Maruberi for the Japanese characters that Quicksand lacks.
namespace Quor::Tumbo::Fonts {

/// Medium or bold. A family that is given goes before those two.
QFont Get(const QString& family = {}, bool isBold = false);

/// The font at that pixel size, from the sizes used last in the run, which stay loaded: loading a size asks the
/// system's font configuration, which costs more than laying out a long text.
QFont AtSize(QFont font, int pixelSize);

/// Whether one of the font's own families has a glyph for it.
bool HasCharacter(const QFont& font, QChar character);

} // namespace Quor::Tumbo::Fonts
