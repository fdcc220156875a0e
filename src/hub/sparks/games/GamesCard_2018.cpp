/*
 * Fills a card in one of two ways: a challenge packet makes a classic game whose button opens the
 * details modal, and document data makes a block project or more-games card whose button runs the
 * caller's action. Both get their face from ContentFor, fill it, and publish the result through
 * SetLook. The packet is kept because the modal is set up from it later. If a face can't be made,
 * its icon and tint are skipped and the rest of the card is still set up.
 */
#include "hub/sparks/games/GamesCard_2018.h"
#include "hub/sparks/games/PlayCardColors.h"

#include "data/save/DataPersistenceManager.h"
#include "engine/assets/AssetBundleManager.h"
#include "engine/localization/Localization.h"
#include "hub/sparks/detail/SparksDetailModal.h"
#include "platform/core/Lum.h"
#include "platform/scene/Scene.h"
#include "ui/buttons/TumboButton.h"
#include "ui/effects/TumboImageGradient.h"
#include "ui/images/TumboImage.h"
#include "ui/manager/UIManager.h"
#include "ui/text/TumboText.h"

namespace Quor::Tumbo {
namespace {

struct Gradient {
    UnlockId game;
    const char* top;
    const char* bottom;
};

// A game that is not listed here keeps the tint its face was made with.
constexpr Gradient kGameGradients[] = {{UnlockId::QuickTapGame, "#479722", "#BEFA56"},
                                       {UnlockId::MemoryMatchGame, "#2F5CB0", "#9DD0FF"},
                                       {UnlockId::KeepawayGame, "#E98C16", "#FFCB56"}};

// An id without an entry counts as 0, so a game never played gives false.
bool WasPlayed(const QString& challengeId) {
    return DataPersistenceManager::Instance().Profile().TotalGamesPlayed.value(challengeId) > 0;
}

// A face that could not be made has been logged, and the card goes on without it.
void SetIcon(const GamesCardContent* content, const QUrl& sprite) {
    if (TumboImage* icon = content ? content->Icon() : nullptr)
        icon->SetSprite(sprite);
}

TumboImageGradient* TintOf(const GamesCardContent* content) {
    return content ? content->TintedBackground() : nullptr;
}

} // namespace

void GamesCard_2018::Initialize(const ChallengeManager::ChallengeStatePacket& packet, const QString& dialogName) {
    // packet.Data must be set, as it is read without a check.
    const ChallengeData& challenge = *packet.Data;
    _challengePacket = packet;
    GamesCardContent* games = ContentFor(Content::Games);
    SetIcon(games, challenge.ChallengeIcon());
    _activityTitleText->SetPlainText(Localization::Get(challenge.ChallengeTitleLocKey()));
    _activityButton->Initialize({this, &GamesCard_2018::ClassicGamesButtonPressed}, challenge.ChallengeID(),
                                dialogName);
    const auto gradient = std::ranges::find(kGameGradients, challenge.UnlockId(), &Gradient::game);
    if (gradient != std::end(kGameGradients))
        SetGradientMaterial(TintOf(games), gradient->top, gradient->bottom, false);
    SetAssetColor(_borderImage, "#fcf50d");
    // The banner is chosen from the play count at this moment; a later play shows only after
    // another Initialize.
    SetLook(Content::Games, WasPlayed(challenge.ChallengeID()) ? BANNER_STATE::NONE : BANNER_STATE::PLAY_NOW, true);
    _challengeIDString = challenge.ChallengeID();
}

void GamesCard_2018::Initialize(const PlayCardInfo& info, const QString& dialogName, Callback<void()> action) {
    const PlayCardData& data = info.data;
    _playCardType = data.PlayCardType;
    const BANNER_STATE banner = data.IsPopular ? BANNER_STATE::POPULAR : BANNER_STATE::NONE;
    SetAssetColor(_borderImage, "#ffffff");
    if (_playCardType == "more_games") {
        // This face gets no icon, title or description, so the title is hidden below and the texts
        // are left alone.
        SetGradientMaterial(TintOf(ContentFor(Content::MoreGames)), "#50E3DF", "#00C8F0", true);
        SetLook(Content::MoreGames, banner, false);
    } else {
        GamesCardContent* blockyard = ContentFor(Content::Blockyard);
        // The variant ending is added before the remap: a bundle named "icons" is looked up as
        // "icons.uhd".
        const QString bundle = AssetBundleManager::Instance()->RemapVariantName(data.IconAssetBundleName + ".uhd");
        const QUrl icon = AssetBundleManager::Instance()->LoadAsset<QUrl>(bundle, data.IconAssetName);
        if (icon.isEmpty())
            Lum::Error("PlayCard.Initialize.AssetLoadError",
                       "Couldn't load asset: " + data.IconAssetName + " from AssetBundle: " + bundle);
        SetIcon(blockyard, icon);
        SetGradientMaterial(TintOf(blockyard), data.BackgroundColorTop, data.BackgroundColorBottom, true);
        _activityTitleText->SetPlainText(Localization::Get(data.TitleTextValue));
        SetDescription(data.DescriptionTextValue);
        SetLook(Content::Blockyard, banner, true);
    }
    // The look is already complete here, so a card without an action still shows.
    if (!action)
        return;
    // Dialog "games_view" with extra data "slot2" gives "games_view,slot2"; without extra data
    // there is no comma.
    const QString view = info.LumEventExtraData.isEmpty() ? dialogName : dialogName + "," + info.LumEventExtraData;
    _activityButton->Initialize(std::move(action), info.LumEventButtonName, view);
}

void GamesCard_2018::ClassicGamesButtonPressed() {
    const auto created = [this](SparksDetailModal* modal) { modal->InitializeSparksDetailModal(_challengePacket); };
    UIManager::OpenModal<SparksDetailModal>(_detailModalPrefab, {}, {this, created});
}

// All three values are set before the one signal, so a binding never reads the new face with the
// old banner.
void GamesCard_2018::SetLook(Content content, BANNER_STATE banner, bool showsTitle) {
    _content = content;
    _bannerState = banner;
    _showsTitle = showsTitle;
    emit lookChanged();
}

GamesCardContent* GamesCard_2018::ContentFor(Content content) {
    // The enum value is the index, from Games at 0 to MoreGames at 2, so a fourth face needs a
    // larger array; at() would throw.
    QPointer<GamesCardContent>& made = _contents.at(std::size_t(content));
    // The QPointer turns null when its face is destroyed, so the next call makes a new one. A
    // failed attempt is tried again in the same way.
    if (!made) {
        QQmlComponent* source = content == Content::Games       ? _gamesContent
                                : content == Content::Blockyard ? _blockyardContent
                                                                : _moreGamesContent;
        made = Scene::Instantiate<GamesCardContent>(source, _contentField);
    }
    return made;
}

TumboText* GamesCard_2018::BlockyardDescriptionText() {
    if (!_blockyardDescriptionText)
        _blockyardDescriptionText = Scene::Instantiate<TumboText>(_blockyardDescription, _textColumn);
    return _blockyardDescriptionText;
}

// A text with an empty key is disabled; one that was never made has nothing to show either way.
void GamesCard_2018::SetDescription(const QString& key) {
    if (key.isEmpty()) {
        if (_blockyardDescriptionText)
            _blockyardDescriptionText->setEnabled(false);
        return;
    }
    if (TumboText* text = BlockyardDescriptionText()) {
        // Undoes the disabling above when a card is set up again, this time with a description.
        text->setEnabled(true);
        text->SetKey(key);
    }
}

void GamesCard_2018::SetAssetColor(TumboImage* image, const QString& color) {
    PlayCardColors::SetAssetColor(image, color);
}

void GamesCard_2018::SetGradientMaterial(TumboImageGradient* gradient, const std::optional<QString>& top,
                                         const std::optional<QString>& bottom, bool isExponential) {
    // A color without a value is passed on as a null string. The curve is touched only when
    // SetGradientColors returns true.
    if (gradient && PlayCardColors::SetGradientColors(gradient, top.value_or(QString()), bottom.value_or(QString())))
        gradient->SetExponential(isExponential);
}

} // namespace Quor::Tumbo
