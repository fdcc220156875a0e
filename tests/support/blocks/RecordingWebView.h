#pragma once

#include "blocks/webview/BlockyardWebView.h"

#include <QStringList>

namespace Quor::Tumbo::Testing {

/// A web view that loads nothing: it records the addresses and scripts that the activity gives it, and speaks for
/// the page when a test tells it to.
class RecordingWebView : public BlockyardWebView {
    Q_OBJECT

public:
    using BlockyardWebView::BlockyardWebView;

    void LoadUrl(const QString& url) override {
        urls << url;
        _isLoaded = false;
    }
    void EvaluateJS(const QString& script) override { (_isLoaded ? scripts : _held) << script; }
    void SetShown(bool shown) override { _isShown = shown; }
    bool IsShown() const override { return _isShown; }

    /// The page has loaded: the scripts held back run, in their order.
    void FinishLoading();
    /// The page posts a message; the activity hears it in the next frame.
    void Post(const QString& message) { QueuePageMessage(message); }

    QStringList urls;
    QStringList scripts;

private:
    QStringList _held;
    bool _isLoaded = false;
    bool _isShown = true;
};

} // namespace Quor::Tumbo::Testing
