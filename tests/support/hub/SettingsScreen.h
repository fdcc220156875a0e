#pragma once

#include <QString>

namespace Quor::Tumbo::Testing::Screen {

/// Scrolls the open settings until the panel with this button is in the middle. Throws when there is no such button.
void ScrollToSetting(const QString& automationId);

} // namespace Quor::Tumbo::Testing::Screen
