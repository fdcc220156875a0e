#pragma once

#include "platform/scene/SceneObject.h"

namespace Quor::Tumbo {

class AudioTabGroup;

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
    void SetToggleGroup(AudioTabGroup* toggleGroup);
    bool IsOn() const;
    void TurnOff();

protected:
    void Awake() override;

private:
    void HandleToggleToggled(bool val);

    QQuickItem* _label = nullptr;
    QQuickItem* _toggle = nullptr;
    QPointer<AudioTabGroup> _group;
};

/// Of the tabs in it, at most one is on.
class AudioTabGroup : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    void Add(AudioCombinedTab* tab) { _tabs.push_back(tab); }
    /// Turns the others off.
    void TurnedOn(const AudioCombinedTab* tab);

private:
    std::vector<QPointer<AudioCombinedTab>> _tabs;
};

} // namespace Quor::Tumbo
