#pragma once

#include "games/challenges/ChallengeManager.h"
#include "hub/sparks/games/PlayCardData.h"
#include "platform/scene/SceneObject.h"

#include <QPointer>
#include <QQmlComponent>
#include <QUrl>

#include <array>

Q_MOC_INCLUDE("ui/buttons/TumboButton.h")
Q_MOC_INCLUDE("ui/effects/TumboImageGradient.h")
Q_MOC_INCLUDE("ui/images/TumboImage.h")
Q_MOC_INCLUDE("ui/text/TumboText.h")

namespace Quor::Tumbo {

class TumboButton;
class TumboImage;
class TumboImageGradient;
class TumboText;

/// What one face of a games card shows in its picture field: a tinted background and, but for more games, an icon.
class GamesCardContent : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::TumboImageGradient* tintedBackground MEMBER _tintedBackground REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboImage* icon MEMBER _icon)

public:
    TumboImageGradient* TintedBackground() const { return _tintedBackground; }
    /// Null on a face without one.
    TumboImage* Icon() const { return _icon; }

private:
    TumboImageGradient* _tintedBackground = nullptr;
    TumboImage* _icon = nullptr;
};

/// One card of the games page: a classic game, which opens its details, or a card of the authored document. A card
/// shows one of three faces, and makes only that one, when it is first set up for it; so too the description, which
/// only a card of the document has.
class GamesCard_2018 : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::TumboImage* borderImage MEMBER _borderImage REQUIRED)
    /// Where a face is made: the picture field.
    Q_PROPERTY(QQuickItem* contentField MEMBER _contentField REQUIRED)
    /// `GamesCardContent`s.
    Q_PROPERTY(QQmlComponent* gamesContent MEMBER _gamesContent REQUIRED)
    Q_PROPERTY(QQmlComponent* blockyardContent MEMBER _blockyardContent REQUIRED)
    Q_PROPERTY(QQmlComponent* moreGamesContent MEMBER _moreGamesContent REQUIRED)
    /// A `TumboText`, made as the last child of `textColumn`.
    Q_PROPERTY(QQmlComponent* blockyardDescription MEMBER _blockyardDescription REQUIRED)
    Q_PROPERTY(QQuickItem* textColumn MEMBER _textColumn REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboText* activityTitleText MEMBER _activityTitleText REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboButton* activityButton MEMBER _activityButton REQUIRED)
    /// A `SparksDetailModal`.
    Q_PROPERTY(QUrl detailModalPrefab MEMBER _detailModalPrefab REQUIRED)
    Q_PROPERTY(Quor::Tumbo::GamesCard_2018::Content content READ GetContent NOTIFY lookChanged)
    Q_PROPERTY(Quor::Tumbo::GamesCard_2018::BANNER_STATE bannerState READ BannerState NOTIFY lookChanged)
    Q_PROPERTY(bool showsTitle READ ShowsTitle NOTIFY lookChanged)

public:
    /// Which of the three faces the card shows.
    enum class Content { Games, Blockyard, MoreGames };
    Q_ENUM(Content)
    enum class BANNER_STATE { NONE, POPULAR, PLAY_NOW };
    Q_ENUM(BANNER_STATE)

    /// A classic game.
    void Initialize(const ChallengeManager::ChallengeStatePacket& packet, const QString& dialogName);
    /// A card of the document, whose icon bundle is loaded. An empty action leaves the button without one.
    void Initialize(const PlayCardInfo& info, const QString& dialogName, Callback<void()> action);

    void ClassicGamesButtonPressed();
    void ForceOpenGameModal() { ClassicGamesButtonPressed(); }
    /// Nothing to refresh on a card of the games page; the spark count's changes reach it all the same.
    void HandleUpdateButton() {}

    const QString& ChallengeId() const { return _challengeIDString; }
    const QString& PlayCardType() const { return _playCardType; }
    const ChallengeManager::ChallengeStatePacket& Packet() const { return _challengePacket; }
    TumboButton* ActivityButton() const { return _activityButton; }
    Content GetContent() const { return _content; }
    BANNER_STATE BannerState() const { return _bannerState; }
    bool ShowsTitle() const { return _showsTitle; }

signals:
    void lookChanged();

private:
    /// Made on the first call for each.
    GamesCardContent* ContentFor(Content content);
    TumboText* BlockyardDescriptionText();
    void SetLook(Content content, BANNER_STATE banner, bool showsTitle);
    void SetAssetColor(TumboImage* image, const QString& color);
    void SetGradientMaterial(TumboImageGradient* gradient, const std::optional<QString>& top,
                             const std::optional<QString>& bottom, bool isExponential);
    void SetDescription(const QString& key);

    TumboImage* _borderImage = nullptr;
    QQuickItem* _contentField = nullptr;
    QQmlComponent* _gamesContent = nullptr;
    QQmlComponent* _blockyardContent = nullptr;
    QQmlComponent* _moreGamesContent = nullptr;
    QQmlComponent* _blockyardDescription = nullptr;
    QQuickItem* _textColumn = nullptr;
    TumboText* _activityTitleText = nullptr;
    TumboButton* _activityButton = nullptr;
    QUrl _detailModalPrefab;

    std::array<QPointer<GamesCardContent>, 3> _contents;
    QPointer<TumboText> _blockyardDescriptionText;
    QString _playCardType;
    QString _challengeIDString;
    ChallengeManager::ChallengeStatePacket _challengePacket;
    Content _content = Content::Games;
    BANNER_STATE _bannerState = BANNER_STATE::NONE;
    bool _showsTitle = true;
};

} // namespace Quor::Tumbo
