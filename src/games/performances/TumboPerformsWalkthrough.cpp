/*
 * Leads the child through a first show, one step at a time. SetState() stores the step and Enter()
 * sets up its balloons, dimmers and buttons; the screen then reports what the child or the robot
 * did, and the matching handler asks the screen for the next step through SetStateOnboarding(). A
 * handler whose event does not belong to the current step leaves the step alone. Balloons that
 * have to wait go through Later(), which drops them if the step has changed meanwhile.
 * FinishOnboarding() empties the playlist, records that the instructions were seen and ends at
 * State::None.
 */
#include "games/performances/TumboPerformsWalkthrough.h"

#include "data/save/DataPersistenceManager.h"
#include "engine/localization/Localization.h"
#include "games/performances/TumboPerformsPlaylistItem.h"
#include "games/performances/TumboPerformsTalentButton.h"
#include "platform/core/Lum.h"
#include "platform/scene/Scene.h"
#include "ui/buttons/ButtonPressedDimmer.h"
#include "ui/buttons/TumboButton.h"
#include "ui/images/TumboImage.h"
#include "ui/inputs/InputField.h"
#include "ui/inputs/ScrollRect.h"
#include "ui/walkthrough/OnboardingScriptedStageAsset.h"

namespace Quor::Tumbo {
namespace {

const Color kOnboardingFramingDimmerColor{0.6f, 0.6f, 0.6f, 1};

QString Key(const char* leaf) {
    return QString("tumboPerforms.onboarding.") + leaf;
}

} // namespace

// The framing colour is read once, before anything is dimmed, so each later dimming starts from
// the original and does not darken an already dimmed colour.
TumboPerformsWalkthrough::TumboPerformsWalkthrough(TumboPerformsUI& screen)
    : _screen(screen), _framingColor(screen.FramingAsset()->property("color").value<QColor>()) {}

// The kit is created on the first step other than None, so a profile that starts at None never
// loads it. _state is stored before Enter(), because Later() remembers the step it is called in.
void TumboPerformsWalkthrough::SetState(State state) {
    if (state != State::None && !_kit)
        CreateKit();
    _state = state;
    Lum::Event("tumboperforms.onboardingstate", EnumName(state));
    Enter();
}

void TumboPerformsWalkthrough::CreateKit() {
    _kit = Scene::Instantiate<OnboardingScriptedStageAsset>(_screen.OnboardingAsset(), &_screen);
    if (_kit)
        _kit->Initialize({&_screen, &TumboPerformsUI::HandleOnboardingNextPressed}, "tumbo_performs_onboarding");
}

void TumboPerformsWalkthrough::Enter() {
    // The cases below use _kit without a test because of this return. Delayed steps test it again,
    // since the kit can be gone by the time they run.
    if (_state != State::None && !_kit)
        return; // the kit's template failed to load, and said so
    InputField* field = _screen.SayTextInputField();
    QQuickItem* fieldParent = field->parentItem();
    switch (_state) {
    // Undoes what the other steps switched off or dimmed. It also works without a kit, as when the
    // screen starts with the instructions already seen.
    case State::None:
        SetFieldInteractable(true);
        SetTrayButton(true, true);
        if (_kit) {
            HideKit();
            // None can be reached from a press of the kit's own continue button, so the kit is
            // hidden now and destroyed from a timer, after that press has been handled. The
            // QPointer covers a kit that is deleted before then.
            QPointer<OnboardingScriptedStageAsset> kit = _kit;
            _kit = nullptr;
            Later({&_screen, [kit] {
                       if (kit)
                           Destroy(kit);
                   }});
        }
        SetOnboardingPlaylistDimmers(false);
        SetOnboardingToolboxDimmers(false, TalentType::None);
        SetOnboardingFramingAssetDimState(false);
        break;
    case State::Loading:
        SetOnboardingFramingAssetDimState(true);
        // Turns off both the field and the random-sentence button. AskToTapText turns only the
        // field back on; the random button waits for None.
        SetFieldInteractable(false);
        _kit->ShowCenteredBalloon(Key("intro"));
        _kit->SetDimmerVisibility(true);
        break;
    case State::InitialText:
        // The first line of the show. The three add steps each bring one more entry, which makes
        // four: line, talent, sentence, talent.
        _screen.AddPayloadToPlaylist(
            std::make_shared<TumboPerformsPlaylistPayload>(TumboPerformsTalentDefinitions::SayTalentData(),
                                                           Localization::Get(Key("text1")), PayloadOrigin::Onboarding),
            true);
        // Comes after the entry is added, because the dimmers are set only on entries that are in
        // the playlist at that moment.
        SetOnboardingPlaylistDimmers(true);
        // Every entry in the show is one the child placed or one that the walkthrough says it places.
        _kit->ShowCenteredBalloon(Key("first_line"));
        // The button of the centred balloon that says so, in its foot.
        Later({this,
               [this] {
                   if (_kit)
                       _kit->ShowCenteredContinueButton();
               }},
              3);
        break;
    case State::AskToPickFirstTalent:
        HideKit();
        // Leaves only the requested talent's button working, which is why HandleTalentPressed()
        // need not ask which talent was pressed.
        SetOnboardingToolboxDimmers(true, kOnboardingTalent1);
        Later({this, [this] {
                   if (_kit && _screen.TalentButton(kOnboardingTalent1))
                       _kit->ShowBalloonAtAnchorCentered(_screen.TalentButton(kOnboardingTalent1),
                                                         float(kOnboardingTalentOffset1.x()),
                                                         float(kOnboardingTalentOffset1.y()), Key("tap_first_talent"));
               }});
        break;
    case State::WaitForFirstTalentToPlay:
    case State::WaitForSecondTalentToPlay:
        // While the robot performs, no talent is exempt from the dimmers, so another press cannot
        // disturb the preview whose end leads to the next step.
        SetTrayButton(true, false);
        SetOnboardingToolboxDimmers(true, TalentType::None);
        _kit->HideAll();
        break;
    case State::AddFirstTalent:
    case State::AddText:
    case State::AddSecondTalent:
        EnterAddStep();
        break;
    case State::AskToTapText:
        SetOnboardingFramingAssetDimState(true);
        field->SetInteractable(true);
        _kit->HideAll();
        // The playlist is dimmed from the delayed step, so that an entry added by the press that
        // led here is covered as well.
        Later({this, [this, fieldParent] {
                   SetOnboardingPlaylistDimmers(true);
                   if (_kit)
                       _kit->ShowBalloonBelowAnchor(fieldParent, Key("tap_text_box"));
               }});
        break;
    case State::PromptText:
    case State::RepeatText: {
        _kit->HideAll();
        // The two steps differ in their text and in what they accept: only PromptText takes a
        // sentence. After a refusal the child selects the field again, which leads from RepeatText
        // back to PromptText.
        const QString key = Key(_state == State::PromptText ? "write_prompt" : "write_prompt_retry");
        Later({this, [this, fieldParent, key] {
                   if (_kit)
                       _kit->ShowBalloonBelowAnchor(fieldParent, key);
               }});
        break;
    }
    case State::WaitForTextToPlay:
        SetTrayButton(true, false);
        // The one sentence has been given, so the field stays off until None turns it on again.
        field->SetInteractable(false);
        _kit->HideAll();
        break;
    case State::AskToPickSecondTalent:
        SetOnboardingFramingAssetDimState(true);
        _kit->HideAll();
        SetOnboardingToolboxDimmers(true, kOnboardingTalent2);
        _screen.ScrollToBoxToRow(_screen.GetTalentRowInToolbox(kOnboardingTalent2));
        Later({this, [this] {
                   // Here the balloon is anchored to the scroll area and not to the talent's
                   // button, so its place does not depend on how far the toolbox has scrolled.
                   SetOnboardingPlaylistDimmers(true);
                   if (_kit)
                       _kit->ShowBalloonAtAnchorCentered(_screen.ToolboxScrollRect(),
                                                         float(kOnboardingTalentOffset2.x()),
                                                         float(kOnboardingTalentOffset2.y()), Key("tap_second_talent"));
               }});
        break;
    case State::AskToPlay:
        // The play button is held back until this step, so its state has to be worked out again
        // now.
        _screen.CalculatePlayEditButtonInteractiveState();
        _kit->HideAll();
        Later({this, [this] {
                   SetOnboardingPlaylistDimmers(true);
                   if (_kit)
                       _kit->ShowBottomBalloonAtAnchor(_screen.PlayButton(), -100, 0, Key("press_play"));
               }});
        break;
    case State::WaitForPlay:
        EnterWaitForPlay();
        break;
    case State::PromptClear:
        _kit->ShowCenteredBalloon(Key("now_make_your_own_story"));
        _kit->SetDimmerVisibility(true);
        Later({this,
               [this] {
                   if (_kit)
                       _kit->ShowCenteredContinueButton();
               }},
              1);
        break;
    case State::FinishOnboarding:
        FinishOnboarding();
        break;
    }
}

// Shared by the three add steps. The toolbox stays dimmed from the waiting step before, which
// leaves the plus button as the way on.
void TumboPerformsWalkthrough::EnterAddStep() {
    SetOnboardingFramingAssetDimState(false);
    SetTrayButton(false, true);
    _screen.CalculateAddPlusButtonVisibility(true);
    Later({this, [this] {
               if (_kit && _screen.AddButton())
                   _kit->ShowBottomBalloonAtAnchor(_screen.AddButton(), 0, 0, Key("tap_plus"));
           }});
}

void TumboPerformsWalkthrough::EnterWaitForPlay() {
    SetTrayButton(true, false);
    // The entries are shown undimmed for the show. This also turns their buttons on, but
    // SetStatePlay(PlaylistAll) runs after the play press has been reported and turns them off.
    SetOnboardingPlaylistDimmers(false);
    _kit->HideAll();
}

void TumboPerformsWalkthrough::FinishOnboarding() {
    // Deletes from the end, so that the indexes still to come stay valid: with four entries, 3, 2,
    // 1 and 0. The playlist is then saved once, empty.
    for (int index = int(_screen.Playlist().size()) - 1; index >= 0; --index)
        _screen.DeletePlaylistIndex(index, false, false);
    _screen.SavePersistentPlaylist();
    DataPersistenceManager& save = DataPersistenceManager::Instance();
    save.Profile().TumboPerformsInstructionsSeen = true;
    save.Save();
    // Comes last because it starts a new step while Enter() is still handling this one.
    _screen.SetStateOnboarding(State::None);
}

// Also removes the kit's own dimmer, which Loading and PromptClear turn on. The steps in between
// need only HideAll(), since AskToPickFirstTalent has already called this.
void TumboPerformsWalkthrough::HideKit() {
    if (!_kit)
        return;
    _kit->HideAll();
    _kit->SetDimmerVisibility(false);
}

void TumboPerformsWalkthrough::Later(Callback<void()> step, float seconds) {
    // A child who is quicker than the pause has gone on to the next step, whose own balloon is the one to show.
    _screen.Timers().Start(seconds, {this, [this, step = std::move(step), state = _state] {
                                         // The step from the time of the call is compared with the
                                         // step now. If the plus button is pressed before its
                                         // balloon appears, AddFirstTalent has become AskToTapText
                                         // and the balloon is dropped.
                                         if (_state == state)
                                             step();
                                     }});
}

void TumboPerformsWalkthrough::SetFieldInteractable(bool interactable) {
    _screen.SayTextInputField()->SetInteractable(interactable);
    _screen.SayTextRandomButton()->SetInteractable(interactable);
}

// The waiting steps pass (true, false) and the add steps (false, true); None sets both back to
// true.
void TumboPerformsWalkthrough::SetTrayButton(bool interactable, bool enabled) {
    _screen.TalentPreviewButton()->SetInteractable(interactable);
    _screen.TalentPreviewButton()->SetComponentEnabled(enabled);
}

// What the child does

void TumboPerformsWalkthrough::HandleNextPressed() {
    if (_state == State::InitialText)
        _screen.SetStateOnboarding(State::AskToPickFirstTalent);
    else if (_state == State::PromptClear)
        _screen.SetStateOnboarding(State::FinishOnboarding);
}

// Returning false makes the screen ignore the press. The step changes before the preview starts,
// so the end of the preview finds the waiting step.
bool TumboPerformsWalkthrough::HandleTalentPressed() {
    if (_state == State::AskToPickFirstTalent) {
        _screen.SetStateOnboarding(State::WaitForFirstTalentToPlay);
        return true;
    }
    if (_state == State::AskToPickSecondTalent) {
        Tween::Scale(_screen.TalentPreviewTray(), 1, 0.3f).SetEase(Ease::OutBack);
        _screen.SetStateOnboarding(State::WaitForSecondTalentToPlay);
        return true;
    }
    return false;
}

// Returns false outside the three add steps. In AddText, for example, the press leads to
// AskToPickSecondTalent.
bool TumboPerformsWalkthrough::HandleAddPressed() {
    static constexpr std::pair<State, State> kNext[] = {{State::AddFirstTalent, State::AskToTapText},
                                                        {State::AddText, State::AskToPickSecondTalent},
                                                        {State::AddSecondTalent, State::AskToPlay}};
    const auto next = std::ranges::find(kNext, _state, &std::pair<State, State>::first);
    if (next == std::end(kNext))
        return false;
    _screen.SetStateOnboarding(next->second);
    return true;
}

void TumboPerformsWalkthrough::HandleTextSelected() {
    if (_state == State::AskToTapText || _state == State::RepeatText)
        _screen.SetStateOnboarding(State::PromptText);
}

void TumboPerformsWalkthrough::HandleTextSubmitted(bool acceptable) {
    if (_state == State::PromptText)
        _screen.SetStateOnboarding(acceptable ? State::WaitForTextToPlay : State::RepeatText);
}

// A refused sentence also makes the robot perform, but the step is then RepeatText, which is not
// in this table, so the end of that performance does not move the walkthrough on.
void TumboPerformsWalkthrough::HandlePerformerCompleted() {
    static constexpr std::pair<State, State> kNext[] = {{State::WaitForFirstTalentToPlay, State::AddFirstTalent},
                                                        {State::WaitForTextToPlay, State::AddText},
                                                        {State::WaitForSecondTalentToPlay, State::AddSecondTalent}};
    const auto next = std::ranges::find(kNext, _state, &std::pair<State, State>::first);
    if (next != std::end(kNext))
        _screen.SetStateOnboarding(next->second);
}

void TumboPerformsWalkthrough::HandlePlayPressed() {
    if (_state == State::AskToPlay)
        _screen.SetStateOnboarding(State::WaitForPlay);
}

// A show that the child stops early does not come here, so the step stays WaitForPlay and a later
// show that runs to its end still leads on.
void TumboPerformsWalkthrough::HandlePlaylistFinished() {
    if (_state == State::WaitForPlay)
        _screen.SetStateOnboarding(State::PromptClear);
}

void TumboPerformsWalkthrough::RemindOfTheStep() {
    if (_kit)
        _kit->PopShownBalloons();
}

bool TumboPerformsWalkthrough::ShowsAddButton() const {
    return _state == State::AddFirstTalent || _state == State::AddText || _state == State::AddSecondTalent;
}

// The dimmers

void TumboPerformsWalkthrough::SetOnboardingPlaylistDimmers(bool enabled) {
    for (const auto& entry : _screen.Playlist()) {
        if (!entry)
            continue;
        if (ButtonPressedDimmer* dimmer = entry->Dimmer())
            dimmer->SetOnboardingDimmerState(enabled);
        entry->PreviewButton()->SetComponentEnabled(!enabled);
    }
}

// The button of validIcon stays lit and working while the others are dimmed and turned off. With
// showDimmers false all of them work, whatever validIcon is.
void TumboPerformsWalkthrough::SetOnboardingToolboxDimmers(bool showDimmers, TalentType validIcon) {
    for (const auto& [talent, button] : _screen.TalentButtons()) {
        if (!button)
            continue;
        const bool dimmed = showDimmers && talent != validIcon;
        if (ButtonPressedDimmer* dimmer = button->Dimmer())
            dimmer->SetOnboardingDimmerState(dimmed);
        button->Button()->SetComponentEnabled(!dimmed);
    }
}

void TumboPerformsWalkthrough::SetOnboardingFramingAssetDimState(bool isDimmed) {
    const Color dim = kOnboardingFramingDimmerColor;
    // Multiplies channel by channel: a red of 0.5 becomes 0.3, and the alpha, multiplied by 1,
    // stays as it was.
    const Color shown = isDimmed ? Color(_framingColor.r * dim.r, _framingColor.g * dim.g, _framingColor.b * dim.b,
                                         _framingColor.a * dim.a)
                                 : _framingColor;
    Tween::Property(_screen.FramingAsset(), "color", QColor(shown), 0.2f);
}

} // namespace Quor::Tumbo
