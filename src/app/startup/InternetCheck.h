#pragma once

#include "platform/scene/Routine.h"

#include <QStringList>

namespace Quor::Tumbo {

/// Tells whether there is internet, by looking up the host that the settings name. It never holds up a frame. Without
/// a host it asks nobody, and the answer is no.
class InternetCheck : public QObject {
public:
    static InternetCheck& Instance();

    /// Gives the outcome to analytics and segmentation, once it is known.
    void StartConnectionCheck();

    /// The latest answer. Asking also keeps that answer fresh.
    bool IsConnectedToInternet();
    /// Waits for a new answer.
    Routine Refresh();

private:
    void LookUp();
    void HandleGetHostAddresses(const QStringList& addresses);

    bool _isConnected = false;
    bool _isLookingUp = false;
    Deadline _nextLookUp{0, Deadline::Clock::Real};
};

} // namespace Quor::Tumbo
