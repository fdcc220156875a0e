#pragma once

#include "platform/scene/SceneObject.h"
#include "ui/plain/PlainControls.h"

namespace Quor::Tumbo {

/// A tab of the debug menu: a button that opens the pane of its index.
class DebugMenuDialogTab : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* button MEMBER _buttonItem REQUIRED)

public:
    void Initialize(int tabId, const QString& tabName);
    void OnTabButtonTapped() { OnTabTapped(_id); }
    int Id() const { return _id; }

    /// With the tab's index in the sorted pane list.
    Event<int> OnTabTapped;

private:
    QQuickItem* _buttonItem = nullptr;
    int _id = 0;
};

} // namespace Quor::Tumbo
