#include "games/performances/TumboPerformsUI.h"

#include "data/needs/NeedsStateManager.h"
#include "data/save/DataPersistenceManager.h"
#include "engine/assets/AssetBundleManager.h"
#include "engine/assets/Assets.h"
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
#include "platform/scene/Coordinates.h"
#include "platform/scene/Scene.h"
#include "platform/text/LumUtil.h"
#include "robot/audio/AudioEventParameter.h"
#include "robot/audio/GameAudioClient.h"
#include "ui/buttons/TumboButton.h"
#include "ui/images/TumboImage.h"
#include "ui/inputs/InputField.h"
#include "ui/inputs/ScrollRect.h"
#include "ui/pause/PauseManager.h"
#include "ui/text/TumboInputFilter.h"
#include "ui/text/TumboText.h"

#include <QQmlFile>

namespace Quor::Tumbo {
namespace {

using Onboarding = TumboPerformsUI::StateOnboarding;

constexpr const char* kLogSource = "tumbo_performs";
constexpr const char* kWiggleTimerId = "add_to_playlist_wiggle_time";
constexpr const char* kCloseEditTimerId = "close_edit_timer";
constexpr QPointF kMinimumScale{0.1, 0.1};
constexpr TalentType kFirstRandomTalent = TalentType::excited;
constexpr TalentType kLastRandomTalent = TalentType::rattle_snake;
constexpr int kPromptCount = 13;
constexpr int kJackpotPress = 100;
constexpr float kCellAspect = 1.2f;

int CharacterCount(const QString& text) {
    return int(text.toUcs4().size());
}

Tween ScaleTo(QQuickItem* item, QPointF scale, float seconds, Ease::Type ease) {
    return Tween::Scale(item, scale, seconds).SetEase(ease);
}

Tween ScaleTo(QQuickItem* item, float scale, float seconds, Ease::Type ease) {
    return ScaleTo(item, QPointF(scale, scale), seconds, ease);
}

} // namespace

// Start and end

TumboPerformsUI::TumboPerformsUI(QQuickItem* parent) : SceneObject(parent) {}

TumboPerformsUI::~TumboPerformsUI() = default;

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
    _performer = std::make_unique<TumboPerformsTumboManager>(game, _timer, _sayTextInputField->CharacterLimit());
    _performer->OnAnimationComplete += {this, &TumboPerformsUI::HandlePlayingAnimationComplete};
    _performer->WaitingForTumboChanged += {this, &TumboPerformsUI::HandleWaitingForTumbo};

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
    const bool seen = DataPersistenceManager::Instance().Profile().TumboPerformsInstructionsSeen;
    SetStateOnboarding(seen ? Onboarding::None : Onboarding::Loading);

    if (AssetBundleManager* bundles = AssetBundleManager::Instance())
        bundles->LoadAssetBundleAsync(QString(TumboPerformsTalentData::kIconAssetBundle) + ".uhd",
                                      {this, &TumboPerformsUI::HandleSpritesLoaded});
    SetStatePreviewDisplay(StatePreviewDisplay::None);
    SetStatePlay(StatePlay::None);
    SetStateSpotlight(StateSpotlight::Off);
    SetStateEdit(StateEdit::Off);
}

void TumboPerformsUI::HandleSpritesLoaded(bool success) {
    _holdsSprites = true;
    if (!success)
        return;
    TumboPerformsTalentDefinitions::SayTalentData()->LoadIcon(this, {});
    LoadToolboxData({this, &TumboPerformsUI::BuildAllToolboxButtons});
}

void TumboPerformsUI::Update() {
    _timer.Update(Time::Delta());
    if (_performer)
        _performer->Update();
}

void TumboPerformsUI::OnDestroy() {
    if (_performer) {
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

// The catalogue and the stored playlist

void TumboPerformsUI::LoadToolboxData(Callback<void(const std::vector<TalentDataPtr>&)> allLoadComplete) {
    Lum::Info(kLogSource, "TumboPerformsUI.LoadToolboxData Loading Toolbox Data Starting.");
    const auto document = AssetType<TextAsset>::Read(QQmlFile::urlToLocalFileOrQrc(_toolboxDataFile));
    const QByteArray text = document ? document->bytes : QByteArray();
    Lum::Info(kLogSource, "TumboPerformsUI.LoadToolboxData Json Used : \n" + QString::fromUtf8(text));
    _loadedToolboxData.clear();
    _loadedToolboxData.emplace(TalentType::say, TumboPerformsTalentDefinitions::SayTalentData());
    _loadedIconCount = 0;

    std::vector<TalentDataPtr> visible;
    try {
        visible = TumboPerformsTalentDefinitions::ReadCatalogue(text);
    } catch (const std::exception& error) {
        Lum::Error("TumboPerformsUI.LoadToolboxData.JsonFileCorrupt",
                   QString("Could not load toolbox json file: ") + error.what());
        return;
    }
    for (const TalentDataPtr& data : visible)
        _loadedToolboxData.emplace(data->Id, data);
    Lum::Info(kLogSource, "TumboPerformsUI.LoadToolboxData Loaded Json Complete, starting load of AssetBundle Images");
    _loadedToolboxDataArray = visible;
    for (const TalentDataPtr& data : visible) {
        data->LoadIcon(this, {this, [this, allLoadComplete, count = visible.size()] {
                                  if (std::size_t(++_loadedIconCount) != count)
                                      return;
                                  Lum::Info(kLogSource,
                                            "TumboPerformsUI.LoadToolboxData Loading AssetBundle Images complete.");
                                  allLoadComplete(_loadedToolboxDataArray);
                              }});
    }
}

void TumboPerformsUI::SavePersistentPlaylist() const {
    DataPersistenceManager& save = DataPersistenceManager::Instance();
    std::vector<TumboPerformsPlaylistSerializedPayload>& stored = save.Profile().TumboPerformsPlaylist;
    stored.clear();
    for (const auto& entry : _playlist)
        if (entry)
            stored.push_back(entry->Payload()->SerializedPayload());
    save.Save();
}

void TumboPerformsUI::LoadPersitentPlaylist() {
    const auto stored = DataPersistenceManager::Instance().Profile().TumboPerformsPlaylist;
    const std::size_t count = std::min<std::size_t>(stored.size(), kMaxPlaylistEntries);
    for (std::size_t i = 0; i < count; ++i) {
        const auto data = _loadedToolboxData.find(stored[i].Talent);
        if (data != _loadedToolboxData.end())
            AddPayloadToPlaylist(std::make_shared<TumboPerformsPlaylistPayload>(
                                     data->second, stored[i].Text.value_or(QString()), stored[i].Origin),
                                 false);
    }
}

// The toolbox

int TumboPerformsUI::ToolboxColumns() const {
    return std::max(1, _toolboxLayout->property("columns").toInt());
}

void TumboPerformsUI::BuildAllToolboxButtons(const std::vector<TalentDataPtr>& talents) {
    const int columns = ToolboxColumns();
    const qreal spacing = _toolboxLayout->property("columnSpacing").toReal();
    const qreal cellWidth = (_toolboxLayout->width() - spacing * (columns - 1)) / columns;
    for (const TalentDataPtr& data : talents) {
        auto* button = Scene::Instantiate<TumboPerformsTalentButton>(_talentButtonPrefab, _toolboxLayout);
        if (!button)
            continue;
        button->setImplicitWidth(cellWidth);
        button->setImplicitHeight(cellWidth * kCellAspect);
        button->Initialize(*data);
        const TalentType id = data->Id;
        button->Button()->Initialize({this, [this, id] { HandleToolboxButtonPressed(id); }},
                                     "toolbox_button_" + EnumName(id), kViewName);
        _toolboxButtonInstances[id] = button;
    }
    _toolboxScrollRect->SetVerticalNormalizedPosition(0);
    Tween::Property(_toolboxScrollRect, "verticalNormalizedPosition", 1, 0.75f).SetEase(Ease::OutQuad).SetDelay(0.2f);
    if (GetStateOnboarding() == Onboarding::Loading)
        SetStateOnboarding(Onboarding::InitialText);
    else if (!IsWalkthroughRunning())
        LoadPersitentPlaylist();
}

TumboPerformsTalentButton* TumboPerformsUI::TalentButton(TalentType talent) const {
    const auto found = _toolboxButtonInstances.find(talent);
    return found != _toolboxButtonInstances.end() ? found->second.data() : nullptr;
}

int TumboPerformsUI::GetTalentIndexInToolbox(TalentType talentType) const {
    const auto found = std::ranges::find(_loadedToolboxDataArray, talentType, &TumboPerformsTalentData::Id);
    return found != _loadedToolboxDataArray.end() ? int(found - _loadedToolboxDataArray.begin()) : -1;
}

int TumboPerformsUI::GetTalentRowInToolbox(TalentType talentType) const {
    return GetTalentIndexInToolbox(talentType) / ToolboxColumns();
}

void TumboPerformsUI::ScrollToBoxToRow(int row, float /*time*/, float /*normalizedOffset*/) {
    const int rows = int(_loadedToolboxDataArray.size()) / ToolboxColumns();
    Tween::Property(_toolboxScrollRect, "verticalNormalizedPosition", ScrollPositionOfRow(row, rows), 0.3f)
        .SetEase(Ease::InOutQuad);
}

float TumboPerformsUI::ScrollPositionOfRow(int row, int rows) {
    // One row, or none, has nowhere to scroll; a partial last row would reach below the bottom.
    return rows <= 1 ? 1 : std::clamp(1 - float(row) / float(rows - 1), 0.0f, 1.0f);
}

void TumboPerformsUI::HandleToolboxButtonPressed(TalentType id) {
    if (IsWalkthroughRunning() && !_walkthrough->HandleTalentPressed())
        return;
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

TalentType TumboPerformsUI::DrawRandomTalent() {
    TalentType talent = _lastRandomTalent;
    while (talent == _lastRandomTalent)
        talent = TalentType(Random::Range(int(kFirstRandomTalent), int(kLastRandomTalent) + 1));
    return _lastRandomTalent = talent;
}

// Sentences

void TumboPerformsUI::HandleRandomTextButtonPressed() {
    SetCurrentHighlight(nullptr, nullptr);
    if (++_randomCount == kJackpotPress) {
        _randomCount = 0;
        SetPreviewSayText(Localization::Get("tumboPerforms.prompts.prompt100"), PayloadOrigin::SayRandom);
        return;
    }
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

QChar TumboPerformsUI::HandleInputValidation(const QString& /*input*/, int /*charIndex*/, QChar addedChar) const {
    return _sayTextInputField->HasCharacter(addedChar) && TumboInputFilter::IsValidInput(addedChar, true, true)
               ? addedChar
               : QChar();
}

void TumboPerformsUI::HandleSayTextDoneButtonPressed() {
    if (_sayTextInputField->Interactable())
        HandleOnTextFieldSubmit(_sayTextInputField->Text());
}

void TumboPerformsUI::HandleOnTextFieldSubmit(const QString& typed) {
    const QString text = typed.trimmed();
    const BadWordsFilterManager* filter = BadWordsFilterManager::Instance();
    const bool hasBadWord = !text.isEmpty() && filter && filter->Contains(text);
    if (IsWalkthroughRunning())
        _walkthrough->HandleTextSubmitted(!text.isEmpty() && !hasBadWord);
    _sayTextInputField->SetText({});
    _sayTextInputField->DeactivateInputField();
    if (text.isEmpty())
        return;
    SetCurrentHighlight(nullptr, nullptr);
    if (hasBadWord)
        _performer->StartPlayingPayload(
            std::make_shared<TumboPerformsPlaylistPayload>(TumboPerformsTalentDefinitions::BadWordTalentData(),
                                                           QString(), PayloadOrigin::Say),
            false);
    else
        SetPreviewSayText(text, PayloadOrigin::Say);
}

// Previews

void TumboPerformsUI::SetPreviewTalent(TalentType talent, PayloadOrigin origin) {
    const auto data = _loadedToolboxData.find(talent);
    if (data == _loadedToolboxData.end())
        return;
    _previewPayload = std::make_shared<TumboPerformsPlaylistPayload>(data->second, QString(), origin);
    SetStatePlay(StatePlay::PlayOne);
    CalculateAddPlusButtonVisibility(true);
    RestartWiggleTimer();
}

void TumboPerformsUI::SetPreviewSayText(const QString& text, PayloadOrigin origin) {
    _previewPayload =
        std::make_shared<TumboPerformsPlaylistPayload>(TumboPerformsTalentDefinitions::SayTalentData(), text, origin);
    SetStatePlay(StatePlay::PlayOne);
    CalculateAddPlusButtonVisibility(true);
    RestartWiggleTimer();
}

// While the robot is lifted or on its charger, the show says what it needs; then what the robot does.
void TumboPerformsUI::HandleWaitingForTumbo(bool waiting) {
    if (waiting)
        _talentPreviewInProgressText->SetKey("tumboPerforms.putTumboDown");
    else if (_previewPayload)
        _talentPreviewInProgressText->SetKey(_previewPayload->Data()->ActiveKey());
}

void TumboPerformsUI::PlayPayload(const PayloadPtr& payload) {
    if (!payload)
        return;
    _previewPayload = payload;
    _hasTriggeredAnAction = true;
    Lum::Event(
        "tumboperforms.preview", EnumName(payload->Talent()),
        LumUtil::FormatExtraData(EnumName(payload->Origin()) + "," + QString::number(CharacterCount(payload->Text()))));
    _talentPreviewInProgressText->SetKey(payload->Data()->ActiveKey());
    const bool isPlaylist = _statePlay == StatePlay::PlaylistAll;
    const bool wasDisabled = _statePreview == StatePreviewDisplay::Disabled;
    if (payload->Data()->Category == TalentCategory::Say) {
        _performer->StartPlayingPayload(payload, isPlaylist);
        _talentPreviewSayText->SetFormattingArgs({payload->Text()});
        _talentPreviewSayText->SetKey("tumboPerforms.sayWithQuotes");
        if (!wasDisabled) {
            SetLocalScale(_talentPreviewSayTextTray, {1.2, 1.2});
            ScaleTo(_talentPreviewSayTextTray, 1, 0.5f, Ease::OutQuad);
        }
        SetStatePreviewDisplay(StatePreviewDisplay::Say);
        return;
    }
    _talentPreviewIcon->SetSprite(payload->Data()->LoadedIcon);
    _performer->StartPlayingPayload(payload, isPlaylist);
    const QColor color = payload->Data()->GetColor();
    if (wasDisabled) {
        _talentPreviewBackground->SetColor(color);
    } else {
        Tween::Property(_talentPreviewBackground, "color", color, 0.15f);
        SetLocalScale(_talentPreviewBackground, {1.2, 1.2});
        ScaleTo(_talentPreviewBackground, 1, 0.5f, Ease::OutQuad);
    }
    SetStatePreviewDisplay(StatePreviewDisplay::Talent);
}

void TumboPerformsUI::SetStatePreviewDisplay(StatePreviewDisplay state) {
    const StatePreviewDisplay previous = _statePreview;
    if (previous == StatePreviewDisplay::Disabled) {
        Tween::KillAll(_talentPreviewTray);
        SetLocalScale(_talentPreviewTray, kMinimumScale);
        SetLocalRotation(_talentPreviewTray, 0);
        Tween::Sequence(_talentPreviewTray)
            .Append(ScaleTo(_talentPreviewTray, 1.05f, 0.2f, Ease::OutQuad))
            .Append(ScaleTo(_talentPreviewTray, 1, 0.13f, Ease::InQuad));
    }
    if (state == StatePreviewDisplay::SlideDown) {
        SlideDownPreview(previous);
        return;
    }
    _statePreview = state;
    switch (state) {
    case StatePreviewDisplay::Disabled:
        if (previous == StatePreviewDisplay::Talent || previous == StatePreviewDisplay::Say) {
            Tween::Rotate(_talentPreviewTray, 15, 0.5f).SetEase(Ease::InQuad);
            ScaleTo(_talentPreviewTray, kMinimumScale, 0.5f, Ease::InQuad)
                .OnComplete({this, &TumboPerformsUI::HidePreviewTray});
            return;
        }
        _talentPreviewDisabledText->setVisible(true);
        break;
    case StatePreviewDisplay::None:
        _talentPreviewDisabledText->setVisible(true);
        _talentPreviewTray->setVisible(false);
        SetStatePreviewDisplay(StatePreviewDisplay::Disabled);
        break;
    case StatePreviewDisplay::Talent:
    case StatePreviewDisplay::Say:
        ShowPreviewIn(state);
        break;
    case StatePreviewDisplay::SlideDown:
        break;
    }
}

void TumboPerformsUI::HidePreviewTray() {
    _talentPreviewTray->setVisible(false);
    SetLocalRotation(_talentPreviewTray, 0);
    _talentPreviewDisabledText->setVisible(true);
}

void TumboPerformsUI::ShowPreviewIn(StatePreviewDisplay state) {
    _talentPreviewDisabledText->setVisible(false);
    _talentPreviewTray->setVisible(true);
    _talentPreviewIconTray->setVisible(state == StatePreviewDisplay::Talent);
    _talentPreviewSayTextTray->setVisible(state == StatePreviewDisplay::Say);
}

void TumboPerformsUI::SlideDownPreview(StatePreviewDisplay previous) {
    _playlistItemIsBeingAdded = true;
    CalculatePlayEditButtonInteractiveState();
    const auto reappear = [this] {
        _talentPreviewTray->setVisible(false);
        // Between the walkthrough's two talents the tray waits, hidden, for the second.
        if (GetStateOnboarding() == Onboarding::AskToPickSecondTalent)
            return;
        Tween::Sequence(_talentPreviewTray)
            .AppendInterval(0.3f)
            .AppendCallback({this, [this] { _talentPreviewTray->setVisible(true); }})
            .Append(ScaleTo(_talentPreviewTray, 1.2f, 0.15f, Ease::OutQuad))
            .Append(ScaleTo(_talentPreviewTray, 1, 0.15f, Ease::InQuad));
    };
    Tween::Sequence(_talentPreviewTray)
        .Append(ScaleTo(_talentPreviewTray, kMinimumScale, 0.3f, Ease::InOutQuad))
        .AppendCallback({this, reappear});
    Tween::Sequence(this).AppendInterval(0.2f).AppendCallback({this, [this] {
                                                                   if (_previewPayload)
                                                                       AddPayloadToPlaylist(_previewPayload, true);
                                                               }});
    _statePreview = previous;
}

void TumboPerformsUI::HandleTalentPreviewButtonPressed() {
    if (!_previewPayload)
        return;
    if (_statePlay == StatePlay::PlayOne) {
        SetStatePlay(StatePlay::None);
        return;
    }
    if (_previewPayload->Data()->Category == TalentCategory::Say) {
        SetPreviewSayText(_previewPayload->Text(), PayloadOrigin::Preview);
        return;
    }
    const TalentType talent = _previewPayload->Talent();
    SetCurrentHighlight(TalentButton(talent), nullptr);
    SetPreviewTalent(talent, PayloadOrigin::Preview);
}

void TumboPerformsUI::SetPreviewButtonEnabled(bool enabled) {
    if (!IsWalkthroughRunning())
        _talentPreviewButton->SetComponentEnabled(enabled);
}

// Playing

void TumboPerformsUI::SetStatePlay(StatePlay state) {
    _statePlay = state;
    if (state != StatePlay::None)
        _showEnded = false;
    emit statePlayChanged();
    CalculatePlayEditButtonInteractiveState();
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
    if (_playlist.empty())
        return;
    if (IsWalkthroughRunning())
        _walkthrough->HandlePlayPressed();
    SetStateEdit(StateEdit::Off);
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
        _showEnded = !IsWalkthroughRunning();
        SetStatePlay(StatePlay::None);
        _performer->TakeABow();
        if (IsWalkthroughRunning())
            _walkthrough->HandlePlaylistFinished();
    } else if (_statePlay == StatePlay::PlayOne) {
        SetStatePlay(StatePlay::None);
    }
}

void TumboPerformsUI::SetStateSpotlight(StateSpotlight state) {
    if (state == _stateSpotlight)
        return;
    _stateSpotlight = state;
    Tween::KillAll(_runningDimmer);
    Tween::KillAll(_talentPreviewSpotlight);
    if (state == StateSpotlight::On) {
        _runningDimmer->setVisible(true);
        Tween::Fade(_runningDimmer, _dimmerInitAlpha, 0.25f);
        _talentPreviewSpotlight->setOpacity(0);
        SetLocalScale(_talentPreviewSpotlight, {0.2, 1});
        _talentPreviewSpotlight->setVisible(true);
        Tween::Sequence(_talentPreviewSpotlight)
            .Append(Tween::Fade(_talentPreviewSpotlight, 1, 0.1f).SetEase(Ease::OutQuad))
            .Append(Tween::Fade(_talentPreviewSpotlight, 0.5f, 0.3f).SetEase(Ease::InQuad));
        Tween::Sequence(_talentPreviewSpotlight)
            .Append(ScaleTo(_talentPreviewSpotlight, QPointF(1.1, 1), 0.2f, Ease::OutQuad))
            .Append(ScaleTo(_talentPreviewSpotlight, 1, 0.2f, Ease::InQuad));
        return;
    }
    Tween::Fade(_talentPreviewSpotlight, 0, 0.35f).OnComplete({this, [this] {
                                                                   _talentPreviewSpotlight->setVisible(false);
                                                               }});
    Tween::Fade(_runningDimmer, 0, 0.25f).OnComplete({this, [this] { _runningDimmer->setVisible(false); }});
}

// The playlist

void TumboPerformsUI::HandleAddToPlaylistButtonPressed() {
    if (IsWalkthroughRunning() && !_walkthrough->HandleAddPressed())
        return;
    if (!_previewPayload || int(_playlist.size()) >= kMaxPlaylistEntries)
        return;
    _playlistItemIsBeingAdded = true;
    if (_addItemButtonInstance)
        _addItemButtonInstance->SetComponentEnabled(false);
    SetStatePreviewDisplay(StatePreviewDisplay::SlideDown);
}

void TumboPerformsUI::AddPayloadToPlaylist(const PayloadPtr& payload, bool saveChange) {
    if (!payload || int(_playlist.size()) >= kMaxPlaylistEntries)
        return;
    if (_playlist.empty())
        LogPlaylist("created_playlist");
    const int count = int(_playlist.size()) + 1;
    LogPlaylist("add_to_playlist",
                EnumName(payload->Talent()) + "," + EnumName(payload->Origin()) + "," + QString::number(count));

    auto* entry = Scene::Instantiate<TumboPerformsPlaylistItem>(_playlistItemPrefab, _playlistParentAnchor);
    if (!entry)
        return;
    entry->Initialize(payload);
    const QPointer<TumboPerformsPlaylistItem> weak = entry;
    entry->PreviewButton()->Initialize({this,
                                        [this, weak] {
                                            const auto found = std::ranges::find(_playlist, weak);
                                            if (weak && found != _playlist.end())
                                                HandlePlaylistItemPressed(int(found - _playlist.begin()));
                                        }},
                                       "playlist_button_" + QString::number(count), kViewName);
    _playlist.push_back(entry);
    if (saveChange)
        SavePersistentPlaylist();
    PlaceEntry(entry);

    CalculateAddPlusButtonVisibility(false);
    Tween::Sequence(this).AppendInterval(0.15f).AppendCallback({this, [this] {
                                                                    _playlistItemIsBeingAdded = false;
                                                                    CalculatePlayEditButtonInteractiveState();
                                                                    RefreshPlaylistContents();
                                                                }});
    CalculatePlayEditButtonInteractiveState();
    _timer.Stop(kWiggleTimerId);
}

void TumboPerformsUI::PlaceEntry(TumboPerformsPlaylistItem* entry) {
    // It drops out of the preview's icon, as large as that.
    const QPointF icon = MapLocalPoint({}, _talentPreviewIcon, _playlistParentAnchor);
    SetLocalPosition(entry, icon - QPointF(0, _talentPreviewIcon->height() / 2));
    const qreal scale = entry->width() > 0 ? kPreviewIconWidth / entry->width() : 1;
    SetLocalScale(entry, {scale, scale});
}

void TumboPerformsUI::RefreshPlaylistContents() {
    for (std::size_t i = 0; i < _playlist.size(); ++i) {
        TumboPerformsPlaylistItem* entry = _playlist[i];
        if (!entry || int(i) >= _playListAnchors.size())
            continue;
        const QPointF target = MapLocalPoint({}, _playListAnchors[int(i)], _playlistParentAnchor);
        if (entry->PlaylistIndex() == -1) {
            Tween::LocalMove(entry, target, 0.3f)
                .SetEase(Ease::OutBack)
                .OnComplete({this, [this] { CalculateAddPlusButtonVisibility(true); }});
        } else if (entry->PlaylistIndex() != int(i)) {
            const float delay = float(i) * 0.06f;
            Tween::Sequence(entry)
                .Append(Tween::Rotate(entry, -5, 0.09f))
                .Append(Tween::Rotate(entry, 0, 0.09f))
                .SetDelay(delay);
            Tween::LocalMove(entry, target, 0.18f).SetEase(Ease::InOutQuad).SetDelay(delay);
        }
        entry->SetPlaylistIndex(int(i));
    }
}

void TumboPerformsUI::HandlePlaylistItemPressed(int index) {
    if (IsWalkthroughRunning() || _statePlay == StatePlay::PlaylistAll || index < 0 || index >= int(_playlist.size()) ||
        !_playlist[std::size_t(index)] || _playlist[std::size_t(index)]->PlaylistIndex() == -1)
        return;
    if (_stateEdit == StateEdit::Off)
        PlayPlaylistIndex(index);
    else
        DeletePlaylistIndex(index, true, true);
}

void TumboPerformsUI::PlayPlaylistIndex(int index) {
    TumboPerformsPlaylistItem* entry = _playlist.at(std::size_t(index));
    const PayloadPtr payload = entry->Payload();
    if (_statePlay == StatePlay::PlayOne) {
        SetStatePlay(StatePlay::None);
        if (_previewPayload && _previewPayload->Talent() == payload->Talent())
            return;
    }
    SetCurrentHighlight(nullptr, entry);
    if (payload->Data()->Category == TalentCategory::Say)
        SetPreviewSayText(payload->Text(), PayloadOrigin::Playlist);
    else
        SetPreviewTalent(payload->Talent(), PayloadOrigin::Playlist);
}

void TumboPerformsUI::DeletePlaylistIndex(int index, bool logDASevents, bool saveChange) {
    if (index < 0 || index >= int(_playlist.size()))
        return;
    TumboPerformsPlaylistItem* entry = _playlist[std::size_t(index)];
    if (logDASevents && entry)
        LogPlaylist("remove_from_playlist", EnumName(entry->Payload()->Talent()) + "," +
                                                EnumName(entry->Payload()->Origin()) + "," +
                                                QString::number(_playlist.size() - 1));
    if (entry) {
        if (_currentHighlightPlaylist == entry)
            _currentHighlightPlaylist = nullptr;
        entry->SetStateDisplay(TumboPerformsPlaylistItem::StateDisplay::Out);
    }
    _playlist.erase(_playlist.begin() + index);
    if (saveChange)
        SavePersistentPlaylist();
    RefreshPlaylistContents();
    if (!_playlist.empty())
        return;
    if (logDASevents)
        LogPlaylist("cleared_playlist");
    _previewPayload.reset();
    _timer.Start(0.5f,
                 {this,
                  [this] {
                      SetStateEdit(StateEdit::Off);
                      SetStatePreviewDisplay(StatePreviewDisplay::Disabled);
                  }},
                 kCloseEditTimerId);
}

QString TumboPerformsUI::PlaylistTalentNames() const {
    QString names;
    for (const auto& entry : _playlist)
        if (entry)
            names += "," + EnumName(entry->Payload()->Talent());
    return names;
}

void TumboPerformsUI::LogPlaylist(const QString& value, const QString& extra) const {
    Lum::Event("tumboperforms.playlist", value, extra.isEmpty() ? LumData() : LumUtil::FormatExtraData(extra));
}

// Editing

void TumboPerformsUI::HandleEditButtonPressed() {
    if (_stateEdit == StateEdit::Editing)
        SetStateEdit(StateEdit::Off);
    else if (!_playlist.empty())
        SetStateEdit(StateEdit::Editing);
}

void TumboPerformsUI::HandleEditDimmerPressed() {
    if (_stateEdit == StateEdit::Editing)
        SetStateEdit(StateEdit::Off);
}

void TumboPerformsUI::SetStateEdit(StateEdit state) {
    if (state == _stateEdit)
        return;
    _stateEdit = state;
    emit stateEditChanged();
    CalculatePlayEditButtonInteractiveState();
    Tween::KillAll(_editDimmer);
    const bool editing = state == StateEdit::Editing;
    for (const auto& entry : _playlist)
        if (entry)
            entry->SetStateDeleteIcon(editing ? TumboPerformsPlaylistItem::StateDeleteIcon::Visible
                                              : TumboPerformsPlaylistItem::StateDeleteIcon::Hidden);
    if (editing) {
        _editDimmer->setVisible(true);
        Tween::Fade(_editDimmer, _dimmerInitAlpha, 0.25f);
        CalculateAddPlusButtonVisibility(false);
        return;
    }
    _timer.Stop(kCloseEditTimerId);
    Tween::Fade(_editDimmer, 0, 0.25f).OnComplete({this, [this] { _editDimmer->setVisible(false); }});
    CalculateAddPlusButtonVisibility(true);
}

// The buttons' states

TumboButton* TumboPerformsUI::AddButton() const {
    return _addItemButtonInstance;
}

void TumboPerformsUI::CalculateAddPlusButtonVisibility(bool allowShow) {
    if (!_addItemButtonInstance)
        return;
    const int count = int(_playlist.size());
    const bool shouldShow = allowShow && _previewPayload && count < kMaxPlaylistEntries &&
                            (!IsWalkthroughRunning() || _walkthrough->ShowsAddButton()) &&
                            _statePlay != StatePlay::PlaylistAll && _stateEdit == StateEdit::Off;
    if (shouldShow && _addItemButtonInstanceIndex != count) {
        const QPointF local = LocalPosition(_addItemButtonInstance);
        _addItemButtonInstance->setParentItem(_playListAnchors.value(count));
        SetLocalPosition(_addItemButtonInstance, local);
        _addItemButtonInstanceIndex = count;
        ShowAddButton();
        return;
    }
    if (shouldShow == _addButtonShown)
        return;
    if (shouldShow)
        ShowAddButton();
    else
        HideAddButton();
}

void TumboPerformsUI::ShowAddButton() {
    _addButtonShown = true;
    QQuickItem* add = _addItemButtonInstance;
    Tween::KillAll(add);
    _addItemButtonInstance->SetComponentEnabled(false);
    SetLocalScale(add, kMinimumScale);
    add->setVisible(true);
    ScaleTo(add, 1, 0.2f, Ease::OutQuad).OnComplete({this, [this] {
                                                         if (_addItemButtonInstance)
                                                             _addItemButtonInstance->SetComponentEnabled(true);
                                                     }});
}

void TumboPerformsUI::HideAddButton() {
    _addButtonShown = false;
    QQuickItem* add = _addItemButtonInstance;
    Tween::KillAll(add);
    _addItemButtonInstance->SetComponentEnabled(false);
    ScaleTo(add, kMinimumScale, 0.1f, Ease::InQuad).OnComplete({this, [this] {
                                                                    if (_addItemButtonInstance && !_addButtonShown)
                                                                        _addItemButtonInstance->setVisible(false);
                                                                }});
}

void TumboPerformsUI::RestartWiggleTimer() {
    _timer.Start(3, {this, &TumboPerformsUI::WiggleAddButton}, kWiggleTimerId);
}

void TumboPerformsUI::WiggleAddButton() {
    RestartWiggleTimer();
    if (!_addItemButtonInstance || !_addButtonShown)
        return;
    QQuickItem* add = _addItemButtonInstance;
    Tween::Sequence(add)
        .Append(Tween::Rotate(add, 10, 0.13f).SetEase(Ease::InOutQuad))
        .Append(Tween::Rotate(add, -10, 0.26f).SetEase(Ease::InOutQuad))
        .Append(Tween::Rotate(add, 10, 0.26f).SetEase(Ease::InOutQuad))
        .Append(Tween::Rotate(add, 0, 0.26f).SetEase(Ease::InOutQuad));
}

void TumboPerformsUI::CalculatePlayEditButtonInteractiveState() {
    if (IsWalkthroughRunning() || _playlist.empty()) {
        _playButton->SetInteractable(GetStateOnboarding() == Onboarding::AskToPlay);
        _editButton->SetInteractable(false);
        return;
    }
    _playButton->SetComponentEnabled(!_playlistItemIsBeingAdded);
    _editButton->SetComponentEnabled(!_playlistItemIsBeingAdded);
    _playButton->SetInteractable(true);
    _editButton->SetInteractable(_statePlay != StatePlay::PlaylistAll);
    if (_playButtonIcon)
        _playButtonIcon->SetIconToPlayOrStop(_statePlay != StatePlay::PlaylistAll);
}

void TumboPerformsUI::SetCurrentHighlight(TumboPerformsTalentButton* button, TumboPerformsPlaylistItem* playlistItem) {
    if (_currentHighlightButton && _currentHighlightButton != button)
        _currentHighlightButton->SetHighlightVisible(false);
    if (_currentHighlightPlaylist && _currentHighlightPlaylist != playlistItem)
        _currentHighlightPlaylist->SetHighlightVisible(false);
    _currentHighlightButton = button;
    _currentHighlightPlaylist = playlistItem;
    if (button)
        button->SetHighlightVisible(true);
    if (playlistItem)
        playlistItem->SetHighlightVisible(true);
}

void TumboPerformsUI::HandleTumboSleepCancelled() {
    const float position = _toolboxScrollRect->VerticalNormalizedPosition();
    const float clamped = std::clamp(position, 0.0f, 1.0f);
    if (std::abs(clamped - position) >= 0.01f)
        Tween::Property(_toolboxScrollRect, "verticalNormalizedPosition", clamped, 0.3f).SetEase(Ease::InOutQuad);
    for (TumboButton* button : {_playButton, _editButton, _addItemButtonInstance.data()})
        if (button)
            button->UpdateVisuals();
}

// The walkthrough

bool TumboPerformsUI::IsWalkthroughRunning() const {
    return _walkthrough && _walkthrough->IsRunning();
}

TumboPerformsUI::StateOnboarding TumboPerformsUI::GetStateOnboarding() const {
    return _walkthrough ? _walkthrough->GetState() : StateOnboarding::None;
}

void TumboPerformsUI::SetStateOnboarding(StateOnboarding state) {
    if (!_walkthrough)
        return;
    _walkthrough->SetState(state);
    emit stateOnboardingChanged();
}

void TumboPerformsUI::HandleOnboardingNextPressed() {
    if (_walkthrough)
        _walkthrough->HandleNextPressed();
}

} // namespace Quor::Tumbo
