#pragma once

#include "ui/meters/NeedsMeter.h"

namespace Quor::Tumbo {

enum class NeedsActionId : std::int32_t;

/// Keeps a needs meter at the level of the play need, with a sound for each move. `PlayMeter` is its usual look.
class PlayMeterWidget : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::NeedsMeter* playMeter MEMBER _playMeter REQUIRED)

public:
    /// The sound of any need's meter that moves between these levels. False when it does not move.
    static bool PlayMeterMoveSound(float oldValue, float newValue);

protected:
    void Start() override;

private:
    void Update() override;
    void HandleLatestNeedsLevelChanged(NeedsActionId action);

    NeedsMeter* _playMeter = nullptr;
};

} // namespace Quor::Tumbo
