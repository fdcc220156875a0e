/*
 * Fills one container with game cells followed by spark cells for the robot's tricks.
 * InitializeSparksListModal makes the game cells first and then chooses between the usual list,
 * which separates unlocked tricks from the rest, and the onboarding list, which leads with one
 * trick. Both go through SortedActions for their order, and CreateSparkCell records the cells that
 * they make.
 */
#include "hub/sparks/tricks/SparksListModal.h"

#include "data/onboarding/OnboardingProgress.h"
#include "data/unlocks/UnlockablesManager.h"
#include "hub/sparks/cells/GameCell.h"
#include "hub/sparks/cells/SparkCellFactory.h"
#include "hub/world/HubDialogs.h"
#include "platform/scene/Coordinates.h"
#include "ui/buttons/TumboButton.h"
#include "ui/layout/TumboHorizontalLayoutGroup.h"

namespace Quor::Tumbo {
namespace {

bool IsSinging(const UnlockableInfoPtr& info) {
    return info->Id.Value() == UnlockId::TumboSings;
}

// Singing is taken out here because BuildList gives it a cell of its own type. The onboarding list
// therefore does not show it at all.
UnlockableInfos SortedActions(UnlockableInfos infos) {
    SortUnlockables(infos);
    std::erase_if(infos, IsSinging);
    return infos;
}

} // namespace

// Only cells that were really created are recorded, and game cells are not among them. BuildList
// relies on this when it counts.
template <class T>
T* SparksListModal::CreateSparkCell(UnlockableInfoPtr unlockInfo, const QUrl& modalPrefab) {
    T* cell = Tumbo::CreateSparkCell<T>(_sparksCellPrefab, _sparksListContainer, std::move(unlockInfo), modalPrefab,
                                        LumEventDialogName());
    if (cell)
        _sparksCellList.push_back(cell);
    return cell;
}

void SparksListModal::InitializeSparksListModal(const ChallengeManager::Packets& challenges) {
    _backButton->Initialize({this, [this] { UIManager::CloseModal(this); }}, "back_button", LumEventDialogName());
    CreateGameCells(challenges);
    if (OnboardingProgress::Instance().IsOnboardingRequired(OnboardingPhases::PlayIntro))
        BuildOnboardingList();
    else
        BuildList();
    // The layout is rebuilt once, after all the cells are in the container.
    _sparksListContainer->RebuildLayoutImmediately();
}

void SparksListModal::CreateGameCells(const ChallengeManager::Packets& challenges) {
    for (const ChallengeManager::ChallengeStatePacket& packet : challenges) {
        // Packets without data are tested for first, as the second test reads that data.
        if (!packet.Data || !packet.Data->IsMinigame())
            continue;
        if (auto* cell = UIManager::CreateUIElement<GameCell>(_gameCellPrefab, _sparksListContainer))
            cell->Initialize(packet, LumEventDialogName());
    }
}

void SparksListModal::BuildList() {
    UnlockablesManager* unlocks = UnlockablesManager::Instance();
    if (const UnlockableInfoPtr singing = unlocks->GetUnlockableInfo(UnlockId::TumboSings, true))
        CreateSparkCell<TumboSingsSparkCell>(singing, _tumboSingsSparksDetailModalPrefab);
    for (const UnlockableInfoPtr& info : SortedActions(unlocks->GetUnlocked(UnlockableType::Action)))
        CreateSparkCell<SparkCell>(info, _sparksDetailModalPrefab);
    // This counts cells, not infos. With the singing cell and three unlocked tricks it is 4, so
    // the last unlocked cell is at index 3.
    const std::size_t unlockedCount = _sparksCellList.size();
    for (const UnlockableInfoPtr& info : SortedActions(unlocks->GetAvailableAndLocked(UnlockableType::Action)))
        CreateSparkCell<SparkCell>(info, _sparksDetailModalPrefab);

    const bool hasLocked = _sparksCellList.size() > unlockedCount;
    _separatorTransform->setVisible(hasLocked);
    // If nothing is unlocked, there is no cell to take a position from, and the index below would
    // wrap around. The separator is then shown where it already stands.
    if (hasLocked && unlockedCount > 0)
        SetSiblingIndex(_separatorTransform, SiblingIndex(_sparksCellList[unlockedCount - 1]->Asset()));
    // A game starts on the list's own screen, so the list goes first.
    SparksDetailModalBase::OnSparkGameClicked += {this, [this](const QString&, bool) { CloseDialogImmediately(); }};
}

void SparksListModal::BuildOnboardingList() {
    for (QQuickItem* dimmer : _onboardingDimmers)
        dimmer->setVisible(true);
    _backButton->setVisible(false);
    _separatorTransform->setVisible(false);

    UnlockablesManager* unlocks = UnlockablesManager::Instance();
    UnlockableInfos infos = unlocks->GetUnlocked(UnlockableType::Action);
    // Unlocked and locked tricks are joined before sorting, so this list is ordered as a whole and
    // needs no separator.
    std::ranges::copy(unlocks->GetAvailableAndLocked(UnlockableType::Action), std::back_inserter(infos));
    infos = SortedActions(std::move(infos));
    const auto isRollCube = [](const UnlockableInfoPtr& info) { return info->Id.Value() == UnlockId::RollCube; };
    // The roll-cube trick moves to the front while the others keep their sorted order: A,
    // RollCube, B becomes RollCube, A, B.
    std::stable_partition(infos.begin(), infos.end(), isRollCube);
    for (const UnlockableInfoPtr& info : infos)
        CreateSparkCell<OnboardingSparksCell>(info, _sparksDetailModalPrefab);
}

void SparksListModal::CleanUp() {
    BaseModal::CleanUp();
    // The event belongs to the class and not to one modal, so a handler left on it would outlive
    // this list. After the onboarding list there is none to remove.
    SparksDetailModalBase::OnSparkGameClicked.RemoveAll(this);
}

} // namespace Quor::Tumbo
