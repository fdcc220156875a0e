#pragma once

#include "ui/dialogs/BaseDialog.h"

namespace Quor::Tumbo {

/// A full screen. `UIManager` shows one at a time, below every modal.
class BaseView : public BaseDialog {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Whether this is the screen that is shown while no robot is connected.
    virtual bool IsUnconnectedView() const { return false; }

    /// Each is raised after the dialog's events of the same moment.
    static inline Event<BaseView*> BaseViewOpened, BaseViewOpenAnimationFinished, BaseViewClosed,
        BaseViewCloseAnimationFinished;

protected:
    void RaiseDialogOpened() override;
    void RaiseDialogOpenAnimationFinished() override;
    void RaiseDialogClosed() override;
    void RaiseDialogCloseAnimationFinished() override;
};

} // namespace Quor::Tumbo
