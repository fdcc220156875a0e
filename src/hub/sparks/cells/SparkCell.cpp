/*
 * Fills one trick card and chooses what a tap on it does. Initialize stores the card's parts and
 * data, then SetupIcon draws the card as open or as still to come and binds the matching tap
 * handler. Subclasses change the outcome by overriding the unlock check, the event names or the
 * open tap, while the drawing itself is shared.
 */
#include "hub/sparks/cells/SparkCell.h"

#include "data/unlocks/UnlockablesManager.h"
#include "hub/sparks/cells/CostLabel.h"
#include "hub/sparks/cells/SparkCellAsset.h"
#include "hub/sparks/cells/ToastModal.h"
#include "hub/sparks/detail/SparksDetailModal.h"
#include "hub/world/HubTutorial.h"
#include "ui/buttons/TumboButton.h"
#include "ui/effects/QuorGrayscaleIcon.h"
#include "ui/images/TumboImage.h"
#include "ui/manager/UIManager.h"
#include "ui/text/TumboText.h"

namespace Quor::Tumbo {

SparkCell::~SparkCell() = default;

void SparkCell::Initialize(SparkCellAsset* asset, const QUrl& detailModalPrefab, UnlockableInfoPtr unlockInfo,
                           const QString& dialogName) {
    _asset = asset;
    _detailModalPrefab = detailModalPrefab;
    _unlockInfo = std::move(unlockInfo);
    // Has to come last, since it reads the asset and the unlock info stored above.
    SetupIcon(dialogName);
}

bool SparkCell::IsIdUnlocked(UnlockId id) const {
    return UnlockablesManager::Instance()->IsUnlocked(id);
}

void SparkCell::SetupIcon(const QString& dialogName) {
    const UnlockableInfo& info = *_unlockInfo;
    _asset->TrickIcon->SetSprite(info.UpgradeIcon());
    // This is the virtual check, so a tutorial card takes the open branch for RollCube alone,
    // whatever the player has unlocked.
    if (IsIdUnlocked(info.Id.Value())) {
        _asset->SparksButton->Initialize({this, &SparkCell::HandleTappedUnlocked}, UnlockedLumId(info.LumName()),
                                         dialogName);
        _asset->TrickTitleText->SetKey(info.TitleKey);
        _asset->LockedIcon->setVisible(false);
        // A cost of 0 hides the price even on a sparkable trick; 1 is the smallest that shows.
        const bool showsCost = info.RequestTrickCostAmount() >= 1 && info.IsSparkable;
        _asset->SparkCostContainer->setVisible(showsCost);
        if (showsCost)
            _costLabelHelper =
                std::make_unique<CostLabel>(info.RequestTrickCostItemId, info.RequestTrickCostAmount(),
                                            _asset->SparkCountText, UIColorPalette::GeneralSparkTintColor());
        return;
    }
    _asset->SparksButton->Initialize({this, &SparkCell::HandleTappedLocked}, LockedLumId(info.LumName()), dialogName);
    _asset->TrickIcon->SetAlpha(kComingSoonAlpha);
    _asset->GrayScaleMaterial->SetIsGrayscale(true);
    _asset->SparkCostContainer->setVisible(false);
    // The tutorial's page holds back tricks that the robot knows already: those keep their names, as they open next.
    const bool isKnown = UnlockablesManager::Instance()->IsUnlocked(info.Id.Value());
    // On a plain SparkCell isKnown is the check that has just failed, so the title is the
    // coming-soon one. The two can differ only where a subclass overrides IsIdUnlocked.
    _asset->TrickTitleText->SetKey(isKnown ? info.TitleKey : "unlockable.ComingSoon.Title");
    _asset->TrickTitleText->SetColor(_asset->TrickTitleText->GetColor().WithAlpha(kComingSoonAlpha));
}

void SparkCell::ForceOpenGameModal() {
    if (IsIdUnlocked(_unlockInfo->Id.Value()))
        HandleTappedUnlocked();
    else
        HandleTappedLocked();
}

void SparkCell::ShowComingSoonBadge() {
    if (_asset->LockedComingSoonTextOptional)
        _asset->LockedComingSoonTextOptional->setVisible(true);
}

void SparkCell::HandleTappedUnlocked() {
    // The false marks the trick as one that the user starts, so the modal waits for its button.
    const auto created = [this](SparksDetailModal* modal) { modal->InitializeSparksDetailModal(_unlockInfo, false); };
    UIManager::OpenModal<SparksDetailModal>(_detailModalPrefab, {}, {this, created});
}

void SparkCell::HandleTappedLocked() {
    UIManager::OpenModal<ToastModal>(
        _asset->ToastPrefab, ToastModal::kPriority,
        {this, [](ToastModal* toast) { toast->InitializeToastModal("unlockable.ComingSoon.Description"); }});
}

QQuickItem* OnboardingSparksCell::SparkDimmer() const {
    return Asset()->SparkDimmer();
}

// Opens no modal: the tap moves the tutorial on, and does nothing when there is no tutorial.
void OnboardingSparksCell::HandleTappedUnlocked() {
    if (HubTutorial* tutorial = HubTutorial::Instance())
        tutorial->GoToNextStage();
}

} // namespace Quor::Tumbo
