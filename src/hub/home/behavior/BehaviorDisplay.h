#pragma once

#include "platform/graphics/Color.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"
#include "robot/model/RobotTypes.h"

#include <optional>

Q_MOC_INCLUDE("ui/text/TumboText.h")

namespace Quor::Tumbo {

class TumboText;

namespace ExternalInterface {
class FreeplaySparksAwarded;
}

/// The line on the hub's screens that says what the robot is doing, or what free play has just earned, or what the
/// tutorial wants said. Every change of text fades out and in, and a new behaviour shows only once it has lasted.
class BehaviorDisplay : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::TumboText* behaviorLabel MEMBER _behaviorLabel REQUIRED)
    Q_PROPERTY(QQuickItem* connectedIcon MEMBER _connectedIcon)
    Q_PROPERTY(QQuickItem* disconnectedIcon MEMBER _disconnectedIcon)
    Q_PROPERTY(float minTimeInStateBeforeChange MEMBER _minTimeInStateBeforeChangeSec)
    Q_PROPERTY(float minTimeShowingRewardBeforeChange MEMBER _minTimeShowingRewardBeforeChangeSec)
    Q_PROPERTY(float fadeTime MEMBER _fadeTimeSec)

public:
    using SceneObject::SceneObject;

    bool IsRewardedActionDisplayed() const { return _rewardedActionTimeStamp > 0; }
    /// The text shown, or being faded in.
    const QString& CurrentString() const { return _currString; }

    /// Null gives the label back to the robot's behaviour.
    void SetOverrideString(const std::optional<QString>& str);
    /// A text of the hub's that stays for a while.
    void OverrideStringFreeplayTrick(const QString& overrideString);
    /// A text of the tutorial's that stays until the tutorial clears it.
    void HandleOnboardingStringOverride(const std::optional<QString>& str);
    void HandleFreeplaySparksGiven(const ExternalInterface::FreeplaySparksAwarded& msg);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void DisplayDisconnected();
    void DisplayBehaviorString(IRobot& robot);
    QString GetBehaviorString(IRobot& robot) const;
    void StartChangeBehavior(const QString& text);
    void StartFadeTo(const QString& text);
    void HandleFadeEnd();
    void SetConnectedIcon(bool connected);
    void CleanupTween();

    Color _behaviorDefaultColor;
    Color _behaviorRewardColor;
    TumboText* _behaviorLabel = nullptr;
    float _minTimeInStateBeforeChangeSec = 0.5f;
    float _minTimeShowingRewardBeforeChangeSec = 2.5f;
    float _fadeTimeSec = 0.3f;
    QQuickItem* _connectedIcon = nullptr;
    QQuickItem* _disconnectedIcon = nullptr;
    Tween _fadeTween;
    std::optional<QString> _overrideString;
    float _stateChangeTimeStamp = -1;
    float _rewardedActionTimeStamp = -1;
    QString _currString;
    bool _isDisconnected = false;
};

} // namespace Quor::Tumbo
