#pragma once

#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"

#include <vector>

Q_MOC_INCLUDE("ui/images/TumboImage.h")

namespace Quor::Tumbo {

class TumboImage;

/// Effects over the whole interface: a flash that says "look at the phone", and a veil while the app holds the screen
/// for the robot. It can also hold the robot's free play.
class ContextManager : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::TumboImage* overlayForeground MEMBER _overlayForeground REQUIRED)

public:
    /// Null, with an error logged, when there is none.
    static ContextManager* Instance();

    /// Does nothing during a hold.
    void AppFlash(bool playChime = false);

    /// Veils the screen until `AppHoldEnd`; anticipation adds a sound.
    void AppHoldStart(bool anticipation);
    /// These two do nothing during a hold. A duration above 0 ends the hold by itself; the callback is only kept.
    void AppHoldStart(bool anticipation, float duration);
    void AppHoldStart(bool anticipation, Callback<void()> endCallback);
    void AppHoldEnd();
    bool ManagerBusy() const { return _managerBusy; }

    void ShowForeground();
    void HideForeground();

    /// Has the robot stand by until `TumboHoldFreeplayEnd`. The callback is only kept.
    void TumboHoldFreeplayStart(Callback<void()> endCallback = {});
    void TumboHoldFreeplayEnd();

    Event<> OnAppHoldStart, OnAppHoldEnd;

protected:
    void Awake() override;

private:
    Tween NewEffect();
    Tween FadeTo(float alpha) const;

    TumboImage* _overlayForeground = nullptr;
    Tween _foregroundTweener;
    bool _managerBusy = false;
    std::vector<Callback<void()>> _appHoldCallbackList;
    std::vector<Callback<void()>> _tumboHoldCallbackList;
};

} // namespace Quor::Tumbo
