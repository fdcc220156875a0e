/*
 * Runs scripts in a web page once it has reported ready, and passes on the page's messages from
 * `Update`. Each message carries the number of the page load it came from, so that answers to a
 * page since left are dropped.
 */
#include "blocks/webview/BlockyardWebView.h"

#include "platform/core/Lum.h"

#include <QUrl>

namespace Quor::Tumbo {

void BlockyardWebView::LoadUrl(const QString& url) {
    if (!_heldScripts.empty())
        Lum::Debug("BlockPage.ScriptDropped", QString("%1 scripts for the page that is left").arg(_heldScripts.size()));
    _heldScripts.clear();
    _url = url;
    // An empty token means that no page is ready; scripts are held until `PageReady` supplies one.
    _token.clear();
    OpenUrl(url);
}

void BlockyardWebView::EvaluateJS(const QString& script) {
    // A script evaluated while a message is being handled counts as an answer to that message's
    // page load.
    if (_answering && (*_answering == 0 || *_answering != CurrentPage())) {
        Lum::Debug("BlockPage.AnswerDropped", "An answer for a page load that has been left");
        return;
    }
    if (_token.isEmpty())
        _heldScripts.push_back(script);
    else
        RunScript(script, _token);
}

void BlockyardWebView::QueuePageMessage(const QString& message) {
    _pageMessages.push_back({message, CurrentPage()});
}

bool BlockyardWebView::IsCurrentUrl(const QString& url) const {
    return QUrl(url) == QUrl(_url);
}

void BlockyardWebView::PageReady(const QString& url, const QString& token) {
    if (token.isEmpty() || !IsCurrentUrl(url)) {
        Lum::Debug("BlockPage.ReadyIgnored", "A page that is going away said that it was ready");
        return;
    }
    _token = token;
    ++_page;
    // The list is emptied before the first script runs, so the loop never walks a list that is
    // being changed.
    for (const QString& script : std::exchange(_heldScripts, {}))
        RunScript(script, _token);
}

void BlockyardWebView::Update() {
    // Those that a handler makes the page post wait for the next frame.
    for (std::size_t count = _pageMessages.size(); count > 0 && !_pageMessages.empty(); --count) {
        const Message message = std::move(_pageMessages.front());
        _pageMessages.pop_front();
        // Clears the mark however the handler is left, so that later scripts aren't taken for
        // answers.
        struct Answering {
            std::optional<int>& page;
            ~Answering() { page.reset(); }
        } answering{_answering = message.page};
        MessageReceived(message.text);
    }
}

} // namespace Quor::Tumbo
