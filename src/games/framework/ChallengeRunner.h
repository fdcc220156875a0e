#pragma once

#include "games/challenges/IChallengeRunner.h"
#include "games/framework/GameBase.h"

#include <QObject>
#include <QPointer>

namespace Quor::Tumbo {

class IGameScreen;

/// Plays the chosen challenge for the challenge manager: it loads the templates' bundle and the challenge's template,
/// starts the game, relays the game's end to the manager, and unloads the bundle once, when the game's screen has
/// closed. A challenge that cannot be loaded is dropped, so that the hub comes back.
class ChallengeRunner : public QObject, public IChallengeRunner {
public:
    void Load(std::shared_ptr<const ChallengeData> challenge, const QString& bundleName,
              ChallengeManager& manager) override;
    bool IsPlaying() const override;
    GameBase* Game() const override { return _challengeInstance; }
    bool CloseImmediately() override;

private:
    void HandleBundleLoaded(bool success);
    void HandlePrefabDataLoaded(const std::shared_ptr<ChallengePrefabData>& prefabData);
    void HandleScreenInitialized(IGameScreen* screen);
    void HandleScreenClosed();
    /// Logs, and has the hub come back.
    void Drop(const QString& source, const QString& error);
    void ForgetScreen();
    void Forget();
    void UnloadBundle();

    std::shared_ptr<const ChallengeData> _challenge;
    QString _bundleName;
    ChallengeManager* _manager = nullptr;
    QPointer<GameBase> _challengeInstance;
    QPointer<QObject> _screenObject;
    IGameScreen* _screen = nullptr;
    /// Owns the callbacks of one load, so that a load that was given up on does nothing when it arrives.
    std::unique_ptr<QObject> _load;
    bool _bundleLoaded = false;
};

} // namespace Quor::Tumbo
