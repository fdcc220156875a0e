/*
 * Turns the game's players and the robot's cubes into a list that QML can draw. Each Update reads
 * the whole list afresh and compares it with the last one, so no cube has to report a change.
 * Without a game or a robot the list is empty.
 */
#include "games/speedtap/SpeedTapCubesSlide.h"

#include "engine/localization/Localization.h"
#include "games/speedtap/SpeedTapGame.h"
#include "platform/graphics/TumboPalette.h"
#include "robot/IRobot.h"
#include "robot/world/LightCube.h"

namespace Quor::Tumbo {

void SpeedTapCubesSlide::FollowCubes(SpeedTapGame* game) {
    _game = game;
    // Fills the list at once, so that the slide need not wait for its next update.
    Update();
}

void SpeedTapCubesSlide::Update() {
    // Compares by content, so the signal, and with it a redraw in QML, comes only when a cube,
    // name or light has changed.
    if (QVariantList cubes = ReadCubes(); cubes != _cubes) {
        _cubes = std::move(cubes);
        emit cubesChanged();
    }
}

QVariantList SpeedTapCubesSlide::ReadCubes() const {
    const RobotPtr robot = GameBase::CurrentRobot();
    if (!_game || !robot)
        return {};
    QVariantList people, robots;
    for (const SpeedTapPlayerInfo* player : _game->SpeedTapPlayers()) {
        const LightCubePtr cube = robot->LightCubes().value(player->CubeID);
        // A player without a cube gets no entry, so the list can be shorter than the list of
        // players.
        if (!cube)
            continue;
        QVariantList lights;
        for (const ObjectLights::Light& light : cube->Lights())
            lights.push_back(TumboPalette::ToColor(light.OnColor()).ToQColor());
        const bool isRobot = player->playerType == PlayerType::Tumbo;
        // Against the robot alone, the person's board says "you", and so does the cube.
        const bool isYou = !isRobot && _game->GetPlayerCount() == 2;
        (isRobot ? robots : people)
            .push_back(QVariantMap{{"cubeId", player->CubeID},
                                   {"name", isYou ? Localization::Get("name.player") : player->name},
                                   {"robot", isRobot},
                                   {"lights", lights}});
    }
    // Two lists keep the order fixed: players robot, A, B come out as A, B, robot.
    return people + robots;
}

} // namespace Quor::Tumbo
