#pragma once

#include "ui/text/TumboText.h"

namespace Quor::Tumbo {

/// A small pop-up with a header, a body and a caret. The item itself is just the point that the caret points at.
class TooltipWidget : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::TumboText* headerText MEMBER _headerText REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboText* bodyText MEMBER _bodyText REQUIRED)
    /// The parent's rectangle as seen from that point, for the template to stay inside.
    Q_PROPERTY(QRectF room READ Room NOTIFY moved)

public:
    /// The side of the pop-up that has the caret.
    enum class CaretPosition { Up, Down, Left, Right, UpLeft, DownRight, DownLeft };
    Q_ENUM(CaretPosition)

    void Init(const QString& header, const QString& body, QPointF localPos, CaretPosition preferredDir);
    void AdjustPosition(QPointF localPos);
    /// False until the end of the frame in which it was filled.
    bool IsInited() const { return _isInited; }
    CaretPosition Caret() const { return _caretPosition; }

signals:
    void moved();

private:
    static constexpr qreal kPopupHeight = 385;

    QRectF Room() const;
    Routine FinishInit();

    TumboText* _headerText = nullptr;
    TumboText* _bodyText = nullptr;
    CaretPosition _caretPosition = CaretPosition::Up;
    bool _isInited = false;
};

} // namespace Quor::Tumbo
