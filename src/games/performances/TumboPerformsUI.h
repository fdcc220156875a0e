#pragma once

#include "games/performances/TumboPerformsTalentDefinitions.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"
#include "platform/util/TimerUtil.h"

#include <map>

Q_MOC_INCLUDE("ui/buttons/TumboButton.h")
Q_MOC_INCLUDE("ui/images/TumboImage.h")
Q_MOC_INCLUDE("ui/inputs/InputField.h")
Q_MOC_INCLUDE("ui/inputs/ScrollRect.h")
Q_MOC_INCLUDE("ui/text/TumboText.h")

namespace Quor::Tumbo {

class InputField;
class ScrollRect;
class TumboButton;
class TumboImage;
class TumboPerformsGame;
class TumboPerformsPlayButtonIcon;
class TumboPerformsPlaylistItem;
class TumboPerformsTalentButton;
class TumboPerformsTumboManager;
class TumboPerformsWalkthrough;
class TumboText;

/// The one slide of the performance activity: a toolbox of talents, a field for sentences, a tray that previews the
/// last choice on the robot, and a playlist of up to six entries that plays as a show. The sentences are the child's
/// own words: they are never logged and are shown only as plain text.
class TumboPerformsUI : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::InputField* sayTextInputField MEMBER _sayTextInputField REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboButton* sayTextRandomButton MEMBER _sayTextRandomButton REQUIRED)
    /// Hands the sentence to Tumbo, as the keyboard's own key does, for a phone whose keyboard a child cannot read.
    Q_PROPERTY(Quor::Tumbo::TumboButton* sayTextDoneButton MEMBER _sayTextDoneButton REQUIRED)
    Q_PROPERTY(QQuickItem* talentPreviewTray MEMBER _talentPreviewTray REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboButton* talentPreviewButton MEMBER _talentPreviewButton REQUIRED)
    Q_PROPERTY(QQuickItem* talentPreviewDisabledText MEMBER _talentPreviewDisabledText REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboText* talentPreviewInProgressText MEMBER _talentPreviewInProgressText REQUIRED)
    Q_PROPERTY(QQuickItem* talentPreviewIconTray MEMBER _talentPreviewIconTray REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboImage* talentPreviewBackground MEMBER _talentPreviewBackground REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboImage* talentPreviewIcon MEMBER _talentPreviewIcon REQUIRED)
    Q_PROPERTY(QQuickItem* talentPreviewSayTextTray MEMBER _talentPreviewSayTextTray REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboText* talentPreviewSayText MEMBER _talentPreviewSayText REQUIRED)
    Q_PROPERTY(QQuickItem* talentPreviewSpotlight MEMBER _talentPreviewSpotlight REQUIRED)
    Q_PROPERTY(QQuickItem* runningDimmer MEMBER _runningDimmer REQUIRED)
    Q_PROPERTY(QQuickItem* editDimmer MEMBER _editDimmer REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboButton* dimmerButton MEMBER _dimmerButton REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboImage* framingAsset MEMBER _framingAsset REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboButton* playButton MEMBER _playButton REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboButton* editButton MEMBER _editButton REQUIRED)
    /// Over the play button while the walkthrough does not let it play yet, so that a tap there is answered.
    Q_PROPERTY(Quor::Tumbo::TumboButton* playHintButton MEMBER _playHintButton REQUIRED)
    Q_PROPERTY(QQuickItem* toolboxTray MEMBER _toolboxTray REQUIRED)
    Q_PROPERTY(Quor::Tumbo::ScrollRect* toolboxScrollRect MEMBER _toolboxScrollRect REQUIRED)
    /// A grid whose `columns` is the number of columns.
    Q_PROPERTY(QQuickItem* toolboxLayout MEMBER _toolboxLayout REQUIRED)
    Q_PROPERTY(QUrl talentButtonPrefab MEMBER _talentButtonPrefab REQUIRED)
    Q_PROPERTY(QUrl playlistItemPrefab MEMBER _playlistItemPrefab REQUIRED)
    Q_PROPERTY(QUrl addButtonPrefab MEMBER _addButtonPrefab REQUIRED)
    Q_PROPERTY(QUrl onboardingAsset MEMBER _onboardingAsset REQUIRED)
    Q_PROPERTY(QUrl toolboxDataFile MEMBER _toolboxDataFile REQUIRED)
    Q_PROPERTY(QQuickItem* playlistParentAnchor MEMBER _playlistParentAnchor REQUIRED)
    /// Six places, one for each position in the playlist.
    Q_PROPERTY(QList<QQuickItem*> playListAnchors MEMBER _playListAnchors REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboPerformsUI::StatePlay statePlay READ GetStatePlay NOTIFY statePlayChanged)
    /// The whole show has just been played to its end, and nothing has been played since.
    Q_PROPERTY(bool showEnded READ ShowEnded NOTIFY statePlayChanged)
    Q_PROPERTY(Quor::Tumbo::TumboPerformsUI::StateEdit stateEdit READ GetStateEdit NOTIFY stateEditChanged)
    Q_PROPERTY(Quor::Tumbo::TumboPerformsUI::StateOnboarding stateOnboarding READ GetStateOnboarding NOTIFY
                   stateOnboardingChanged)

public:
    enum class StatePreviewDisplay { None, Disabled, Talent, Say, SlideDown };
    enum class StatePlay { None, PlayOne, PlaylistAll };
    Q_ENUM(StatePlay)
    enum class StateSpotlight { Off, On };
    enum class StateEdit { Off, Editing };
    Q_ENUM(StateEdit)
    enum class StateOnboarding {
        None,
        Loading,
        InitialText,
        AskToPickFirstTalent,
        WaitForFirstTalentToPlay,
        AddFirstTalent,
        AskToTapText,
        PromptText,
        WaitForTextToPlay,
        RepeatText,
        AddText,
        AskToPickSecondTalent,
        WaitForSecondTalentToPlay,
        AddSecondTalent,
        AskToPlay,
        WaitForPlay,
        PromptClear,
        FinishOnboarding
    };
    Q_ENUM(StateOnboarding)

    static constexpr int kMaxPlaylistEntries = 6;
    static constexpr const char* kViewName = "tumbo_performs";
    static constexpr float kPreviewIconWidth = 300;

    explicit TumboPerformsUI(QQuickItem* parent = nullptr);
    ~TumboPerformsUI() override;

    void Initialize(TumboPerformsGame* game);

    // What the child does
    void HandleToolboxButtonPressed(TalentType id);
    void HandleRandomTextButtonPressed();
    void HandleTalentPreviewButtonPressed();
    void HandleAddToPlaylistButtonPressed();
    void HandlePlaylistItemPressed(int index);
    void HandlePlayButtonPressed();
    void HandlePlayHintPressed();
    void HandleSayTextDoneButtonPressed();
    void HandleEditButtonPressed();
    void HandleEditDimmerPressed();
    void HandleTextInputSelection();
    QChar HandleInputValidation(const QString& input, int charIndex, QChar addedChar) const;
    void HandleOnTextFieldSubmit(const QString& text);
    void HandlePlayingAnimationComplete();
    void HandleWaitingForTumbo(bool waiting);
    void HandleTumboSleepCancelled();

    // States
    StatePreviewDisplay GetStatePreview() const { return _statePreview; }
    StatePlay GetStatePlay() const { return _statePlay; }
    bool ShowEnded() const { return _showEnded; }
    StateSpotlight GetStateSpotlight() const { return _stateSpotlight; }
    StateEdit GetStateEdit() const { return _stateEdit; }
    void SetStatePreviewDisplay(StatePreviewDisplay state);
    void SetStatePlay(StatePlay state);
    void SetStateSpotlight(StateSpotlight state);
    void SetStateEdit(StateEdit state);
    StateOnboarding GetStateOnboarding() const;
    void SetStateOnboarding(StateOnboarding state);
    /// The walkthrough's continue buttons.
    void HandleOnboardingNextPressed();

    // The playlist
    void AddPayloadToPlaylist(const PayloadPtr& payload, bool saveChange);
    void DeletePlaylistIndex(int index, bool logDASevents, bool saveChange);
    void PlayPlaylistIndex(int index);
    bool PlayNextPlaylistItem();
    void RefreshPlaylistContents();
    void PlayPayload(const PayloadPtr& payload);
    void SetPreviewTalent(TalentType talent, PayloadOrigin origin);
    void SetPreviewSayText(const QString& text, PayloadOrigin origin);
    void SavePersistentPlaylist() const;
    void LoadPersitentPlaylist();
    const std::vector<QPointer<TumboPerformsPlaylistItem>>& Playlist() const { return _playlist; }
    const PayloadPtr& PreviewPayload() const { return _previewPayload; }

    // Helpers
    void CalculateAddPlusButtonVisibility(bool allowShow);
    void CalculatePlayEditButtonInteractiveState();
    void SetCurrentHighlight(TumboPerformsTalentButton* button, TumboPerformsPlaylistItem* playlistItem);
    void ScrollToBoxToRow(int row, float time = 0, float normalizedOffset = 0);
    /// The toolbox's vertical position that shows the row at the top, of so many.
    static float ScrollPositionOfRow(int row, int rows);
    int GetTalentIndexInToolbox(TalentType talentType) const;
    int GetTalentRowInToolbox(TalentType talentType) const;
    int ToolboxColumns() const;

    // For the walkthrough
    TumboPerformsTumboManager* Performer() const { return _performer.get(); }
    TumboPerformsWalkthrough* Walkthrough() const { return _walkthrough.get(); }
    TimerUtil& Timers() { return _timer; }
    InputField* SayTextInputField() const { return _sayTextInputField; }
    TumboButton* SayTextRandomButton() const { return _sayTextRandomButton; }
    TumboButton* TalentPreviewButton() const { return _talentPreviewButton; }
    QQuickItem* TalentPreviewTray() const { return _talentPreviewTray; }
    TumboButton* PlayButton() const { return _playButton; }
    TumboButton* AddButton() const;
    ScrollRect* ToolboxScrollRect() const { return _toolboxScrollRect; }
    TumboImage* FramingAsset() const { return _framingAsset; }
    QUrl OnboardingAsset() const { return _onboardingAsset; }
    TumboPerformsTalentButton* TalentButton(TalentType talent) const;
    const std::map<TalentType, QPointer<TumboPerformsTalentButton>>& TalentButtons() const {
        return _toolboxButtonInstances;
    }
    bool HasToolbox() const { return !_toolboxButtonInstances.empty(); }
    /// The preview tray's enabled state follows the play state only while no walkthrough runs.
    void SetPreviewButtonEnabled(bool enabled);

signals:
    void statePlayChanged();
    void stateEditChanged();
    void stateOnboardingChanged();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void LoadToolboxData(Callback<void(const std::vector<TalentDataPtr>&)> allLoadComplete);
    void HandleSpritesLoaded(bool success);
    void BuildAllToolboxButtons(const std::vector<TalentDataPtr>& talents);
    TalentType DrawRandomTalent();
    void ShowPreviewIn(StatePreviewDisplay state);
    void SlideDownPreview(StatePreviewDisplay previous);
    void HidePreviewTray();
    void ShowAddButton();
    void HideAddButton();
    void WiggleAddButton();
    void RestartWiggleTimer();
    void PlaceEntry(TumboPerformsPlaylistItem* entry);
    bool IsWalkthroughRunning() const;
    QString PlaylistTalentNames() const;
    void LogPlaylist(const QString& value, const QString& extra = {}) const;

    InputField* _sayTextInputField = nullptr;
    TumboButton* _sayTextRandomButton = nullptr;
    TumboButton* _sayTextDoneButton = nullptr;
    QQuickItem* _talentPreviewTray = nullptr;
    TumboButton* _talentPreviewButton = nullptr;
    QQuickItem* _talentPreviewDisabledText = nullptr;
    TumboText* _talentPreviewInProgressText = nullptr;
    QQuickItem* _talentPreviewIconTray = nullptr;
    TumboImage* _talentPreviewBackground = nullptr;
    TumboImage* _talentPreviewIcon = nullptr;
    QQuickItem* _talentPreviewSayTextTray = nullptr;
    TumboText* _talentPreviewSayText = nullptr;
    QQuickItem* _talentPreviewSpotlight = nullptr;
    QQuickItem* _runningDimmer = nullptr;
    QQuickItem* _editDimmer = nullptr;
    TumboButton* _dimmerButton = nullptr;
    TumboImage* _framingAsset = nullptr;
    TumboButton* _playButton = nullptr;
    TumboButton* _playHintButton = nullptr;
    TumboButton* _editButton = nullptr;
    QQuickItem* _toolboxTray = nullptr;
    ScrollRect* _toolboxScrollRect = nullptr;
    QQuickItem* _toolboxLayout = nullptr;
    QUrl _talentButtonPrefab;
    QUrl _playlistItemPrefab;
    QUrl _addButtonPrefab;
    QUrl _onboardingAsset;
    QUrl _toolboxDataFile;
    QQuickItem* _playlistParentAnchor = nullptr;
    QList<QQuickItem*> _playListAnchors;

    QPointer<TumboPerformsGame> _game;
    StatePreviewDisplay _statePreview = StatePreviewDisplay::None;
    StatePlay _statePlay = StatePlay::None;
    bool _showEnded = false;
    StateSpotlight _stateSpotlight = StateSpotlight::Off;
    StateEdit _stateEdit = StateEdit::Off;
    std::map<TalentType, QPointer<TumboPerformsTalentButton>> _toolboxButtonInstances;
    std::map<TalentType, TalentDataPtr> _loadedToolboxData;
    std::vector<TalentDataPtr> _loadedToolboxDataArray;
    std::vector<QPointer<TumboPerformsPlaylistItem>> _playlist;
    PayloadPtr _previewPayload;
    int _runningPlaylistIndex = 0;
    QPointer<TumboPerformsPlayButtonIcon> _playButtonIcon;
    QPointer<TumboButton> _addItemButtonInstance;
    int _addItemButtonInstanceIndex = -1;
    bool _addButtonShown = false;
    float _dimmerInitAlpha = 1;
    int _lastRandomPrompt = -1;
    int _randomCount = 0;
    TalentType _lastRandomTalent = TalentType::None;
    QPointer<TumboPerformsTalentButton> _currentHighlightButton;
    QPointer<TumboPerformsPlaylistItem> _currentHighlightPlaylist;
    bool _hasTriggeredAnAction = false;
    bool _playlistItemIsBeingAdded = false;
    bool _holdsSprites = false;
    int _loadedIconCount = 0;
    TimerUtil _timer;
    std::unique_ptr<TumboPerformsTumboManager> _performer;
    std::unique_ptr<TumboPerformsWalkthrough> _walkthrough;
};

} // namespace Quor::Tumbo
