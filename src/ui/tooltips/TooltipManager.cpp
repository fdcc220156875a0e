/*
 * Keeps at most one tooltip alive. ShowToolTip removes the previous one, fits the point or the
 * caret's side to the canvas, builds the template for that side and starts a timer. The timer, a
 * closing view and a new touch all end in HideToolTip.
 */
#include "ui/tooltips/TooltipManager.h"

#include "platform/core/SceneInstance.h"
#include "platform/input/Input.h"
#include "platform/scene/PhoneScreen.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Timers.h"
#include "ui/dialogs/BaseView.h"
#include "ui/tooltips/TooltipGenericBaseDataComponent.h"

namespace Quor::Tumbo {
namespace {

// The room, in canvas units, that these tooltips need between their point and a side edge.
constexpr qreal kDownRightRoom = 120;
constexpr qreal kUpRoom = 500;

// Only direct children count, so the tooltip of a nested item is not taken for the object's own.
TooltipGenericBaseDataComponent* DataOf(QQuickItem* object) {
    return object ? object->findChild<TooltipGenericBaseDataComponent*>({}, Qt::FindDirectChildrenOnly) : nullptr;
}

} // namespace

TooltipManager* TooltipManager::Instance() {
    return SceneInstance<TooltipManager>::Get();
}

void TooltipManager::SetInstance(TooltipManager* manager) {
    SceneInstance<TooltipManager>::Claim(manager);
}

void TooltipManager::ShowToolTip(const QString& header, const QString& body, QQuickItem* parent, QPointF localPos,
                                 CaretPosition preferredDir) {
    // This also cancels the old timer, which would otherwise close the new tooltip early.
    HideToolTip();
    // x counts from the middle, so a side edge lies at half the width. On a canvas 1200 wide,
    // DownRight at 550 moves to 480, while Up at 150 is beyond 600 - 500 and turns to Right, which
    // puts the pop-up to the left of its point.
    const qreal edge = PhoneScreen::Get().CanvasSize().width() / 2;
    if (preferredDir == CaretPosition::DownRight)
        localPos.setX(std::min(localPos.x(), edge - kDownRightRoom));
    if (preferredDir == CaretPosition::Up && std::abs(localPos.x()) > edge - kUpRoom)
        preferredDir = localPos.x() > 0 ? CaretPosition::Right : CaretPosition::Left;

    _currToolTip = Scene::Instantiate<TooltipWidget>(_tooltipPrefabs.value(int(preferredDir)), parent);
    if (!_currToolTip)
        return;
    _currToolTip->Init(header, body, localPos, preferredDir);
    Timers::After(_tooltipShowTime_Sec, {this, &TooltipManager::HideToolTip});
}

void TooltipManager::HideToolTip() {
    Destroy(std::exchange(_currToolTip, nullptr));
    Timers::CancelAll(this);
}

void TooltipManager::SetToolTipEnabled(QQuickItem* object, bool isEnabled) {
    if (TooltipGenericBaseDataComponent* data = DataOf(object))
        data->SetTooltipEnabled(isEnabled);
}

void TooltipManager::SetToolTipMessage(QQuickItem* object, int messageID) {
    if (TooltipGenericBaseDataComponent* data = DataOf(object)) {
        // A message also switches on a tooltip that was disabled. The ID is an index, from 0, into
        // the body keys.
        data->SetTooltipEnabled(true);
        data->SetShowBodyIndex(messageID);
    }
}

void TooltipManager::Start() {
    SceneInstance<TooltipManager>::Set(this);
    BaseView::BaseViewClosed += {this, &TooltipManager::HideToolTip};
}

void TooltipManager::Update() {
    // IsInited is still false in the frame that filled the tooltip, so the touch that opened it
    // does not close it again.
    if (_currToolTip && _currToolTip->IsInited() && Input::PrimaryWentDown())
        HideToolTip();
}

} // namespace Quor::Tumbo
