#include "ui/text/Fonts.h"

#include <QRawFont>

namespace Quor::Tumbo::Fonts {

QFont Get(const QString& family) {
    QStringList families{"Quicksand", "MotoyaLMaru"};
    if (!family.isEmpty())
        families.prepend(family);
    QFont font(families, -1, QFont::Medium);
    font.setHintingPreference(QFont::PreferNoHinting); // the canvas is scaled, so there is no pixel grid to fit
    return font;
}

bool HasCharacter(const QFont& font, QChar character) {
    return std::ranges::any_of(font.families(), [&](const QString& family) {
        return QRawFont::fromFont(QFont(family)).supportsCharacter(character);
    });
}

} // namespace Quor::Tumbo::Fonts
