/*
 * Fills one card from a prepared PlayCardInfo: picture and width first, then button, texts,
 * colours, price, badge, banner and sheen. Initialize drives the private steps and stores the
 * card's type, on which the later HandleUpdateButton and Cost calls depend. The sheen is a tween
 * that restarts itself until OnDestroy kills it. Cards that ask for a game or a trick also check
 * the player's sparks, which sets both the button's state and the colour of the price.
 */
#include "hub/sparks/games/PlayCard.h"

#include "hub/sparks/games/PlayCardColors.h"

#include "data/rewards/RewardedActionManager.h"
#include "data/save/DataPersistenceManager.h"
#include "engine/assets/AssetBundleManager.h"
#include "messages/shared/EnumConcept.h"
#include "platform/core/Lum.h"
#include "platform/scene/Coordinates.h"
#include "ui/buttons/TumboButton.h"
#include "ui/dialogs/UIColorPalette.h"
#include "ui/effects/TumboImageGradient.h"
#include "ui/images/Sprites.h"
#include "ui/images/TumboImage.h"
#include "ui/text/TumboText.h"

namespace Quor::Tumbo {
namespace {

constexpr float kFlashDelay = 5;
constexpr float kFlashSeconds = 1;
constexpr float kFlashDistance = 4500;

void SetText(TumboText* text, const QString& key) {
    text->setEnabled(!key.isEmpty());
    if (!key.isEmpty())
        text->SetKey(key);
}

} // namespace

void PlayCard::Initialize(const PlayCardInfo& info, const QString& viewName, Callback<void()> action) {
    const PlayCardData& data = info.data;
    _playCardType = data.PlayCardType;
    SetIcon(data);
    // The button name and extra data are written into the info by PlayCardActions::ActionFor, so
    // that has to run on the same info first. Without an action the button is left uninitialised.
    // With extra data "abc", the view is reported as the view name followed by ",abc".
    if (action) {
        const QString view = info.LumEventExtraData.isEmpty() ? viewName : viewName + "," + info.LumEventExtraData;
        _button->Initialize(std::move(action), info.LumEventButtonName, view);
    }
    SetText(_sectionTitle, info.SectionTitleText);
    SetText(_title, data.TitleTextValue);
    SetText(_description, data.DescriptionTextValue);
    SetColors(info);

    _sparksContainer->setVisible(!info.SparksCostText.isEmpty());
    _sparksCostText->SetPlainText(info.SparksCostText);
    _bottomBadgeContainer->setVisible(info.ShowBottomBadge);
    if (info.ShowBottomBadge)
        SetText(_bottomBadgeText, info.BottomBadgeTextValue);
    _popularBanner->setVisible(data.IsPopular);
    if (info.RunFlash) {
        // The resting height is taken once, before the first sweep. Reading it again in RunFlash
        // would start each round 4500 further along.
        _flashStart = LocalPosition(_flashContainer).y();
        RunFlash();
    }
    HandleUpdateButton();
}

void PlayCard::SetIcon(const PlayCardData& data) {
    AssetBundleManager* bundles = AssetBundleManager::Instance();
    // PlayCardActions::LoadCardIcons builds the bundle name in the same way; keep the suffix and
    // the remapping alike in both.
    const QString bundle = bundles->RemapVariantName(data.IconAssetBundleName + ".uhd");
    const QUrl icon = bundles->LoadAsset<QUrl>(bundle, data.IconAssetName);
    if (icon.isEmpty()) {
        Lum::Error("PlayCard.Initialize.AssetLoadError",
                   "Couldn't load asset: " + data.IconAssetName + " from AssetBundle: " + bundle);
        return;
    }
    _icon->SetSprite(icon);
    // The picture keeps its shape at the frame's height, and the card is never narrower than its usual width.
    const QSizeF pixels = Sprites::NaturalSize(icon);
    // Guards the division. With a frame 600 high, a 1000 by 500 picture gives 1200 + 30 = 1230,
    // while a 500 by 500 one gives 600, is raised to 715 and ends at 745.
    if (pixels.height() > 0)
        setWidth(std::max(_iconMask->height() / pixels.height() * pixels.width(), kMinimumIconWidth) +
                 kCardWidthPadding);
}

void PlayCard::SetColors(const PlayCardInfo& info) {
    PlayCardColors::SetAssetColor(_outline, info.OutlineColor);
    PlayCardColors::SetGradientColors(_background, info.data.BackgroundColorTop.value_or(QString()),
                                      info.data.BackgroundColorBottom.value_or(QString()));
    if (const std::optional<Color> titleColor = Color::FromHtml(info.TitleTextColor))
        _title->SetColor(*titleColor);
    if (!info.ShowBottomBadge)
        return;
    if (const std::optional<Color> textColor = Color::FromHtml(info.BottomBadgeTextColor))
        _bottomBadgeText->SetColor(*textColor);
    PlayCardColors::SetAssetColor(_bottomBadgeOutline, info.BottomBadgeOutlineColor);
    PlayCardColors::SetGradientColors(_bottomBadgeBackground, info.BottomBadgeColorTop, info.BottomBadgeColorBottom);
}

// Puts the sheen back at its start, waits five seconds, sweeps for one and calls itself on
// completion, so a round takes six seconds.
void PlayCard::RunFlash() {
    SetLocalPosition(_flashContainer, {LocalPosition(_flashContainer).x(), _flashStart});
    _flash = Tween::LocalMoveY(_flashContainer, float(_flashStart) - kFlashDistance, kFlashSeconds)
                 .SetEase(Ease::OutQuad)
                 .SetDelay(kFlashDelay)
                 .OnComplete({this, &PlayCard::RunFlash})
                 .Play();
}

// Any type but "spark_a_trick" gets the price of a game, so callers check the type first, as
// HandleUpdateButton does.
int PlayCard::Cost() const {
    const SparkableThings thing =
        _playCardType == "spark_a_trick" ? SparkableThings::DoATrick : SparkableThings::PlayAGame;
    return int(EnumConcept::GetSparkCosts(thing, 0));
}

void PlayCard::HandleUpdateButton() {
    if (_playCardType != "spark_a_trick" && _playCardType != "spark_a_game")
        return;
    const bool canPay = DataPersistenceManager::Instance().Profile().Inventory.CanRemoveItemAmount(
        RewardedActionManager::SparkID(), Cost());
    _button->SetInteractable(canPay);
    const SparkCostTint tint = UIColorPalette::GeneralSparkTintColor();
    _sparksCostText->SetColor(canPay ? tint.CanAffordColor : tint.CannotAffordColor);
}

void PlayCard::OnDestroy() {
    // The tween's completion calls back into this card, so the loop must end with it.
    _flash.Kill();
}

} // namespace Quor::Tumbo
