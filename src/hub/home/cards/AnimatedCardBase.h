#pragma once

#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"
#include "platform/util/TimerUtil.h"

#include <QPointF>

#include <initializer_list>
#include <numbers>

namespace Quor::Tumbo {

/// A carousel card's cartoon, which plays while the card has the focus (or while the tutorial wants it) and calms down
/// when it loses it. Each card gives the two starts its own motion.
class AnimatedCardBase : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A card's cartoon derives from it")
    Q_PROPERTY(bool onboardingActive READ OnboardingActive WRITE SetOnboardingActive)
    Q_PROPERTY(Quor::Tumbo::AnimatedCardBase::State state READ GetState NOTIFY stateChanged)

public:
    enum class State { Inactive, Active };
    Q_ENUM(State)

    using SceneObject::SceneObject;

    bool OnboardingActive() const { return _onboardingActive; }
    void SetOnboardingActive(bool active) { _onboardingActive = active; }
    /// Its place among the carousel's cards.
    void SetCarouselIndex(int index) { _carouselIndex = index; }
    bool IsCardActiveInCarousel() const;
    State GetState() const { return _state; }
    void SetState(State state);

signals:
    void stateChanged();

protected:
    void Start() override;
    void Update() override;
    virtual void StartInactiveState() {}
    virtual void StartActiveState() {}

    TimerUtil& Timer() { return _timer; }

    // What the cartoons are made of.
    static constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;
    static Tween MoveTo(QQuickItem* item, QPointF position, float seconds, Ease::Type ease);
    /// Tweens a number that the card keeps; the card owns the tween.
    static Tween TweenValue(const QObject* owner, float& value, float to, float seconds, Ease::Type ease);
    /// A random index below `count` that is none of those given.
    static int RandomIndexExcept(int count, std::initializer_list<int> taken);

private:
    bool _onboardingActive = false;
    int _carouselIndex = -1;
    State _state = State::Inactive;
    TimerUtil _timer;
};

} // namespace Quor::Tumbo
