#pragma once

#include "platform/core/Event.h"
#include "platform/scene/SceneObject.h"

Q_MOC_INCLUDE("ui/buttons/TumboButton.h")

namespace Quor::Tumbo {

class TumboButton;

/// Says that another device holds the robot, and offers to try again or to give up.
class ConnectionRejectedScreen : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::TumboButton* cancelButton MEMBER _cancelButton REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboButton* retryButton MEMBER _retryButton REQUIRED)

public:
    Event<> OnCancelButton, OnRetryButton;

protected:
    void Awake() override;

private:
    TumboButton* _cancelButton = nullptr;
    TumboButton* _retryButton = nullptr;
};

} // namespace Quor::Tumbo
