/*
 * Makes the spinner from its template when the widget awakes, and destroys it before the widget
 * itself goes.
 */
#include "games/screen/widgets/SpinnerWidget.h"

#include "platform/scene/Scene.h"

namespace Quor::Tumbo {

void SpinnerWidget::Awake() {
    _spinnerInstance = Scene::Instantiate(_spinnerPrefab, _spinnerTransform);
}

void SpinnerWidget::DestroyWidgetImmediately() {
    Destroy(_spinnerInstance);
    MinigameWidget::DestroyWidgetImmediately();
}

} // namespace Quor::Tumbo
