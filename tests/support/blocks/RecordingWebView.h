#pragma once

#include "blocks/webview/BlockyardWebView.h"

#include <QStringList>

namespace Quor::Tumbo::Testing {

/// A web view that loads nothing: it records the addresses and the scripts that reach the page, and speaks for the
/// page when a test tells it to.
class RecordingWebView : public BlockyardWebView {
    Q_OBJECT

public:
    using BlockyardWebView::BlockyardWebView;

    void SetShown(bool shown) override { _isShown = shown; }
    bool IsShown() const override { return _isShown; }

    /// The page of the last address says that it is ready and has loaded: the scripts held back run, in their order.
    void FinishLoading();
    /// The page posts a message; the activity hears it in the next frame.
    void Post(const QString& message) { QueuePageMessage(message); }

    QStringList urls;
    QStringList scripts;

protected:
    void OpenUrl(const QString& url) override { urls << url; }
    void RunScript(const QString& script, const QString& /*token*/) override { scripts << script; }

private:
    int _loads = 0;
    bool _isShown = true;
};

} // namespace Quor::Tumbo::Testing
