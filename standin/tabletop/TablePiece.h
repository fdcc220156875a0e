#pragma once

#include "standin/control/World.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <span>
#include <vector>

namespace Quor::Tumbo::Standin {

/// The robot, the charger or a cube as the tabletop shows it. Each of its looks tells its own change, so that a robot
/// that drives about moves its piece and leaves the rest of the panel as it is.
class TablePiece : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The tabletop makes its pieces")
    /// Shares of the table, from its top left.
    Q_PROPERTY(qreal x READ X NOTIFY moved)
    Q_PROPERTY(qreal y READ Y NOTIFY moved)
    /// Degrees, clockwise.
    Q_PROPERTY(qreal turn READ Turn NOTIFY moved)
    /// The colours of its lights, transparent where one is off.
    Q_PROPERTY(QVariantList lights READ Lights NOTIFY lightsChanged)
    Q_PROPERTY(bool present READ IsPresent NOTIFY stateChanged)
    Q_PROPERTY(bool moving READ IsMoving NOTIFY stateChanged)
    /// Off the table: on the lift or on another cube.
    Q_PROPERTY(bool raised READ IsRaised NOTIFY stateChanged)
    /// A cube's face that is up: "upright", "side" or "upsideDown".
    Q_PROPERTY(QString face READ Face NOTIFY faceChanged)
    /// Where the lit face of a cube on its side points: degrees, clockwise in the picture, from the piece's direction.
    Q_PROPERTY(qreal lightsTurn READ LightsTurn NOTIFY faceChanged)
    /// While a cube rolls over the edge ahead of it: how far it has tipped, from 0 to 1, and what comes up then.
    Q_PROPERTY(qreal tip READ Tip NOTIFY faceChanged)
    Q_PROPERTY(QString nextFace READ NextFace NOTIFY faceChanged)
    Q_PROPERTY(qreal nextLightsTurn READ NextLightsTurn NOTIFY faceChanged)

public:
    using QObject::QObject;

    /// A pose of the world's, from the table's middle with y up, within half a side of it.
    void Show(const TablePose& pose, float halfSide, std::span<const LightColor> lights);
    void ShowState(bool isPresent, bool isMoving, bool isRaised = false);
    /// A cube's `UpAxis`, and while it rolls, how far it has tipped and the `UpAxis` that it tips onto.
    void ShowFace(int32_t upAxis, float tip = 0, int32_t tipsOnto = kUpright);

    qreal X() const { return _x; }
    qreal Y() const { return _y; }
    qreal Turn() const { return _turn; }
    QVariantList Lights() const { return _colors; }
    bool IsPresent() const { return _isPresent; }
    bool IsMoving() const { return _isMoving; }
    bool IsRaised() const { return _isRaised; }
    QString Face() const { return FaceOf(_upAxis); }
    qreal LightsTurn() const { return LightsTurnOf(_upAxis); }
    qreal Tip() const { return _tip; }
    QString NextFace() const { return FaceOf(_tipsOnto); }
    qreal NextLightsTurn() const { return LightsTurnOf(_tipsOnto); }

signals:
    void moved();
    void lightsChanged();
    void stateChanged();
    void faceChanged();

private:
    qreal _x = 0.5;
    qreal _y = 0.5;
    qreal _turn = 0;
    std::vector<LightColor> _lights;
    /// What QML reads, made once for each change: a template's bindings read it many times over.
    QVariantList _colors;
    bool _isPresent = false;
    bool _isMoving = false;
    bool _isRaised = false;
    int32_t _upAxis = kUpright;
    float _tip = 0;
    int32_t _tipsOnto = kUpright;

    static QString FaceOf(int32_t upAxis);
    static qreal LightsTurnOf(int32_t upAxis);
};

} // namespace Quor::Tumbo::Standin
