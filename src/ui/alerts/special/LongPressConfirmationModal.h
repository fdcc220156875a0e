#pragma once

#include "ui/dialogs/BaseModal.h"

Q_MOC_INCLUDE("ui/buttons/TumboHoldButton.h")
Q_MOC_INCLUDE("ui/text/TumboText.h")

namespace Quor::Tumbo {

class TumboHoldButton;
class TumboText;

/// Asks before something that cannot be undone: the user confirms by holding a button until its bar is full. The modal
/// then stays open, so that its opener can show how the work is going.
class LongPressConfirmationModal : public BaseModal {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::TumboText* titleTextLabel MEMBER _titleTextLabel REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboText* warningTextLabel MEMBER _warningTextLabel REQUIRED)
    Q_PROPERTY(QQuickItem* instructionTextContainer MEMBER _instructionTextContainer REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboText* instructionTextLabel MEMBER _instructionTextLabel REQUIRED)
    Q_PROPERTY(QQuickItem* inProgressTextContainer MEMBER _inProgressTextContainer REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboText* inProgressTextLabel MEMBER _inProgressTextLabel REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboButton* cancelButton MEMBER _cancelButton REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboHoldButton* confirmHoldButton MEMBER _confirmHoldButton REQUIRED)

public:
    void Initialize(const QString& lumEventViewName, const QString& titleLocKey, const QString& warningTextLocKey,
                    const QString& cancelTextLocKey, const QString& confirmTextLocKey, Callback<void()> confirmCallback,
                    float secondsToFillBar);

    /// Each takes the other's place.
    void ShowInstructionsLabel(const QString& text);
    void ShowInProgressLabel(const QString& text);
    /// Enabling them also empties the bar, for another try.
    void EnableButtons(bool enabled);

protected:
    void ConstructOpenAnimation(const Tween& sequence) override;
    void ConstructCloseAnimation(const Tween& sequence) override;

private:
    TumboText* _titleTextLabel = nullptr;
    TumboText* _warningTextLabel = nullptr;
    QQuickItem* _instructionTextContainer = nullptr;
    TumboText* _instructionTextLabel = nullptr;
    QQuickItem* _inProgressTextContainer = nullptr;
    TumboText* _inProgressTextLabel = nullptr;
    TumboButton* _cancelButton = nullptr;
    TumboHoldButton* _confirmHoldButton = nullptr;
};

} // namespace Quor::Tumbo
