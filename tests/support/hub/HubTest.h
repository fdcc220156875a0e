#pragma once

#include "hub/home/NeedsHubView_2018.h"
#include "support/ui/UiTest.h"

namespace Quor::Tumbo {
class NeedsHub_2018;
}

namespace Quor::Tumbo::Testing {

/// A run with what the main scene holds, in which the hub opens on the stand-in robot without the connection flow.
///
///     OpenHub();
///     SetNeed(NeedId::Repair, 0);
///     Tap("repair_need_meter_button");
class HubTest : public UiTest {
protected:
    void SetUpUi(const QString& locale) override;

    /// Connects the robot unless there is one, and creates and loads the hub world. No frame passes after that.
    NeedsHub_2018* LoadHub(const QVariantMap& properties = {});
    /// Steps until a hub screen has finished opening.
    NeedsHubView_2018* WaitForHubScreen();
    /// Both of these; then steps until the meters have filled and the robot, in free play, has left its charger, and
    /// forgets what was sent.
    NeedsHubView_2018* OpenHub();
    /// Null unless it is the current view.
    static NeedsHubView_2018* HubScreen();

    /// Changes it in the engine, and steps until the app has heard.
    void SetNeed(NeedId need, float level);
    /// The ids of the sounds that were posted since `ClearSent`.
    std::vector<std::uint32_t> PostedSounds();

    /// Off, the player is new and the tutorial is still to come; a fixture that tests it says so in its constructor.
    bool hasDoneTutorial = true;
};

} // namespace Quor::Tumbo::Testing
