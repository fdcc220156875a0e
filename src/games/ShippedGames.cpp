/*
 * Has each game class register its own configuration type, so this call must come before the
 * challenge list is read. A game added to this library needs its include and its call here.
 */
#include "games/ShippedGames.h"

#include "games/cubepounce/CubePounceGame.h"
#include "games/drone/DroneModeGame.h"
#include "games/faces/FaceEnrollmentGame.h"
#include "games/memorymatch/MemoryMatchGame.h"
#include "games/performances/TumboPerformsGame.h"
#include "games/saytext/TumboSaysGame.h"
#include "games/speedtap/SpeedTapGame.h"

namespace Quor::Tumbo {

void RegisterShippedGameConfigs() {
    TumboSaysGame::RegisterConfig();
    CubePounceGame::RegisterConfig();
    SpeedTapGame::RegisterConfig();
    MemoryMatchGame::RegisterConfig();
    FaceEnrollmentGame::RegisterConfig();
    TumboPerformsGame::RegisterConfig();
    DroneModeGame::RegisterConfig();
}

} // namespace Quor::Tumbo
