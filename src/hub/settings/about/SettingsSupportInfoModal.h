#pragma once

#include "ui/dialogs/BaseModal.h"

namespace Quor::Tumbo {

class QuorButtonLegacy;

/// Says what to try when something is wrong, and offers to restore the robot. A template may leave out any part.
class SettingsSupportInfoModal : public BaseModal {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::QuorButtonLegacy* openRestoreTumboDialogButton MEMBER _openRestoreTumboDialogButton)
    Q_PROPERTY(Quor::Tumbo::TumboButton* restoreTumboButton MEMBER _restoreTumboButton)
    Q_PROPERTY(QQuickItem* clarificationText MEMBER _clarificationText)
    Q_PROPERTY(QQuickItem* restoreTumboClarificationText MEMBER _restoreTumboClarificationText)

public:
    /// The restore buttons and their explanations are shown when `isActive`, and hidden otherwise.
    void HideRestoreButton(bool isActive);

    Event<> OnOpenRestoreTumboViewButtonTapped;

protected:
    void Awake() override;
    void ConstructOpenAnimation(const Tween& sequence) override {
        ConstructDefaultPopupOpenAnimation(sequence, kShortDrop);
    }
    void ConstructCloseAnimation(const Tween& sequence) override {
        ConstructDefaultPopupCloseAnimation(sequence, kShortDrop);
    }

private:
    QuorButtonLegacy* _openRestoreTumboDialogButton = nullptr;
    TumboButton* _restoreTumboButton = nullptr;
    QQuickItem* _clarificationText = nullptr;
    QQuickItem* _restoreTumboClarificationText = nullptr;
};

} // namespace Quor::Tumbo
