#pragma once

#include "data/challenges/ChallengeData.h"
#include "data/records/TimelineEntryData.h"
#include "platform/core/Event.h"

namespace Quor::Tumbo {

class GameBase;
struct RequestGameConfig;

/// The hub's table of the games and activities, with whether each is unlocked and which one has been chosen.
class ChallengeManager : public QObject {
public:
    struct ChallengeStatePacket {
        ChallengeDataPtr Data;
        bool IsChallengeUnlocked = false;
    };
    using Packets = std::vector<ChallengeStatePacket>;

    /// The bundle is that of the challenges' templates.
    explicit ChallengeManager(AssetBundleNames::Name challengeDataPrefabAssetBundle);
    /// Stops following the engine's unlocks, and closes a running challenge.
    void CleanUp();

    /// By their priority.
    Packets GetActivities() const;
    /// In the order of the challenge list.
    Packets GetMinigames() const;
    /// The id of any one; empty when there is none.
    QString GetRandomChallenge() const;
    /// Whether this build has the challenge, unlocked or not.
    bool CanPlay(const QString& challengeId) const;
    void RefreshUnlockInfo();

    void SetCurrentChallenge(const QString& challengeId, bool wasRequest);
    /// The player has paid the chosen challenge's price to start it: a start that fails before any round gives it back.
    void MarkCurrentChallengePaid();
    /// Null unless the chosen challenge is one that the robot has asked for.
    const RequestGameConfig* GetCurrentRequestGameConfig() const;
    /// Starts the chosen challenge; false when there is none to start.
    bool LoadChallenge();
    /// For the runner, when the game has been won or lost, or else quit.
    void EndCurrentChallenge(bool wasCompleted);
    /// The robot's connection is lost: a paid game that it cuts short before the game was played out gives back
    /// what it cost. The amount given back, or 0.
    int RefundChallengeCutShort();
    /// Without its end screens; false when none was running.
    bool CloseChallengeImmediately();
    GameBase* ChallengeInstance() const;
    bool IsChallengePlaying() const;

    /// The game exists. With the animation that the robot is to play after it.
    Event<AnimationTrigger> OnChallengeFinishedLoading;
    Event<> OnShowEndGameDialog;
    /// The game was won or lost, not quit.
    Event<> OnChallengeCompleted;
    Event<> OnChallengeViewFinishedClosing;

private:
    ChallengeDataPtr Find(const QString& challengeId) const;
    Packets Select(bool (ChallengeData::*isWanted)() const) const;

    AssetBundleNames::Name _challengeDataPrefabAssetBundle;
    Packets _challengeStates;
    void RefundIfFailedBeforeAnyRound();
    /// Once for each payment.
    int GiveBackPayment();

    struct Payment {
        QString itemId;
        int amount = 0;
    };

    std::optional<CompletedChallengeData> _currentChallengePlaying;
    bool _currentChallengeWasRequest = false;
    std::optional<Payment> _currentChallengePayment;
};

} // namespace Quor::Tumbo
