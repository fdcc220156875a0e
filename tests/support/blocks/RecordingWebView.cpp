#include "support/blocks/RecordingWebView.h"

namespace Quor::Tumbo::Testing {

void RecordingWebView::FinishLoading() {
    _isLoaded = true;
    scripts << _held;
    _held.clear();
    Loaded(urls.isEmpty() ? QString() : urls.back());
}

} // namespace Quor::Tumbo::Testing
