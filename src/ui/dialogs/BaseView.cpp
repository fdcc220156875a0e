/*
 * Follows each of the four dialog steps with a static event that carries the view itself, so that
 * listeners can watch views alone and get a typed pointer.
 */
#include "ui/dialogs/BaseView.h"

namespace Quor::Tumbo {

void BaseView::RaiseDialogOpened() {
    BaseDialog::RaiseDialogOpened();
    BaseViewOpened(this);
}

void BaseView::RaiseDialogOpenAnimationFinished() {
    BaseDialog::RaiseDialogOpenAnimationFinished();
    BaseViewOpenAnimationFinished(this);
}

void BaseView::RaiseDialogClosed() {
    BaseDialog::RaiseDialogClosed();
    BaseViewClosed(this);
}

void BaseView::RaiseDialogCloseAnimationFinished() {
    BaseDialog::RaiseDialogCloseAnimationFinished();
    BaseViewCloseAnimationFinished(this);
}

} // namespace Quor::Tumbo
