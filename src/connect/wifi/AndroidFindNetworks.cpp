/*
 * Scans and waits for robots, with a timer that adds instructions to the screen while the scan
 * goes on.
 */
#include "connect/wifi/AndroidFindNetworks.h"

#include "connect/screens/SearchForTumboFailedScreen.h"
#include "connect/wifi/AndroidConnectionFlow.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Timers.h"

namespace Quor::Tumbo {
namespace {
constexpr float kInstructionsDelaySeconds = 5;
}

void AndroidFindNetworks::Start() {
    ScanForRobots({this, &AndroidFindNetworks::HandleScanResults});
    Timers::After(kInstructionsDelaySeconds, {this, &AndroidFindNetworks::ShowInstructions});
}

void AndroidFindNetworks::HandleScanResults(const QStringList& robots) {
    if (robots.isEmpty())
        return;
    // Stored before completing, since the next stage reads the list to see whether there is a
    // choice to make.
    Flow().TumboSSIDs = robots;
    OnStageComplete();
}

void AndroidFindNetworks::ShowInstructions() {
    // Quitting the instructions asks for a restart of the whole flow.
    if (auto* screen = Scene::Instantiate<SearchForTumboFailedScreen>(_searchForTumboFailedPrefab, this))
        screen->OnQuitFlow += {&Flow(), &AndroidConnectionFlow::RestartFlow};
}

} // namespace Quor::Tumbo
