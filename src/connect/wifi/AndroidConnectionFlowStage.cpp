/*
 * Gives the stage screens their shared access to the flow, its Java messages and a repeated scan.
 */
#include "connect/wifi/AndroidConnectionFlowStage.h"

#include "connect/wifi/AndroidConnectionFlow.h"
#include "engine/java/JavaUtils.h"
#include "platform/scene/Scene.h"

namespace Quor::Tumbo {
namespace {
constexpr float kScanIntervalSeconds = 3;
}

void AndroidConnectionFlowStage::Destroy() {
    ClearJavaListeners();
    Tumbo::Destroy(this);
}

AndroidConnectionFlow& AndroidConnectionFlowStage::Flow() {
    return *AndroidConnectionFlow::Instance();
}

void AndroidConnectionFlowStage::Listen(const QString& tag, JavaMessageReceiver::MessageListener listener) {
    RegisterJavaListener(Flow().GetMessageReceiver(), tag, std::move(listener));
}

void AndroidConnectionFlowStage::ScanForRobots(Callback<void(const QStringList&)> found) {
    StartRoutine(Scan());
    // Results are passed on even when no robot is among them, so `found` must expect an empty
    // list.
    Listen("scanResults",
           {this, [found](const QStringList& all) { found(AndroidConnectionFlow::GetTumboSSIDs(all)); }});
}

Routine AndroidConnectionFlowStage::Scan() {
    for (;;) {
        // Requests go out at about 0, 3 and 6 seconds and so on; the loop has no exit of its own.
        WifiUtil::RequestScan();
        co_await Seconds(kScanIntervalSeconds);
    }
}

} // namespace Quor::Tumbo
