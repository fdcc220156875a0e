/*
 * Declares a panel whose controls come in from QML through required properties, while its logic
 * lives in the methods that read them. The public methods take no arguments: what they post is
 * whatever the controls show at that moment, so code that calls them gets the same result as a
 * click. Awake fetches the audio client and Start fills the lists, and both must have run before a
 * post can work.
 */
#pragma once

#include "platform/scene/SceneObject.h"

namespace Quor::Tumbo {

// Forward declarations are enough here, because the header uses these types only by pointer and
// reference.
class AppAudioClient;
class CallbackInfo;

/// Posts any event, game state, switch or parameter on any audio game object, and keeps a log of what it posted and of
/// the callbacks that came back.
class AudioSoundboardPanel : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* gameObjectDropdown MEMBER _gameObjectDropdown REQUIRED)
    Q_PROPERTY(QQuickItem* eventDropdown MEMBER _eventDropdown REQUIRED)
    Q_PROPERTY(QQuickItem* gameStateGroupDropdown MEMBER _gameStateGroupDropdown REQUIRED)
    Q_PROPERTY(QQuickItem* gameStateTypeDropdown MEMBER _gameStateTypeDropdown REQUIRED)
    Q_PROPERTY(QQuickItem* switchStateGroupDropdown MEMBER _switchStateGroupDropdown REQUIRED)
    Q_PROPERTY(QQuickItem* switchStateTypeDropdown MEMBER _switchStateTypeDropdown REQUIRED)
    Q_PROPERTY(QQuickItem* parameterDropdown MEMBER _parameterDropdown REQUIRED)
    Q_PROPERTY(QQuickItem* postAllButton MEMBER _postAllButton REQUIRED)
    Q_PROPERTY(QQuickItem* stopAllButton MEMBER _stopAllButton REQUIRED)
    Q_PROPERTY(QQuickItem* postEventButton MEMBER _postEventButton REQUIRED)
    Q_PROPERTY(QQuickItem* postGameStateButton MEMBER _postGameStateButton REQUIRED)
    Q_PROPERTY(QQuickItem* postSwitchStateButton MEMBER _postSwitchStateButton REQUIRED)
    Q_PROPERTY(QQuickItem* postParameterButton MEMBER _postParameterButton REQUIRED)
    Q_PROPERTY(QQuickItem* audioLog MEMBER _audioLog REQUIRED)
    Q_PROPERTY(QQuickItem* rtpcSlider MEMBER _rtpcSlider REQUIRED)
    Q_PROPERTY(QQuickItem* rtpcMinText MEMBER _rtpcMinText REQUIRED)
    Q_PROPERTY(QQuickItem* rtpcMaxText MEMBER _rtpcMaxText REQUIRED)
    Q_PROPERTY(QQuickItem* rtpcValueText MEMBER _rtpcValueText REQUIRED)

public:
    // Refers to the live text, which the next log line changes; take a copy to keep a snapshot.
    const QString& LogString() const { return _logString; }

    void PostEvent();
    void StopAll();
    void PostGameState();
    void PostSwitchState();
    void PostParameter();

protected:
    void Awake() override;
    void Start() override;

private:
    void FillLists();
    void HandleGameStateGroupChanged(int index);
    void HandleSwitchStateGroupChanged(int index);
    // Also the handler of the parameter dropdown, so its argument is an option's index and not a
    // parameter's value.
    void SetUpSlider(int parameterIndex);
    void ShowSliderValue();
    void HandleEventCallback(const CallbackInfo& info);
    void Log(const QString& text);
    QString GameObjectName() const;

    // These pointers are null until QML sets the properties above; the panel uses the items but
    // does not delete them.
    QQuickItem* _gameObjectDropdown = nullptr;
    QQuickItem* _eventDropdown = nullptr;
    // In each pair of group and type, the group's value decides which states the type dropdown
    // offers.
    QQuickItem* _gameStateGroupDropdown = nullptr;
    QQuickItem* _gameStateTypeDropdown = nullptr;
    QQuickItem* _switchStateGroupDropdown = nullptr;
    QQuickItem* _switchStateTypeDropdown = nullptr;
    QQuickItem* _parameterDropdown = nullptr;
    QQuickItem* _postAllButton = nullptr;
    QQuickItem* _stopAllButton = nullptr;
    QQuickItem* _postEventButton = nullptr;
    QQuickItem* _postGameStateButton = nullptr;
    QQuickItem* _postSwitchStateButton = nullptr;
    QQuickItem* _postParameterButton = nullptr;
    QQuickItem* _audioLog = nullptr;
    QQuickItem* _rtpcSlider = nullptr;
    QQuickItem* _rtpcMinText = nullptr;
    QQuickItem* _rtpcMaxText = nullptr;
    QQuickItem* _rtpcValueText = nullptr;

    // Points to the shared instance and is not owned; null until Awake.
    AppAudioClient* _audioClient = nullptr;
    // Changed by Log alone, which adds to the end.
    QString _logString;
};

} // namespace Quor::Tumbo
