#pragma once

#include "blocks/webview/BlockyardWebView.h"

#include <QPointer>
#include <QStringList>

namespace Quor::Tumbo {

/// The web view of the app: a browser view of the system's web engine, made from its QML import when the first page
/// is loaded, so that start-up does not pay for it. A script injected at each document's creation gives the page
/// `window.tumbo.postMessage(text)`, from its first script on.
class QuickWebView : public BlockyardWebView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString userAgent MEMBER _userAgent)

public:
    using BlockyardWebView::BlockyardWebView;

    void LoadUrl(const QString& url) override;
    void EvaluateJS(const QString& script) override;
    void SetShown(bool shown) override;
    bool IsShown() const override { return _isShown; }
    bool CanShowPages() const override;

    /// From the view's QML.
    Q_INVOKABLE void HandlePageMessage(const QString& text) { QueuePageMessage(text); }
    Q_INVOKABLE void HandleLoaded(const QString& url, bool succeeded, const QString& error);

private:
    bool CreateView();

    QPointer<QQuickItem> _view;
    QStringList _heldScripts;
    QString _userAgent;
    bool _isLoaded = false;
    bool _isShown = true;
};

} // namespace Quor::Tumbo
