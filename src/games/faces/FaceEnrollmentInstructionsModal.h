#pragma once

#include "ui/dialogs/BaseModal.h"

Q_MOC_INCLUDE("games/screen/widgets/QuitMinigameButton.h")
Q_MOC_INCLUDE("ui/text/TumboText.h")

namespace Quor::Tumbo {

class QuitMinigameButton;
class TumboText;

/// The pop-up while the robot looks for the person's face. In the tutorial's first meeting it cannot be closed until
/// the tutorial allows it.
class FaceEnrollmentInstructionsModal : public BaseModal {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::TumboText* nameForFaceLabel MEMBER _nameForFaceLabel REQUIRED)
    Q_PROPERTY(Quor::Tumbo::QuitMinigameButton* quitMinigameButton MEMBER _quitMinigameButton)

public:
    /// As plain text, followed by ":".
    void SetNameForFace(const QString& name);
    /// Both of its close buttons.
    void SetQuitButtonVisibility(bool visible);
    Quor::Tumbo::QuitMinigameButton* QuitMinigameButton() const { return _quitMinigameButton; }

protected:
    void RaiseDialogOpened() override;

private:
    TumboText* _nameForFaceLabel = nullptr;
    Quor::Tumbo::QuitMinigameButton* _quitMinigameButton = nullptr;
};

} // namespace Quor::Tumbo
