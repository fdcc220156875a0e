#pragma once

#include "ui/dialogs/BaseDialog.h"
#include "ui/dialogs/ModalPriorityData.h"

#include <optional>

Q_MOC_INCLUDE("ui/buttons/TumboButton.h")
Q_MOC_INCLUDE("ui/buttons/TumboButtonLegacy.h")

namespace Quor::Tumbo {

class TumboButton;
class TumboButtonLegacy;

/// A pop-up over the current view. It takes every touch that its content does not, so nothing beneath it can be
/// reached. The user closes it by its close button or a tap outside; a more important modal can force it closed.
class BaseModal : public BaseDialog {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool closeDialogOnTapOutside MEMBER _closeDialogOnTapOutside)
    Q_PROPERTY(Quor::Tumbo::TumboButtonLegacy* optionalCloseDialogButton MEMBER _optionalCloseDialogButton)
    Q_PROPERTY(Quor::Tumbo::TumboButton* optionalCloseDialogTumboButton MEMBER _optionalCloseDialogTumboButton)
    Q_PROPERTY(bool preventForceClose MEMBER _preventForceClose)
    Q_PROPERTY(bool dimBackground MEMBER _dimBackground)
    /// Stays drawn, dimmed, beneath the small modals that it opens, as the screen that they belong to.
    Q_PROPERTY(bool drawnWhenCovered MEMBER _drawnWhenCovered)

public:
    BaseModal();

    /// For `UIManager`.
    void Initialize(const ModalPriorityData& priorityData, std::optional<bool> overrideCloseOnTapOutside);
    void ForceCloseModal();
    /// What the close button and a tap outside do.
    virtual void HandleUserClose();

    const ModalPriorityData& PriorityData() const { return _priorityData; }
    void SetPriorityData(const ModalPriorityData& priorityData) { _priorityData = priorityData; }
    bool PreventForceClose() const { return _preventForceClose; }
    bool DimBackground() const { return _dimBackground; }
    void SetDimBackground(bool dims) { _dimBackground = dims; }
    /// A covered modal is not drawn, but goes on as it was: its routines, tweens and buttons are untouched.
    void SetCovered(bool covered);
    bool IsCovered() const { return _isCovered; }
    bool DrawnWhenCovered() const { return _drawnWhenCovered; }

    /// A modal that its opener closes raises none of these four.
    Event<> ModalClosedWithCloseButtonOrOutside, ModalClosedWithCloseButtonOrOutsideAnimationFinished;
    Event<> ModalForceClosed, ModalForceClosedAnimationFinished;
    /// Each is raised after every other event of the same moment.
    static inline Event<BaseModal*> BaseModalOpened, BaseModalOpenAnimationFinished, BaseModalClosed,
        BaseModalCloseAnimationFinished;

protected:
    /// The authored targets, or else the default pop-up animations.
    void ConstructOpenAnimation(const Tween& sequence) override;
    void ConstructCloseAnimation(const Tween& sequence) override;
    void RaiseDialogOpened() override;
    void RaiseDialogOpenAnimationFinished() override;
    void RaiseDialogClosed() override;
    void RaiseDialogCloseAnimationFinished() override;

    /// How far and how fast a pop-up drops into place and away again. No time stands for the app's usual one.
    struct Drop {
        float distance;
        float moveSeconds;
        float fadeSeconds;
    };
    static constexpr Drop kDefaultDrop{75, 0, 0};
    static constexpr Drop kShortDrop{50, 0.15f, 0.25f};

    void ConstructDefaultPopupOpenAnimation(const Tween& sequence, Drop drop = kDefaultDrop);
    void ConstructDefaultPopupCloseAnimation(const Tween& sequence, Drop drop = kDefaultDrop);

    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void wheelEvent(QWheelEvent* event) override { event->accept(); }

    TumboButtonLegacy* _optionalCloseDialogButton = nullptr;
    TumboButton* _optionalCloseDialogTumboButton = nullptr;
    bool _userClosedModal = false;
    bool _modalForceClosed = false;

private:
    void CreateFullScreenCloseCollider();
    void SetupCloseButton();

    bool _closeDialogOnTapOutside = false;
    bool _preventForceClose = false;
    bool _dimBackground = false;
    bool _isCovered = false;
    bool _drawnWhenCovered = false;
    ModalPriorityData _priorityData;
};

} // namespace Quor::Tumbo
