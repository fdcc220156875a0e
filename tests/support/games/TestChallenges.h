#pragma once

#include "games/challenges/IChallengeRunner.h"

#include <QStringList>

namespace Quor::Tumbo::Testing {

/// Notes the challenges that it is asked to load, and plays one until the test says otherwise.
class FakeChallengeRunner : public IChallengeRunner {
public:
    void Load(std::shared_ptr<const ChallengeData> challenge, const QString& bundleName,
              ChallengeManager& manager) override;
    bool IsPlaying() const override { return playing; }
    GameBase* Game() const override { return nullptr; }
    bool CloseImmediately() override { return std::exchange(playing, false); }

    QStringList loaded;
    ChallengeManager* manager = nullptr;
    bool playing = false;
};

/// Installs a runner, the minigames "QuickTap" (which the robot may ask for) and "Keepaway", and the activities
/// "DroneModeGame", "FaceEnrollmentTest" and "BlockyardGame", whose priorities are 3, 1 and 2.
FakeChallengeRunner& InstallTestChallenges();

} // namespace Quor::Tumbo::Testing
