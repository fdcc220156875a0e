#pragma once

#include "messages/shared/UnlockEnums.h"
#include "platform/core/Event.h"

#include <optional>

namespace Quor::Tumbo {

class AlertModal;
class ChallengeData;

namespace ExternalInterface {
class RequestGameStart;
}

/// Turns the robot's wish to play a game into a yes-or-no alert, and tells the engine when it may ask.
class RequestGameManager : public QObject {
public:
    /// It follows the engine's requests from its first use on.
    static RequestGameManager& Instance();
    static void CreateInstance() { Instance(); }

    /// In education mode the robot is never allowed to ask.
    void EnableRequestGameBehaviorGroups() const;
    void DisableRequestGameBehaviorGroups() const;
    /// Closes an open request without answering it.
    void CancelMiniGameRequest();

    /// The challenge that the engine means by this id, or null.
    std::shared_ptr<const ChallengeData> GetDataForGameID(UnlockId id) const;

    /// The user has said yes to the challenge of this id.
    Event<const QString&> OnRequestGameConfirmed;
    Event<> OnRequestGameAlertCreated;

private:
    friend class Runtime;
    RequestGameManager();

    struct OpenRequest {
        QString challengeId;
        double askedAt = 0;
    };

    void HandleAskForMinigame(const ExternalInterface::RequestGameStart& message);
    void HandleAlertCreated(AlertModal* alert, const QString& challengeId);
    void HandleAlertCancelled();
    void HandleMiniGameConfirm();
    void HandleMiniGameRejection();
    void HandleExternalRejection();
    void HandleRequestDialogClose();
    /// Reports how the open request has ended, if there is one, and gives it back.
    std::optional<OpenRequest> EndRequest(const char* outcome);

    std::optional<OpenRequest> _request;
    QPointer<AlertModal> _requestDialog;
};

} // namespace Quor::Tumbo
