#pragma once

#include "platform/scene/SceneObject.h"

namespace Quor::Tumbo {

/// An unmarked area that reports five quick taps. It only watches: the taps go to whatever lies there.
class OnboardingSkipInput : public SceneObject {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr int kNumTapsToEnable = 5;
    static constexpr float kSecondsBeforeReset = 0.8f;

    Event<> OnToggleSkipOnboarding;

private:
    void Update() override;

    int _numTaps = 0;
    Deadline _reset;
};

} // namespace Quor::Tumbo
