#pragma once

#include "ui/dialogs/BaseModal.h"

namespace Quor::Tumbo {

class CubePalette;

/// A pop-up of one of the robot's upgrades, which pictures the three cubes as the user is to set them.
class CubesPictureModal : public BaseModal {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QQuickItem* lightCube1Container MEMBER _lightCube1Container REQUIRED)
    Q_PROPERTY(QQuickItem* lightCube2Container MEMBER _lightCube2Container REQUIRED)
    Q_PROPERTY(QQuickItem* lightCube3Container MEMBER _lightCube3Container REQUIRED)

protected:
    enum class Pose { Upright, UpsideDown };
    explicit CubesPictureModal(Pose pose) : _pose(pose) {}

    void Start() override;

private:
    const Pose _pose;
    QQuickItem* _lightCube1Container = nullptr;
    QQuickItem* _lightCube2Container = nullptr;
    QQuickItem* _lightCube3Container = nullptr;
};

/// Asks for the three cubes to stand upright, so that the robot can build its pyramid.
class PyramidCubeUprightModal : public CubesPictureModal {
    Q_OBJECT
    QML_ELEMENT

public:
    PyramidCubeUprightModal() : CubesPictureModal(Pose::Upright) {}
};

/// Tells that the robot guards the cubes, which lie upside down, and wakes up when one is touched.
class GuardDogModal : public CubesPictureModal {
    Q_OBJECT
    QML_ELEMENT

public:
    GuardDogModal() : CubesPictureModal(Pose::UpsideDown) {}
};

} // namespace Quor::Tumbo
