// Face enrollment: the child teaches the robot a person's face and name, sees whom it knows, and erases a face.

#include "data/onboarding/OnboardingProgress.h"
#include "games/faces/EnterNameSlide.h"
#include "games/faces/FaceEnrollmentCell.h"
#include "games/faces/FaceEnrollmentDetailsSlide.h"
#include "games/faces/FaceEnrollmentGame.h"
#include "games/faces/FaceEnrollmentInstructionsModal.h"
#include "games/faces/FaceEnrollmentListSlide.h"
#include "games/faces/FaceEnrollmentStates.h"
#include "games/faces/FaceShelfContents.h"
#include "games/screen/SharedMinigameScreen.h"
#include "games/screen/SharedMinigameView.h"
#include "games/screen/widgets/ShelfWidget.h"
#include "messages/commands/FaceCommands.h"
#include "messages/reports/WorldReports.h"
#include "messages/shared/Faces.h"
#include "platform/scene/PhoneScreen.h"
#include "robot/IRobot.h"
#include "support/games/GameTest.h"
#include "ui/alerts/AlertModal.h"
#include "ui/buttons/TumboButton.h"
#include "ui/inputs/InputField.h"
#include "ui/manager/UIManager.h"
#include "ui/text/TumboText.h"

#include <QCoreApplication>
#include <QPainter>

namespace Quor::Tumbo::Testing {
namespace {

using namespace ExternalInterface;
using enum OnboardingPhases;

constexpr const char* kFaceEnrollment = R"({"_ChallengeID": "FaceEnrollmentTest", "_ChallengeType": "Activity",
    "_ChallengeTitleLocKey": "unlockable.MeetTumbo.Title", "_UnlockId": {"Value": "MeetTumboGame"},
    "GetInAnimTrigger": {"Value": "GameSetupGetIn"}})";

/// Runs the tutorial's phases as far as a test needs: it ends a phase when told, and tells who listens.
class FakeTutorial : public QObject, public IOnboardingDriver {
public:
    OnboardingPhases GetCurrentPhase() const override { return current; }
    std::optional<int> LoadedStageCount(OnboardingPhases /*phase*/) const override { return std::nullopt; }
    void CompleteRunningPhase(bool /*canStartNewPhase*/) override {
        const OnboardingPhases ended = std::exchange(current, None);
        OnboardingProgress::Instance().SetCurrStageInPhase(1, ended);
        completed << ended;
        OnOnboardingPhaseCompleted(ended);
    }

    OnboardingPhases current = None;
    QList<OnboardingPhases> completed;
};

class FaceEnrollment : public GameTest {
protected:
    void SetUpUi(const QString& locale) override {
        GameTest::SetUpUi(locale);
        Runtime::Install<IGameScreenOpener>(std::make_shared<SharedMinigameScreenOpener>());
        OnboardingProgress::Instance().SetDriver(&tutorial);
    }

    /// A phase of one stage for each of the two that the activity knows, neither begun.
    void BeInTutorial(bool setUpDone) {
        OnboardingProgress& progress = OnboardingProgress::Instance();
        QList<int> counts(13, 0);
        counts[int(InitialSetup)] = 1;
        counts[int(MeetTumbo)] = 1;
        progress.SetNumOnboardingStages(counts);
        progress.SetCurrStageInPhase(setUpDone ? 1 : 0, InitialSetup);
        progress.SetCurrStageInPhase(0, MeetTumbo);
        tutorial.current = setUpDone ? MeetTumbo : InitialSetup;
    }

    /// The robot learns a face before the activity, as the stand-in's person of that number.
    void Teach(const QString& name, int person) {
        const RobotPtr robot = CurrentRobot();
        std::optional<FaceEnrollmentCompleted> result;
        robot->OnEnrolledFaceComplete += {&owner, [&](const FaceEnrollmentCompleted& done) { result = done; }};
        engine.ShowFace(person);
        robot->SetFaceToEnroll(0, name);
        ASSERT_TRUE(WaitUntil([&] { return result.has_value(); }, 10));
        ASSERT_EQ(result->result(), FaceEnrollmentResult::Success);
        engine.HideFace();
        robot->OnEnrolledFaceComplete.RemoveAll(&owner);
    }

    void Start() {
        game = Scene::Instantiate<FaceEnrollmentGame>(Bundled("minigame_data_prefabs", "FaceEnrollmentGame"));
        game->InitializeChallenge(Challenge(kFaceEnrollment));
        WaitForStart();
        Settle();
        Wait(0.5);
    }

    template <class S>
    bool In() const {
        return game && dynamic_cast<S*>(game->Machine().GetCurrState());
    }
    template <class S>
    void WaitFor() {
        ASSERT_TRUE(WaitUntil([this] { return In<S>(); }, 30)) << typeid(S).name();
        Settle();
        Wait(0.5);
    }

    SharedMinigameView& View() const { return *game->SharedMinigameView(); }
    template <class T>
    T* Slide() const {
        return qobject_cast<T*>(View().CurrentSlide());
    }
    template <class T>
    T* Shelf() const {
        return qobject_cast<T*>(View().ShelfWidget()->ContentObject());
    }
    static FaceEnrollmentInstructionsModal* Scanning() {
        return FindInChildren<FaceEnrollmentInstructionsModal>(UIManager::GetUICanvas());
    }
    TumboButton& Submit() const { return *Slide<EnterNameSlide>()->property("submitName").value<TumboButton*>(); }

    void EnterName(const QString& name) {
        WaitFor<FaceNameSlideState>();
        Type(name);
        Tap("enter_name_done");
        ASSERT_TRUE(WaitUntil([] { return Scanning() != nullptr; }, 5));
        Settle();
    }

    QStringList ListedNames() const {
        QStringList names;
        for (const auto& cell : Slide<FaceEnrollmentListSlide>()->FaceCells())
            names << cell->property("nameLabel").value<TumboText*>()->DisplayText();
        return names;
    }

    std::vector<SetFaceToEnroll> Requests() { return Sent<SetFaceToEnroll>(); }

    /// Pictures in rows of two (4:3, then 20:9), one row a language, each 360 pixels high.
    static void SaveSheet(const QString& name, const std::vector<QImage>& shots) {
        constexpr int kHeight = 360;
        QImage sheet(QSize(480 + 800, kHeight * int((shots.size() + 1) / 2)), QImage::Format_RGB32);
        sheet.fill(Qt::white);
        QPainter painter(&sheet);
        for (size_t i = 0; i < shots.size(); ++i)
            painter.drawImage(QPoint(i % 2 ? 480 : 0, int(i / 2) * kHeight),
                              shots[i].scaledToHeight(kHeight, Qt::SmoothTransformation));
        painter.end();
        sheet.save(QCoreApplication::applicationDirPath() + "/screenshots/" + name + ".png");
    }

    QObject owner;
    FakeTutorial tutorial;
    QPointer<FaceEnrollmentGame> game;
};

TEST_F(FaceEnrollment, TeachesTheFirstFaceAfterTheSeveralFacesSlideAndListsIt) {
    Start();
    WaitFor<FaceNameSlideState>();
    EXPECT_FALSE(Screen::Shows("#faceEnrollment.enterName.firstMeeting")) << "the child came here on purpose";
    EXPECT_FALSE(Submit().Interactable()) << "nothing typed yet";
    Type("Mia7!");
    EXPECT_EQ(FindInChildren<InputField>(Slide<EnterNameSlide>())->Text(), "Mia") << "a name has letters only";
    EXPECT_THAT(Screen::Texts(), ::testing::Contains("A name can have only letters, spaces and dashes."));
    CheckedScreenshot("faces-name-refused-key");
    EXPECT_TRUE(Submit().Interactable());
    Tap("enter_name_done");
    ASSERT_TRUE(WaitUntil([] { return Scanning() != nullptr; }, 5));
    ASSERT_EQ(Requests().size(), 1u);
    EXPECT_EQ(Requests().back().name(), "Mia");
    EXPECT_EQ(Requests().back().saveID(), 0);

    // Two people before the robot: it cannot tell whom to learn.
    engine.ShowFace(1, 1);
    ASSERT_TRUE(WaitUntil([this] { return Shelf<FaceMultipleFacesErrorShelfContent>() != nullptr; }, 10));
    Settle();
    EXPECT_EQ(Scanning(), nullptr);
    EXPECT_TRUE(Screen::Shows(Localization::GetWithArgs("faceEnrollment.multipleFaces.onlyOnePerson", {"Mia"})));

    engine.ShowFace(1);
    Tap("retry_button");
    ASSERT_TRUE(WaitUntil([] { return TopModalName() == "enroll_first_time_finished_alert"; }, 10));
    EXPECT_EQ(Requests().size(), 2u);
    Settle();
    Tap("continue_button");
    WaitFor<FaceSlideState>();
    EXPECT_EQ(ListedNames(), QStringList{"Mia"});
    EXPECT_EQ(Slide<FaceEnrollmentListSlide>()->EmptyCellCount(), 9);
    EXPECT_TRUE(Screen::Shows("#faceEnrollment.condition.allChangesSaved"));
    Tap("game_done_button");
    EXPECT_EQ(game->EndStateIndex(), GameBase::ENDSTATE_QUIT);
    EXPECT_FALSE(log.Mentions("Mia")) << "the child's name is never logged";
}

TEST_F(FaceEnrollment, ErasesAFaceOnlyOnceTheRobotHasConfirmedIt) {
    Teach("Ben", 1);
    Start();
    WaitFor<FaceSlideState>();
    EXPECT_TRUE(Screen::Shows("#faceEnrollment.faceEnrollmentList.description"));
    EXPECT_FALSE(Shelf<FaceSlidesShelfContent>()->property("doneButton").value<TumboButton*>()->isVisible())
        << "nothing has changed yet";

    Tap("face_cell_button");
    WaitFor<FaceEnrollmentDetailsSlideState>();
    EXPECT_TRUE(Screen::Shows("#faceEnrollment.label.today"));

    // Without the robot's answer the face stays.
    engine.Swallow("EraseEnrolledFaceByID");
    Tap("erase_face_button");
    Settle();
    Tap("confirm_delete_button");
    Wait(1);
    EXPECT_TRUE(In<FaceEnrollmentDetailsSlideState>());
    EXPECT_EQ(CurrentRobot()->EnrolledFaces().size(), 1u);

    Tap("erase_face_button");
    Settle();
    Tap("confirm_delete_button");
    WaitFor<FaceSlideState>();
    EXPECT_TRUE(ListedNames().isEmpty());
    EXPECT_EQ(Slide<FaceEnrollmentListSlide>()->EmptyCellCount(), 10);
    EXPECT_EQ(log.Named("robot.face_slots_used").back().value, "0");
    EXPECT_TRUE(Screen::Shows("#faceEnrollment.condition.allChangesSaved"));
    Tap("add_new_person_button");
    WaitFor<FaceNameSlideState>();
    EXPECT_EQ(FindByName("back_button"), nullptr) << "with nobody known, there is no list to go back to";
}

TEST_F(FaceEnrollment, AFaceThatTheRobotRenamedShowsItsNameAsSentAndCountsAsLearntToday) {
    const QString name = "#button.cancel <b>Zed</b>"; // as the robot sends it, which is no key and no markup
    Deliver(Vision::RobotRenamedEnrolledFace(7, name.toStdString()));
    Start();
    WaitFor<FaceSlideState>();
    EXPECT_EQ(ListedNames(), QStringList{name});
    Tap("face_cell_button");
    WaitFor<FaceEnrollmentDetailsSlideState>();
    EXPECT_TRUE(Screen::Shows("#faceEnrollment.label.today"));
    EXPECT_TRUE(Screen::Shows(name));
}

TEST_F(FaceEnrollment, StopsListeningToTheTutorialWhenClosedAtOnce) {
    BeInTutorial(false);
    Start();
    EXPECT_EQ(tutorial.OnOnboardingPhaseCompleted.Count(), 1);
    game->CloseChallengeImmediately();
    ASSERT_TRUE(game) << "still there until the frame's end";
    EXPECT_EQ(tutorial.OnOnboardingPhaseCompleted.Count(), 0);
}

TEST_F(FaceEnrollment, ShowsEveryFailureAndCompletesTheTutorialPhaseWithIt) {
    struct Case {
        FaceEnrollmentResult result;
        const char* alert;
    };
    using enum FaceEnrollmentResult;
    const Case cases[] = {{SawWrongFace, "enroll_never_saw_valid_face_alert"},
                          {TimedOut, "enroll_time_out_alert"},
                          {SaveFailed, "enroll_time_out_alert"},
                          {Cancelled, "enroll_time_out_alert"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.result).toStdString());
        BeInTutorial(true);
        tutorial.completed.clear();
        Start();
        EnterName("Ada");
        Deliver(FaceEnrollmentCompleted(c.result, 0, "#button.cancel <b>Bo</b>"));
        ASSERT_TRUE(WaitUntil([&] { return TopModalName() == c.alert; }, 5));
        EXPECT_EQ(tutorial.completed, QList{MeetTumbo});
        if (c.result == SawWrongFace) {
            EXPECT_TRUE(Screen::Shows(Localization::GetWithArgs("faceEnrollment.errors.neverSawValidFace.description",
                                                                {"#button.cancel <b>Bo</b>"})))
                << "the robot's name for the face, as it stands";
        }
        game->CloseChallengeImmediately();
        Settle();
        Step(3);
    }
}

TEST_F(FaceEnrollment, RetriesATimeOutWithoutReopeningThePopUpAndGivesUpToTheList) {
    Teach("Ben", 1);
    ClearSent();
    Start();
    Tap("add_new_person_button");
    EnterName("Cleo");
    const QPointer<FaceEnrollmentInstructionsModal> popUp = Scanning();
    engine.Fail("SetFaceToEnroll", int(FaceEnrollmentResult::TimedOut));
    engine.ShowFace(2);
    ASSERT_TRUE(WaitUntil([] { return TopModalName() == "enroll_time_out_alert"; }, 10));
    Settle();
    Tap("retry_button");
    EXPECT_EQ(Requests().size(), 2u);
    EXPECT_EQ(Scanning(), popUp.data());

    // The second face goes straight to the list, without the first-time alert.
    ASSERT_TRUE(WaitUntil([this] { return In<FaceSlideState>(); }, 10));
    Settle();
    EXPECT_EQ(ListedNames(), (QStringList{"Ben", "Cleo"}));
}

TEST_F(FaceEnrollment, AnAlertThatAnotherModalClosesLeadsOnToTheListAsItsButtonWould) {
    using enum FaceEnrollmentResult;
    for (const FaceEnrollmentResult result : {TimedOut, SawWrongFace, Success}) {
        SCOPED_TRACE(EnumName(result).toStdString());
        BeInTutorial(true); // where the scan's pop-up has no close button of its own
        Start();
        EnterName("Ada");
        Deliver(FaceEnrollmentCompleted(result, 1, "Bo"));
        ASSERT_TRUE(WaitUntil([] { return qobject_cast<AlertModal*>(UIManager::Instance()->CurrentModal()); }, 5));
        Settle();
        UIManager::Instance()->CurrentModal()->ForceCloseModal();
        EXPECT_TRUE(WaitUntil([this] { return In<FaceSlideState>(); }, 5)) << "no way out";
        game->CloseChallengeImmediately();
        Settle();
        Step(3);
    }
}

TEST_F(FaceEnrollment, TheSeveralFacesScreenHasTheWayOutThatTheScanHad) {
    // Beside known faces it leads back to the list, as the pop-up's close button would.
    Teach("Ben", 1);
    ClearSent();
    Start();
    Tap("add_new_person_button");
    EnterName("Cleo");
    EXPECT_EQ(FindByName("open_quit_game_confirm_view_button"), nullptr)
        << "the pop-up's close button is its one way out";
    engine.ShowFace(2, 2);
    ASSERT_TRUE(WaitUntil([this] { return Shelf<FaceMultipleFacesErrorShelfContent>() != nullptr; }, 10));
    Settle();
    Tap("back_button");
    ASSERT_TRUE(WaitUntil([this] { return In<FaceSlideState>(); }, 5));
    Wait(1); // the several faces' screen goes
    EXPECT_TRUE(Screen::Shows("#unlockable.MeetTumbo.Title")) << "the list has its title again";
    EXPECT_TRUE(Sent<CancelFaceEnrollment>().empty()) << "no request was outstanding";
    game->CloseChallengeImmediately();
    Settle();
    Step(3);

    // The tutorial's first face has none, on the pop-up or beside it.
    CurrentRobot()->EraseAllEnrolledFaces();
    Step(3);
    BeInTutorial(true);
    Start();
    EnterName("Ada");
    engine.ShowFace(1, 1);
    ASSERT_TRUE(WaitUntil([this] { return Shelf<FaceMultipleFacesErrorShelfContent>() != nullptr; }, 10));
    Settle();
    EXPECT_EQ(FindByName("back_button"), nullptr);
    EXPECT_FALSE(View().HasQuitButton());
}

TEST_F(FaceEnrollment, ClosingTheScanWithNobodyKnownCancelsTheRequestAndQuits) {
    Start();
    EnterName("Dev");
    Tap("default_close_view_button");
    ASSERT_TRUE(WaitUntil([this] { return game.isNull() || game->EndStateIndex() == GameBase::ENDSTATE_QUIT; }, 5));
    EXPECT_EQ(Sent<CancelFaceEnrollment>().size(), 1u);
}

TEST_F(FaceEnrollment, ReEnrollingAFaceKeepsTheTutorialAndTheFirstTimeAlertOutOfIt) {
    Teach("Ben", 1);
    BeInTutorial(true);
    Start();
    Tap("face_cell_button");
    WaitFor<FaceEnrollmentDetailsSlideState>();
    Tap("re_enroll_face_button");
    ASSERT_TRUE(WaitUntil([] { return Scanning() != nullptr; }, 5));
    EXPECT_EQ(Requests().back().saveID(), CurrentRobot()->EnrolledFaces().begin()->first);
    engine.ShowFace(1);
    ASSERT_TRUE(WaitUntil([this] { return In<FaceSlideState>(); }, 10));
    EXPECT_TRUE(tutorial.completed.isEmpty());
}

TEST_F(FaceEnrollment, AFaceThatTheRobotKnowsAlreadyIsNamedAndTheChildChoosesWhichNameItKeeps) {
    Teach("Lena", 1);
    const int lena = CurrentRobot()->EnrolledFaces().begin()->first;
    Start();
    const struct {
        const char* given;
        const char* button;
        const char* kept;
    } answers[] = {{"Max", "keep_name_button", "Lena"}, {"Oma", "rename_face_button", "Oma"}};
    for (const auto& answer : answers) {
        SCOPED_TRACE(answer.given);
        WaitFor<FaceSlideState>();
        Tap("add_new_person_button");
        EnterName(answer.given);
        engine.ShowFace(1);
        ASSERT_TRUE(WaitUntil([] { return TopModalName() == "enroll_known_face_alert"; }, 10));
        const QString known = CurrentRobot()->EnrolledFaces().value(lena);
        EXPECT_TRUE(Screen::Shows(Localization::GetWithArgs("faceEnrollment.knownFaceAlert.title", {known})));
        EXPECT_TRUE(Screen::Shows(
            Localization::GetWithArgs("faceEnrollment.knownFaceAlert.description", {known, answer.given})));
        Tap(answer.button);
        engine.HideFace();
        WaitFor<FaceSlideState>();
        ASSERT_TRUE(WaitUntil([&] { return ListedNames() == QStringList{answer.kept}; }, 5))
            << ListedNames().join(',').toStdString();
        EXPECT_EQ(CurrentRobot()->EnrolledFaces().size(), 1);
    }
}

TEST_F(FaceEnrollment, InTheTutorialWaitsForTheSetUpAndOffersNoWayOutOfTheFirstFace) {
    BeInTutorial(false);
    Start();
    EXPECT_FALSE(View().isVisible()) << "the set-up is still running";
    EXPECT_FALSE(In<FaceNameSlideState>());

    tutorial.CompleteRunningPhase(true);
    tutorial.current = MeetTumbo;
    WaitFor<FaceNameSlideState>();
    Settle();
    EXPECT_TRUE(View().isVisible());
    EXPECT_TRUE(Screen::Shows("#faceEnrollment.enterName.firstMeeting")) << "the hub gave way to it without a word";
    CheckedScreenshot("faces-name-tutorial");
    EXPECT_EQ(FindByName("back_button"), nullptr);
    EnterName("Eve");
    EXPECT_FALSE(Scanning()->property("optionalCloseDialogTumboButton").value<QQuickItem*>()->isVisible());

    engine.ShowFace(1);
    ASSERT_TRUE(WaitUntil([] { return TopModalName() == "enroll_first_time_finished_alert"; }, 10));
    EXPECT_EQ(tutorial.completed, (QList{InitialSetup, MeetTumbo}));
}

// Every slide, pop-up and alert of the activity in each language, at 4:3 and at 20:9. Each slide's eight pictures are
// also drawn on one sheet, to be looked at together.
/// Each place of the list is in sight whole, or not at all.
void ExpectNoPlaceCut() {
    const auto* slide = FindInChildren<FaceEnrollmentListSlide>(PhoneScreen::Get().Canvas());
    ASSERT_TRUE(slide);
    const QQuickItem* content = slide->property("contentContainer").value<QQuickItem*>();
    const QQuickItem* card = content->parentItem();
    while (card->parentItem() != slide)
        card = card->parentItem();
    const QRectF sight = card->mapRectToScene(QRectF(0, 0, card->width(), card->height()));
    for (const QQuickItem* place : content->childItems()) {
        const QRectF drawn = place->mapRectToScene(QRectF(0, 0, place->width(), place->height()));
        EXPECT_TRUE(sight.contains(drawn) || !sight.intersects(drawn)) << "a place is cut at the card's edge";
    }
}

TEST_F(FaceEnrollment, GalleryOfEverySlideInEachLanguageAndShape) {
    std::map<QString, std::vector<QImage>> sheets;
    const QStringList order{"name",    "scanning", "several-faces", "first-time", "list",
                            "details", "erase",    "known-face",    "wrong-face", "time-out"};
    for (const QString& locale : kLocales) {
        for (const QSize size : {QSize(1440, 1080), QSize(2400, 1080)}) {
            Restart(locale);
            OnboardingProgress::Instance().SetDriver(&tutorial);
            PhoneScreen::Get().Resize(size);
            CurrentRobot()->EraseAllEnrolledFaces(); // the robot remembers the last pass's
            Step(5);
            const auto shoot = [&](const QString& name) {
                Settle();
                Wait(0.6);
                sheets[name].push_back(CheckedScreenshot(
                    QString("faces-%1-%2-%3x%4").arg(name, locale).arg(size.width()).arg(size.height())));
            };
            Start();
            WaitFor<FaceNameSlideState>();
            Type("Mia");
            shoot("name");
            Tap("enter_name_done");
            shoot("scanning");
            // French sets a narrow no-break space before its colon, Japanese a wide colon.
            const QString colon = locale == "fr-FR"   ? QString(QChar(0x202F)) + ':'
                                  : locale == "ja-JP" ? QString(QChar(0xFF1A))
                                                      : QString(":");
            EXPECT_TRUE(Screen::Shows("Mia" + colon)) << "the name, followed by its colon, in " << locale.toStdString();
            engine.ShowFace(1, 1);
            ASSERT_TRUE(WaitUntil([this] { return Shelf<FaceMultipleFacesErrorShelfContent>() != nullptr; }, 10));
            shoot("several-faces");
            engine.ShowFace(1);
            Tap("retry_button");
            ASSERT_TRUE(WaitUntil([] { return TopModalName() == "enroll_first_time_finished_alert"; }, 10));
            shoot("first-time");
            Tap("continue_button");
            WaitFor<FaceSlideState>();
            shoot("list");
            ExpectNoPlaceCut();
            Tap("face_cell_button");
            WaitFor<FaceEnrollmentDetailsSlideState>();
            shoot("details");
            Tap("erase_face_button");
            shoot("erase");
            Tap("cancel_button");
            Tap("back_button");
            WaitFor<FaceSlideState>();
            Tap("add_new_person_button");
            EnterName("Noa");
            ASSERT_TRUE(WaitUntil([] { return TopModalName() == "enroll_known_face_alert"; }, 10));
            shoot("known-face");
            Tap("keep_name_button");
            WaitFor<FaceSlideState>();
            Tap("add_new_person_button");
            EnterName("Noa");
            Deliver(FaceEnrollmentCompleted(FaceEnrollmentResult::SawWrongFace, 0, "Mia"));
            ASSERT_TRUE(WaitUntil([] { return TopModalName() == "enroll_never_saw_valid_face_alert"; }, 5));
            shoot("wrong-face");
            Tap("continue_button");
            WaitFor<FaceSlideState>();
            Tap("add_new_person_button");
            EnterName("Noa");
            Deliver(FaceEnrollmentCompleted(FaceEnrollmentResult::TimedOut, 0, "Noa"));
            ASSERT_TRUE(WaitUntil([] { return TopModalName() == "enroll_time_out_alert"; }, 5));
            shoot("time-out");
            game->CloseChallengeImmediately();
            Settle();
        }
    }
    for (const QString& name : order)
        SaveSheet("faces-sheet-" + name, sheets[name]);
}

TEST_F(FaceEnrollment, CountsWholeDaysSinceAFaceWasLearntAndTakesAMissingTimeForToday) {
    const float now = 10 * FaceEnrollmentDetailsSlide::kSecondsPerDay;
    const std::pair<std::optional<float>, QString> cases[] = {
        {now - 23 * 3600, "faceEnrollment.label.today"},
        {now - 36 * 3600, "faceEnrollment.label.dayCount.singular"},
        {now - 3 * 86400, "faceEnrollment.label.dayCount.plural"},
        {std::nullopt, "faceEnrollment.label.today"}};
    for (const auto& [enrolled, key] : cases)
        EXPECT_EQ(FaceEnrollmentDetailsSlide::LastEnrolledText(enrolled, now),
                  Localization::GetWithArgs(key, {key.endsWith("singular") ? 1 : 3}));
}

} // namespace
} // namespace Quor::Tumbo::Testing
