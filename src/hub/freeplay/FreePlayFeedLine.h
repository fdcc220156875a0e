#pragma once

#include "platform/tween/Tween.h"

#include <QPointer>
#include <QQuickItem>
#include <optional>

namespace Quor::Tumbo {

class TumboImage;
class TumboText;

/// One line of the free-play feed, with the rule above it, and how it comes in, dims, refreshes and goes.
class FreePlayFeedLine {
public:
    enum class State { In = 0, Refresh = 1, Active = 2, Inactive = 3, Out = 4 };

    static constexpr float kTweenSeconds = 0.3f;
    static constexpr float kOutSeconds = 0.15f;

    /// The line's template has a `TumboImage` and a `TumboText` among its children; the rule's root is an image.
    FreePlayFeedLine(QQuickItem* line, QQuickItem* rule);

    /// The tween whose end ends the change, or none.
    std::optional<Tween> SetState(State state);
    State CurrentState() const { return _state; }
    void Cleanup();

    QQuickItem* LineTransform() const { return _line; }
    TumboImage* LineIcon() const { return _lineIcon; }
    TumboText* LineText() const { return _lineText; }
    TumboImage* RuleImage() const { return _ruleImage; }

private:
    QPointer<QQuickItem> _line;
    QPointer<QQuickItem> _rule;
    TumboImage* _lineIcon = nullptr;
    TumboText* _lineText = nullptr;
    TumboImage* _ruleImage = nullptr;
    State _state = State::In;
};

} // namespace Quor::Tumbo
