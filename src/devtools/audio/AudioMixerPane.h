#pragma once

#include "data/records/VolumeType.h"
#include "platform/scene/SceneObject.h"

#include <QQmlComponent>

namespace Quor::Tumbo {

/// One slider per user volume; every move applies the volume at once and stores it.
class AudioMixerPane : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* mixerTray MEMBER _mixerTray REQUIRED)
    Q_PROPERTY(QQmlComponent* stripTemplate MEMBER _stripTemplate REQUIRED)

public:
    void HandleValueChanged(VolumeType volumeType, float volume);

protected:
    void Awake() override;

private:
    QQuickItem* _mixerTray = nullptr;
    QQmlComponent* _stripTemplate = nullptr;
};

} // namespace Quor::Tumbo
