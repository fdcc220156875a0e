/*
 * Follows a child who teaches the robot a face, once with faces held up on the tabletop and once
 * with nobody there. Both journeys share the way from the hub to the scan, then read the outcome
 * from the shown texts, the list slide and the robot's enrolled faces. The tabletop's buttons are
 * switches, so the order of the taps decides which faces the robot sees at any moment.
 */
#include "games/faces/FaceEnrollmentGame.h"
#include "games/faces/FaceEnrollmentListSlide.h"
#include "games/faces/FaceEnrollmentStates.h"
#include "games/screen/SharedMinigameView.h"
#include "platform/scene/PhoneScreen.h"
#include "robot/IRobot.h"
#include "support/app/GameJourney.h"

#include <QQuickItem>

namespace Quor::Tumbo::Testing {
namespace {

class FaceEnrollmentJourney : public GameJourney<FaceEnrollmentGame> {
protected:
    // Null unless the game runs, is in its slide state and shows the list, so waits can poll it
    // through every change of screen. The game is tested first because there is none before the
    // card is opened.
    static FaceEnrollmentListSlide* List() {
        FaceEnrollmentGame* game = Game();
        return game && In<FaceSlideState>()
                   ? qobject_cast<FaceEnrollmentListSlide*>(game->SharedMinigameView()->CurrentSlide())
                   : nullptr;
    }

    /// A hand on the tabletop, beside the phone.
    void TapOnTabletop(const QString& name) {
        QQuickItem* item = FindByName("tabletop_" + name, PhoneScreen::Get().Window()->contentItem());
        if (!item)
            Fail("The tabletop is not shown.");
        Tap(item);
    }

    // A missing item gives an empty text, so that a comparison reports the mismatch instead of
    // reaching through null.
    static QString TabletopLabel(const QString& name) {
        const QQuickItem* item = FindByName("tabletop_" + name, PhoneScreen::Get().Window()->contentItem());
        return item ? item->property("text").toString() : QString();
    }

    /// The face card lies left of the tricks, where the carousel starts.
    void OpenFaceCard() {
        const QString card = "large_start_activity_buttonunlockable.MeetTumbo.Title";
        SwipeUntilTappable(card, {{700, 700}, {1100, 700}}, 4);
        Tap(card);
    }

    /// From the hub, a child opens the activity and gives the first name, and the robot begins to look for a face.
    void StartScanningFor(const QString& name) {
        ConnectToHub();
        Wait(8);
        OpenFaceCard();
        WaitForText("#faceEnrollment.enterName.title");
        Wait(1);
        // No field is tapped first, so the name field must have the focus by the time its title is
        // up.
        Type(name);
        Tap("enter_name_done");
    }
};

TEST_F(FaceEnrollmentJourney, AChildTeachesTheRobotAFaceThroughTwoFacesAtOnceThenHasItForgotten) {
    options.showsTabletop = true;
    BeFreshInstall();
    BeReturningUser();
    StartScanningFor("Mia");
    WaitForText("#faceEnrollment.instructions.title");
    Wait(1);
    Screenshot("faces-journey-scanning");

    // A friend stands beside her: the robot cannot tell whom to learn.
    TapOnTabletop("faces");
    WaitForText("#faceEnrollment.multipleFaces.title");
    EXPECT_EQ(TabletopLabel("face"), "#tabletop.showFace") << "two faces offer one alone";
    EXPECT_EQ(TabletopLabel("faces"), "#tabletop.hideFaces");
    Wait(1);
    Screenshot("faces-journey-several");
    // The first tap takes both faces away, the second shows one alone. Both come before the retry,
    // so that the new scan does not meet two faces again.
    TapOnTabletop("faces");
    TapOnTabletop("face");
    Tap("retry_button");
    WaitForText("#faceEnrollment.firstTimeCompleteAlert.title");
    Tap("continue_button");
    WaitFor("the list", [] { return List() && List()->FaceCells().size() == 1; });
    Wait(1);
    Screenshot("faces-journey-list");
    // Takes the face away again, as the second tap on the same switch.
    TapOnTabletop("face");

    Tap("face_cell_button");
    WaitForText("#faceEnrollment.label.today");
    Wait(1);
    Tap("erase_face_button");
    // This title carries the child's name, so the expected text is built with the name filled in,
    // not matched by its key.
    WaitForText(Localization::GetWithArgs("faceEnrollment.faceEnrollmentList.deleteConfirmTitle", {"Mia"}));
    Tap("confirm_delete_button");
    WaitFor("the empty list", [] { return List() && List()->FaceCells().empty(); });
    // The list could be empty while the robot still knew the face, so the robot's own record is
    // checked as well.
    EXPECT_TRUE(CurrentRobot()->EnrolledFaces().empty());
    Wait(1);
    Screenshot("faces-journey-empty");
    Tap("game_done_button");
    WaitForHub();
    EXPECT_TRUE(HidQuitButtonInOrder());
}

TEST_F(FaceEnrollmentJourney, NobodyLooksAtTheRobotWhichSaysSoAndTheChildGoesBackToTheList) {
    BeReturningUser();
    StartScanningFor("Mia");
    // The tabletop is not asked for here and no face is ever shown, so the scan can only run out
    // of time, which needs the longer wait.
    WaitForText("#faceEnrollment.errors.timeOut.title", 40);
    Wait(1);
    Screenshot("faces-journey-no-face");
    Tap("cancel_button");
    WaitFor("the list", [] { return List() != nullptr; });
    Tap("open_quit_game_confirm_view_button"); // nothing runs on the list, so nothing asks
    WaitForHub();
    EXPECT_FALSE(Screen::Shows("#minigame.quitView.title.activity"));
    EXPECT_TRUE(HidQuitButtonInOrder());
}

} // namespace
} // namespace Quor::Tumbo::Testing
