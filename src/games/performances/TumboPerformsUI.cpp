/*
 * Turns what the child chooses or types into payloads and plays them on the robot, either one at a
 * time or as a whole list. SetStatePlay() starts and stops playing, and the performer's
 * OnAnimationComplete comes back to HandlePlayingAnimationComplete(), which moves on to the next
 * entry or returns to StatePlay::None. While the walkthrough runs, the handlers for talents, text
 * and playing tell it about the event before they act on it. Initialize() has to come before these
 * handlers, because it builds the performer and the walkthrough that they use. The screen and the
 * performer share one timer, which Update() drives.
 */
#include "games/performances/TumboPerformsUI.h"

#include "data/needs/NeedsStateManager.h"
#include "data/save/DataPersistenceManager.h"
#include "engine/assets/AssetBundleManager.h"
#include "engine/localization/BadWordsFilterManager.h"
#include "engine/localization/Localization.h"
#include "games/performances/TumboPerformsGame.h"
#include "games/performances/TumboPerformsPlayButtonIcon.h"
#include "games/performances/TumboPerformsPlaylistItem.h"
#include "games/performances/TumboPerformsTalentButton.h"
#include "games/performances/TumboPerformsTumboManager.h"
#include "games/performances/TumboPerformsWalkthrough.h"
#include "platform/core/Lum.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/scene/Scene.h"
#include "robot/audio/AudioEventParameter.h"
#include "robot/audio/GameAudioClient.h"
#include "ui/buttons/TumboButton.h"
#include "ui/inputs/InputField.h"
#include "ui/inputs/ScrollRect.h"
#include "ui/pause/PauseManager.h"
#include "ui/text/TumboInputFilter.h"
#include "ui/text/TumboText.h"

namespace Quor::Tumbo {
namespace {

using Onboarding = TumboPerformsUI::StateOnboarding;

// The numbered prompts start at 1. The draw covers one value more, 0, which stands for the prompt
// that can contain a name.
constexpr int kPromptCount = 13;
/// The press of the random-sentence button that is answered with a prompt of its own.
constexpr int kJackpotPress = 100;

} // namespace

// Start and end

TumboPerformsUI::TumboPerformsUI(QQuickItem* parent) : TumboPerformsPlaylistRow(parent) {}

TumboPerformsUI::~TumboPerformsUI() = default;

// The field's handlers are attached here and not in Initialize(), so OnDestroy() removes them
// outside its check for a performer.
void TumboPerformsUI::Awake() {
    _sayTextInputField->onEndEdit += {this, &TumboPerformsUI::HandleOnTextFieldSubmit};
    _sayTextInputField->onSelect += {this, &TumboPerformsUI::HandleTextInputSelection};
    _sayTextInputField->onValidateInput = {this, &TumboPerformsUI::HandleInputValidation};
}

void TumboPerformsUI::Initialize(TumboPerformsGame* game) {
    _game = game;
    _dimmerInitAlpha = float(_runningDimmer->opacity());
    _playlistItemIsBeingAdded = false;
    if (PauseManager* pause = PauseManager::Instance())
        pause->OnTumboSleepCancelled += {this, &TumboPerformsUI::HandleTumboSleepCancelled};
    _hasTriggeredAnAction = false;
    _playlist.clear();
    _timer = {};
    // The performer keeps a reference to _timer, so the timer is reset before the performer is
    // built and the two go on sharing it. The field's character limit becomes the performer's
    // limit for spoken text.
    _performer = std::make_unique<TumboPerformsTumboManager>(game, _timer, _sayTextInputField->CharacterLimit());
    _performer->OnAnimationComplete += {this, &TumboPerformsUI::HandlePlayingAnimationComplete};
    _performer->WaitingForTumboChanged += {this, &TumboPerformsUI::HandleWaitingForTumbo};

    // The plus button starts hidden at the first anchor, and _addItemButtonInstanceIndex records
    // that place. value(0) yields null instead of failing when there are no anchors.
    _addItemButtonInstance = Scene::Instantiate<TumboButton>(_addButtonPrefab, _playListAnchors.value(0));
    if (_addItemButtonInstance) {
        _addItemButtonInstance->Initialize({this, &TumboPerformsUI::HandleAddToPlaylistButtonPressed}, "add_to_list",
                                           kViewName);
        _addItemButtonInstance->setVisible(false);
        _addItemButtonInstanceIndex = 0;
    }
    _playButton->Initialize({this, &TumboPerformsUI::HandlePlayButtonPressed}, "playlist_play", kViewName);
    _playButtonIcon = FindInChildren<TumboPerformsPlayButtonIcon>(_playButton);
    _editButton->Initialize({this, &TumboPerformsUI::HandleEditButtonPressed}, "playlist_edit", kViewName);
    _dimmerButton->Initialize({this, &TumboPerformsUI::HandleEditDimmerPressed}, "playlist_edit_dismiss", kViewName);
    _sayTextRandomButton->Initialize({this, &TumboPerformsUI::HandleRandomTextButtonPressed}, "random_text", kViewName);
    _sayTextDoneButton->Initialize({this, &TumboPerformsUI::HandleSayTextDoneButtonPressed}, "say_text_done",
                                   kViewName);
    _playHintButton->Initialize({this, &TumboPerformsUI::HandlePlayHintPressed}, "playlist_play_later", kViewName);
    _talentPreviewButton->Initialize({this, &TumboPerformsUI::HandleTalentPreviewButtonPressed}, "preview_pressed",
                                     kViewName);

    _walkthrough = std::make_unique<TumboPerformsWalkthrough>(*this);
    // FinishOnboarding() in the walkthrough sets this flag, so a profile that has been through it
    // starts at None and any other starts at Loading.
    const bool seen = DataPersistenceManager::Instance().Profile().TumboPerformsInstructionsSeen;
    SetStateOnboarding(seen ? Onboarding::None : Onboarding::Loading);

    if (AssetBundleManager* bundles = AssetBundleManager::Instance())
        bundles->LoadAssetBundleAsync(QString(TumboPerformsTalentData::kIconAssetBundle) + ".uhd",
                                      {this, &TumboPerformsUI::HandleSpritesLoaded});
    // The starting states are set last because SetStatePlay(None) already calls the performer and
    // recalculates the buttons set up above.
    SetStatePreviewDisplay(StatePreviewDisplay::None);
    SetStatePlay(StatePlay::None);
    SetStateSpotlight(StateSpotlight::Off);
    SetStateEdit(StateEdit::Off);
}

void TumboPerformsUI::HandleSpritesLoaded(bool success) {
    // Set even when loading failed, so that OnDestroy() unloads the bundle once this callback has
    // run. The toolbox buttons are built only after a successful load.
    _holdsSprites = true;
    if (!success)
        return;
    TumboPerformsTalentDefinitions::SayTalentData()->LoadIcon(this, {});
    LoadToolboxData({this, &TumboPerformsUI::BuildAllToolboxButtons});
}

// Timed steps that are due run before the performer's own update in the same frame. There is no
// performer until Initialize() has run.
void TumboPerformsUI::Update() {
    _timer.Update(Time::Delta());
    if (_performer)
        _performer->Update();
}

void TumboPerformsUI::OnDestroy() {
    if (_performer) {
        // CleanUp() unlocks the robot's reactions, so a screen closed in the middle of an item
        // does not leave them locked.
        _performer->CleanUp();
        _performer->OnAnimationComplete.RemoveAll(this);
        _performer->WaitingForTumboChanged.RemoveAll(this);
    }
    if (PauseManager* pause = PauseManager::Instance())
        pause->OnTumboSleepCancelled.RemoveAll(this);
    if (_hasTriggeredAnAction)
        if (const NeedsStateManager* needs = NeedsStateManager::Instance())
            needs->RegisterNeedActionCompleted(NeedsActionId::TumboPerformsComplete);
    _sayTextInputField->onEndEdit.RemoveAll(this);
    _sayTextInputField->onSelect.RemoveAll(this);
    _sayTextInputField->onValidateInput = {};
    if (AssetBundleManager* bundles = AssetBundleManager::Instance(); bundles && _holdsSprites)
        bundles->UnloadAssetBundle(QString(TumboPerformsTalentData::kIconAssetBundle) + ".uhd");
}

// The toolbox's buttons

void TumboPerformsUI::HandleToolboxButtonPressed(TalentType id) {
    // The walkthrough accepts a talent only in the two steps that ask for one; in its other steps
    // the press ends here.
    if (IsWalkthroughRunning() && !_walkthrough->HandleTalentPressed())
        return;
    // A press during a preview stops it first. Pressing the talent that is being previewed does no
    // more than that, so the same button starts and stops it. The comparison uses the pressed id
    // and not a drawn one, so the random button can go on to a new draw.
    if (_statePlay == StatePlay::PlayOne) {
        SetStatePlay(StatePlay::None);
        if (_previewPayload && _previewPayload->Talent() == id)
            return;
    }
    const bool isRandom = id == TalentType::random;
    const TalentType talent = isRandom ? DrawRandomTalent() : id;
    TumboPerformsTalentButton* button = TalentButton(talent);
    if (!button || !_loadedToolboxData.contains(talent)) {
        Lum::Error("TumboPerforms.InvalidToolboxTalentId", EnumName(talent));
        return;
    }
    SetCurrentHighlight(button, nullptr);
    SetPreviewTalent(talent, isRandom ? PayloadOrigin::ToolboxRandom : PayloadOrigin::Toolbox);
}

// Sentences

void TumboPerformsUI::HandleRandomTextButtonPressed() {
    SetCurrentHighlight(nullptr, nullptr);
    // The hundredth press gives the special prompt and sets the count back to 0, so the next one
    // comes a hundred presses later. It leaves _lastRandomPrompt as it was.
    if (++_randomCount == kJackpotPress) {
        _randomCount = 0;
        SetPreviewSayText(Localization::Get("tumboPerforms.prompts.prompt100"), PayloadOrigin::SayRandom);
        return;
    }
    // Starting from the last prompt makes the loop draw at least once and repeat until the number
    // differs. If the last was 5, a draw of 5 is thrown away and a draw of 8 is kept. The first
    // time the last is -1, which lies below the range.
    int prompt = _lastRandomPrompt;
    while (prompt == _lastRandomPrompt)
        prompt = Random::Range(0, kPromptCount + 1);
    _lastRandomPrompt = prompt;
    if (prompt > 0) {
        SetPreviewSayText(Localization::Get("tumboPerforms.prompts.prompt" + QString::number(prompt)),
                          PayloadOrigin::SayRandom);
        return;
    }
    const QString name = _performer->GetFaceName();
    if (name.isEmpty())
        SetPreviewSayText(Localization::Get("tumboPerforms.prompts.promptNameDefault"), PayloadOrigin::SayRandom);
    else
        SetPreviewSayText(Localization::GetWithArgs("tumboPerforms.prompts.promptNameIncluded", {name}),
                          PayloadOrigin::SayRandomHasFace);
}

void TumboPerformsUI::HandleTextInputSelection() {
    if (IsWalkthroughRunning())
        _walkthrough->HandleTextSelected();
    GameAudioClient::PostAudioEvent(AudioEventParameter::DefaultClick());
}

// A character has to pass both tests, the field's own and the input filter's. One that fails
// either is answered with the null character.
QChar TumboPerformsUI::HandleInputValidation(const QString& /*input*/, int /*charIndex*/, QChar addedChar) const {
    return _sayTextInputField->HasCharacter(addedChar) && TumboInputFilter::IsValidInput(addedChar, true, true)
               ? addedChar
               : QChar();
}

void TumboPerformsUI::HandleSayTextDoneButtonPressed() {
    // The walkthrough turns the field off in some steps, for instance while a sentence is playing,
    // and the done button must not submit anything then either.
    if (_sayTextInputField->Interactable())
        HandleOnTextFieldSubmit(_sayTextInputField->Text());
}

void TumboPerformsUI::HandleOnTextFieldSubmit(const QString& typed) {
    // trimmed() makes a copy, so clearing the field below cannot change the sentence. Text made of
    // spaces alone counts as empty.
    const QString text = typed.trimmed();
    const BadWordsFilterManager* filter = BadWordsFilterManager::Instance();
    const bool hasBadWord = !text.isEmpty() && filter && filter->Contains(text);
    // Told before the return for empty text, so that an empty sentence also leads the walkthrough
    // to ask again.
    if (IsWalkthroughRunning())
        _walkthrough->HandleTextSubmitted(!text.isEmpty() && !hasBadWord);
    _sayTextInputField->SetText({});
    _sayTextInputField->DeactivateInputField();
    if (text.isEmpty())
        return;
    SetCurrentHighlight(nullptr, nullptr);
    // A refused sentence goes no further: the performer gets the bad-word talent with an empty
    // text, directly and not through the preview.
    if (hasBadWord)
        _performer->StartPlayingPayload(
            std::make_shared<TumboPerformsPlaylistPayload>(TumboPerformsTalentDefinitions::BadWordTalentData(),
                                                           QString(), PayloadOrigin::Say),
            false);
    else
        SetPreviewSayText(text, PayloadOrigin::Say);
}

// Playing

void TumboPerformsUI::SetStatePlay(StatePlay state) {
    // Stored before anything plays, because HandlePlayingAnimationComplete() decides by this value
    // what follows. _showEnded is cleared before the signal, so listeners do not see a new run
    // with the old ending.
    _statePlay = state;
    if (state != StatePlay::None)
        _showEnded = false;
    emit statePlayChanged();
    CalculatePlayEditButtonInteractiveState();
    // Turns every entry's button back on, which is what restores them after a show. The
    // PlaylistAll case below turns them off again.
    for (const auto& entry : _playlist)
        if (entry)
            entry->PreviewButton()->SetComponentEnabled(true);
    switch (state) {
    case StatePlay::None:
        _talentPreviewInProgressText->SetPlainText({});
        _performer->StopCurrentAction();
        SetCurrentHighlight(nullptr, nullptr);
        CalculateAddPlusButtonVisibility(true);
        SetPreviewButtonEnabled(true);
        break;
    case StatePlay::PlayOne:
        PlayPayload(_previewPayload);
        CalculateAddPlusButtonVisibility(true);
        SetPreviewButtonEnabled(true);
        break;
    case StatePlay::PlaylistAll:
        for (const auto& entry : _playlist)
            if (entry)
                entry->PreviewButton()->SetComponentEnabled(false);
        SetStateSpotlight(StateSpotlight::On);
        _runningPlaylistIndex = 0;
        PlayNextPlaylistItem();
        CalculateAddPlusButtonVisibility(false);
        SetPreviewButtonEnabled(false);
        break;
    }
}

void TumboPerformsUI::HandlePlayHintPressed() {
    if (IsWalkthroughRunning())
        _walkthrough->RemindOfTheStep();
}

void TumboPerformsUI::HandlePlayButtonPressed() {
    // An empty playlist neither starts a show nor reaches the walkthrough.
    if (_playlist.empty())
        return;
    // Moves the walkthrough to its waiting step before the show starts, so that the end of the
    // show finds it there.
    if (IsWalkthroughRunning())
        _walkthrough->HandlePlayPressed();
    SetStateEdit(StateEdit::Off);
    // During a show the same button stops it. The log counts entries from 1, so a stop at index 2
    // is written as 3. It is written before the state changes.
    if (_statePlay == StatePlay::PlaylistAll) {
        LogPlaylist("stop_playlist", QString::number(_runningPlaylistIndex + 1) + "," +
                                         (_previewPayload ? EnumName(_previewPayload->Talent()) : QString()));
        SetStateSpotlight(StateSpotlight::Off);
        SetStatePlay(StatePlay::None);
        return;
    }
    LogPlaylist("play_playlist", QString::number(_playlist.size()) + PlaylistTalentNames());
    SetStatePlay(StatePlay::PlaylistAll);
}

// Returns false once the index has passed the last entry, or at a null one, and logs the show as
// finished. With four entries, indexes 0 to 3 play and index 4 ends the show.
bool TumboPerformsUI::PlayNextPlaylistItem() {
    if (_runningPlaylistIndex < int(_playlist.size()) && _playlist[std::size_t(_runningPlaylistIndex)]) {
        TumboPerformsPlaylistItem* entry = _playlist[std::size_t(_runningPlaylistIndex)];
        SetCurrentHighlight(nullptr, entry);
        PlayPayload(entry->Payload());
        return true;
    }
    LogPlaylist("finish_playlist", QString::number(_playlist.size()));
    return false;
}

void TumboPerformsUI::HandlePlayingAnimationComplete() {
    if (IsWalkthroughRunning())
        _walkthrough->HandlePerformerCompleted();
    if (_statePlay == StatePlay::PlaylistAll) {
        ++_runningPlaylistIndex;
        if (PlayNextPlaylistItem())
            return;
        SetStateSpotlight(StateSpotlight::Off);
        // Set before SetStatePlay(None), which emits the change signal and leaves this flag alone,
        // so listeners already see that the show ran to its end. A show in the walkthrough does
        // not count as ended.
        _showEnded = !IsWalkthroughRunning();
        SetStatePlay(StatePlay::None);
        // The bow has to follow SetStatePlay(None), whose StopCurrentAction() makes the performer
        // forget its current item.
        _performer->TakeABow();
        if (IsWalkthroughRunning())
            _walkthrough->HandlePlaylistFinished();
    } else if (_statePlay == StatePlay::PlayOne) {
        SetStatePlay(StatePlay::None);
    }
}

void TumboPerformsUI::HandleTumboSleepCancelled() {
    // Brings a toolbox that rests beyond its ends back inside. A position of 1.08 glides to 1,
    // while 1.005 is within the tolerance of 0.01 and stays.
    const float position = _toolboxScrollRect->VerticalNormalizedPosition();
    const float clamped = std::clamp(position, 0.0f, 1.0f);
    if (std::abs(clamped - position) >= 0.01f)
        Tween::Property(_toolboxScrollRect, "verticalNormalizedPosition", clamped, 0.3f).SetEase(Ease::InOutQuad);
    for (TumboButton* button : {_playButton, _editButton, _addItemButtonInstance.data()})
        if (button)
            button->UpdateVisuals();
}

// The walkthrough

void TumboPerformsUI::HandleOnboardingNextPressed() {
    if (_walkthrough)
        _walkthrough->HandleNextPressed();
}

} // namespace Quor::Tumbo
