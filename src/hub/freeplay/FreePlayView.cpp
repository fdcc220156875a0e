/*
 * Runs the free-play screen, where robot behaviors and awarded sparks become texts in a queue that
 * a small state machine moves into the feed one at a time. Enqueue and the return to Idle both
 * call TryNextLine, which either overwrites the top line or slides the feed down and creates a new
 * one. Adding lasts until the incoming tween ends, and Displaying until Update has run down the
 * line's minimum time. The tips run beside this on their own timer. CleanUp stops the layout
 * routine and removes the listeners that InitializeFreePlayView set up.
 */
#include "hub/freeplay/FreePlayView.h"

#include "engine/link/EngineLink.h"
#include "engine/localization/Localization.h"
#include "games/drone/DroneModeCameraFeed.h"
#include "games/drone/DroneModeColorSet.h"
#include "messages/reports/ProgressReports.h"
#include "platform/core/Lum.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/scene/Coordinates.h"
#include "platform/scene/Scene.h"
#include "robot/IRobot.h"
#include "robot/RobotEngineManager.h"
#include "ui/alerts/controllers/NeedSevereAlertController.h"
#include "ui/buttons/TumboButton.h"
#include "ui/images/TumboImage.h"
#include "ui/manager/UIManager.h"
#include "ui/text/QuorTextLegacy.h"
#include "ui/text/TumboText.h"

namespace Quor::Tumbo {
namespace {

using ExternalInterface::FreeplaySparksAwarded;
using State = FreePlayFeedLine::State;

constexpr ModalPriorityData kNeedSeverePriority{ModalPriorityLayer::High, 1, LowPriorityModalAction::CancelSelf,
                                                HighPriorityModalAction::Stack};

// Serves only the choice of icon. A behavior that is not in the list gets the face from IconFor,
// so a new cube behavior has to be added here.
bool IsCubeBehavior(BehaviorClass behaviorClass) {
    using enum BehaviorClass;
    static constexpr BehaviorClass kCubeBehaviors[] = {Bouncer,
                                                       BringCubeToBeacon,
                                                       BuildPyramid,
                                                       BuildPyramidBase,
                                                       CubeLiftWorkout,
                                                       FeedingSearchForCube,
                                                       GuardDog,
                                                       KnockOverCubes,
                                                       LookForFaceAndCube,
                                                       OnboardingShowCube,
                                                       PickUpAndPutDownCube,
                                                       PickUpCube,
                                                       PopAWheelie,
                                                       PyramidThankYou,
                                                       RequestGameSimple,
                                                       StackBlocks,
                                                       ReactToCubeMoved,
                                                       ReactToPyramid,
                                                       ReactToStackOfCubes};
    return std::ranges::find(kCubeBehaviors, behaviorClass) != std::end(kCubeBehaviors);
}

} // namespace

FreePlayView::FreePlayView() = default;
// Defined here, where NeedSevereAlertController is a complete type; the unique_ptr in the header
// sees only a forward declaration and couldn't delete it there.
FreePlayView::~FreePlayView() = default;

DroneModeCameraFeed* FreePlayView::CameraFeed() const {
    return _cameraFeed;
}

void FreePlayView::Awake() {
    FreePlayScreen::Awake();
    // One fifth of the tray: a height of 500 gives slots of 100.
    _feedLineTrayHeight = float(_feedContentTray->height()) / kMaxFeedLines;
}

void FreePlayView::InitializeFreePlayView() {
    // NeedId::Count goes along when no need is behind the leaving; the alert below passes the need
    // it was about.
    _backButton->Initialize({this, [this] { OnBackButtonPressed(NeedId::Count); }}, "back_button",
                            LumEventDialogName());
    _testButton->Initialize({this, &FreePlayView::HandleTestButtonPressed}, "test", LumEventDialogName());
    _cameraFeed->DebugTextField()->setVisible(false);
    _testButton->setVisible(false);

    if (EngineLink* link = EngineLink::Find())
        link->AddCallback<FreeplaySparksAwarded>({this, &FreePlayView::HandleSparksAwarded});

    _needSevereAlertController = std::make_unique<NeedSevereAlertController>(kNeedSeverePriority);
    // Subscribed before alerts are allowed, so that no alert can close without a listener.
    _needSevereAlertController->OnNeedSevereAlertClosed += {this, [this](NeedId need) { OnBackButtonPressed(need); }};
    _needSevereAlertController->SetAllowAlert(true);

    Lum::Event("freeplayview.enter", {});
    _freePlayStartTime = Time::Now();
    _timer = {};
    _feedLines.clear();
    _queuedFeedLines.clear();
    _layoutCoroutine = StartRoutine(LayoutCameraFeed());
    // Tips are numbered from 1, so 0 means that none was picked yet and ChooseTip accepts its
    // first draw.
    _lastTipSelectedIndex = 0;
    ChooseTip();
}

// CleanUp stops this routine, so a view that closes during the first frame doesn't go on to start
// its camera. The unique connection lets the routine run again without FitLinesToTray being called
// twice for one change of height.
Routine FreePlayView::LayoutCameraFeed() {
    co_await EndOfFrame();
    // Measured again after the frame, because the tray may have another height by now than it had
    // in Awake.
    _feedLineTrayHeight = float(_feedContentTray->height()) / kMaxFeedLines;
    // A desktop window can change its shape, and the lines then take their places in the new slots.
    connect(_feedContentTray, &QQuickItem::heightChanged, this, &FreePlayView::FitLinesToTray, Qt::UniqueConnection);
    _cameraFeed->Initialize(CurrentRobot());
    _cameraFeed->SetCameraFeedColor(*_daytimeColors, true);
}

float FreePlayView::GetTimeElapsedInSeconds() const {
    return Time::Now() - _freePlayStartTime;
}

// Tips.

void FreePlayView::ChooseTip() {
    int tip = Random::Range(1, kTipCount + 1);
    // The first pick may be any tip; later ones never repeat the last.
    while (_lastTipSelectedIndex != 0 && tip == _lastTipSelectedIndex)
        tip = Random::Range(1, kTipCount + 1);
    _lastTipSelectedIndex = tip;
    // Tip 7 gives the key "freeplay.prompt.tip7".
    _tipText->SetKey(kTipKeyPrefix + QString::number(tip));
    SetLocalScale(_tipTransform, {0.8, 0.8});
    Tween::Scale(_tipTransform, 1, 0.3f).SetEase(Ease::OutBack);
    // Each pick starts the wait for the next one, so the tips go on for as long as Update drives
    // the timer.
    _timer.Start(kTipChangeSeconds, {this, &FreePlayView::ChooseTip});
}

// The frame.

void FreePlayView::Update() {
    _timer.Update(Time::Delta());
    CheckBehavior();
    // The minimum counts down only while a line is displayed, not while it comes in. A minimum of
    // -1 is below zero at the first frame, so the next text may follow at once; 3 holds the line
    // for about three seconds. A line whose time is up stays in the feed until newer ones push it
    // out.
    if (_stateFeed == StateFeed::Displaying) {
        _currentTipMinDisplayTime -= Time::Delta();
        if (_currentTipMinDisplayTime < 0)
            SetStateFeed(StateFeed::Idle);
    }
}

void FreePlayView::CheckBehavior() {
    const RobotPtr robot = CurrentRobot();
    if (!robot)
        return;
    const QString key = robot->CurrentBehaviorDisplayNameKey();
    const QString text = key.isEmpty() ? QString() : Localization::Get(key).trimmed();
    // This is polled every frame, so without the comparison a lasting behavior would fill the
    // queue. An empty name leaves the last text in place: a behavior that pauses and resumes under
    // the same name is told once.
    if (text.isEmpty() || text == _lastBehaviorString)
        return;
    _lastBehaviorString = text;
    Enqueue({text, robot->CurrentBehaviorClass(), -1});
}

void FreePlayView::HandleSparksAwarded(const FreeplaySparksAwarded& message) {
    const QString text = Localization::GetWithArgs(QString::fromStdString(message.sparksAwardedDisplayKey()),
                                                   {FormatArg(message.sparksAwarded())});
    // Awards skip the repeat check of CheckBehavior, so two equal ones in a row are both queued.
    Enqueue({text, BehaviorClass::EarnedSparks, kEarnedSparksSeconds});
}

void FreePlayView::HandleTestButtonPressed() {
    Enqueue({"behavior.PounceOnMotion", BehaviorClass::PounceOnMotion, -1});
}

void FreePlayView::Enqueue(QueuedFeedLine line) {
    _queuedFeedLines.push_back(std::move(line));
    TryNextLine();
}

// Going Idle can move straight on to Adding within this call when a text is waiting.
void FreePlayView::SetStateFeed(StateFeed state) {
    _stateFeed = state;
    if (state == StateFeed::Idle)
        TryNextLine();
}

// The feed.

void FreePlayView::TryNextLine() {
    if (_queuedFeedLines.empty() || _stateFeed != StateFeed::Idle)
        return;
    // When the two newest lines read the same, or the newest shows only the placeholder, the next
    // text overwrites the top line and nothing slides. With A, A, B in the feed and C waiting, the
    // result is C, A, B.
    const bool newestRepeats = _feedLines.size() >= 2 && _feedLines[0]->LineText() && _feedLines[1]->LineText() &&
                               _feedLines[0]->LineText()->DisplayText() == _feedLines[1]->LineText()->DisplayText();
    if (!_feedLines.empty() && (_currentActiveLineIsEmpty || newestRepeats)) {
        SetStateFeed(StateFeed::Adding);
        TakeNextQueuedLine(*_feedLines.front(), true);
        return;
    }
    // A line that is coming in keeps the feed busy, so that what arrives meanwhile waits for it.
    SetStateFeed(StateFeed::Adding);
    // An empty feed has no slide whose end could call CreateLine, so it is called directly.
    if (_feedLines.empty()) {
        CreateLine();
        return;
    }
    // Up to four lines slide and leave room for one more. With five, the oldest has to fade out
    // and go before the other four slide.
    if (_feedLines.size() < kMaxFeedLines) {
        SlideLinesDown({this, &FreePlayView::CreateLine});
        return;
    }
    FreePlayFeedLine* oldest = _feedLines.back().get();
    const std::optional<Tween> fade = oldest->SetState(State::Out);
    const auto removeOldest = [this, oldest] {
        // Erasing the feed line frees only the object, not its items, so Cleanup has to come
        // first.
        oldest->Cleanup();
        std::erase_if(_feedLines, [oldest](const auto& line) { return line.get() == oldest; });
        SlideLinesDown({this, &FreePlayView::CreateLine});
    };
    if (fade)
        fade->OnComplete({this, removeOldest});
    else
        removeOldest();
}

// Moves each line one slot down, the oldest first, and calls newestArrived when the top slot is
// free. It needs at least one line, or the callback never runs. With three lines and slots of 100,
// the oldest goes to -350 without delay and the newest to -150 after 0.04 seconds.
void FreePlayView::SlideLinesDown(Callback<void()> newestArrived) {
    const float slot = _feedLineTrayHeight;
    const int count = int(_feedLines.size());
    for (int step = 0; step < count; ++step) {
        const int index = count - 1 - step; // from the oldest
        FreePlayFeedLine& line = *_feedLines[std::size_t(index)];
        line.SetState(State::Inactive);
        const QPointF place = LocalPosition(line.LineTransform());
        const Tween slide =
            Tween::LocalMove(line.LineTransform(), {place.x(), -slot / 2 - slot * float(index + 1)}, kSlideSeconds)
                .SetEase(Ease::InOutQuad)
                .SetDelay(kSlideDelayPerLine * float(step));
        // The newest line starts last and all slides take equally long, so its arrival ends the
        // whole movement.
        if (index == 0)
            slide.OnComplete(newestArrived);
    }
}

void FreePlayView::FitLinesToTray() {
    _feedLineTrayHeight = float(_feedContentTray->height()) / kMaxFeedLines;
    const float slot = _feedLineTrayHeight;
    for (std::size_t index = 0; index < _feedLines.size(); ++index) {
        QQuickItem* line = _feedLines[index]->LineTransform();
        if (!line)
            continue;
        line->setHeight(slot);
        // The same places that the slides end in: the line that slid to -150 has index 1 once
        // CreateLine has put a new one before it, and -50 - 100 gives -150 again.
        SetLocalPosition(line, {LocalPosition(line).x(), -slot / 2 - slot * float(index)});
        if (QQuickItem* rule = _feedLines[index]->RuleImage())
            SetLocalPosition(rule, {LocalPosition(rule).x(), slot / 2});
    }
}

void FreePlayView::CreateLine() {
    auto* lineItem = UIManager::CreateUIElement(_feedTextLineAsset, _feedContentTray);
    auto* ruleItem = UIManager::CreateUIElement(_feedRuleAsset, _feedContentTray);
    if (!lineItem || !ruleItem)
        return;
    const float slot = _feedLineTrayHeight;
    lineItem->setHeight(slot);
    lineItem->setVisible(true);
    SetLocalPosition(lineItem, {LocalPosition(lineItem).x(), -slot / 2});
    // As a child of the line, the rule slides and scales with it and needs no tween of its own.
    ruleItem->setParentItem(lineItem);
    ruleItem->setVisible(true);
    SetLocalPosition(ruleItem, {LocalPosition(ruleItem).x(), slot / 2});
    // Goes in at the front only after the slide, so the older lines take the indices that match
    // their new slots.
    _feedLines.push_front(std::make_unique<FreePlayFeedLine>(lineItem, ruleItem));
    FreePlayFeedLine* line = _feedLines.front().get();
    const std::optional<Tween> comingIn = line->SetState(State::In);
    // Without a refresh, because the tween of State::In already announces the end of this change.
    TakeNextQueuedLine(*line, false);
    ShowWhenDone(comingIn, line);
}

void FreePlayView::TakeNextQueuedLine(FreePlayFeedLine& line, bool refresh) {
    if (_queuedFeedLines.empty())
        return;
    // Moved out first, since pop_front destroys the entry.
    const QueuedFeedLine next = std::move(_queuedFeedLines.front());
    _queuedFeedLines.pop_front();
    _currentTipMinDisplayTime = next.TimoutLength;
    // An empty text is shown as "..." with the face, and the flag lets TryNextLine replace it with
    // the next text.
    _currentActiveLineIsEmpty = next.LineLocalizedString.isEmpty();
    if (line.LineText())
        line.LineText()->SetPlainText(_currentActiveLineIsEmpty ? "..." : next.LineLocalizedString);
    if (line.LineIcon())
        line.LineIcon()->SetSprite(_currentActiveLineIsEmpty ? _iconTumboFace : IconFor(next.LineBehaviorClass));
    if (refresh)
        ShowWhenDone(line.SetState(State::Refresh), &line);
}

// A missing tween counts as finished, so a line without its parts can't keep the feed in Adding.
// The captured pointer relies on TryNextLine removing lines only when it starts from Idle, which
// can't happen before this change has ended.
void FreePlayView::ShowWhenDone(const std::optional<Tween>& tween, FreePlayFeedLine* line) {
    const auto shown = [this, line] {
        SetStateFeed(StateFeed::Displaying);
        line->SetState(State::Active);
    };
    if (tween)
        tween->OnComplete({this, shown});
    else
        shown();
}

QUrl FreePlayView::IconFor(BehaviorClass behaviorClass) const {
    if (behaviorClass == BehaviorClass::PounceOnMotion)
        return _iconPounce;
    if (behaviorClass == BehaviorClass::Singing)
        return _iconMusicNote;
    // Earned sparks are not in the cube list either, so they show the face.
    return IsCubeBehavior(behaviorClass) ? _iconCube : _iconTumboFace;
}

QStringList FreePlayView::FeedTexts() const {
    QStringList texts;
    // A line without a text item adds an empty string, so positions in the list match positions in
    // the feed.
    for (const auto& line : _feedLines)
        texts << (line->LineText() ? line->LineText()->DisplayText() : QString());
    return texts;
}

// Leaving.

void FreePlayView::OnApplicationPause(bool isPaused) {
    FreePlayScreen::OnApplicationPause(isPaused);
    // Coming back to the app after a pause is coming back to the hub; a window's focus is no such thing.
    if (isPaused)
        _wasPaused = true;
    else if (std::exchange(_wasPaused, false))
        OnBackButtonPressed(NeedId::Count);
}

void FreePlayView::CleanUp() {
    _layoutCoroutine.Stop();
    Lum::Event("freeplayview.leave", QString::number(GetTimeElapsedInSeconds()));
    if (EngineLink* link = EngineLink::Find())
        link->RemoveCallbacks(this);
    // Null when the view was never initialized or has been cleaned up before.
    if (_needSevereAlertController) {
        // Unsubscribed before the controller's own CleanUp, so an alert that closes there can't
        // ask to leave once more.
        _needSevereAlertController->OnNeedSevereAlertClosed.RemoveAll(this);
        _needSevereAlertController->CleanUp();
        _needSevereAlertController.reset();
    }
    FreePlayScreen::CleanUp();
}

} // namespace Quor::Tumbo
