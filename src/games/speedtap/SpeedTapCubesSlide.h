#pragma once

#include "platform/scene/SceneObject.h"

#include <QPointer>
#include <QVariantList>

namespace Quor::Tumbo {

class SpeedTapGame;

/// A slide that draws the players' cubes as the table shows them. Each entry of `cubes` is one player's cube, the
/// people's before the robot's as their score boards stand: `cubeId`, `name` (the player's as its board gives it),
/// `robot` and `lights`, the four colours that the app last gave the cube, clockwise from the top, black for a light
/// that is off.
class SpeedTapCubesSlide : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList cubes READ Cubes NOTIFY cubesChanged)

public:
    /// From now on the slide follows the cubes of this game's players.
    void FollowCubes(SpeedTapGame* game);
    const QVariantList& Cubes() const { return _cubes; }

signals:
    void cubesChanged();

protected:
    void Update() override;

private:
    QVariantList ReadCubes() const;

    QPointer<SpeedTapGame> _game;
    QVariantList _cubes;
};

} // namespace Quor::Tumbo
