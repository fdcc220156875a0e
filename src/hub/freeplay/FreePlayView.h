/*
 * Keeps the state of the free-play screen between frames. The two deques run in opposite
 * directions: feed lines enter at the front and leave at the back, while queued texts enter at the
 * back and leave at the front. _stateFeed decides when a text may pass from the queue to the feed.
 * Widgets, icons and line assets come in from QML as required properties, while counts and times
 * are constants here.
 */
#pragma once

#include "hub/freeplay/FreePlayFeedLine.h"
#include "hub/world/HubDialogs.h"
#include "messages/shared/BehaviorEnums.h"
#include "platform/util/TimerUtil.h"

#include <deque>
#include <memory>

// Qt's generated code needs the full types behind the pointer properties; these includes reach
// only that code, so forward declarations are enough for those who include this header.
Q_MOC_INCLUDE("games/drone/DroneModeCameraFeed.h")
Q_MOC_INCLUDE("games/drone/DroneModeColorSet.h")
Q_MOC_INCLUDE("ui/buttons/TumboButton.h")
Q_MOC_INCLUDE("ui/images/TumboImage.h")
Q_MOC_INCLUDE("ui/text/TumboText.h")

namespace Quor::Tumbo {

class DroneModeCameraFeed;
class DroneModeColorSet;
class NeedSevereAlertController;
class TumboButton;
class TumboImage;
class TumboText;

namespace ExternalInterface {
class FreeplaySparksAwarded;
}

/// Watching the robot play by itself: its camera with reticles on what it sees, a tip that changes every two minutes,
/// and a feed of short lines that tell what it does and what it earns. It leaves when the player goes back, when the
/// app comes back from the background, or when a critical need's alert closes.
class FreePlayView : public FreePlayScreen {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::TumboButton* backButton MEMBER _backButton REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboButton* testButton MEMBER _testButton REQUIRED)
    Q_PROPERTY(Quor::Tumbo::DroneModeCameraFeed* cameraFeed MEMBER _cameraFeed REQUIRED)
    Q_PROPERTY(Quor::Tumbo::DroneModeColorSet* daytimeColors MEMBER _daytimeColors REQUIRED)
    Q_PROPERTY(QQuickItem* feedContentTray MEMBER _feedContentTray REQUIRED)
    Q_PROPERTY(QUrl feedTextLineAsset MEMBER _feedTextLineAsset REQUIRED)
    Q_PROPERTY(QUrl feedRuleAsset MEMBER _feedRuleAsset REQUIRED)
    Q_PROPERTY(QQuickItem* tipTransform MEMBER _tipTransform REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboImage* tipIcon MEMBER _tipIcon REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboText* tipText MEMBER _tipText REQUIRED)
    Q_PROPERTY(QUrl iconTumboFace MEMBER _iconTumboFace REQUIRED)
    Q_PROPERTY(QUrl iconCube MEMBER _iconCube REQUIRED)
    Q_PROPERTY(QUrl iconLightBulb MEMBER _iconLightBulb REQUIRED)
    Q_PROPERTY(QUrl iconMusicNote MEMBER _iconMusicNote REQUIRED)
    Q_PROPERTY(QUrl iconPounce MEMBER _iconPounce REQUIRED)

public:
    // One text takes the feed once around, from Idle through Adding and Displaying back to Idle.
    enum class StateFeed { Idle = 0, Adding = 1, Displaying = 2 };

    struct QueuedFeedLine {
        QString LineLocalizedString;
        BehaviorClass LineBehaviorClass{};
        /// Seconds that the line stays on top at least; negative for no minimum.
        float TimoutLength = -1;
    };

    // Also the divisor of the tray height: with 4 each line would get a quarter of the tray, not a
    // fifth.
    static constexpr int kMaxFeedLines = 5;
    static constexpr float kSlideSeconds = 0.3f;
    // Head start of each line over the next newer one. At most four lines slide, so the last
    // starts after 0.06 seconds and all have arrived after 0.36.
    static constexpr float kSlideDelayPerLine = 0.02f;
    static constexpr float kTipChangeSeconds = 120;
    // ChooseTip draws numbers from 1 up to this one, so each of them needs a text under
    // kTipKeyPrefix. It must stay above 1, because a second pick would otherwise search forever
    // for a different tip.
    static constexpr int kTipCount = 22;
    static constexpr float kEarnedSparksSeconds = 3;
    static constexpr const char* kTipKeyPrefix = "freeplay.prompt.tip";

    FreePlayView();
    ~FreePlayView() override;

    void InitializeFreePlayView() override;
    // More than a setter: Idle takes the next queued text at once.
    void SetStateFeed(StateFeed state);
    StateFeed CurrentStateFeed() const { return _stateFeed; }
    // Leaves as the back button does, but with a need of the caller's choice.
    void HandleFakeBackButtonPressed(NeedId need) { OnBackButtonPressed(need); }
    float GetTimeElapsedInSeconds() const;
    // The middle of the top slot, where a new line is placed. A tray of 500 gives -50.
    float FeedLineYOrigin() const { return -_feedLineTrayHeight / 2; }

    /// The texts shown, newest first.
    QStringList FeedTexts() const;
    int QueuedLineCount() const { return int(_queuedFeedLines.size()); }
    // Counts from 1; 0 before the first pick.
    int CurrentTip() const { return _lastTipSelectedIndex; }
    DroneModeCameraFeed* CameraFeed() const;

protected:
    void Awake() override;
    void OnApplicationPause(bool isPaused) override;
    void CleanUp() override;

private:
    void Update() override;
    Routine LayoutCameraFeed();
    void ChooseTip();
    void CheckBehavior();
    void HandleSparksAwarded(const ExternalInterface::FreeplaySparksAwarded& message);
    void HandleTestButtonPressed();
    void Enqueue(QueuedFeedLine line);

    void TryNextLine();
    void SlideLinesDown(Callback<void()> newestArrived);
    void CreateLine();
    void FitLinesToTray();
    void TakeNextQueuedLine(FreePlayFeedLine& line, bool refresh);
    void ShowWhenDone(const std::optional<Tween>& tween, FreePlayFeedLine* line);
    QUrl IconFor(BehaviorClass behaviorClass) const;

    TumboButton* _backButton = nullptr;
    TumboButton* _testButton = nullptr;
    DroneModeCameraFeed* _cameraFeed = nullptr;
    DroneModeColorSet* _daytimeColors = nullptr;
    QQuickItem* _feedContentTray = nullptr;
    QUrl _feedTextLineAsset;
    QUrl _feedRuleAsset;
    QQuickItem* _tipTransform = nullptr;
    TumboImage* _tipIcon = nullptr;
    TumboText* _tipText = nullptr;
    QUrl _iconTumboFace;
    QUrl _iconCube;
    QUrl _iconLightBulb;
    QUrl _iconMusicNote;
    QUrl _iconPounce;

    // The height of one slot, not of the whole tray.
    float _feedLineTrayHeight = 0;
    /// Newest first.
    std::deque<std::unique_ptr<FreePlayFeedLine>> _feedLines;
    /// Oldest first.
    std::deque<QueuedFeedLine> _queuedFeedLines;
    StateFeed _stateFeed = StateFeed::Idle;
    // The behavior text queued last, which may still be waiting. Spark awards don't change it, so
    // a behavior that goes on during an award isn't told again.
    QString _lastBehaviorString;
    // True while the top line shows the placeholder.
    bool _currentActiveLineIsEmpty = false;
    TimerUtil _timer;
    int _lastTipSelectedIndex = 0;
    std::unique_ptr<NeedSevereAlertController> _needSevereAlertController;
    // Runs down in Update while a line is displayed; below zero the line may be followed by the
    // next.
    float _currentTipMinDisplayTime = -1;
    float _freePlayStartTime = 0;
    RoutineHandle _layoutCoroutine;
    // Set by a pause and cleared by the return from it, so a resume without a pause before it
    // doesn't leave the view.
    bool _wasPaused = false;
};

} // namespace Quor::Tumbo
