/*
 * Fills a card from a challenge packet and, on a tap, opens a detail modal that is set up from
 * that same packet.
 */
#include "hub/sparks/cells/GameCell.h"

#include "data/unlocks/UnlockablesManager.h"
#include "hub/sparks/detail/SparksDetailModal.h"
#include "ui/buttons/TumboButton.h"
#include "ui/images/TumboImage.h"
#include "ui/manager/UIManager.h"
#include "ui/text/TumboText.h"

namespace Quor::Tumbo {

void GameCell::Initialize(const ChallengeManager::ChallengeStatePacket& challengePacket, const QString& dialogName) {
    // Kept as a member because OpenDetails reads it at tap time, when the caller's reference may
    // be gone.
    _challengePacket = challengePacket;
    const ChallengeData& challenge = *challengePacket.Data;
    _gameIcon->SetSprite(challenge.ChallengeIcon());
    _gameTitle->SetKey(challenge.ChallengeTitleLocKey());
    _gameButton->Initialize({this, &GameCell::OpenDetails}, challenge.ChallengeID(), dialogName);
    // Without unlockable info no price helper is made, so nothing here writes to the price text.
    if (const UnlockableInfoPtr info = UnlockablesManager::Instance()->GetUnlockableInfo(challenge.UnlockId(), true))
        _costLabelHelper = std::make_unique<CostLabel>(info->RequestTrickCostItemId, info->RequestTrickCostAmount(),
                                                       _sparkCountText, UIColorPalette::GeneralSparkTintColor());
}

void GameCell::OpenDetails() {
    const auto created = [this](SparksDetailModal* modal) { modal->InitializeSparksDetailModal(_challengePacket); };
    UIManager::OpenModal<SparksDetailModal>(_detailModalPrefab, {}, {this, created});
}

} // namespace Quor::Tumbo
