#pragma once

#include "games/performances/TumboPerformsTalentDefinitions.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"
#include "platform/util/TimerUtil.h"

namespace Quor::Tumbo {

class TumboButton;
class TumboPerformsPlayButtonIcon;
class TumboPerformsPlaylistItem;
class TumboPerformsTalentButton;
class TumboPerformsTumboManager;
class TumboPerformsWalkthrough;

/// What every part of the performance screen shares: its states, the playlist's entries and the payload last chosen,
/// the performer and the walkthrough with the timers they share, and the play and edit buttons, which follow them all.
/// The parts build on it one upon the other: `TumboPerformsToolbox`, `TumboPerformsAddButtonMotion`,
/// `TumboPerformsPreviewTray`, `TumboPerformsPlaylistRow`, and the screen itself, `TumboPerformsUI`.
class TumboPerformsScreenState : public SceneObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(Quor::Tumbo::TumboPerformsScreenState::StatePlay statePlay READ GetStatePlay NOTIFY statePlayChanged)
    /// The whole show has just been played to its end, and nothing has been played since.
    Q_PROPERTY(bool showEnded READ ShowEnded NOTIFY statePlayChanged)
    Q_PROPERTY(Quor::Tumbo::TumboPerformsScreenState::StateEdit stateEdit READ GetStateEdit NOTIFY stateEditChanged)
    Q_PROPERTY(Quor::Tumbo::TumboPerformsScreenState::StateOnboarding stateOnboarding READ GetStateOnboarding NOTIFY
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

    explicit TumboPerformsScreenState(QQuickItem* parent = nullptr);
    ~TumboPerformsScreenState() override;

    // States
    StatePlay GetStatePlay() const { return _statePlay; }
    bool ShowEnded() const { return _showEnded; }
    StateEdit GetStateEdit() const { return _stateEdit; }
    /// Playing is the screen's own, `TumboPerformsUI`; every part starts and stops it.
    virtual void SetStatePlay(StatePlay state) = 0;
    StateOnboarding GetStateOnboarding() const;
    void SetStateOnboarding(StateOnboarding state);

    const std::vector<QPointer<TumboPerformsPlaylistItem>>& Playlist() const { return _playlist; }
    const PayloadPtr& PreviewPayload() const { return _previewPayload; }

    // Helpers
    void CalculatePlayEditButtonInteractiveState();
    void SetCurrentHighlight(TumboPerformsTalentButton* button, TumboPerformsPlaylistItem* playlistItem);

    // For the walkthrough
    TumboPerformsTumboManager* Performer() const { return _performer.get(); }
    TumboPerformsWalkthrough* Walkthrough() const { return _walkthrough.get(); }
    TimerUtil& Timers() { return _timer; }
    TumboButton* PlayButton() const { return _playButton; }

signals:
    void statePlayChanged();
    void stateEditChanged();
    void stateOnboardingChanged();

protected:
    static constexpr QPointF kMinimumScale{0.1, 0.1};

    static Tween ScaleTo(QQuickItem* item, QPointF scale, float seconds, Ease::Type ease);
    static Tween ScaleTo(QQuickItem* item, float scale, float seconds, Ease::Type ease);
    bool IsWalkthroughRunning() const;

    TumboButton* _playButton = nullptr;
    TumboButton* _editButton = nullptr;

    StatePlay _statePlay = StatePlay::None;
    bool _showEnded = false;
    StateEdit _stateEdit = StateEdit::Off;
    std::vector<QPointer<TumboPerformsPlaylistItem>> _playlist;
    PayloadPtr _previewPayload;
    QPointer<TumboPerformsPlayButtonIcon> _playButtonIcon;
    QPointer<TumboPerformsTalentButton> _currentHighlightButton;
    QPointer<TumboPerformsPlaylistItem> _currentHighlightPlaylist;
    bool _playlistItemIsBeingAdded = false;
    TimerUtil _timer;
    std::unique_ptr<TumboPerformsTumboManager> _performer;
    std::unique_ptr<TumboPerformsWalkthrough> _walkthrough;
};

} // namespace Quor::Tumbo
