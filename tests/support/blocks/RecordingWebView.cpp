/*
 * Reports the last recorded address as ready, under a new name such as "page1", then as loaded.
 */
#include "support/blocks/RecordingWebView.h"

namespace Quor::Tumbo::Testing {

void RecordingWebView::FinishLoading() {
    const QString url = urls.isEmpty() ? QString() : urls.back();
    PageReady(url, QString("page%1").arg(++_loads));
    Loaded(url);
}

} // namespace Quor::Tumbo::Testing
