/*
 * Fills and places one pop-up. Init sets the texts and the caret's side, which AdjustPosition
 * needs, and FinishInit marks the pop-up as ready at the end of the frame.
 */
#include "ui/tooltips/TooltipWidget.h"

#include "platform/scene/Coordinates.h"

namespace Quor::Tumbo {

void TooltipWidget::Init(const QString& header, const QString& body, QPointF localPos, CaretPosition preferredDir) {
    _isInited = false;
    _headerText->SetText(header);
    _bodyText->SetText(body);
    _caretPosition = preferredDir;
    AdjustPosition(localPos);
    StartRoutine(FinishInit());
}

void TooltipWidget::AdjustPosition(QPointF localPos) {
    // y points up and this pop-up hangs below its point, so a point at -500 is raised to -385.
    if (_caretPosition == CaretPosition::Up)
        localPos.setY(std::max(localPos.y(), -kPopupHeight));
    SetLocalPosition(this, localPos);
    emit moved();
}

QRectF TooltipWidget::Room() const {
    const QQuickItem* parent = parentItem();
    // For a parent of 800 by 600 and a point 200, 150 from its top left, this runs from -200, -150
    // to 600, 450.
    return parent ? parent->boundingRect().translated(-ToQtPoint(parent, LocalPosition(this))) : QRectF();
}

Routine TooltipWidget::FinishInit() {
    co_await EndOfFrame();
    _isInited = true;
}

} // namespace Quor::Tumbo
