#pragma once

#include "blocks/webview/BlockyardWebView.h"

#include <QPointer>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <vector>

namespace Quor::Tumbo {

class QuickWebView;

/// What a page that loads before any web view has taken it tells, kept in order for the one that takes it.
class HeldPage : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    /// As `QuickWebView`'s.
    Q_INVOKABLE void HandlePageMessage(const QString& text);
    Q_INVOKABLE void HandlePageReady(const QString& text);
    Q_INVOKABLE void HandleConsoleMessage(int level, const QString& message, int line, const QString& source);
    Q_INVOKABLE void HandleLoaded(const QString& url, bool succeeded, const QString& error);

    bool HasLoaded() const { return _hasLoaded; }
    /// Tells it all to this view, as if it had heard it as it came.
    void Retell(QuickWebView& view);

private:
    std::vector<std::function<void(QuickWebView&)>> _told;
    bool _hasLoaded = false;
};

/// The web view of the app: a browser view of the system's web engine, made from its QML import a frame after the
/// first page is asked for, so that neither start-up nor the tap that opened the activity waits for it; the template
/// shows what stands in meanwhile. A script injected at each document's creation gives the page
/// `window.tumbo.postMessage(text)`, from its first script on, and `window.tumbo.ready()`, which the page calls once it
/// has set up what the app calls; each document has a token of its own, and a script of the app's runs only in the
/// document whose token it carries. What the page reports as an error is logged as one.
class QuickWebView : public BlockyardWebView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString userAgent MEMBER _userAgent)
    Q_PROPERTY(bool isPageLoaded READ IsPageLoaded NOTIFY PageLoadedChanged)
    /// From the end of its first page's load on: before it, nothing of the page has been in sight, and the view, which
    /// is clear, shows the activity's getting-ready screen beneath it.
    Q_PROPERTY(bool hasLoadedAPage READ HasLoadedAPage NOTIFY PageLoadedChanged)
    Q_PROPERTY(bool canShowPages READ CanShowPages CONSTANT)
    /// Whether the activity shows the page, rather than its getting-ready screen.
    Q_PROPERTY(bool isShown READ IsShown NOTIFY ShownChanged)

public:
    using BlockyardWebView::BlockyardWebView;

    void SetShown(bool shown) override;
    bool IsShown() const override { return _isShown; }
    bool CanShowPages() const override;
    bool IsPageLoaded() const { return _isLoaded; }
    bool HasLoadedAPage() const { return _hasLoadedAPage; }

    /// Starts the web engine with a hidden view of this page under the holder, which the next web view to show a page
    /// takes, so that its first page need not wait for the engine. When that is this page, it is there already, and
    /// the web view hears what it told meanwhile; another page from the same folder loads in the process that is
    /// there. Nothing where the engine cannot show pages.
    static void WarmUp(QQuickItem* holder, const QUrl& page);
    static bool CanWarmUp();

    /// From the view's QML. No exception leaves them: it would unwind through Qt.
    Q_INVOKABLE void HandlePageMessage(const QString& text);
    /// "<token> <address>"
    Q_INVOKABLE void HandlePageReady(const QString& text);
    Q_INVOKABLE void HandleConsoleMessage(int level, const QString& message, int line, const QString& source);
    Q_INVOKABLE void HandleLoaded(const QString& url, bool succeeded, const QString& error);

signals:
    void PageLoadedChanged();
    void ShownChanged();

protected:
    void OpenUrl(const QString& url) override;
    void RunScript(const QString& script, const QString& token) override;
    void Update() override;

private:
    void OpenFirstPage(const QUrl& page);
    void Reveal(bool shown);
    void SetLoaded(bool loaded);

    QPointer<QQuickItem> _view;
    QString _pendingUrl;
    QString _userAgent;
    bool _isLoaded = false;
    bool _hasLoadedAPage = false;
    bool _isShown = true;
};

} // namespace Quor::Tumbo
