#pragma once

#include "hub/settings/TabPanel.h"

Q_MOC_INCLUDE("ui/buttons/TumboButton.h")
Q_MOC_INCLUDE("ui/text/TumboText.h")

namespace Quor::Tumbo {

class IRobot;
class TumboButton;
class TumboText;

/// Switches education mode, after a confirmation. While the mode is on, the panel gets the robot ready to be programmed
/// and holds it still.
class SettingsEduModePanel : public TabPanel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::TumboText* titleText MEMBER _titleText REQUIRED)
    /// The one is shown while the mode is on, the other while it is off.
    Q_PROPERTY(Quor::Tumbo::TumboButton* eduModeButtonEnabled MEMBER _eduModeButtonEnabled REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboButton* eduModeButtonDisabled MEMBER _eduModeButtonDisabled REQUIRED)

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OpenConfirmation();
    void ApplyState(bool isEduModeOn);
    void ShowState();

    void PrepareRobot(IRobot& robot);
    void TurnTowardsFace();
    void GetReadyForProgramming();
    void StopPreparing(IRobot& robot);

    TumboText* _titleText = nullptr;
    TumboButton* _eduModeButtonEnabled = nullptr;
    TumboButton* _eduModeButtonDisabled = nullptr;
    bool _isEduModeOn = false;
};

} // namespace Quor::Tumbo
