#pragma once

#include "platform/core/Event.h"
#include "platform/scene/SceneObject.h"

#include <QString>

#include <deque>

namespace Quor::Tumbo {

/// The web view that the block page runs in, as the activity sees it: it loads a local page, runs scripts in it, and
/// hands on what the page posts. Scripts run in the order given, held back until the page has loaded, and also while
/// the view is hidden. Page messages are handed on in the frame's update, never inside a script's run.
class BlockyardWebView : public SceneObject {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using SceneObject::SceneObject;

    virtual void LoadUrl(const QString& url) = 0;
    virtual void EvaluateJS(const QString& script) = 0;
    virtual void SetShown(bool shown) = 0;
    virtual bool IsShown() const = 0;
    /// False where the view has nothing to draw pages with: the activity then leaves the way out open.
    virtual bool CanShowPages() const { return true; }

    Event<const QString&> MessageReceived;
    /// With the address that has loaded.
    Event<const QString&> Loaded;
    Event<const QString&> Error;

protected:
    /// Implementations post here from wherever the page speaks; the update hands the messages on.
    void QueuePageMessage(const QString& message) { _pageMessages.push_back(message); }
    void Update() override;

private:
    std::deque<QString> _pageMessages;
};

} // namespace Quor::Tumbo
