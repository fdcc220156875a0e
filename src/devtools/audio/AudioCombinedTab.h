#pragma once

#include "platform/scene/SceneObject.h"

namespace Quor::Tumbo {

class PlainToggleGroup;

/// One tab of `AudioCombinedPane`: a labelled toggle that raises `OnSelect` when it is turned on.
class AudioCombinedTab : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* label MEMBER _label REQUIRED)
    Q_PROPERTY(QQuickItem* toggle MEMBER _toggle REQUIRED)

public:
    Event<> OnSelect;

    /// Turns the toggle on, then raises `OnSelect`.
    void Select();
    QString Text() const;
    void SetText(const QString& text);
    void SetToggleGroup(PlainToggleGroup* toggleGroup);
    bool IsOn() const;

protected:
    void Awake() override;

private:
    void HandleToggleToggled(bool val);

    QQuickItem* _label = nullptr;
    QQuickItem* _toggle = nullptr;
    QPointer<PlainToggleGroup> _group;
};

} // namespace Quor::Tumbo
