#include "blocks/webview/BlockyardWebView.h"

namespace Quor::Tumbo {

void BlockyardWebView::Update() {
    // Those that a handler makes the page post wait for the next frame.
    for (std::size_t count = _pageMessages.size(); count > 0 && !_pageMessages.empty(); --count) {
        const QString message = std::move(_pageMessages.front());
        _pageMessages.pop_front();
        MessageReceived(message);
    }
}

} // namespace Quor::Tumbo
