/*
 * Declares a cartoon whose beam, trail and eyes follow a small state machine, with its items and
 * the trail's component supplied from QML. The overrides of the base card's hooks start and stop
 * the cycle, and the private steps hand over to one another through tween callbacks.
 */
#pragma once

#include "hub/home/cards/AnimatedCardBase.h"

#include <QPointF>
#include <QQmlComponent>

#include <vector>

namespace Quor::Tumbo {

/// The face card: the robot scans with a beam that leaves a fading trail, then bops happily.
class ActivityMeetTumboAnimatedCard : public AnimatedCardBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* tumbo MEMBER _tumbo REQUIRED)
    Q_PROPERTY(QQuickItem* eyesGlee MEMBER _eyesGlee REQUIRED)
    Q_PROPERTY(QQuickItem* eyesScan MEMBER _eyesScan REQUIRED)
    Q_PROPERTY(QQuickItem* eyesThink MEMBER _eyesThink REQUIRED)
    Q_PROPERTY(QQuickItem* scan MEMBER _scan REQUIRED)
    Q_PROPERTY(QQuickItem* scanTrail MEMBER _scanTrail REQUIRED)
    /// What the fading copies of the trail are made from.
    Q_PROPERTY(QQmlComponent* scanTrailPrefab MEMBER _scanTrailPrefab REQUIRED)

public:
    enum class StateEye { Glee, Scan, Think };
    // Goes from Ready to Active to Bop and back to Ready; trail copies are dropped only in Active.
    enum class StateScan { Ready, Active, Bop };

    using AnimatedCardBase::AnimatedCardBase;

    StateScan ScanState() const { return _scanState; }

protected:
    void Start() override;
    void Update() override;
    void StartActiveState() override;
    void StartInactiveState() override;

private:
    void SetEyes(StateEye eyes);
    void SetScanState(StateScan state);
    void Scan();
    void Bop();
    void Ready();
    void DropTrail();

    QQuickItem* _tumbo = nullptr;
    QQuickItem* _eyesGlee = nullptr;
    QQuickItem* _eyesScan = nullptr;
    QQuickItem* _eyesThink = nullptr;
    QQuickItem* _scan = nullptr;
    QQuickItem* _scanTrail = nullptr;
    QQmlComponent* _scanTrailPrefab = nullptr;
    // Filled once in Start and then reused in turn, so scanning creates no items.
    std::vector<QQuickItem*> _trailPool;
    // The copy to use next, which is also the one dropped longest ago.
    std::size_t _nextTrail = 0;
    StateScan _scanState = StateScan::Ready;
    // The beam's height without its scale.
    float _scanHeight = 0;
    float _trailTimer = 0;
    QPointF _tumboOrigin;
};

} // namespace Quor::Tumbo
