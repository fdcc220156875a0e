#pragma once

#include "platform/scene/SceneObject.h"

Q_MOC_INCLUDE("ui/text/TumboText.h")

namespace Quor::Tumbo {

class TumboText;

/// A speech balloon of the walkthrough. The item itself is the point that its caret touches; the template draws the
/// balloon around it, on the side that `caretEdge` names.
class OnboardingBalloon : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::TumboText* textField MEMBER TextField REQUIRED)
    Q_PROPERTY(CaretEdge caretEdge READ Caret WRITE SetCaret NOTIFY caretChanged)
    /// The parent's rectangle as seen from the point, so that the template keeps the balloon on the screen.
    Q_PROPERTY(QRectF room READ Room NOTIFY caretChanged)
    /// The point in the parent's Qt coordinates, for things that stand beside the balloon.
    Q_PROPERTY(QPointF tip READ Tip NOTIFY caretChanged)

public:
    /// The side of the balloon that has the caret. `None` has no caret.
    enum class CaretEdge { Top, Bottom, Left, Right, None };
    Q_ENUM(CaretEdge)

    void SetText(const QString& key);

    CaretEdge Caret() const { return _caret; }
    void SetCaret(CaretEdge caret);
    /// The template's layout follows a moved point.
    void NotifyMoved() { emit caretChanged(); }

    TumboText* TextField = nullptr;

signals:
    void caretChanged();

private:
    QRectF Room() const;
    QPointF Tip() const;

    CaretEdge _caret = CaretEdge::Top;
};

} // namespace Quor::Tumbo
