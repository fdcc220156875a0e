#include "blocks/webview/QuickWebView.h"

#include "platform/core/Guard.h"
#include "platform/core/Lum.h"
#include "platform/core/Runtime.h"
#include "platform/graphics/SharedOpenGL.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QRegularExpression>

namespace Quor::Tumbo {

namespace {

// The page's channel: a message is written to the console with a prefix that no other output has. A view that the
// web engine was started with tells a `HeldPage` until it is taken.
const char* kViewQml = R"(
import QtQuick
import QtWebEngine

WebEngineView {
    id: view
    property QtObject host: null
    anchors.fill: parent
    backgroundColor: "transparent"
    settings.playbackRequiresUserGesture: false
    Component.onCompleted: userScripts.collection = [{
        name: "tumboChannel",
        injectionPoint: WebEngineScript.DocumentCreation,
        worldId: WebEngineScript.MainWorld,
        sourceCode: "(function () {"
            + " const token = Array.from(crypto.getRandomValues(new Uint32Array(4)), (n) => n.toString(36)).join('');"
            + " window.tumbo = {"
            + "  token: token,"
            + "  postMessage: function (text) { console.log('tumbo-page-message:' + text); },"
            + "  ready: function () { console.log('tumbo-page-ready:' + token + ' ' + location.href); }"
            + " };"
            + "})();"
    }]
    onJavaScriptConsoleMessage: function (level, message, lineNumber, sourceId) {
        if (!host)
            return
        if (message.startsWith("tumbo-page-message:"))
            host.HandlePageMessage(message.substring(19))
        else if (message.startsWith("tumbo-page-ready:"))
            host.HandlePageReady(message.substring(17))
        else
            host.HandleConsoleMessage(level, message, lineNumber, sourceId)
    }
    onLoadingChanged: function (request) {
        if (!host)
            return
        if (request.status === WebEngineView.LoadSucceededStatus)
            host.HandleLoaded(request.url.toString(), true, "")
        else if (request.status === WebEngineView.LoadFailedStatus)
            host.HandleLoaded(request.url.toString(), false, request.errorString)
    }
    onRenderProcessTerminated: function (status, exitCode) {
        if (host)
            host.HandleLoaded(view.url.toString(), false, "The page's process ended: " + status)
    }
}
)";

// The levels of the engine's console messages.
constexpr int kErrorMessageLevel = 2;

// The browser view that the web engine was started with, which the next web view takes, and what its page has told.
struct Spare {
    QPointer<QQuickItem> view;
    QUrl page;
    QPointer<HeldPage> told;
};

bool IsWebEngineUsable() {
    // The web engine draws into a window on a display. Even where it composites its pages in software, as it does
    // when the window is drawn in software, it takes down the app without the shared OpenGL context.
    return QGuiApplication::platformName() != u"offscreen" && SharedOpenGL::Ensure();
}

QQuickItem* MakeBrowserView(QQuickItem* owner) {
    QQmlEngine* engine = qmlEngine(owner);
    if (!engine) {
        Lum::Error("QuickWebView.CreateView", "The web view has no QML engine");
        return nullptr;
    }
    QQmlComponent component(engine);
    component.setData(kViewQml, QUrl("qrc:/blocks/QuickWebView.qml"));
    QObject* created = component.isReady() ? component.create(qmlContext(owner)) : nullptr;
    auto* view = qobject_cast<QQuickItem*>(created);
    if (!view) {
        Lum::Error("QuickWebView.CreateView", "The system's web engine is missing: " + component.errorString());
        delete created;
        return nullptr;
    }
    view->setParentItem(owner);
    view->setParent(owner);
    return view;
}

} // namespace

void HeldPage::HandlePageMessage(const QString& text) {
    _told.push_back([=](QuickWebView& view) { view.HandlePageMessage(text); });
}

void HeldPage::HandlePageReady(const QString& text) {
    _told.push_back([=](QuickWebView& view) { view.HandlePageReady(text); });
}

void HeldPage::HandleConsoleMessage(int level, const QString& message, int line, const QString& source) {
    _told.push_back([=](QuickWebView& view) { view.HandleConsoleMessage(level, message, line, source); });
}

void HeldPage::HandleLoaded(const QString& url, bool succeeded, const QString& error) {
    _hasLoaded = _hasLoaded || succeeded;
    _told.push_back([=](QuickWebView& view) { view.HandleLoaded(url, succeeded, error); });
}

void HeldPage::Retell(QuickWebView& view) {
    for (const auto& told : std::exchange(_told, {}))
        told(view);
}

bool QuickWebView::CanShowPages() const {
    return IsWebEngineUsable();
}

bool QuickWebView::CanWarmUp() {
    return IsWebEngineUsable();
}

void QuickWebView::WarmUp(QQuickItem* holder, const QUrl& page) {
    Spare& spare = Runtime::Service<Spare>();
    if (spare.view || !holder || !IsWebEngineUsable())
        return;
    spare.view = MakeBrowserView(holder);
    if (!spare.view)
        return;
    spare.view->setVisible(false);
    spare.page = page;
    spare.told = new HeldPage(spare.view);
    spare.view->setProperty("host", QVariant::fromValue<QObject*>(spare.told.data()));
    spare.view->setProperty("url", page);
}

void QuickWebView::OpenFirstPage(const QUrl& page) {
    if (!CanShowPages()) {
        Lum::Warn("QuickWebView.CreateView", "The web engine needs a display with OpenGL, and the app has none");
        return;
    }
    Spare spare = std::exchange(Runtime::Service<Spare>(), {});
    const bool isThatPage = spare.view && spare.told && spare.page == page;
    if (spare.view && !isThatPage && !(spare.told && spare.told->HasLoaded())) {
        // Still loading another page, it would tell that page's end as this one's.
        spare.view->deleteLater();
        spare.view = nullptr;
    }
    _view = spare.view ? spare.view.data() : MakeBrowserView(this);
    if (!_view)
        return;
    _view->setParentItem(this);
    _view->setParent(this);
    _view->setProperty("host", QVariant::fromValue<QObject*>(this));
    _view->setVisible(true);
    Reveal(_isShown);
    if (!_userAgent.isEmpty()) {
        if (QObject* profile = _view->property("profile").value<QObject*>())
            profile->setProperty("httpUserAgent", _userAgent);
    }
    if (isThatPage)
        spare.told->Retell(*this);
    else
        _view->setProperty("url", page);
    if (spare.told)
        spare.told->deleteLater();
}

void QuickWebView::OpenUrl(const QString& url) {
    SetLoaded(false);
    if (!_view) {
        // Made in the next frame: the frame that asked shows what stands in for the page first.
        _pendingUrl = url;
        return;
    }
    _view->setProperty("url", QUrl(url));
}

void QuickWebView::Update() {
    if (!_pendingUrl.isEmpty())
        OpenFirstPage(QUrl(std::exchange(_pendingUrl, {})));
    BlockyardWebView::Update();
}

void QuickWebView::RunScript(const QString& script, const QString& token) {
    // The engine runs it in whichever document is there when it arrives, which may be the next one already.
    if (_view)
        QMetaObject::invokeMethod(
            _view, "runJavaScript",
            Q_ARG(QString, "if (window.tumbo && window.tumbo.token === '" + token + "') {\n" + script + "\n}"));
}

void QuickWebView::SetShown(bool shown) {
    const bool changed = shown != _isShown;
    _isShown = shown;
    if (_view)
        Reveal(shown);
    if (changed)
        emit ShownChanged();
}

void QuickWebView::Reveal(bool shown) {
    // A view that Qt hides, the engine stops drawing, and shown again it brings back its last picture, such as the
    // projects list that a tap has just left, until its document draws anew. Only its opacity hides it, so that the
    // document behind the getting-ready screen is drawn meanwhile; a hidden page takes no touch.
    _view->setOpacity(shown ? 1 : 0);
    _view->setEnabled(shown);
}

void QuickWebView::HandlePageMessage(const QString& text) {
    Guard([&] { QueuePageMessage(text); });
}

void QuickWebView::HandlePageReady(const QString& text) {
    Guard([&] {
        static const QRegularExpression kReady("^([0-9a-z]{1,64}) (.+)$");
        const QRegularExpressionMatch match = kReady.match(text);
        if (match.hasMatch())
            PageReady(match.captured(2), match.captured(1));
        else
            Lum::Error("BlockPage.Ready", "The page said that it was ready in a form that the app does not know");
    });
}

void QuickWebView::HandleConsoleMessage(int level, const QString& message, int line, const QString& source) {
    if (level >= kErrorMessageLevel)
        Guard([&] { Lum::Error("BlockPage.Console", QString("%1 (%2:%3)").arg(message, source).arg(line)); });
}

void QuickWebView::HandleLoaded(const QString& url, bool succeeded, const QString& error) {
    Guard([&] {
        if (!succeeded) {
            Error(error);
            return;
        }
        if (!IsCurrentUrl(url)) {
            Lum::Debug("BlockPage.LoadedLeft", "A page load that has been left has ended");
            return;
        }
        SetLoaded(true);
        Loaded(url);
    });
}

void QuickWebView::SetLoaded(bool loaded) {
    if (_isLoaded == loaded)
        return;
    _isLoaded = loaded;
    _hasLoadedAPage = _hasLoadedAPage || loaded;
    emit PageLoadedChanged();
}

} // namespace Quor::Tumbo
