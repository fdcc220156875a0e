/*
 * Turns the presses of its two buttons into events and does nothing more, so the subscribers
 * decide what cancel and retry mean.
 */
#include "connect/screens/ConnectionRejectedScreen.h"

#include "ui/buttons/TumboButton.h"

namespace Quor::Tumbo {

void ConnectionRejectedScreen::Awake() {
    const QString viewName = "connection_rejected_screen";
    _cancelButton->Initialize({this, [this] { OnCancelButton(); }}, "cancel_button", viewName);
    _retryButton->Initialize({this, [this] { OnRetryButton(); }}, "retry_button", viewName);
}

} // namespace Quor::Tumbo
