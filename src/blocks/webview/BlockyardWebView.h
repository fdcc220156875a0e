#pragma once

#include "platform/core/Event.h"
#include "platform/scene/SceneObject.h"

#include <QString>

#include <deque>
#include <optional>
#include <vector>

namespace Quor::Tumbo {

/// The web view that the block page runs in, as the activity sees it: it loads a local page, runs scripts in it, and
/// hands on what the page posts. Page messages are handed on in the frame's update, never inside a script's run.
///
/// Every script belongs to one page load. One that is given while a page message is handed on answers the load that
/// posted the message; any other is for the current load. A script runs only once the page of its load has said that
/// it is ready, in the order given, also while the view is hidden; one whose load has been left is dropped.
class BlockyardWebView : public SceneObject {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using SceneObject::SceneObject;

    /// Starts a new page load: what the page before asked is answered no more.
    void LoadUrl(const QString& url);
    void EvaluateJS(const QString& script);
    virtual void SetShown(bool shown) = 0;
    virtual bool IsShown() const = 0;
    /// False where the view has nothing to draw pages with: the activity then leaves the way out open.
    virtual bool CanShowPages() const { return true; }

    Event<const QString&> MessageReceived;
    /// With the address that has loaded.
    Event<const QString&> Loaded;
    Event<const QString&> Error;

protected:
    virtual void OpenUrl(const QString& url) = 0;
    /// Runs it in the page that said it was ready with this token, and nowhere else.
    virtual void RunScript(const QString& script, const QString& token) = 0;

    /// Implementations post here from wherever the page speaks; the update hands the messages on.
    void QueuePageMessage(const QString& message);
    /// The page at `url` has set up what the app calls, and names itself by `token`. A page that is going away
    /// can still say so after the next load has begun: its address tells it apart.
    void PageReady(const QString& url, const QString& token);
    /// Whether `url` is the address of the current load.
    bool IsCurrentUrl(const QString& url) const;
    void Update() override;

private:
    struct Message {
        QString text;
        int page; // 0 when no page of the current load had said that it was ready
    };
    int CurrentPage() const { return _token.isEmpty() ? 0 : _page; }

    std::deque<Message> _pageMessages;
    std::vector<QString> _heldScripts;
    QString _url;
    QString _token; // of the page of the current load, once it has said that it is ready
    int _page = 0;  // counts the pages that have said so
    std::optional<int> _answering;
};

} // namespace Quor::Tumbo
