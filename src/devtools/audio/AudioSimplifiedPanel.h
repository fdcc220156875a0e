#pragma once

#include "platform/scene/SceneObject.h"

namespace Quor::Tumbo {

/// Plays or stops one interface sound, effect or music state, picked from two lists.
class AudioSimplifiedPanel : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* eventGroupDropdown MEMBER _eventGroupDropdown REQUIRED)
    Q_PROPERTY(QQuickItem* eventDropdown MEMBER _eventDropdown REQUIRED)
    Q_PROPERTY(QQuickItem* playButton MEMBER _playButton REQUIRED)
    Q_PROPERTY(QQuickItem* stopButton MEMBER _stopButton REQUIRED)

public:
    /// The groups, in the order of their options.
    enum class EventType { Ui, Sfx, Music };

    void HandleGroupChanged(int val);
    void HandlePlayClicked();
    void HandleStopClicked();

protected:
    void Awake() override;

private:
    QQuickItem* _eventGroupDropdown = nullptr;
    QQuickItem* _eventDropdown = nullptr;
    QQuickItem* _playButton = nullptr;
    QQuickItem* _stopButton = nullptr;
    std::optional<EventType> _eventType;
};

} // namespace Quor::Tumbo
