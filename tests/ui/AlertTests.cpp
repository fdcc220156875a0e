/*
 * Opens alerts and special modals on a test screen and checks their words, sounds, order, priority
 * and lifetime. The tests reach them in two ways: straight through UIManager, or by sending engine
 * messages and robot states to the controllers that decide when an alert is due. AlertTest holds
 * the shared helpers, which open or close a modal and then let the screen settle, and a list in
 * which callbacks note the order they ran in. The gallery at the end builds on the same fixture
 * and photographs one modal after another in each language, closing each so that the next can
 * show.
 */
#include "data/needs/NeedsStateManager.h"
#include "engine/localization/Localization.h"
#include "messages/reports/ConnectionReports.h"
#include "messages/reports/EngineReports.h"
#include "messages/reports/RobotEventReports.h"
#include "platform/input/Input.h"
#include "robot/audio/AudioNames.h"
#include "robot/pool/BlockPoolData.h"
#include "support/ui/UiTest.h"
#include "ui/alerts/AlertModalLoader.h"
#include "ui/alerts/controllers/BadLightAlertConroller.h"
#include "ui/alerts/controllers/ChallengeStartEdgeCaseAlertController.h"
#include "ui/alerts/controllers/HasHiccupsAlertController.h"
#include "ui/alerts/controllers/NeedSevereAlertController.h"
#include "ui/alerts/special/ConnectToCubeAlertModal.h"
#include "ui/alerts/special/LongPressConfirmationModal.h"
#include "ui/alerts/special/ScrollingTextModal.h"
#include "ui/buttons/TumboButton.h"
#include "ui/context/ContextManager.h"
#include "ui/dialogs/UIDefaultTransitionSettings.h"
#include "ui/pause/PauseManager.h"

namespace Quor::Tumbo::Testing {
namespace {

using namespace ExternalInterface;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ThemeType = AlertModalButtonData::ThemeType;

// A place beside the modals, towards the lower left. A tap here misses the alert, and a press that
// is moved here leaves its button.
constexpr QPointF kOutside{40, 1000};
constexpr const char* kTitleKey = "connectivity.tumboSleepTitle";
constexpr const char* kTextKey = "connectivity.tumboSleepDesc";
// 31 is 1 + 2 + 4 + 8 + 16, so all five flags are set.
constexpr ChallengeEdgeCases kEveryCheck{31};

class AlertTest : public UiTest {
protected:
    // The text is captured by value, because the callback runs long after this call has returned.
    Callback<void()> Note(const QString& text) {
        return {&owner, [this, text] { heard << text; }};
    }

    // Returns whatever is on top once the screen has settled. That is the new alert only if it did
    // not have to wait behind another, and it is null if the top modal is not an AlertModal.
    AlertModal* OpenAlert(const AlertModalData& data) {
        UIManager::OpenAlert(data);
        Settle();
        return qobject_cast<AlertModal*>(Ui().CurrentModal());
    }

    LongPressConfirmationModal* OpenLongPress() {
        return OpenModal<LongPressConfirmationModal>(
            AlertModalLoader::Instance().LongPressConfirmationModalTemplate(), [this](auto* modal) {
                // The closing 1 is how many seconds the button must be held, which the holds of
                // 0.8 and 1.1 seconds in the test below lie on either side of.
                modal->Initialize("erase", kTitleKey, kTextKey, "button.cancel", "button.okay", Note("confirmed"), 1);
            });
    }

    ScrollingTextModal* OpenScrollingText(const QString& text) {
        return OpenModal<ScrollingTextModal>(AlertModalLoader::Instance().ScrollingTextModalTemplate(),
                                             [&](auto* modal) { modal->Initialize("Tumbo", text); });
    }

    BadLightAlertConroller* WatchTheLight() {
        return Open<BadLightAlertConroller>(Bundled("basic_ui_prefabs", "BadLightWatch"));
    }

    // A level of 0 makes a need severe and 1 satisfies it. The frames afterwards let the engine's
    // new levels reach the app before a test looks for an alert.
    void SetNeeds(float repair, float energy) {
        engine.SetNeedLevel(NeedId::Repair, repair);
        engine.SetNeedLevel(NeedId::Energy, energy);
        Step(3);
    }

    // Settling here also lets a waiting modal come up, so the next look at the top sees that one.
    void CloseTopModal() {
        UIManager::CloseModal(Ui().CurrentModal());
        Settle();
    }

    // What the callbacks noted, in the order they ran. Tests compare the whole list, so a callback
    // that runs twice or too early fails them.
    QStringList heard;
};

// The alert itself

TEST_F(AlertTest, AButtonRunsItsCallbackPlaysItsSoundAndClosesTheAlert) {
    // Asks for the top modal's name when the callback runs. Had the alert closed first, the note
    // would lack "question".
    const auto whileOpen = [this] { heard << "yes to " + TopModalName(); };
    const AlertModalData question{.LumEventAlertName = "question",
                                  .TitleLocKey = kTitleKey,
                                  .DescriptionLocKey = "unlockable.OSNotSupported.Description",
                                  .PrimaryButtonData =
                                      AlertModalButtonData{"yes",
                                                           "label.simpleCount",
                                                           {&owner, whileOpen},
                                                           AudioEventParameter::UIEvent(UiSound::Tumbo_Disconnect)},
                                  .SecondaryButtonData = AlertModalButtonData{"no", "button.cancel"},
                                  .DialogCloseAnimationFinishedCallback = Note("closed"),
                                  .DescLocArgs = {"9.1"},
                                  .PrimaryButtonLocArgs = {7, "cubes"}};

    // The second button is given neither a callback nor a sound, so it must fall back on the
    // general click and still close the alert.
    for (const auto& [button, sound] : {std::pair{"yes", UiSound::Tumbo_Disconnect}, {"no", UiSound::Click_General}}) {
        // A QPointer turns null when its object is destroyed, so the check after the tap proves
        // that the alert is gone and not merely hidden.
        const QPointer alert = OpenAlert(question);
        EXPECT_THAT(Screen::Texts().join('|').toStdString(),
                    ::testing::AllOf(::testing::HasSubstr("version 9.1"), ::testing::HasSubstr("7 cubes")));
        EXPECT_FALSE(Screen::FindButton("default_close_view_button"));
        // Must do nothing, as the data asks for no way to close other than the two buttons. If it
        // closed the alert, the button tapped next would be missing.
        Tap(kOutside);
        // Forgets the sounds of opening, so that the last one sent is the button's.
        ClearSent();
        Tap(button);
        Settle();
        EXPECT_FALSE(alert);
        EXPECT_EQ(LastSent<AudioEngine::Multiplexer::PostAudioEvent>().audioEvent(), GenericEvent(sound));
        EXPECT_EQ(log.Named("ui.button").back().keyValues, (LumData{{"$data", "question"}}));
    }
    // The button's callback comes before the closing one, and "closed" is heard once for each of
    // the two rounds.
    EXPECT_THAT(heard, ElementsAre("yes to question", "closed", "closed"));
}

TEST_F(AlertTest, TheDataChoosesTheTemplate) {
    // A description picks the plain alert and its absence the one without text. An icon picks the
    // icon alert, here even with no description.
    const std::pair<AlertModalData, const char*> kCases[] = {
        {{.LumEventAlertName = "a", .DescriptionLocKey = kTextKey}, "PlainAlert(Clone)"},
        {{.LumEventAlertName = "b"}, "NoTextAlert(Clone)"},
        {{.LumEventAlertName = "c", .AlertIcon = QUrl("icon:star-fill")}, "IconAlert(Clone)"},
    };
    for (const auto& [data, name] : kCases)
        EXPECT_EQ(OpenAlert(data)->objectName(), name);
    // Looked at without settling: asking for another alert doesn't replace the one on top at once.
    UIManager::OpenAlert(kCases[0].first);
    EXPECT_EQ(TopModalName(), "c");
    // None of these alerts asks for a close button, so its absence from a template is not worth a
    // log entry.
    EXPECT_EQ(log.Count("AlertModal.InitializeCloseButton.OptionalCloseDialogButtonNull"), 0);
}

TEST_F(AlertTest, AWaitingAlertKeepsItsOwnNameAndTimesOutOnlyOnceItIsShown) {
    OpenAlert({.LumEventAlertName = "first"});
    // Queue in both directions: the alert waits when something else is up instead of pushing it
    // aside or being dropped.
    const ModalPriorityData waiting{ModalPriorityLayer::Low, 0, LowPriorityModalAction::Queue,
                                    HighPriorityModalAction::Queue};
    // "second" is asked for twice, but the loop below sees it once, so a repeat of a waiting alert
    // is not queued again.
    for (const char* name : {"second", "third", "second"})
        UIManager::OpenAlert({.LumEventAlertName = name, .Timeout_Sec = 2}, waiting);
    // Longer than the timeout of two seconds. If the clocks ran while the alerts waited, both
    // would have expired before the first one closes.
    Wait(3);
    CloseTopModal();
    // Each alert gets its full time once it is up: 2.3 seconds later it has timed out and the next
    // has taken its place. The empty name means that nothing is left.
    for (const char* name : {"second", "third", ""}) {
        EXPECT_EQ(TopModalName(), name);
        Wait(2.3);
    }
}

TEST_F(AlertTest, AThemeRecoloursItsButtonForGood) {
    std::set<QRgb> faces;
    for (const ThemeType theme : {ThemeType::Negative, ThemeType::Neutral, ThemeType::Positive, ThemeType::Reward}) {
        OpenAlert({.LumEventAlertName = "alert",
                   .PrimaryButtonData = AlertModalButtonData{"ok", "button.okay", {}, {}, theme}});
        const TumboImage* face = Screen::FindButton("ok")->ButtonGraphics.at(0)->targetImage;
        const Color before = face->GetColor();
        // Takes the button through its pressed look and back without a click, since the release
        // happens elsewhere. The theme's colour must return, not the template's own.
        Press(CenterOf(face));
        MoveTo(kOutside);
        Release();
        EXPECT_EQ(face->GetColor(), before);
        faces.insert(before.ToQColor().rgb());
        CloseTopModal();
    }
    // Four themes give four different colours; two alike would leave fewer entries.
    EXPECT_EQ(faces.size(), 4u);
}

TEST_F(AlertTest, WhatATemplateLacksIsSkipped) {
    // This message is expected from so bare a template, and has to be allowed before the alert is
    // built.
    log.AllowError("Image Array Length mismatch!");
    const Template bare = TemplateFrom(R"(
        AlertModal { lumEventDialogName: "bare"; primaryButton: plain; TumboButton { id: plain } })");
    const AlertModalButtonData red{"ok", "button.okay", {}, {}, ThemeType::Negative};
    auto* alert = OpenModal<AlertModal>(bare, [&](auto* made) {
        // Asks for two buttons, a close button and an icon, of which the template has only the
        // first button.
        made->InitializeAlertData({"bare", kTitleKey, kTextKey, red, red, true, QUrl("icon:star-fill")});
    });
    // Has to reach the one button there is, without stumbling over those that are missing.
    alert->DisableAllButtons();
    EXPECT_FALSE(FindInChildren<TumboButton>(alert)->Interactable());
    // One entry, for the second button; the first was found.
    EXPECT_EQ(log.Count("AlertModal.SetupButton.TargetButtonNull"), 1);
    EXPECT_EQ(log.Count("AlertModal.InitializeCloseButton.OptionalCloseDialogButtonNull"), 2);
}

// The special modals

TEST_F(AlertTest, ALongPressConfirmsOnlyAFullHoldAndCanBeTriedAgain) {
    const QPointer modal = OpenLongPress();
    // Each call is a whole press and release, so a hold that ends early leaves nothing pressed for
    // the next.
    const auto hold = [&](double seconds) {
        Press(CenterOf(Screen::FindButton("confirm_hold_button")));
        Wait(seconds);
        Release();
    };
    hold(0.8);
    EXPECT_THAT(heard, IsEmpty());
    hold(1.1);
    EXPECT_THAT(heard, ElementsAre("confirmed"));

    modal->ShowInProgressLabel("Working");
    // While the buttons are off, the cancel tap must not close the modal and a full hold must not
    // confirm. The first shows in the modal still being there below, the second in the final list
    // having only two confirmations.
    modal->EnableButtons(false);
    Tap(Screen::FindButton("cancel_button"));
    hold(1.1);
    EXPECT_THAT(Screen::Texts(), Contains("Working"));
    Screenshot("modal-long-press-working");

    modal->ShowInstructionsLabel("Try again");
    modal->EnableButtons(true);
    // The instructions take the place of the progress words, so the two are not on show together.
    EXPECT_THAT(Screen::Texts(), ::testing::AllOf(Contains("Try again"), ::testing::Not(Contains("Working"))));
    hold(1.1);
    Tap("cancel_button");
    Settle();
    EXPECT_FALSE(modal);
    EXPECT_THAT(heard, ElementsAre("confirmed", "confirmed"));
}

TEST_F(AlertTest, AScrollingTextCanBeReadToItsLastWordAndLeft) {
    // 1905 times 21 characters and the 7 of the ending make 40012, far more than one screen holds.
    const QPointer modal = OpenScrollingText(QString("Roll, lift and play. ").repeated(1905) + "THE END");
    const auto items = FindAllInChildren<QQuickItem>(modal);
    // Looked up by class name, because Qt does not offer this type in its public headers.
    const QQuickItem* scrollView =
        *std::ranges::find_if(items, [](auto* item) { return item->inherits("QQuickFlickable"); });

    Tap(kOutside);
    EXPECT_FALSE(modal->IsClosed());
    // Each quick drag moves the finger up by 530 units, which flicks the text on. The cap of 200
    // makes a text that never reaches its end fail the test instead of hanging it.
    for (int flick = 0; flick < 200 && !scrollView->property("atYEnd").toBool(); ++flick) {
        Drag({960, 850}, {960, 320}, 0.08);
        Wait(0.3);
    }
    // Lets the last flick come to rest before the position is judged.
    Wait(1);
    EXPECT_TRUE(scrollView->property("atYEnd").toBool());
    // The last piece of the text on the screen must end in its last words, so nothing was cut off.
    EXPECT_TRUE(Screen::Texts().filter("Roll").back().endsWith("THE END"));
    Screenshot("modal-scrolling-text-end");

    Tap("default_close_view_button");
    Settle();
    EXPECT_FALSE(modal);
}

// The controllers

TEST_F(AlertTest, TheFirstReasonThatIsCheckedStopsAChallenge) {
    using enum ChallengeEdgeCases;
    // Gives the name of the alert that stopped the challenge, or "starts" if nothing did. The
    // alert is closed each time, so that one answer can't be mistaken for the next.
    const auto alertFor = [&](ChallengeEdgeCases checks, int cubes = 3) {
        const bool stops =
            ChallengeStartEdgeCaseAlertController({}, checks).ShowEdgeCaseAlertIfNeeded(kTitleKey, cubes, false, "9");
        const QString name = TopModalName();
        CloseTopModal();
        return stops ? name : "starts";
    };
    // Without a robot the challenge is stopped, yet no alert opens: hence an empty name and not
    // "starts".
    EXPECT_EQ(alertFor(CheckForCubes), ""); // no robot

    const RobotPtr robot = Connect();
    // Several reasons hold at once from here on. The expectations then take them away one at a
    // time, by state or by a narrower set of checks, and so show which comes first: cubes, driving
    // off the charger, dizziness, treads, hiccups and last the system's version.
    Deliver(RobotHiccupsChanged(true));
    Deliver(RobotOffTreadsStateChanged(OffTreadsState::OnBack));
    robot->SetCurrentBehaviorClass(BehaviorClass::DriveOffCharger);
    // Three cubes are connected, so asking for four falls short while the default of three is
    // enough.
    EXPECT_EQ(alertFor(kEveryCheck, 4), "game_needs_more_cubes_alert");
    EXPECT_EQ(alertFor(kEveryCheck), "tumbo_driving_off_charger_alert");
    robot->SetCurrentBehaviorClass(BehaviorClass::ReactToRobotShaken);
    EXPECT_EQ(alertFor(kEveryCheck), "tumbo_dizzy_alert");
    EXPECT_EQ(alertFor(CheckForOnTreads | CheckForHiccups | CheckForOS), "tumbo_off_treads_alert");
    EXPECT_EQ(alertFor(CheckForHiccups | CheckForOS), "tumbo_has_hiccups_alert");
    EXPECT_EQ(alertFor(CheckForOS), "os_not_supported");
    // The robot now reacts to being shaken and no longer drives off, so this check alone finds
    // nothing, although the other reasons still hold.
    EXPECT_EQ(alertFor(CheckForDriveOffCharger), "starts");
}

TEST_F(AlertTest, TheAlertForMoreCubesLeadsToTheHelp) {
    Connect();
    // Five cubes are needed and three are there, which gives the "2 more cubes" below.
    ChallengeStartEdgeCaseAlertController({}, kEveryCheck).ShowEdgeCaseAlertIfNeeded("button.okay", 5, true, {});
    Settle();
    EXPECT_THAT(Screen::Texts().filter("2 more cubes"), ::testing::SizeIs(1));
    Tap("open_cube_help_modal_button");
    Settle();
    EXPECT_EQ(TopModalName(), "cube_help_modal");
    EXPECT_EQ(Ui().CurrentModal()->PriorityData().Priority(), 2002u);
    Tap("default_close_view_button");
    Settle();
    // Closing the help leaves nothing behind it, so the alert that led there has gone as well.
    EXPECT_FALSE(Ui().AreAnyModalsOpen());
}

TEST_F(AlertTest, TheHiccupsAlertFollowsTheEngine) {
    // Called for its effect: the controller has to exist before the messages are delivered, or
    // nobody would hear them.
    HasHiccupsAlertController::Instance();
    // Sends the same news twice, as a repeat must not stack a second alert on the first. It would
    // show as a higher priority than expected.
    const auto priorityOfNextAlert = [&] {
        Deliver(RobotHiccupsChanged(true));
        Deliver(RobotHiccupsChanged(true));
        Settle();
        return Ui().CurrentModal()->PriorityData().Priority();
    };
    EXPECT_EQ(priorityOfNextAlert(), 2001u);
    Tap("text_close_button");
    Settle();
    // The alert was closed by hand while the hiccups went on, so the next one comes one step
    // higher.
    EXPECT_EQ(priorityOfNextAlert(), 2002u);
    // The end of the hiccups closes the alert and also resets the priority, which is back at 2001
    // in the next call.
    Deliver(RobotHiccupsChanged(false));
    Settle();
    EXPECT_FALSE(Ui().AreAnyModalsOpen());
    EXPECT_EQ(priorityOfNextAlert(), 2001u);
    Deliver(RobotDisconnected());
    Settle();
    EXPECT_FALSE(Ui().AreAnyModalsOpen());
}

TEST_F(AlertTest, TheBadLightAlertLastsAsLongAsTheBadLightAndItsController) {
    BadLightAlertConroller* controller = WatchTheLight();
    const auto alertAfter = [&](EngineErrorCode code) {
        Deliver(EngineErrorCodeMessage(code));
        Settle();
        return TopModalName();
    };
    // The alerts are off until they are switched on, so the same message that opens one below does
    // nothing here.
    EXPECT_EQ(alertAfter(EngineErrorCode::ImageQualityTooDark), "");
    controller->SetEnableBadLightAlerts(true);
    EXPECT_EQ(alertAfter(EngineErrorCode::ImageQualityTooDark), "bad_light_alert");
    EXPECT_EQ(alertAfter(EngineErrorCode::ImageQualityTooBright), "bad_light_alert");
    EXPECT_EQ(alertAfter(EngineErrorCode::ImageQualityGood), "");
    EXPECT_EQ(alertAfter(EngineErrorCode::ImageQualityTooBright), "bad_light_alert");
    // Nobody would be left to close the alert when the light improves, so it must go along with
    // its controller. The frame lets the destruction happen before the screen settles.
    Destroy(controller);
    Step();
    Settle();
    EXPECT_EQ(TopModalName(), "");
}

TEST_F(AlertTest, EachSevereAlertReportsItsOwnNeed) {
    // Has to exist before the levels change, since it is what keeps the needs that the alerts are
    // about.
    Scene::Create<NeedsStateManager>();
    Connect();
    NeedSevereAlertController controller({});
    // Notes the alert's name beside the need that it reports, so a need reported for the wrong
    // alert shows up.
    controller.OnNeedSevereAlertClosed +=
        {&owner, [&](NeedId need) { heard << TopModalName() + ' ' + EnumName(need); }};
    SetNeeds(0, 1);
    EXPECT_EQ(TopModalName(), "");
    // The repair need was already severe while alerts were off. It still gets its alert, after the
    // one for energy.
    controller.SetAllowAlert(true);
    SetNeeds(0, 0);

    // Settles before each look, so that the second alert has time to follow the first. The limit
    // of five ends the loop if alerts keep coming back.
    for (Settle(); Ui().AreAnyModalsOpen() && heard.size() < 5; Settle())
        Tap("severe_okay_button");
    EXPECT_THAT(heard, ElementsAre("energy_severe_alert Energy", "repair_severe_alert Repair"));
}

TEST_F(AlertTest, ASevereAlertWaitsForATrickButNotForARobotThatHasGone) {
    NeedsStateManager* needs = Scene::Create<NeedsStateManager>();
    const RobotPtr robot = Connect();
    NeedSevereAlertController controller({});
    controller.SetAllowAlert(true);
    // A trick is under way, so the severe need is held back until it is forced out below.
    robot->SetCurrentSpark(UnlockId::PickupCube);
    SetNeeds(1, 0);
    EXPECT_EQ(TopModalName(), "");
    controller.ForceNeedSevereAlertPopup();
    EXPECT_EQ(TopModalName(), "energy_severe_alert");
    // The alert has been shown and must not be left waiting to appear a second time.
    EXPECT_FALSE(controller.DelayedAlert());
    CloseTopModal();

    DropRobot();
    // The energy level is still 0, and the news of it is given directly because no robot is there
    // to send it. The trick went with the robot, so nothing holds the alert back and it is up at
    // once.
    needs->OnNeedsBracketChanged(NeedsActionId::Decay, NeedId::Energy);
    EXPECT_EQ(TopModalName(), "energy_severe_alert");
}

// The overlay

TEST_F(AlertTest, AHoldVeilsTheScreenUntilItsTimeIsUpAndSuppressesFlashes) {
    ContextManager& context = *ContextManager::Instance();
    // How strongly the overlay covers the screen, from 0 for clear to 1 for full.
    const auto alpha = [&] { return FindInChildren<TumboImage>(&context)->GetColor().a; };
    context.OnAppHoldStart += Note("start");
    context.OnAppHoldEnd += Note("end");

    context.AppHoldStart(false, 2.f);
    // The shorter hold must neither cut the first one short nor be added to it. The veil is still
    // there at 1.9 seconds and gone at 2.4, before the 2.5 that the two would make together.
    context.AppHoldStart(false, 0.5f);
    context.AppFlash();
    Wait(1.9);
    // Exactly the dimmed strength, so the flash asked for during the hold has not shown.
    EXPECT_EQ(alpha(), UIDefaultTransitionSettings::Instance().ContextDimColor().a);
    EXPECT_TRUE(context.ManagerBusy());
    Wait(0.5);
    EXPECT_EQ(alpha(), 0);
    // Two calls began one hold, so its start and its end are each told once.
    EXPECT_THAT(heard, ElementsAre("start", "end"));

    context.AppFlash();
    Wait(0.3);
    // Comes 0.3 seconds into the first flash. The screen is fully covered at 0.65 seconds and
    // clear again at 0.95, so overlapping flashes do not leave it covered.
    context.AppFlash();
    Wait(0.35);
    EXPECT_EQ(alpha(), 1);
    Wait(0.3);
    EXPECT_EQ(alpha(), 0);
}

// Every alert and modal, in every language

class AlertGalleryTest : public AlertTest, public ::testing::WithParamInterface<QString> {
protected:
    // Starts the whole fixture in the language that the test is run for.
    QString Locale() const override { return GetParam(); }

    /// Of the top modal, which is then closed.
    void TakePicture() {
        Settle();
        Wait(0.5);
        // A failed ASSERT leaves only this method. The test goes on to its next picture, so one
        // missing alert does not hide the rest.
        ASSERT_TRUE(Ui().AreAnyModalsOpen());
        // A label's implicit height is what its text needs; if it is given less, some lines don't
        // fit.
        for (const TextLabel* label : Screen::Labels())
            EXPECT_GE(label->height(), label->implicitHeight()) << label->DisplayText().left(40).toStdString();
        if (const auto* close = Screen::FindButton("default_close_view_button")) {
            // y grows downwards, so the close button has to lie in the upper half of the modal.
            EXPECT_LT(CenterOf(close).y(), CenterOf(Ui().CurrentModal()).y());
        }
        CheckedScreenshot("modal-" + TopModalName() + '-' + GetParam());
        // Makes room for a modal that waits, which the next call then photographs.
        CloseTopModal();
    }
};

TEST_P(AlertGalleryTest, EveryTextFits) {
    Scene::Create<NeedsStateManager>();
    auto* pause = Open<PauseManager>(Bundled("basic_ui_prefabs", "PauseService"));
    WatchTheLight()->SetEnableBadLightAlerts(true);
    const RobotPtr robot = Connect();
    OpenView(TemplateFrom("BaseView { lumEventDialogName: 'view'; NightBackdrop {} }"));

    const auto startChallenge = [&](ChallengeEdgeCases checks, int cubes = 0) {
        ChallengeStartEdgeCaseAlertController({}, checks)
            .ShowEdgeCaseAlertIfNeeded("unlockable.PickUpCube.Title", cubes, false, "9.0");
        TakePicture();
    };
    // Asks for five cubes to get the alert about cubes. The calls below keep the default of 0,
    // which always passes that check and lets the later reasons through.
    startChallenge(kEveryCheck, 5);
    for (const BehaviorClass behavior : {BehaviorClass::DriveOffCharger, BehaviorClass::ReactToRobotShaken}) {
        robot->SetCurrentBehaviorClass(behavior);
        startChallenge(kEveryCheck);
    }
    Deliver(RobotHiccupsChanged(true));
    Deliver(RobotOffTreadsStateChanged(OffTreadsState::OnBack));
    // One flag at a time, because the robot still counts as shaken and, with every check on, that
    // alert would come before these.
    for (const int check : {4, 8, 16})
        startChallenge(ChallengeEdgeCases(check));

    NeedSevereAlertController severe({});
    severe.SetAllowAlert(true);
    SetNeeds(0, 0);
    // Both needs are severe, so two alerts are due: closing the first in TakePicture() brings up
    // the second for the next call.
    TakePicture();
    TakePicture();
    Deliver(EngineErrorCodeMessage(EngineErrorCode::ImageQualityTooDark));
    TakePicture();

    const AlertModalButtonData yes{"yes", "button.okay", {}, {}, ThemeType::Negative};
    const AlertModalButtonData no{"no", "button.cancel", {}, {}, ThemeType::Neutral};
    UIManager::OpenAlert({"no_text", "settings.sleepTumboPanel.confirmationModal.title", {}, yes, no, true});
    TakePicture();
    UIManager::OpenAlert({"icon", kTitleKey, kTextKey, yes, no, true, QUrl("art:robot/happy")});
    TakePicture();
    const auto showCube = [](AlertModal* alert) {
        // The cube's number is larger than a signed 32-bit integer can hold (2147483647), so it
        // appears correctly only if it is treated as unsigned all the way to the screen.
        qobject_cast<ConnectToCubeAlertModal*>(alert)->UpdateInfo(
            {ObjectType::Block_LIGHTCUBE2, 4000000001, 70, 2, BlockConnectionState::Available, false});
    };
    UIManager::OpenAlert({"connect_to_cube", "cubeHelp.title", "cubeHelp.bringClose", yes, no}, {}, {&owner, showCube},
                         {}, true);
    Settle();
    // Checked before the picture is taken, as TakePicture() closes the alert.
    EXPECT_TRUE(Screen::Shows("4000000001") && Screen::Shows("#settings.cubeStrength.good"));
    TakePicture();
    UIManager::OpenModal(AlertModalLoader::Instance().CubeHelpModalTemplate());
    TakePicture();
    OpenLongPress()->ShowInstructionsLabel(Localization::Get("cubeHelp.bringClose"));
    TakePicture();
    OpenScrollingText(Localization::ReadLocalizedTextFromFile("PrivacyPolicy.txt"));
    TakePicture();

    pause->ListeningForBatteryLevel = true;
    engine.SetBatteryVoltage(3);
    // The low voltage has to travel from the engine to the pause service first, so the dialog is
    // waited for instead of expected at once.
    ASSERT_TRUE(WaitUntil([&] { return pause->IsLowBatteryDialogOpen(); }));
    TakePicture();
    pause->OpenConfirmSleepTumboDialog(false);
    TakePicture();
    pause->StartPlayerInducedSleep(RobotDisconnectReason::SleepSettings);
    TakePicture();
}

// GoogleTest takes only letters, digits and underscores in these names, so a locale such as
// "en-US" is cut to "en". The names must also differ, so two locales of one language would clash.
INSTANTIATE_TEST_SUITE_P(Locales, AlertGalleryTest, ::testing::ValuesIn(kLocales),
                         [](const auto& info) { return info.param.left(2).toStdString(); });

} // namespace
} // namespace Quor::Tumbo::Testing
