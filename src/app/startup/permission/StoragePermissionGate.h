#pragma once

#include "platform/scene/Routine.h"
#include "platform/scene/Template.h"

class QQuickItem;

namespace Quor::Tumbo {

class StartupManager;

/// Ends when the boot may use the phone's storage. On a phone that makes it wait for the permission, `screen` (an
/// `AndroidPermissionBlocker`) covers the canvas until then.
Routine PassStoragePermissionGate(StartupManager* startup, Template screen, QQuickItem* canvas);

} // namespace Quor::Tumbo
