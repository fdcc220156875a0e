#pragma once

#include "games/challenges/ChallengeManager.h"
#include "messages/shared/NeedsEnums.h"
#include "ui/dialogs/BaseModal.h"
#include "ui/dialogs/BaseView.h"

namespace Quor::Tumbo {

class UnlockableInfo;

/// The hub screen, as the hub opens it and hears from it.
class HubScreen : public BaseView {
    Q_OBJECT
    QML_ANONYMOUS

public:
    /// A second from now, as if that button had been pressed.
    virtual void ForceOpenRepairModal() = 0;
    virtual void ForceOpenEnergyModal() = 0;

    Event<> OnGamesButtonClicked, OnTricksButtonClicked, OnFreePlayButtonClicked;
    /// With the challenge's id, and whether the engine rather than the app runs it as a trick.
    Event<const QString&, bool> OnActivityButtonPressed;
};

/// A page that the hub screen leads to. It asks the hub to leave it, and may ask for the block activity.
class HubPageView : public BaseView {
    Q_OBJECT
    QML_ANONYMOUS

public:
    /// Builds the page once it has been created; `minigames` are the challenge manager's.
    virtual void InitializePage(const ChallengeManager::Packets& minigames) = 0;

    /// With the need whose care to open on the hub screen, or `Count` for none.
    Event<NeedId> OnBackButtonPressed;
    Event<> OnBeginBlockyardGame;
};

/// The screen on which the player watches the robot play by itself, as the hub opens it and hears from it.
class FreePlayScreen : public BaseView {
    Q_OBJECT
    QML_ANONYMOUS

public:
    /// Right after it was created and its back event was subscribed.
    virtual void InitializeFreePlayView() = 0;

    /// With the need whose care to open on the hub screen, or `Count` for none.
    Event<NeedId> OnBackButtonPressed;
};

/// The pop-up that shows one trick or game with its price in sparks, as far as the hub opens it and hears from it.
class SparksDetailModalBase : public BaseModal {
    Q_OBJECT
    QML_ANONYMOUS

public:
    /// The trick form. `isEngineDriven` when the robot has started the trick by itself and nobody pays for it.
    virtual void InitializeSparksDetailModal(std::shared_ptr<const UnlockableInfo> unlockInfo, bool isEngineDriven) = 0;
    /// Closes without stopping the robot's spark, which another trick has taken the place of.
    virtual void CloseAndSkipEngineCleanup() = 0;

    /// The user has paid for a game: its challenge id, and whether the engine rather than the app runs it.
    static inline Event<const QString&, bool> OnSparkGameClicked;
    /// After the modal has closed on a trick that succeeded.
    Event<> OnSparkCompleteToReturn;
};

} // namespace Quor::Tumbo
