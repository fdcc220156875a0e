#pragma once

#include "platform/scene/SceneObject.h"

namespace Quor::Tumbo {

/// Signs the player up to the deployment's newsletter: first as a contact of its mailing-list service, then for the
/// newsletter itself. It sends nothing unless the settings name a service and its token, and only logs what fails.
class WebRequestInfo : public SceneObject {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The requests end with this object.
    void HandleUserSubscription() { StartRoutine(AddUserToEmailList()); }
    Routine AddUserToEmailList();

private:
    Routine AddUserToContactList();

    QString _contactId;
};

} // namespace Quor::Tumbo
