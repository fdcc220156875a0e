#pragma once

#include "games/screen/SharedMinigameViewWidgets.h"

namespace Quor::Tumbo {

class BackButton;
class ContinueGameButtonWidget;
class HowToPlayButton;
class QuitMinigameButton;
class ShowTumboVideo;

/// The buttons of the shared minigame view, which come and go as its other widgets do: quit or back, how-to-play with
/// the instructions video it plays, and the continue button in one of three layouts. Their taps are logged under the
/// view's name and the slide's.
class SharedMinigameViewButtons : public SharedMinigameViewWidgets {
    Q_OBJECT
    QML_ANONYMOUS

public:
    enum class ContinueButtonState { Centered, Offset, Reward };
    Q_ENUM(ContinueButtonState)

    /// Raised when the user has confirmed quitting.
    Event<> QuitChallengeConfirmed;
    /// What the quit button does once the player has confirmed; a screen with quit buttons of its own calls it too.
    /// The view's, `SharedMinigameView`, for it takes the slide away.
    virtual void HandleQuitConfirmed() = 0;

    /// The end slides take away a quit button that is left, and expect none: a game that ends hides it first.
    void RemoveQuitButton();
    void ShowQuitButtonThatAsks(bool asks);
    void UpdateButtonLumViewControllerNames(const QString& slideName);
    /// The dialog's name, "_" and the slide's, or "no_slide" without one.
    QString ComposeLumViewName(const QString& slideName) const;

    // Quit, back and how-to-play.
    bool IsQuitAlertViewOpen() const;
    bool HasQuitButton() const;
    /// In place of a back button. Subscribes to a button once, however often it is shown.
    void ShowQuitButton();
    /// A quit button whose tap leaves at once, for a screen where nothing runs.
    void ShowQuitButtonWithoutAsking();
    void ShowBackButton(const Callback<void()>& backTapped);
    void HideBackButton();
    /// Warns when there is none: whoever hides it should know that it is there.
    void HideQuitButton();
    void ShowInstructionsVideoButton();
    void HideInstructionsVideoButton();

    // The continue button, in one of three layouts.
    void ShowContinueButtonOffset(const Callback<void()>& buttonClickHandler, const QString& buttonText,
                                  const QString& shelfText, const QColor& shelfTextColor, const QString& lumButtonName);
    void ShowContinueButtonCentered(const Callback<void()>& buttonClickHandler, const QString& buttonText,
                                    const QString& lumButtonName);
    void ShowContinueButtonReward(const Callback<void()>& buttonClickHandler, const QString& buttonText,
                                  const QString& shelfText, const QColor& shelfTextColor, const QString& lumButtonName,
                                  int rewardAmount);
    void HideContinueButton();
    void EnableContinueButton(bool enable);
    void SetContinueButtonSupplementText(const QString& text, const QColor& color);

    /// With the challenge's subtitles. `onVideoContinue` runs before the player goes.
    void PlayVideo(const QString& videoPath, const Callback<void()>& onVideoContinue, bool showSkipButton);
    void DestroyVideo();

protected:
    // Set on the template.
    QUrl _quitGameButtonPrefab, _backButtonPrefab, _instructionsVideoButtonPrefab;
    QUrl _continueButtonOffsetPrefab, _continueButtonCenterPrefab, _continueButtonRewardPrefab;
    QUrl _showTumboVideoPrefab;

    // Run-time state.
    QPointer<QuitMinigameButton> _quitButtonInstance;
    QPointer<BackButton> _backButtonInstance;
    QPointer<ContinueGameButtonWidget> _continueButtonInstance;
    QPointer<HowToPlayButton> _instructionsVideoButtonInstance;
    ContinueButtonState _continueButtonState = ContinueButtonState::Centered;
    QPointer<ShowTumboVideo> _showTumboVideoInstance;
    /// The slide shown now, under whose name the buttons' taps are logged.
    QString _currentSlideName;
    bool _isMinigame = true;
    ChallengeDataPtr _challengeData;

private:
    void HandleHowToPlayClicked();
    ContinueGameButtonWidget* PrepareContinueButton(ContinueButtonState state);
};

} // namespace Quor::Tumbo
