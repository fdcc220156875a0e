#include "journeys/sweep/Trial.h"

#include "data/save/DataPersistenceManager.h"
#include "devtools/menu/DebugMenuManager.h"
#include "engine/console/DevFlags.h"
#include "hub/onboarding/OnboardingUIWrapper.h"
#include "journeys/sweep/Progress.h"
#include "messages/streams/MessageViz.h"
#include "platform/core/SceneInstance.h"
#include "platform/input/Input.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/PhoneScreen.h"
#include "robot/HubWorldBase.h"
#include "robot/RobotEngineManager.h"
#include "tests/wire/RandomMessages.h"
#include "ui/dialogs/TouchCatcher.h"
#include "viz/manager/VizManager.h"

namespace Quor::Tumbo::Testing {
namespace {

using Tag = ExternalInterface::MessageEngineToGame::Tag;
using VizTag = VizInterface::MessageViz::Tag;

constexpr double kGlanceSeconds = 1;
constexpr double kAbsenceSeconds = 60;
constexpr double kAftermathSeconds = 3;

BaseView* CurrentView() {
    const UIManager* ui = SceneInstance<UIManager>::Find();
    return ui ? ui->CurrentView() : nullptr;
}

bool IsViewOpen() {
    return CurrentView() && CurrentView()->CurrentDialogState() == DialogState::Open;
}

/// Copies of templates and components, but for the current view and whatever lies inside a dialog.
void AddObjectsBesideTheView(QQuickItem* item, std::multiset<QString>& names) {
    // The developers' layer outlives every screen by design, and so does whatever it has open, the visualization's
    // world included. The UI manager keeps its touch catcher, made on first use, for the run; hidden, it is nobody's
    // leftover.
    if (item == CurrentView() || Scene::IsDestroyed(item) ||
        item->objectName() == DebugMenuManager::kDebugMenuCanvasName ||
        (qobject_cast<Viz::VizManager*>(item) && Viz::VizManager::Enabled()) ||
        (qobject_cast<TouchCatcher*>(item) && !item->isVisible()))
        return;
    // The tutorial's frame stays until the tutorial is done, whatever screen is open; a stage in it is a leftover.
    const bool isTutorialsFrame = qobject_cast<OnboardingUIWrapper*>(item) != nullptr;
    if (!isTutorialsFrame && item->objectName().endsWith("(Clone)"))
        names.insert(item->objectName());
    else if (!isTutorialsFrame && qobject_cast<SceneObject*>(item))
        names.insert(ClassName(*item->metaObject()));
    if (!qobject_cast<BaseDialog*>(item)) {
        for (QQuickItem* child : item->childItems())
            AddObjectsBesideTheView(child, names);
    }
}

QString Listed(const std::vector<std::string>& names) {
    QStringList list;
    for (const std::string& name : names)
        list << QString::fromStdString(name);
    return list.join(", ");
}

std::multiset<QString> ObjectsBesideTheView() {
    std::multiset<QString> names;
    AddObjectsBesideTheView(PhoneScreen::Get().Canvas(), names);
    return names;
}

} // namespace

bool Trial::IsPossible(Interruption interruption) {
    switch (interruption) {
    case Interruption::drop:
        return Journey::IsMainSceneOpen();
    case Interruption::nonsense:
        return HubWorldBase::Instance() && !FrameLoop::IsPaused();
    default:
        return true;
    }
}

void Trial::Watch() {
    if (_watchedRun || !_journey.IsRunning() || !CurrentView())
        return;
    _watchedRun = UIManager::Instance();
    _fixtures = ObjectsBesideTheView();
}

void Trial::Run(Interruption interruption, std::uint32_t seed) {
    _journey.log.StopAwaitingErrors();
    // A demonstration is meant to forget its visitor, and the engine is believed when it says what the player has.
    const bool hasProgress = Journey::IsMainSceneOpen() && !DevFlags::Instance().DemoMode() &&
                             interruption != Interruption::nonsense && _journey.keepsProgress;
    const std::optional before = hasProgress ? std::optional(Progress::Now()) : std::nullopt;

    Interrupt(interruption, seed);
    if (before) {
        EXPECT_EQ(Progress::Now().LostSince(*before).join('\n'), QString());
    }

    _player.PutEverythingRight();
    if (!_watchedRun) {
        _journey.WaitFor("the first screen", CurrentView);
        Watch();
    }
    _player.FindTheHub();
    EXPECT_EQ(FindAllInChildren<BaseDialog>(PhoneScreen::Get().Canvas()).size(), 1u) << "A screen has been orphaned.";
    ExpectNothingHeldOver();

    // Whatever is still there when the hub has gone as well belongs to nobody.
    if (_journey.engine.ReadWorld().connected) {
        _journey.engine.DropLink();
        ExpectBareStartScreen();
        // And the way back is open.
        _player.FindTheHub();
        ExpectNothingHeldOver();
    }
}

void Trial::ExpectNothingHeldOver() {
    _journey.Wait(1);
    // A screen holds touch while it opens or closes, as the next screen of the tutorial may just then: what is left
    // locked stays so once every screen is at rest.
    _journey.WaitFor("every screen at rest", [] {
        return std::ranges::none_of(FindAllInChildren<BaseDialog>(PhoneScreen::Get().Canvas()),
                                    &BaseDialog::IsAnimating);
    });
    EXPECT_TRUE(Input::IsTouchEnabled()) << "Touch has been left locked.";
    // While the tutorial goes on, its stage holds the robot and its needs as it needs; its frame stays until the
    // tutorial is done.
    if (!FindAllInChildren<OnboardingUIWrapper>(PhoneScreen::Get().Canvas()).empty())
        return;
    std::vector<std::string> locks = _journey.engine.HeldLocks();
    // A robot that the engine simulates keeps its reactions to the table off for as long as it is there.
    const RobotEngineManager* link = RobotEngineManager::Instance();
    if (link && link->CurrentRobot() && link->RobotConnectionType() == EngineLink::ConnectionType::Sim)
        std::erase(locks, "sim");
    EXPECT_EQ(Listed(locks), QString()) << "A reaction lock has been left behind.";
    EXPECT_EQ(Listed(_journey.engine.HeldIdleAnimations()), QString()) << "An idle animation has been left behind.";
    // In a classroom the needs stay paused for good.
    const bool isClassroom = DataPersistenceManager::Instance().Data().DeviceSettings.EduModeActivated();
    EXPECT_EQ(_journey.engine.ReadWorld().needsPaused, isClassroom)
        << "The needs have been left paused, or not paused in a classroom.";
}

void Trial::Interrupt(Interruption interruption, std::uint32_t seed) {
    const bool wasOnline = HubWorldBase::Instance() && _journey.engine.ReadWorld().connected;
    switch (interruption) {
    case Interruption::drop:
        _journey.engine.DropLink();
        break;
    case Interruption::glance:
        _journey.SpendInBackground(kGlanceSeconds);
        break;
    case Interruption::absence:
        _journey.SpendInBackground(kAbsenceSeconds);
        break;
    case Interruption::quit:
        _journey.Launch();
        _player.PutEverythingRight();
        _journey.WaitFor("the main scene", Journey::IsMainSceneOpen);
        return;
    case Interruption::nonsense:
        TalkNonsense(seed);
        break;
    }
    FrameLoop::SetPaused(false);
    _journey.Release(); // the journey may have had a finger down
    if (wasOnline && !_journey.engine.ReadWorld().connected)
        ExpectBareStartScreen();
    else if (!_watchedRun)
        _journey.WaitFor("the main scene", Journey::IsMainSceneOpen);
    else
        _journey.Wait(kAftermathSeconds);
}

void Trial::TalkNonsense(std::uint32_t seed) {
    constexpr int kRounds = 4;
    constexpr int kMessagesInAFrame = 4;
    _journey.log.AllowError("");
    // A camera picture of random values is corrupt, and Qt's decoder says so as it gives up on it.
    _journey.log.AllowQtWarning("Corrupt JPEG data");
    RandomMessages messages(seed);
    std::mt19937 random(seed);
    const auto say = [&](Tag tag) {
        _journey.engine.Inject(messages.Framed(RandomMessages::kEngineToGame, std::size_t(tag)));
        if (random() % kMessagesInAFrame == 0)
            _journey.Step();
    };

    // These take the screen away however sound they are, so they come last.
    const std::vector<Tag> endings{Tag::RobotConnectionResponse, Tag::UiDeviceConnected, Tag::RobotDisconnected};
    std::vector<Tag> tags = EnumValues<Tag>();
    std::erase_if(tags, [&](Tag tag) { return tag == Tag::INVALID || std::ranges::count(endings, tag); });
    // The visualization's stream comes beside, and is read only while the visualization is open.
    std::vector<VizTag> vizTags = EnumValues<VizTag>();
    std::erase(vizTags, VizTag::INVALID);
    const auto show = [&](VizTag tag) {
        _journey.engine.InjectViz(messages.Framed(RandomMessages::kViz, std::size_t(tag)));
        if (random() % kMessagesInAFrame == 0)
            _journey.Step();
    };
    for (int round = 0; round < kRounds; ++round) {
        std::ranges::shuffle(tags, random);
        std::ranges::for_each(tags, say);
        std::ranges::shuffle(vizTags, random);
        std::ranges::for_each(vizTags, show);
    }
    _journey.Wait(kAftermathSeconds);
    std::ranges::for_each(endings, say);
    _journey.engine.DropLink();
}

void Trial::ExpectBareStartScreen() {
    _journey.WaitFor("a start screen with nothing over it", [] {
        return !HubWorldBase::Instance() && IsViewOpen() && !UIManager::Instance()->AreAnyModalsOpen() &&
               !Screen::TappableButtons().isEmpty();
    });
    _journey.Wait(1);
    QStringList leftOver;
    std::ranges::set_difference(ObjectsBesideTheView(), _fixtures, std::back_inserter(leftOver));
    EXPECT_EQ(leftOver.join(", "), QString()) << "These have outlived their screens.";
}

} // namespace Quor::Tumbo::Testing
