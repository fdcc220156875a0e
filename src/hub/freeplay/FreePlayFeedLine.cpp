/*
 * Animates one feed line through its states by scaling the line and fading or tinting its parts.
 * SetState starts all tweens of a change and returns one of them, so the caller can wait for the
 * end. The items outlive this object unless Cleanup is called.
 */
#include "hub/freeplay/FreePlayFeedLine.h"

#include "platform/scene/Coordinates.h"
#include "platform/scene/Scene.h"
#include "ui/images/TumboImage.h"
#include "ui/text/TumboText.h"

namespace Quor::Tumbo {
namespace {

const QColor kDimmed = QColor::fromRgbF(100 / 255.f, 100 / 255.f, 100 / 255.f, 1);

Tween GrowIn(QQuickItem* line) {
    // Starts at 80 percent, and OutBack swings a little past full size before it settles.
    SetLocalScale(line, {0.8, 0.8});
    return Tween::Scale(line, 1, FreePlayFeedLine::kTweenSeconds).SetEase(Ease::OutBack);
}

} // namespace

FreePlayFeedLine::FreePlayFeedLine(QQuickItem* line, QQuickItem* rule)
    : _line(line), _rule(rule), _lineIcon(FindInChildren<TumboImage>(line)), _lineText(FindInChildren<TumboText>(line)),
      _ruleImage(qobject_cast<TumboImage*>(rule)) {}

std::optional<Tween> FreePlayFeedLine::SetState(State state) {
    _state = state;
    // The state is recorded even when a part is missing; the caller then gets no tween to wait
    // for.
    if (!_line || !_lineIcon || !_lineText || !_ruleImage)
        return std::nullopt;
    switch (state) {
    case State::In:
        // The rule is hidden too but isn't faded in below. It appears with Inactive, once a newer
        // line is on its way.
        for (QQuickItem* part : std::initializer_list<QQuickItem*>{_ruleImage, _lineIcon, _lineText})
            part->setOpacity(0);
        GrowIn(_line);
        Tween::Fade(_lineIcon, 1, kTweenSeconds);
        // Both fades take equally long, so the end of one stands for both.
        return Tween::Fade(_lineText, 1, kTweenSeconds);
    case State::Refresh:
        return GrowIn(_line);
    case State::Active:
        return std::nullopt;
    case State::Inactive:
        Tween::Fade(_ruleImage, 1, kTweenSeconds);
        Tween::Property(_lineIcon, "color", kDimmed, kTweenSeconds);
        return Tween::Property(_lineText, "color", kDimmed, kTweenSeconds);
    case State::Out:
        Tween::Fade(_ruleImage, 0, kOutSeconds);
        Tween::Fade(_lineIcon, 0, kOutSeconds);
        return Tween::Fade(_lineText, 0, kOutSeconds);
    }
    return std::nullopt;
}

void FreePlayFeedLine::Cleanup() {
    // A QPointer turns null when its item is deleted elsewhere, so neither item is destroyed
    // twice.
    if (_rule)
        Destroy(_rule.data());
    if (_line)
        Destroy(_line.data());
}

} // namespace Quor::Tumbo
