#pragma once

#include "data/records/VolumeType.h"
#include "platform/scene/SceneObject.h"

namespace Quor::Tumbo {

/// One volume of the mixer: a slider with the volume's name.
class MixerStrip : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* slider MEMBER _slider REQUIRED)
    Q_PROPERTY(QQuickItem* label MEMBER _label REQUIRED)

public:
    Tumbo::VolumeType VolumeType() const { return _volumeType; }
    /// Also names the strip.
    void SetVolumeType(Tumbo::VolumeType type);
    float Value() const;
    void SetValue(float value);

    Event<Tumbo::VolumeType, float> OnValueChange;

protected:
    void Awake() override;

private:
    QQuickItem* _slider = nullptr;
    QQuickItem* _label = nullptr;
    Tumbo::VolumeType _volumeType = Tumbo::VolumeType::Music;
};

} // namespace Quor::Tumbo
