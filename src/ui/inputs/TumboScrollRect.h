#pragma once

#include "ui/inputs/ScrollRect.h"

namespace Quor::Tumbo {

/// A scroll view that reports its drags, and ends one whose finger leaves it while a modal is open.
class TumboScrollRect : public ScrollRect {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Each passes the finger's place, in the canvas's Qt coordinates.
    Event<QPointF> OnBeginDragEvent, OnEndDragEvent;

protected:
    void OnBeginDrag() override;
    void OnEndDrag() override;

private:
    Routine WatchPointer();

    RoutineHandle _watch;
};

} // namespace Quor::Tumbo
