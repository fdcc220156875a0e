/*
 * Takes one sentence at a time from the text field to the robot. The button or the return key
 * locks the field and holds back the robot's reactions; then either the bad-word animation plays,
 * or get-in, speech and get-out are queued together. The completion handlers give the reactions
 * back and unlock the field, and a spoken sentence is paid for there. Whether the button works is
 * computed in SetButtonInteractivity from the text, the sparks, the running sentence and the
 * robot's reaction, so a change to one of these shows only once it is called again.
 */
#include "games/saytext/SayTextSlide.h"

#include "data/events/GameEventManager.h"
#include "data/save/DataPersistenceManager.h"
#include "engine/localization/BadWordsFilterManager.h"
#include "engine/localization/Localization.h"
#include "games/framework/SpeechAnimations.h"
#include "games/saytext/TumboSaysGame.h"
#include "messages/actions/ExpressionActions.h"
#include "messages/reports/BehaviorReports.h"
#include "robot/IRobot.h"
#include "robot/RobotEngineManager.h"
#include "robot/audio/GameAudioClient.h"
#include "robot/commands/ReactionaryBehaviorEnableGroups.h"
#include "robot/commands/TextToSpeech.h"
#include "ui/buttons/TumboButton.h"
#include "ui/inputs/InputField.h"
#include "ui/text/TumboInputFilter.h"
#include "ui/text/TumboText.h"

namespace Quor::Tumbo {
namespace {

using ReactionHandler = Callback<void(const ExternalInterface::ReactionTriggerTransition&)>;

} // namespace

void SayTextSlide::Initialize(TumboSaysGame* game) {
    _tumboSaysGame = game;
}

void SayTextSlide::Awake() {
    _robot = RobotEngineManager::Instance()->CurrentRobot();
    _sayTextButton->Initialize({this, &SayTextSlide::HandleSayTextButton}, "say_text_button", "say_text_slide");
    _textInput->SetTextColor(_textFieldActiveColor);
    UpdateTotalSparkCount();
    _costLabel->SetPlainText(Localization::GetNumber(_sayCost));
    _textInput->onValueChanged += {this, &SayTextSlide::HandleOnTextFieldChange};
    _textInput->onSubmit += {this, &SayTextSlide::HandleSubmit};
    _textInput->onValidateInput = {this, &SayTextSlide::HandleInputValidation};
    _textInput->onSelect += {this, &SayTextSlide::OnSelect};
    EngineLink::Instance().AddCallback(ReactionHandler{this, &SayTextSlide::HandleRobotReactionaryBehavior});
    // Comes after UpdateTotalSparkCount, whose _notEnoughSparks it reads. With the field still
    // empty the button starts out disabled.
    SetButtonInteractivity();
}

void SayTextSlide::OnDestroy() {
    // FocusField resumes at the end of a frame and then uses _textInput, so it must not outlive
    // the slide.
    _focusRoutine.Stop();
    _textInput->onValueChanged.RemoveAll(this);
    _textInput->onSubmit.RemoveAll(this);
    _textInput->onSelect.RemoveAll(this);
    _textInput->onValidateInput = {};
    EngineLink::Instance().RemoveCallback(ReactionHandler{this, &SayTextSlide::HandleRobotReactionaryBehavior});
    // A sentence cut short by a quit must not leave the robot without its reactions.
    if (_holdsReactionLock)
        SetSayTextReactionaryBehaviors(true);
}

void SayTextSlide::RegisterInputFocusInternal() {
    _focusRoutine = StartRoutine(FocusField());
}

Routine SayTextSlide::FocusField() {
    co_await EndOfFrame();
    _textInput->ActivateInputField();
}

// Refreshes the labels and _notEnoughSparks but not the button, so a caller follows it with
// SetButtonInteractivity, as Awake does, or with ResetInputStates, as HandleSayTextDone does.
// Having exactly the price is enough: at a cost of 5, 5 sparks will do and 4 will not.
void SayTextSlide::UpdateTotalSparkCount() {
    _sparksInInventory = DataPersistenceManager::Instance().Profile().Inventory.GetItemAmount(_sparkItemId);
    _totalSparksLabel->SetPlainText(Localization::GetNumber(_sparksInInventory));
    _notEnoughSparks = _sparksInInventory < _sayCost;
    emit sparksChanged();
}

// A missing robot counts as no reaction and so does not disable the button; HandleSayTextButton
// checks for the robot itself.
bool SayTextSlide::PlayingReactionTrigger() const {
    return _robot && _robot->CurrentReactionTrigger() != ReactionTrigger::NoneTrigger;
}

void SayTextSlide::SetButtonInteractivity() {
    const bool interactable =
        !_textFieldEmpty && !_notEnoughSparks && !_playingSayAnimation && !PlayingReactionTrigger();
    _sayTextButton->SetInteractable(interactable);
    _costLabel->SetColor(interactable ? _sayTextButton->TextEnabledColor : _sayTextButton->TextDisabledColor);
}

void SayTextSlide::SetPlaying(bool playing) {
    _playingSayAnimation = playing;
    _textInput->SetInteractable(!playing);
    _textInput->SetTextColor(playing ? _textFieldInactiveColor : _textFieldActiveColor);
    emit playingChanged();
}

void SayTextSlide::ResetInputStates() {
    // The playing flag has to fall first, because SetButtonInteractivity reads it and would
    // otherwise leave the button disabled.
    SetPlaying(false);
    SetButtonInteractivity();
}

void SayTextSlide::SetSayTextReactionaryBehaviors(bool enable) {
    if (!_robot)
        return;
    // Changes only when there is a robot to tell, so the flag says whether this slide holds the
    // lock. OnDestroy relies on it to decide whether to release.
    _holdsReactionLock = !enable;
    if (enable)
        _robot->RemoveDisableReactionsLock(ReactionaryBehaviorEnableGroups::kSayTextSlideId);
    else
        _robot->DisableReactionsWithLock(ReactionaryBehaviorEnableGroups::kSayTextSlideId,
                                         ReactionaryBehaviorEnableGroups::kSayTextSlideTriggers);
}

void SayTextSlide::HandleSayTextButton() {
    if (!_robot)
        return;
    // The playing flag is raised before anything is sent to the robot, and SetButtonInteractivity
    // then disables the button. HandleSubmit looks at the button too, so neither a tap nor the
    // return key starts a second sentence over the first.
    SetPlaying(true);
    // Set before the filter is asked, so a refused sentence is also cleared when the field is next
    // selected.
    _pendingClearField = true;
    SetSayTextReactionaryBehaviors(false);
    SetButtonInteractivity();

    const QString text = _textInput->Text();
    if (BadWordsFilterManager* filter = BadWordsFilterManager::Instance(); filter && filter->Contains(text)) {
        _robot->SendAnimationTrigger(AnimationTrigger::TumboSaysBadWord, {this, &SayTextSlide::HandleBadWordDone});
        return;
    }
    SayText(text);
}

void SayTextSlide::SayText(const QString& text) {
    GameEventManager::Instance().FireGameEvent(GameEvent::OnTumboSayText);
    GameAudioClient::SetMusicState(MusicState::Tumbo_Says_Speaking);
    const QString sentence = TextToSpeech::Trim(text);
    // Counts code points rather than UTF-16 units: "Hi" and an emoji stored as a surrogate pair
    // make 3, where QString::size() gives 4. The text as typed is measured, not the trimmed
    // sentence.
    const auto [getIn, getOut] = SetGetInOutTriggers(int(text.toUcs4().size()), _textInput->CharacterLimit());

    using namespace ExternalInterface;
    SayTextWithIntent say;
    say.Initialize(sentence.toStdString(), AnimationTrigger::TumboSaysSpeakLoop, SayTextIntent::Tumbo_Says, true);
    // Sent as one compound action, so a single callback answers for the whole sequence and the
    // reactions are not given back between its parts.
    _robot->SendQueueCompoundAction({RobotActionUnion(PlayAnimationTrigger(1, getIn, true, false, false, false)),
                                     RobotActionUnion(say),
                                     RobotActionUnion(PlayAnimationTrigger(1, getOut, true, false, false, false))},
                                    {this, &SayTextSlide::HandleSayTextDone});
}

void SayTextSlide::HandleSayTextDone(bool success) {
    if (_tumboSaysGame)
        GameAudioClient::SetMusicState(_tumboSaysGame->GetDefaultMusicState().Music());
    if (success) {
        // Paid here and not at the press, so a failed sentence costs nothing. The count must be
        // refreshed before ResetInputStates: with 8 sparks and a cost of 5, 3 remain, and the
        // button has to stay disabled.
        DataPersistenceManager::Instance().Profile().Inventory.RemoveItemAmount(_sparkItemId, _sayCost);
        UpdateTotalSparkCount();
    }
    // Also after a failure: the robot's reactions come back whenever the sentence is over.
    SetSayTextReactionaryBehaviors(true);
    ResetInputStates();
}

// Nothing was said, so no sparks are taken; the music was not changed on this path either, so
// there is none to restore.
void SayTextSlide::HandleBadWordDone() {
    ResetInputStates();
    SetSayTextReactionaryBehaviors(true);
}

void SayTextSlide::HandleOnTextFieldChange(const QString& inputText) {
    // Must be up to date before textChanged goes out, because TumboSaysGame answers that signal by
    // asking HoldsASentence.
    _textFieldEmpty = inputText.isEmpty();
    SetButtonInteractivity();
    _charactersLeftLabel->SetPlainText(Localization::GetWithArgs("tumboSays.charactersLeft", {CharactersLeft()}));
    emit textChanged();
}

// The return key says the sentence whenever the button would.
void SayTextSlide::HandleSubmit(const QString& /*inputText*/) {
    if (_sayTextButton->Interactable())
        HandleSayTextButton();
}

int SayTextSlide::CharactersLeft() const {
    // The template asks before its field is set.
    if (!_textInput)
        return 0;
    // Never below zero: with a limit of 40, 33 characters leave 7, which is near enough to be
    // shown, and a text of 45 gives 0 rather than -5.
    return std::max(0, _textInput->CharacterLimit() - int(_textInput->Text().size()));
}

QChar SayTextSlide::HandleInputValidation(const QString& /*input*/, int /*charIndex*/, QChar addedChar) const {
    return TumboInputFilter::IsValidInput(addedChar, true, false) ? addedChar : QChar();
}

void SayTextSlide::OnSelect() {
    // The sentence said last stays until the child comes back to the field.
    if (std::exchange(_pendingClearField, false))
        _textInput->SetText({});
}

// The message is only a prompt to look again: the current reaction is read from the robot, so it
// does not matter which transition arrived.
void SayTextSlide::HandleRobotReactionaryBehavior(const ExternalInterface::ReactionTriggerTransition& /*message*/) {
    SetButtonInteractivity();
}

} // namespace Quor::Tumbo
