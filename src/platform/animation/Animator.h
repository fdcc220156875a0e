#pragma once

#include "platform/animation/AnimatorState.h"
#include "platform/scene/SceneObject.h"

#include <map>

namespace Quor::Tumbo {

/// A state machine of animations that a template authors and code steers by name.
///
///     Animator {
///         AnimatorState {
///             name: "Drop"
///             animation: NumberAnimation { target: crate; property: "y"; from: -200; to: 0; duration: 600 }
///             AnimationEventStateMachineBehavior {}
///             AnimatorEvent { name: "Landed"; time: 0.6 }
///             AnimatorTransition { to: "Burst"; when: ({open_box_clicked: true}) }
///         }
///         AnimatorState { name: "Burst"; duration: 1 }
///     }
///
/// It begins in its first state, and begins again whenever it is switched off and on; switching off tells no behaviour.
/// States change in the late update, at most once a frame, so a handler may steer the animator that called it.
///
/// A frozen animator keeps its items where they are and its state as it is, also when it is shown again, until it
/// thaws. An `AnimatorController` in `controller` takes the place of the states written inside the animator.
class Animator : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString currentState READ CurrentStateName NOTIFY currentStateChanged)
    Q_PROPERTY(bool frozen READ IsFrozen WRITE SetFrozen NOTIFY frozenChanged)
    Q_PROPERTY(Quor::Tumbo::AnimatorController* controller READ Controller WRITE SetController NOTIFY controllerChanged)

public:
    /// Goes to that state, or plays it again from its start.
    void Play(const QString& stateName);
    bool HasState(const QString& stateName) const { return FindState(stateName) != nullptr; }
    /// Without a name while the animator is off.
    const AnimatorStateInfo& GetCurrentStateInfo() const { return _info; }
    QString CurrentStateName() const { return _info.name; }

    // A parameter that was never set is 0, or false.
    void SetInteger(const QString& name, int value) { _parameters[name] = {value, false}; }
    int GetInteger(const QString& name) const;
    void SetBool(const QString& name, bool value) { SetInteger(name, value); }
    bool GetBool(const QString& name) const { return GetInteger(name) != 0; }
    /// True until a transition uses it up, or the animator is switched off.
    void SetTrigger(const QString& name) { _parameters[name] = {1, true}; }

    /// The behaviours of that type on all states.
    template <class Behavior>
    QList<Behavior*> GetBehaviors() const {
        return findChildren<Behavior*>();
    }

    bool IsFrozen() const { return _isFrozen; }
    void SetFrozen(bool frozen);
    AnimatorController* Controller() const { return _controller; }
    /// Begins again in the controller's first state, or in its own with none.
    void SetController(AnimatorController* controller);

    /// Raised with the name of each `AnimatorEvent` that is reached.
    Event<const QString&> OnAnimationEvent;

signals:
    void currentStateChanged();
    void frozenChanged();
    void controllerChanged();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Parameter {
        int value = 0;
        bool isTrigger = false;
    };

    /// One stay in a state.
    struct Visit {
        AnimatorState* state = nullptr;
        std::vector<StateBehavior*> behaviors;
        std::vector<AnimatorEvent*> pendingEvents;
        std::vector<AnimatorTransition*> transitions;
        double seconds = 0;
        bool isAnnounced = false;
    };

    void LateUpdate() override;

    void Begin(AnimatorState* state);
    void Announce();
    void Advance();
    void ChangeTo(AnimatorState* state);
    /// False when a handler has switched the animator off meanwhile.
    bool Tell(void (StateBehavior::*notice)(const AnimatorStateInfo&));

    AnimatorState* TakeTransition();
    bool IsOpen(const AnimatorTransition& transition) const;
    bool IsTrigger(const QString& name) const;
    QList<AnimatorState*> States() const;
    AnimatorState* FindState(const QString& name) const;

    /// Where the states and the transitions out of any state are written.
    const QObject& StateHolder() const;

    std::map<QString, Parameter> _parameters;
    QPointer<AnimatorController> _controller;
    bool _isFrozen = false;
    AnimatorState* _requested = nullptr;
    std::shared_ptr<Visit> _visit;
    AnimatorStateInfo _info;
};

} // namespace Quor::Tumbo
