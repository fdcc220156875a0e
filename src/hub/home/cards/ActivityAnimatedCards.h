#pragma once

#include "hub/home/cards/AnimatedCardBase.h"
#include "platform/tween/Tween.h"

#include <QPointF>
#include <QQmlComponent>
#include <QUrl>

namespace Quor::Tumbo {

/// The programming card: the robot hops beside two blocks, and one of them jumps and changes its picture.
class ActivityBlockyardAnimatedCard : public AnimatedCardBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* tumbo MEMBER _tumbo REQUIRED)
    Q_PROPERTY(QQuickItem* blockCenter MEMBER _blockCenter REQUIRED)
    Q_PROPERTY(QQuickItem* blockRight MEMBER _blockRight REQUIRED)
    /// At least seven, so that a jumping block always has a picture to change to.
    Q_PROPERTY(QList<QUrl> blockSprites MEMBER _blockSprites REQUIRED)

public:
    using AnimatedCardBase::AnimatedCardBase;

protected:
    void Start() override;
    void StartActiveState() override;
    void StartInactiveState() override;

private:
    void Hop();
    void JumpBlock();
    void HandleHopEnd();
    void SetSprite(QQuickItem* block, int index);

    QQuickItem* _tumbo = nullptr;
    QQuickItem* _blockCenter = nullptr;
    QQuickItem* _blockRight = nullptr;
    QList<QUrl> _blockSprites;
    QPointF _tumboOrigin, _blockCenterOrigin, _blockRightOrigin;
    int _backIndex = 0, _frontIndex = 0;
    int _centerSprite = 6, _rightSprite = 3;
    int _swapCount = 0;
};

/// The explore card: the robot waves its hands and looks around with a blinking reticle.
class ActivityExploreModeAnimatedCard : public AnimatedCardBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* cubeLight MEMBER _cubeLight REQUIRED)
    Q_PROPERTY(QQuickItem* backpackLight MEMBER _backpackLight REQUIRED)
    Q_PROPERTY(QQuickItem* tumbo MEMBER _tumbo REQUIRED)
    Q_PROPERTY(QQuickItem* hands MEMBER _hands REQUIRED)
    Q_PROPERTY(QQuickItem* reticle MEMBER _reticle REQUIRED)

public:
    using AnimatedCardBase::AnimatedCardBase;

protected:
    void Update() override;
    void StartActiveState() override;
    void StartInactiveState() override;

private:
    void ToggleReticle();
    void TweenRate(float rate);

    QQuickItem* _cubeLight = nullptr;
    QQuickItem* _backpackLight = nullptr;
    QQuickItem* _tumbo = nullptr;
    QQuickItem* _hands = nullptr;
    QQuickItem* _reticle = nullptr;
    float _phase = 0;
    float _rate = 0;
    Tween _rateTween;
};

/// The free-play card: the robot drives across the card between two blinking cubes, and stops in the middle once the
/// card has lost the focus.
class ActivityFreePlayAnimatedCard : public AnimatedCardBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* light1 MEMBER _light1 REQUIRED)
    Q_PROPERTY(QQuickItem* light2 MEMBER _light2 REQUIRED)
    Q_PROPERTY(QQuickItem* tumbo MEMBER _tumbo REQUIRED)

public:
    enum class TumboState { Right, Left, BetweenCubes, RightFlip, LeftFlip, BetweenCubesFlip };
    Q_ENUM(TumboState)

    using AnimatedCardBase::AnimatedCardBase;

    TumboState Direction() const { return _direction; }

protected:
    void Start() override;
    void Update() override;
    void StartActiveState() override;
    void StartInactiveState() override;

private:
    void SetDirection(TumboState direction, bool resetPosition);
    void ToggleLight(QQuickItem* light, const QString& timerId);

    QQuickItem* _light1 = nullptr;
    QQuickItem* _light2 = nullptr;
    QQuickItem* _tumbo = nullptr;
    TumboState _direction = TumboState::Right;
    QPointF _home;
    QPointF _heading;
    float _moveRate = 0;
    bool _stopped = false;
    Tween _rateTween;
};

/// The games card: the robot and a hand wait over two rows of three lights, and the hand slaps when they match.
class ActivityGamesAnimatedCard : public AnimatedCardBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* eyesPlaying MEMBER _eyesPlaying REQUIRED)
    Q_PROPERTY(QQuickItem* eyesLosing MEMBER _eyesLosing REQUIRED)
    Q_PROPERTY(QQuickItem* hand MEMBER _hand REQUIRED)
    Q_PROPERTY(QList<QQuickItem*> lightsBack MEMBER _lightsBack REQUIRED)
    Q_PROPERTY(QList<QQuickItem*> lightsFront MEMBER _lightsFront REQUIRED)

public:
    enum class HandState { Idle, Win };

    using AnimatedCardBase::AnimatedCardBase;

    int Slaps() const { return _slaps; }

protected:
    void Start() override;
    void Update() override;
    void StartActiveState() override;
    void StartInactiveState() override;

private:
    void SwitchLights();
    void Light(const QList<QQuickItem*>& row, int index);
    void Slap();
    void SetEyes(bool playing);

    QQuickItem* _eyesPlaying = nullptr;
    QQuickItem* _eyesLosing = nullptr;
    QQuickItem* _hand = nullptr;
    QList<QQuickItem*> _lightsBack, _lightsFront;
    HandState _handState = HandState::Idle;
    int _backIndex = 1, _frontIndex = 2;
    int _switchesUntilSlap = 0;
    int _slaps = 0;
    float _phase = 0;
    float _handAngle = 0;
};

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
    std::vector<QQuickItem*> _trailPool;
    std::size_t _nextTrail = 0;
    StateScan _scanState = StateScan::Ready;
    float _scanHeight = 0;
    float _trailTimer = 0;
    QPointF _tumboOrigin;
};

/// The tricks card: pictures of tricks slide through it, one after the other.
class ActivityTricksAnimatedCard : public AnimatedCardBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<QQuickItem*> images MEMBER _images REQUIRED)

public:
    using AnimatedCardBase::AnimatedCardBase;

    int ShownImage() const { return _shown; }

protected:
    void Start() override;
    void StartActiveState() override;
    void StartInactiveState() override;

private:
    void Swap();
    void ShowOnly(int index);

    QList<QQuickItem*> _images;
    int _shown = 0;
};

} // namespace Quor::Tumbo
