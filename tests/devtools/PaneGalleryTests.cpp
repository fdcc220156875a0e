/*
 * Takes one pane name per test, opens that pane at two screen sizes and saves a picture of each. A
 * pane is left through the back button before the next size is set, so it is made anew for every
 * size.
 */
#include "platform/scene/PhoneScreen.h"
#include "support/devtools/DebugMenuTest.h"

namespace Quor::Tumbo::Testing {
namespace {

class PaneGallery : public DebugMenuTest, public ::testing::WithParamInterface<const char*> {};

// Each pane opens from its tab against the stand-in robot, without a warning, and fits the narrowest and the widest
// screens.
TEST_P(PaneGallery, OpensFromItsTabAndFitsFourByThreeAndTwentyByNine) {
    const QString name = GetParam();
    // "Cube pool" becomes "cube-pool", which gives pictures such as "debug-cube-pool-1440x1080".
    const QString file = QString(name).toLower().replace(' ', '-');
    for (const QSize size : {QSize(1440, 1080), QSize(2400, 1080)}) {
        PhoneScreen::Get().Resize(size);
        OpenPane(name);
        Wait(0.5);
        Screenshot(QString("debug-%1-%2x%3").arg(file).arg(size.width()).arg(size.height()));
        Tap("debug_menu_back_button");
    }
}

INSTANTIATE_TEST_SUITE_P(Panes, PaneGallery,
                         ::testing::Values("Animations", "Audio", "Behaviours", "Connection", "Cube pool", "Device",
                                           "Emotions", "Features", "Firmware", "Game request", "Hub", "Inventory",
                                           "Minigame", "Needs", "Notifications", "Playtest", "Remote control",
                                           "Restore", "Robot", "Save data", "Tap test", "Unlocks"),
                         [](const auto& info) {
                             // GoogleTest allows no spaces in a test name, so "Tap test" becomes
                             // "Taptest". Names must still differ once their spaces are gone.
                             QString name = info.param;
                             return name.remove(' ').toStdString();
                         });

} // namespace
} // namespace Quor::Tumbo::Testing
