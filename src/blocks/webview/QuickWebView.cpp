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

namespace Quor::Tumbo {

namespace {

// The page's channel: a message is written to the console with a prefix that no other output has. A view that the
// web engine was started with has no host until it is taken, and only once its start page is there.
const char* kViewQml = R"(
import QtQuick
import QtWebEngine

WebEngineView {
    id: view
    property QtObject host: null
    property bool isStarted: false
    anchors.fill: parent
    backgroundColor: "transparent"
    settings.playbackRequiresUserGesture: false
    Component.onCompleted: userScripts.collection = [{
        name: "tumboChannel",
        injectionPoint: WebEngineScript.DocumentCreation,
        worldId: WebEngineScript.MainWorld,
        sourceCode: "window.tumbo = { postMessage: function (text) { console.log('tumbo-page-message:' + text); } };"
    }]
    onJavaScriptConsoleMessage: function (level, message, lineNumber, sourceId) {
        if (!host)
            return
        if (message.startsWith("tumbo-page-message:"))
            host.HandlePageMessage(message.substring(19))
        else
            host.HandleConsoleMessage(level, message, lineNumber, sourceId)
    }
    onLoadingChanged: function (request) {
        if (!host) {
            isStarted = request.status === WebEngineView.LoadSucceededStatus
            return
        }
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

// The browser view that the web engine was started with, which the next web view takes.
struct Spare {
    QPointer<QQuickItem> view;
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

bool QuickWebView::CanShowPages() const {
    return IsWebEngineUsable();
}

void QuickWebView::WarmUp(QQuickItem* holder, const QUrl& startPage) {
    QPointer<QQuickItem>& spare = Runtime::Service<Spare>().view;
    if (spare || !holder || !IsWebEngineUsable())
        return;
    spare = MakeBrowserView(holder);
    if (!spare)
        return;
    spare->setVisible(false);
    spare->setProperty("url", startPage);
}

bool QuickWebView::CreateView() {
    if (_view)
        return true;
    if (!CanShowPages()) {
        Lum::Warn("QuickWebView.CreateView", "The web engine needs a display with OpenGL, and the app has none");
        return false;
    }
    _view = std::exchange(Runtime::Service<Spare>().view, nullptr);
    if (_view && !_view->property("isStarted").toBool()) {
        // Its start page still loading, it would tell that page's end as this one's.
        _view->deleteLater();
        _view = nullptr;
    }
    if (_view) {
        _view->setParentItem(this);
        _view->setParent(this);
    } else {
        _view = MakeBrowserView(this);
        if (!_view)
            return false;
    }
    _view->setProperty("host", QVariant::fromValue<QObject*>(this));
    _view->setVisible(_isShown);
    if (!_userAgent.isEmpty()) {
        if (QObject* profile = _view->property("profile").value<QObject*>())
            profile->setProperty("httpUserAgent", _userAgent);
    }
    return true;
}

void QuickWebView::LoadUrl(const QString& url) {
    SetLoaded(false);
    if (!_view) {
        // Made in the next frame: the frame that asked shows what stands in for the page first.
        _pendingUrl = url;
        return;
    }
    _view->setProperty("url", QUrl(url));
}

void QuickWebView::Update() {
    if (!_pendingUrl.isEmpty() && CreateView())
        _view->setProperty("url", QUrl(std::exchange(_pendingUrl, {})));
    BlockyardWebView::Update();
}

void QuickWebView::EvaluateJS(const QString& script) {
    _heldScripts << script;
    if (_view && _isLoaded)
        RunHeldScripts();
}

void QuickWebView::RunHeldScripts() {
    for (const QString& script : std::exchange(_heldScripts, {}))
        QMetaObject::invokeMethod(_view, "runJavaScript", Q_ARG(QString, script));
}

void QuickWebView::SetShown(bool shown) {
    _isShown = shown;
    if (_view)
        _view->setVisible(shown); // A hidden page still runs its scripts.
}

void QuickWebView::HandlePageMessage(const QString& text) {
    Guard([&] { QueuePageMessage(text); });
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
        SetLoaded(true);
        RunHeldScripts();
        Loaded(url);
    });
}

void QuickWebView::SetLoaded(bool loaded) {
    if (_isLoaded == loaded)
        return;
    _isLoaded = loaded;
    emit PageLoadedChanged();
}

} // namespace Quor::Tumbo
