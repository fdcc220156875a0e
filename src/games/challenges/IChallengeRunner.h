#pragma once

#include <QString>
#include <memory>

namespace Quor::Tumbo {

class ChallengeData;
class ChallengeManager;
class GameBase;

/// What loads a challenge's game and sees it through. It is installed in the `Runtime`; without one, no challenge can
/// be played.
class IChallengeRunner {
public:
    virtual ~IChallengeRunner() = default;

    /// Its template is in that bundle. The runner raises the manager's events as the game goes on.
    virtual void Load(std::shared_ptr<const ChallengeData> challenge, const QString& bundleName,
                      ChallengeManager& manager) = 0;
    virtual bool IsPlaying() const = 0;
    virtual GameBase* Game() const = 0;
    /// Raises no event. False when no game was running or loading.
    virtual bool CloseImmediately() = 0;
};

} // namespace Quor::Tumbo
