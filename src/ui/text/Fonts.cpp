#include "ui/text/Fonts.h"

#include "platform/core/Runtime.h"

#include <QFontMetricsF>
#include <QRawFont>

#include <deque>

namespace Quor::Tumbo::Fonts {
namespace {

constexpr std::size_t kSizesKept = 48;

/// The newest first. Each has loaded its typeface, which it holds.
struct RecentFonts {
    std::deque<QFont> fonts;
};

} // namespace

QFont Get(const QString& family, bool isBold, bool isJapanese) {
    // The Japanese typeface has no bold face, and without this Qt makes one up for small sizes only: the kana of a
    // title that is mostly Latin letters stay as bold as those letters.
    [[maybe_unused]] static const bool emboldensTitles = qputenv("QT_NO_SYNTHESIZED_BOLD_LIMIT", "1");

    // A Japanese text keeps to the one face of its typeface, titles too: a made-up bold reads as another typeface.
    isBold = isBold && !isJapanese;
    // Asked for by its weight alone, the medium face comes out as the regular one.
    QStringList families{isBold ? "Quicksand" : "Quicksand Medium", "MotoyaLMaru"};
    if (isJapanese)
        families.move(1, 0);
    if (!family.isEmpty() && !family.startsWith("Quicksand"))
        families.prepend(family);
    QFont font(families, -1, isBold ? QFont::Bold : QFont::Medium);
    font.setHintingPreference(QFont::PreferNoHinting); // the canvas is scaled, so there is no pixel grid to fit
    return font;
}

QFont AtSize(QFont font, int pixelSize) {
    font.setPixelSize(pixelSize);
    auto& recent = Runtime::Service<RecentFonts>().fonts;
    if (const auto found = std::ranges::find(recent, font); found != recent.end()) {
        std::rotate(recent.begin(), found, found + 1);
        return recent.front();
    }
    (void)QFontMetricsF(font).height(); // loads it
    recent.push_front(font);
    if (recent.size() > kSizesKept)
        recent.pop_back();
    return font;
}

bool HasCharacter(const QFont& font, QChar character) {
    return std::ranges::any_of(font.families(), [&](const QString& family) {
        return QRawFont::fromFont(QFont(family)).supportsCharacter(character);
    });
}

} // namespace Quor::Tumbo::Fonts
