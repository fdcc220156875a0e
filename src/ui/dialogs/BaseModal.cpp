#include "ui/dialogs/BaseModal.h"

#include "platform/core/Guard.h"
#include "platform/scene/Coordinates.h"
#include "ui/buttons/TumboButton.h"
#include "ui/buttons/TumboButtonLegacy.h"
#include "ui/dialogs/TouchCatcher.h"
#include "ui/dialogs/UIDefaultTransitionSettings.h"
#include "ui/manager/UIManager.h"

#include <private/qquickitem_p.h>

namespace Quor::Tumbo {

BaseModal::BaseModal() {
    setAcceptedMouseButtons(Qt::AllButtons);
}

void BaseModal::Initialize(const ModalPriorityData& priorityData, std::optional<bool> overrideCloseOnTapOutside) {
    _priorityData = priorityData;
    BaseDialog::Initialize(); // first, as it settles the name that the buttons take
    if (overrideCloseOnTapOutside.value_or(_closeDialogOnTapOutside))
        CreateFullScreenCloseCollider();
    SetupCloseButton();
}

void BaseModal::SetCovered(bool covered) {
    if (std::exchange(_isCovered, covered) == covered)
        return;
    // Hiding it would disable it, and fading it would fight its own open and close animations: the scene graph's
    // own hiding, which an effect uses for its source, leaves both alone.
    QQuickItemPrivate* const data = QQuickItemPrivate::get(this);
    if (covered)
        data->refFromEffectItem(true);
    else
        data->derefFromEffectItem(true);
}

void BaseModal::CreateFullScreenCloseCollider() {
    const UIManager* manager = UIManager::Instance();
    auto* catcher = manager ? UIManager::CreateUIElement<TouchCatcher>(manager->TouchCatcherPrefab(), this) : nullptr;
    if (!catcher)
        return;
    SetSiblingIndex(catcher, 0);
    catcher->OnTouch += {this, &BaseModal::HandleUserClose};
    catcher->Initialize("close_view_by_touch_outside_button", LumEventDialogName());
}

void BaseModal::SetupCloseButton() {
    const auto setUp = [this](auto* button) {
        if (button)
            button->Initialize({this, &BaseModal::HandleUserClose}, "default_close_view_button", LumEventDialogName());
    };
    setUp(_optionalCloseDialogButton);
    setUp(_optionalCloseDialogTumboButton);
}

void BaseModal::ForceCloseModal() {
    if (IsClosed())
        return;
    _modalForceClosed = true;
    CloseDialog();
}

void BaseModal::HandleUserClose() {
    _userClosedModal = true;
    CloseDialog();
}

void BaseModal::ConstructOpenAnimation(const Tween& sequence) {
    if (!ConstructOpenAnimationBasedOnSettings(sequence))
        ConstructDefaultPopupOpenAnimation(sequence);
}

void BaseModal::ConstructCloseAnimation(const Tween& sequence) {
    if (!ConstructCloseAnimationBasedOnSettings(sequence))
        ConstructDefaultPopupCloseAnimation(sequence);
}

void BaseModal::ConstructDefaultPopupOpenAnimation(const Tween& sequence, Drop drop) {
    const auto& defaults = UIDefaultTransitionSettings::Instance();
    // The drop starts from a place on the canvas, whatever height the modal rests at.
    const QPointF start(0, drop.distance - LocalPosition(this).y());
    sequence.Append(defaults.CreateOpenMoveTween(this, start, Ease::Unset, drop.moveSeconds));
    sequence.Join(defaults.CreateFadeInTween(AlphaController(), Ease::Unset, drop.fadeSeconds));
}

void BaseModal::ConstructDefaultPopupCloseAnimation(const Tween& sequence, Drop drop) {
    const auto& defaults = UIDefaultTransitionSettings::Instance();
    // Away from wherever the modal is when the move begins.
    const float seconds = drop.moveSeconds > 0 ? drop.moveSeconds : defaults.MoveCloseDurationSeconds();
    sequence.Append(
        Tween::AnchoredMove(this, {0, -drop.distance}, seconds).SetRelative().SetEase(defaults.MoveCloseEase()));
    sequence.Join(defaults.CreateFadeOutTween(AlphaController(), Ease::Unset, drop.fadeSeconds));
}

void BaseModal::RaiseDialogOpened() {
    BaseDialog::RaiseDialogOpened();
    BaseModalOpened(this);
}

void BaseModal::RaiseDialogOpenAnimationFinished() {
    BaseDialog::RaiseDialogOpenAnimationFinished();
    BaseModalOpenAnimationFinished(this);
}

void BaseModal::RaiseDialogClosed() {
    BaseDialog::RaiseDialogClosed();
    if (_userClosedModal)
        ModalClosedWithCloseButtonOrOutside();
    if (_modalForceClosed)
        ModalForceClosed();
    BaseModalClosed(this);
}

void BaseModal::RaiseDialogCloseAnimationFinished() {
    // The manager lets go of the modal on the last event, which no listener's failure may keep from it.
    Guard([this] {
        BaseDialog::RaiseDialogCloseAnimationFinished();
        if (_userClosedModal)
            ModalClosedWithCloseButtonOrOutsideAnimationFinished();
        if (_modalForceClosed)
            ModalForceClosedAnimationFinished();
    });
    BaseModalCloseAnimationFinished(this);
}

} // namespace Quor::Tumbo
