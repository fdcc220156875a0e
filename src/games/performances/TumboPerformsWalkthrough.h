#pragma once

#include "games/performances/TumboPerformsUI.h"

namespace Quor::Tumbo {

class OnboardingScriptedStageAsset;

/// The first visit's walkthrough of the performance screen: balloons ask for one step at a time (a talent, the add
/// button, a sentence, a second talent, play), everything else is dimmed, and at the end the playlist is cleared and
/// the walkthrough never runs again.
class TumboPerformsWalkthrough : public QObject {
    Q_OBJECT

public:
    using State = TumboPerformsUI::StateOnboarding;

    static constexpr TalentType kOnboardingTalent1 = TalentType::excited;
    static constexpr QPointF kOnboardingTalentOffset1{-40, 30};
    static constexpr TalentType kOnboardingTalent2 = TalentType::scared;
    static constexpr QPointF kOnboardingTalentOffset2{-60, 0};
    static constexpr float kLaterSeconds = 0.3f;

    explicit TumboPerformsWalkthrough(TumboPerformsUI& screen);

    State GetState() const { return _state; }
    bool IsRunning() const { return _state != State::None; }
    void SetState(State state);

    // What the screen hears, before it acts itself. Those that answer say whether the screen may go on.
    void HandleNextPressed();
    bool HandleTalentPressed();
    bool HandleAddPressed();
    void HandleTextSelected();
    void HandleTextSubmitted(bool acceptable);
    void HandlePerformerCompleted();
    void HandlePlayPressed();
    void HandlePlaylistFinished();
    bool ShowsAddButton() const;
    /// A tap on what the step does not use yet: the step's balloon pops again, to say what comes first.
    void RemindOfTheStep();

    void SetOnboardingPlaylistDimmers(bool enabled);
    void SetOnboardingToolboxDimmers(bool showDimmers, TalentType validIcon);
    void SetOnboardingFramingAssetDimState(bool isDimmed);

private:
    void Enter();
    void EnterAddStep();
    void EnterWaitForPlay();
    void FinishOnboarding();
    void CreateKit();
    void HideKit();
    /// After a moment, unless the screen has gone or the child has gone on to another step.
    void Later(Callback<void()> step, float seconds = kLaterSeconds);
    void SetFieldInteractable(bool interactable);
    void SetTrayButton(bool interactable, bool enabled);

    TumboPerformsUI& _screen;
    State _state = State::None;
    QPointer<OnboardingScriptedStageAsset> _kit;
    /// The frame's own colour, which the dimming multiplies.
    Color _framingColor;
};

} // namespace Quor::Tumbo
