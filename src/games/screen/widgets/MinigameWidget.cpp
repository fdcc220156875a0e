/*
 * Builds the entry and exit slides that the screen's widgets share, and ends both with the widget.
 * Each slide is kept in a public member, and building it again kills the one before.
 */
#include "games/screen/widgets/MinigameWidget.h"

#include "platform/core/Lum.h"
#include "platform/scene/Coordinates.h"
#include "platform/scene/Scene.h"

namespace Quor::Tumbo {
namespace {

// Anchored positions, so that a move ends in the right place even while the layout around the widget changes.
Tween MoveFrom(QQuickItem* item, QPointF offset, float duration) {
    // The sum is the start and the present position the end: a widget at (0, -50) with offset (0,
    // 400) runs from (0, 350) to (0, -50).
    return Tween::AnchoredMove(item, AnchoredPosition(item) + offset, duration).From();
}

} // namespace

void MinigameWidget::DestroyWidgetImmediately() {
    Lum::Info("MinigameWidget.DestroyWidgetImmediately", "Destroying Widget: " + objectName());
    Destroy(this);
}

Tween MinigameWidget::CreateOpenAnimSequence(float xOffset, float yOffset, float duration) {
    OpenSequence.Kill();
    OpenSequence =
        Tween::Sequence(this).Append(MoveFrom(this, {xOffset, yOffset}, duration).SetEase(Ease::OutBack)).Pause();
    return OpenSequence;
}

Tween MinigameWidget::CreateCloseAnimSequence(float xOffset, float yOffset, float duration) {
    CloseSequence.Kill();
    // Relative, so the offset counts from the widget's position and not from its anchor.
    const Tween move = Tween::AnchoredMove(this, {xOffset, yOffset}, duration).SetRelative().SetEase(Ease::OutQuad);
    CloseSequence = Tween::Sequence(this).Append(move).Pause();
    return CloseSequence;
}

// An override must call this, or the two sequences could outlive the widget they move.
void MinigameWidget::OnDestroy() {
    Lum::Info("MinigameWidget.OnDestroy", "MinigameWidget OnDestroy " + objectName());
    OpenSequence.Kill();
    CloseSequence.Kill();
}

} // namespace Quor::Tumbo
