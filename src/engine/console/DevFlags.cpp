/*
 * Serves the developer switches from one shared object: the debug menu switch is worked out on
 * each call, while demo mode is filled in later by the engine's answer.
 */
#include "engine/console/DevFlags.h"

#include "engine/link/EngineLink.h"
#include "messages/commands/DebugConsoleCommands.h"
#include "messages/reports/DebugConsoleReports.h"
#include "platform/core/Runtime.h"
#include "platform/files/Settings.h"

namespace Quor::Tumbo {

using namespace ExternalInterface;

DevFlags& DevFlags::Instance() {
    return Runtime::Service<DevFlags>();
}

bool DevFlags::ShowsDebugMenu() const {
#ifdef NDEBUG
    return _showsDebugMenu || Settings::Instance().debugMenu;
#else
    return true;
#endif
}

void DevFlags::RequestDemoMode() {
    EngineLink* link = EngineLink::Find();
    if (!link)
        return;
    // Dropping this object's earlier handlers keeps a second request from registering the same
    // handler twice.
    link->RemoveCallbacks(this);
    link->AddCallback<VerifyDebugConsoleVarMessage>({this, &DevFlags::HandleDemoModeVariable});
    link->Send(GetDebugConsoleVarMessage{kDemoModeKey});
}

void DevFlags::HandleDemoModeVariable(const VerifyDebugConsoleVarMessage& message) {
    // A value of another type leaves `flag` null, and the mode then stays as it was.
    const auto* flag = message.varValue().GetIf<std::uint8_t>();
    if (message.varName() == kDemoModeKey && message.success() && flag)
        _demoMode = *flag != 0;
}

} // namespace Quor::Tumbo
