#include "blocks/webview/QuickWebView.h"

#include "platform/core/Guard.h"
#include "platform/core/Lum.h"
#include "platform/graphics/SharedOpenGL.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>

namespace Quor::Tumbo {

namespace {

// The page's channel: a message is written to the console with a prefix that no other output has.
const char* kViewQml = R"(
import QtQuick
import QtWebEngine

WebEngineView {
    id: view
    required property QtObject host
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
        if (message.startsWith("tumbo-page-message:"))
            host.HandlePageMessage(message.substring(19))
        else
            host.HandleConsoleMessage(level, message, lineNumber, sourceId)
    }
    onLoadingChanged: function (request) {
        if (request.status === WebEngineView.LoadSucceededStatus)
            host.HandleLoaded(request.url.toString(), true, "")
        else if (request.status === WebEngineView.LoadFailedStatus)
            host.HandleLoaded(request.url.toString(), false, request.errorString)
    }
    onRenderProcessTerminated: function (status, exitCode) {
        host.HandleLoaded(view.url.toString(), false, "The page's process ended: " + status)
    }
}
)";

// The levels of the engine's console messages.
constexpr int kErrorMessageLevel = 2;

} // namespace

bool QuickWebView::CanShowPages() const {
    // The web engine draws into a window on a display. Even where it composites its pages in software, as it does
    // when the window is drawn in software, it takes down the app without the shared OpenGL context.
    return QGuiApplication::platformName() != u"offscreen" && SharedOpenGL::Ensure();
}

bool QuickWebView::CreateView() {
    if (_view)
        return true;
    if (!CanShowPages()) {
        Lum::Warn("QuickWebView.CreateView", "The web engine needs a display with OpenGL, and the app has none");
        return false;
    }
    QQmlEngine* engine = qmlEngine(this);
    if (!engine) {
        Lum::Error("QuickWebView.CreateView", "The web view has no QML engine");
        return false;
    }
    QQmlComponent component(engine);
    component.setData(kViewQml, QUrl("qrc:/blocks/QuickWebView.qml"));
    if (!component.isReady()) {
        Lum::Error("QuickWebView.CreateView", "The system's web engine is missing: " + component.errorString());
        return false;
    }
    QObject* created =
        component.createWithInitialProperties({{"host", QVariant::fromValue<QObject*>(this)}}, qmlContext(this));
    _view = qobject_cast<QQuickItem*>(created);
    if (!_view) {
        Lum::Error("QuickWebView.CreateView", "The system's web engine is missing: " + component.errorString());
        delete created;
        return false;
    }
    _view->setParentItem(this);
    _view->setParent(this);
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
