#include "ui/text/Fonts.h"

#include <QRawFont>

namespace Quor::Tumbo::Fonts {

QFont Get(const QString& family, bool isBold) {
    // The Japanese typeface has no bold face, and without this Qt makes one up for small sizes only.
    [[maybe_unused]] static const bool emboldensTitles = qputenv("QT_NO_SYNTHESIZED_BOLD_LIMIT", "1");

    // Asked for by its weight alone, the medium face comes out as the regular one.
    QStringList families{isBold ? "Quicksand" : "Quicksand Medium", "MotoyaLMaru"};
    if (!family.isEmpty() && !family.startsWith("Quicksand"))
        families.prepend(family);
    QFont font(families, -1, isBold ? QFont::Bold : QFont::Medium);
    font.setHintingPreference(QFont::PreferNoHinting); // the canvas is scaled, so there is no pixel grid to fit
    return font;
}

bool HasCharacter(const QFont& font, QChar character) {
    return std::ranges::any_of(font.families(), [&](const QString& family) {
        return QRawFont::fromFont(QFont(family)).supportsCharacter(character);
    });
}

} // namespace Quor::Tumbo::Fonts
