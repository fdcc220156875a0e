#pragma once

#include "ui/dialogs/BaseModal.h"

namespace Quor::Tumbo {

/// Asks whether the robot shall connect to its cubes anew. After a yes, its opener closes it.
class SettingsAutoConnectCubesModal : public BaseModal {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::TumboButton* confirmButton MEMBER _confirmButton REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboButton* cancelButton MEMBER _cancelButton REQUIRED)

public:
    Event<> ConnectClicked;

protected:
    void Start() override;

private:
    TumboButton* _confirmButton = nullptr;
    TumboButton* _cancelButton = nullptr;
};

} // namespace Quor::Tumbo
