#pragma once

#include "hub/sparks/games/PlayCardData.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"

Q_MOC_INCLUDE("ui/buttons/TumboButton.h")
Q_MOC_INCLUDE("ui/effects/TumboImageGradient.h")
Q_MOC_INCLUDE("ui/images/TumboImage.h")
Q_MOC_INCLUDE("ui/text/TumboText.h")

namespace Quor::Tumbo {

class TumboButton;
class TumboImage;
class TumboImageGradient;
class TumboText;

/// A card of the older sparks page: a section title above it, its picture, which sets its width, and a title; it may
/// show a price, a badge at its foot, the popular banner and a sheen that sweeps across it.
class PlayCard : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::TumboButton* button MEMBER _button REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboImage* icon MEMBER _icon REQUIRED)
    /// The frame of the picture: its height and the picture's shape give the card's width.
    Q_PROPERTY(QQuickItem* iconMask MEMBER _iconMask REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboText* sectionTitle MEMBER _sectionTitle REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboImage* outline MEMBER _outline REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboImageGradient* background MEMBER _background REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboText* title MEMBER _title REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboText* description MEMBER _description REQUIRED)
    Q_PROPERTY(QQuickItem* sparksContainer MEMBER _sparksContainer REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboText* sparksCostText MEMBER _sparksCostText REQUIRED)
    Q_PROPERTY(QQuickItem* bottomBadgeContainer MEMBER _bottomBadgeContainer REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboText* bottomBadgeText MEMBER _bottomBadgeText REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboImage* bottomBadgeOutline MEMBER _bottomBadgeOutline REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboImageGradient* bottomBadgeBackground MEMBER _bottomBadgeBackground REQUIRED)
    Q_PROPERTY(QQuickItem* popularBanner MEMBER _popularBanner REQUIRED)
    Q_PROPERTY(QQuickItem* flashContainer MEMBER _flashContainer REQUIRED)

public:
    static constexpr qreal kMinimumIconWidth = 715;
    static constexpr qreal kCardWidthPadding = 30;

    void Initialize(const PlayCardInfo& info, const QString& viewName, Callback<void()> action);
    /// Whether the player can pay for what the card asks the robot for.
    void HandleUpdateButton();
    const QString& PlayCardType() const { return _playCardType; }

protected:
    void OnDestroy() override;

private:
    void SetIcon(const PlayCardData& data);
    void SetColors(const PlayCardInfo& info);
    void RunFlash();
    int Cost() const;

    TumboButton* _button = nullptr;
    TumboImage* _icon = nullptr;
    QQuickItem* _iconMask = nullptr;
    TumboText* _sectionTitle = nullptr;
    TumboImage* _outline = nullptr;
    TumboImageGradient* _background = nullptr;
    TumboText* _title = nullptr;
    TumboText* _description = nullptr;
    QQuickItem* _sparksContainer = nullptr;
    TumboText* _sparksCostText = nullptr;
    QQuickItem* _bottomBadgeContainer = nullptr;
    TumboText* _bottomBadgeText = nullptr;
    TumboImage* _bottomBadgeOutline = nullptr;
    TumboImageGradient* _bottomBadgeBackground = nullptr;
    QQuickItem* _popularBanner = nullptr;
    QQuickItem* _flashContainer = nullptr;

    QString _playCardType;
    qreal _flashStart = 0;
    Tween _flash;
};

} // namespace Quor::Tumbo
