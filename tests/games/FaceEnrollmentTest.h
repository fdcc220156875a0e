/*
 * Sets up the face enrollment activity on the real shared minigame screen and gives tests short
 * ways to drive and inspect it. A test may first call Teach or BeInTutorial, then Start, which
 * creates the game and waits until it is running; after that it waits for states, taps, and reads
 * the current slide or shelf. The tutorial is a fake that the fixture owns and installs as the
 * onboarding driver, so a test can see which phases the activity ended. The game is held by a
 * pointer that clears itself, and View, Slide and Shelf need it to be alive.
 */
#pragma once

// The fixture of the face enrollment tests: the activity opened with a tutorial that the test runs.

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

using enum OnboardingPhases;

inline constexpr const char* kFaceEnrollment = R"({"_ChallengeID": "FaceEnrollmentTest", "_ChallengeType": "Activity",
    "_ChallengeTitleLocKey": "unlockable.MeetTumbo.Title", "_UnlockId": {"Value": "MeetTumboGame"},
    "GetInAnimTrigger": {"Value": "GameSetupGetIn"}})";

/// Runs the tutorial's phases as far as a test needs: it ends a phase when told, and tells who listens.
class FakeTutorial : public QObject, public IOnboardingDriver {
public:
    // Reads None from the moment a phase is completed, until a test sets another one.
    OnboardingPhases GetCurrentPhase() const override { return current; }
    std::optional<int> LoadedStageCount(OnboardingPhases /*phase*/) const override { return std::nullopt; }
    void CompleteRunningPhase(bool /*canStartNewPhase*/) override {
        // Current is cleared before anyone is told, so a listener that asks for the phase during
        // the callback sees None and not the phase that just ended.
        const OnboardingPhases ended = std::exchange(current, None);
        // Stage 1 of a phase with one stage means that it is over, which fits the counts set in
        // BeInTutorial.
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
        // Installed after the base's set-up, so that this opener is the one in force when the game
        // asks for its screen.
        Runtime::Install<IGameScreenOpener>(std::make_shared<SharedMinigameScreenOpener>());
        OnboardingProgress::Instance().SetDriver(&tutorial);
    }

    /// A phase of one stage for each of the two that the activity knows, neither begun.
    void BeInTutorial(bool setUpDone) {
        OnboardingProgress& progress = OnboardingProgress::Instance();
        // The list is indexed by the phase's number, and phases left at 0 have no stages.
        QList<int> counts(13, 0);
        counts[int(InitialSetup)] = 1;
        counts[int(MeetTumbo)] = 1;
        progress.SetNumOnboardingStages(counts);
        // With setUpDone true, InitialSetup stands at stage 1 of 1 and MeetTumbo at 0 of 1 is the
        // running phase; with false both stand at 0 and InitialSetup runs.
        progress.SetCurrStageInPhase(setUpDone ? 1 : 0, InitialSetup);
        progress.SetCurrStageInPhase(0, MeetTumbo);
        tutorial.current = setUpDone ? MeetTumbo : InitialSetup;
    }

    /// The robot learns a face before the activity, as the stand-in's person of that number.
    void Teach(const QString& name, int person) {
        const RobotPtr robot = CurrentRobot();
        std::optional<ExternalInterface::FaceEnrollmentCompleted> result;
        // Subscribed before the request goes out, so that the answer cannot be missed.
        robot->OnEnrolledFaceComplete +=
            {&owner, [&](const ExternalInterface::FaceEnrollmentCompleted& done) { result = done; }};
        engine.ShowFace(person);
        // Id 0 asks for a new face; re-enrolling sends the id of the known one.
        robot->SetFaceToEnroll(0, name);
        ASSERT_TRUE(WaitUntil([&] { return result.has_value(); }, 10));
        ASSERT_EQ(result->result(), FaceEnrollmentResult::Success);
        // Out of sight again, so that a later scan in the activity waits until the test shows
        // somebody.
        engine.HideFace();
        // The handler writes to a local variable of this method, so it must be gone before the
        // method returns.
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
        // False once the game is deleted, which lets a test poll this while the game closes.
        return game && dynamic_cast<S*>(game->Machine().GetCurrState());
    }
    template <class S>
    void WaitFor() {
        // A failed ASSERT leaves this helper alone and not the calling test, which runs on with
        // the failure recorded.
        ASSERT_TRUE(WaitUntil([this] { return In<S>(); }, 30)) << typeid(S).name();
        Settle();
        Wait(0.5);
    }

    SharedMinigameView& View() const { return *game->SharedMinigameView(); }
    template <class T>
    T* Slide() const {
        // Null while a slide of another type is showing.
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

    // Returns with the scan open and its outcome still undecided, so the caller can show a face or
    // deliver a result next.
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

    std::vector<ExternalInterface::SetFaceToEnroll> Requests() { return Sent<ExternalInterface::SetFaceToEnroll>(); }

    /// Pictures in rows of two (4:3, then 20:9), one row a language, each 360 pixels high.
    static void SaveSheet(const QString& name, const std::vector<QImage>& shots) {
        constexpr int kHeight = 360;
        // The widths are 360 x 4/3 = 480 and 360 x 20/9 = 800. Rows round up, so 7 or 8 pictures
        // both make 4 rows, 1440 pixels high.
        QImage sheet(QSize(480 + 800, kHeight * int((shots.size() + 1) / 2)), QImage::Format_RGB32);
        sheet.fill(Qt::white);
        QPainter painter(&sheet);
        // Picture 5, for example, is odd and lands at x 480 in row 2, at y 720.
        for (size_t i = 0; i < shots.size(); ++i)
            painter.drawImage(QPoint(i % 2 ? 480 : 0, int(i / 2) * kHeight),
                              shots[i].scaledToHeight(kHeight, Qt::SmoothTransformation));
        painter.end();
        sheet.save(QCoreApplication::applicationDirPath() + "/screenshots/" + name + ".png");
    }

    QObject owner;
    FakeTutorial tutorial;
    // Becomes null by itself when the game is destroyed.
    QPointer<FaceEnrollmentGame> game;
};

} // namespace Quor::Tumbo::Testing
