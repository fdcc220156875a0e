#pragma once

#include <QUrl>

namespace Quor::Tumbo {

struct Font;

/// Turns the theme document's resource keys into sprites and fonts, and knows the current theme and skin. This one
/// loads from the built-in resources. A key that names nothing gives an empty result.
class ThemeSystemUtils {
public:
    virtual ~ThemeSystemUtils() = default;

    /// The installed loader, or else a new one of this class.
    static ThemeSystemUtils& sInstance();

    virtual QUrl LoadSprite(const QString& key) const;
    virtual Font LoadFont(const QString& key) const;
    virtual Font LoadFontRichText(const QString& key) const;

    /// The stored preference, or else the document's first.
    virtual QString GetCurrentThemeId() const;
    virtual QString GetCurrentSkinId() const;
};

/// The app's loader, which takes sprites and fonts from asset bundles that are loaded already.
class TumboThemeSystemUtils : public ThemeSystemUtils {
public:
    static void Initialize();
    static QString GetFontBundleName();

    /// "Art/ui-common/Icons/star.svg" is the asset "star" of the bundle "ui", in the device's resolution.
    QUrl LoadSprite(const QString& key) const override;
    Font LoadFont(const QString& key) const override;
};

} // namespace Quor::Tumbo
