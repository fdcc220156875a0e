#pragma once

#include "games/challenges/ChallengeManager.h"
#include "hub/sparks/games/PlayCardData.h"
#include "platform/scene/SceneObject.h"

#include <QUrl>

Q_MOC_INCLUDE("ui/buttons/TumboButton.h")
Q_MOC_INCLUDE("ui/effects/TumboImageGradient.h")
Q_MOC_INCLUDE("ui/images/TumboImage.h")
Q_MOC_INCLUDE("ui/text/TumboText.h")

namespace Quor::Tumbo {

class TumboButton;
class TumboImage;
class TumboImageGradient;
class TumboText;

/// One card of the games page: a classic game, which opens its details, or a card of the authored document.
class GamesCard_2018 : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::TumboImage* borderImage MEMBER _borderImage REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboImageGradient* gamesTintedBackground MEMBER _gamesTintedBackground REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboImage* gamesIcon MEMBER _gamesIcon REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboText* blockyardDescriptionText MEMBER _blockyardDescriptionText REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboImageGradient* blockyardTintedBackground MEMBER _blockyardTintedBackground REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboImage* blockyardIcon MEMBER _blockyardIcon REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboText* activityTitleText MEMBER _activityTitleText REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboButton* activityButton MEMBER _activityButton REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboImageGradient* moreGamesTintedBackground MEMBER _moreGamesTintedBackground REQUIRED)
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
    void SetLook(Content content, BANNER_STATE banner, bool showsTitle);
    void SetAssetColor(TumboImage* image, const QString& color);
    void SetGradientMaterial(TumboImageGradient* gradient, const std::optional<QString>& top,
                             const std::optional<QString>& bottom, bool isExponential);
    void SetText(TumboText* text, const QString& key);

    TumboImage* _borderImage = nullptr;
    TumboImageGradient* _gamesTintedBackground = nullptr;
    TumboImage* _gamesIcon = nullptr;
    TumboText* _blockyardDescriptionText = nullptr;
    TumboImageGradient* _blockyardTintedBackground = nullptr;
    TumboImage* _blockyardIcon = nullptr;
    TumboText* _activityTitleText = nullptr;
    TumboButton* _activityButton = nullptr;
    TumboImageGradient* _moreGamesTintedBackground = nullptr;
    QUrl _detailModalPrefab;

    QString _playCardType;
    QString _challengeIDString;
    ChallengeManager::ChallengeStatePacket _challengePacket;
    Content _content = Content::Games;
    BANNER_STATE _bannerState = BANNER_STATE::NONE;
    bool _showsTitle = true;
};

} // namespace Quor::Tumbo
