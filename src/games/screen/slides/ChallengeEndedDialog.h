#pragma once

#include "data/challenges/ChallengeData.h"
#include "platform/scene/SceneObject.h"

namespace Quor::Tumbo {

/// The last slide of a challenge: what the play has earned, a line for each reward.
class ChallengeEndedDialog : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* centerContainer MEMBER _centerContainer REQUIRED)
    Q_PROPERTY(QQmlComponent* unlockIconPrefab MEMBER _unlockIconPrefab REQUIRED)

public:
    void SetupDialog(ChallengeDataPtr config) { _challengeConfig = std::move(config); }
    /// Once, after the slide is shown: adds the pending rewards and clears them.
    void DisplayRewards();
    void AddDifficultyUnlock(int newLevel);
    /// The level is not shown, only that the skill went up.
    void AddSkillChange(int newLevel);

private:
    QQuickItem* _centerContainer = nullptr;
    QQmlComponent* _unlockIconPrefab = nullptr;
    ChallengeDataPtr _challengeConfig;
};

} // namespace Quor::Tumbo
