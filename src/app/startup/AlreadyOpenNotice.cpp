/*
 * Shows the notice in the device's language, waits, then asks the frame loop to quit.
 */
#include "app/startup/AlreadyOpenNotice.h"

#include "app/startup/BootLog.h"
#include "app/startup/LoadingScreen.h"
#include "app/startup/LocBootStrings.h"
#include "platform/phone/Phone.h"
#include "platform/scene/FrameLoop.h"

namespace Quor::Tumbo {

void AlreadyOpenNotice::Start() {
    StartRoutine(ShowThenLeave());
}

Routine AlreadyOpenNotice::ShowThenLeave() {
    const DeviceFacts& device = Phone::Instance().Device();
    BootWarning("Another copy of the app has " + device.persistentFolder + " open; this one leaves it alone.");
    _loadingScreen->ShowNotice(LocBootStrings::GetBootString("boot.alreadyOpen", device.language));
    co_await Seconds(kSecondsShown);
    // The failure code lets whoever launched this copy see that it did not run as asked.
    FrameLoop::RequestQuit(EXIT_FAILURE);
}

} // namespace Quor::Tumbo
