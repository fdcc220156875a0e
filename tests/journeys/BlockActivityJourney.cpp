// A child meets the block activity and its scripted trick as the hub offers them: a featured project from the games
// page, and the fire-truck alarm from the tricks page. The block page is a recording page that says what the real one
// would, so that these journeys run without a display and the sweep can interrupt them.

#include "blocks/game/BlockyardGame.h"
#include "games/screen/SharedMinigameView.h"
#include "games/screen/widgets/SpinnerWidget.h"
#include "hub/world/NeedsHub_2018.h"
#include "messages/actions/ExpressionActions.h"
#include "messages/commands/BehaviorCommands.h"
#include "messages/commands/LightCommands.h"
#include "messages/commands/ModeCommands.h"
#include "messages/commands/NeedsCommands.h"
#include "messages/reports/ActivityReports.h"
#include "platform/scene/PhoneScreen.h"
#include "standin/tabletop/Tabletop.h"
#include "support/app/Journey.h"
#include "support/blocks/RecordingWebView.h"
#include "ui/buttons/ButtonBase.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

namespace Quor::Tumbo::Testing {

/// The block page as a journey plays it: besides what the recording page does, it has the page's close button, by
/// which a child leaves the activity.
class JourneyBlockPage : public RecordingWebView {
    Q_OBJECT
    Q_PROPERTY(Quor::Tumbo::ButtonBase* closeButton MEMBER _closeButton)

public:
    using RecordingWebView::RecordingWebView;

protected:
    void Start() override {
        if (_closeButton)
            _closeButton->Initialize({this, [this] { Post(R"({"messages":[{"command":"tumboCloseBlockyard"}]})"); }},
                                     "block_page_close_button", "block_page");
    }

private:
    ButtonBase* _closeButton = nullptr;
};

namespace {

using namespace ExternalInterface;

constexpr const char* kOrchestra = "6d0f3c7e-4b61-4f0e-9a55-0c9c1d2f8a41";
const QString kOrchestraCard = "blockyard_play_button_1";

/// Whether `over` is drawn above `under`: where their lines of parents part, it is the later sibling by z and order.
bool IsDrawnOver(const QQuickItem* over, const QQuickItem* under) {
    const auto line = [](const QQuickItem* item) {
        std::vector<const QQuickItem*> parents;
        for (; item; item = item->parentItem())
            parents.insert(parents.begin(), item);
        return parents;
    };
    const std::vector<const QQuickItem*> a = line(over), b = line(under);
    std::size_t shared = 0;
    while (shared < a.size() && shared < b.size() && a[shared] == b[shared])
        ++shared;
    if (shared == 0 || shared == a.size() || shared == b.size())
        return shared == b.size() && shared < a.size(); // a child is drawn over its parent
    if (a[shared]->z() != b[shared]->z())
        return a[shared]->z() > b[shared]->z();
    const QList<QQuickItem*> siblings = a[shared - 1]->childItems();
    return siblings.indexOf(a[shared]) > siblings.indexOf(b[shared]);
}

class BlockActivityJourney : public Journey {
protected:
    void SetUp() override {
        Journey::SetUp();
        qmlRegisterType<JourneyBlockPage>("Tumbo.Journeys", 1, 0, "JourneyBlockPage");
    }

    static BlockyardGame* Game() {
        const NeedsHub_2018* hub = NeedsHub_2018::Instance();
        return hub ? qobject_cast<BlockyardGame*>(hub->GetChallengeInstance()) : nullptr;
    }
    static JourneyBlockPage* Page() {
        BlockyardGame* game = Game();
        return game ? qobject_cast<JourneyBlockPage*>(game->WebView()) : nullptr;
    }

    /// Somebody who has played a game, for whom the games page offers block projects, with the table before them.
    void ComeToTheHub() {
        options.showsTabletop = true;
        WriteDataFile("SaveData.json", R"({"DefaultProfile": {
            "FirstTimeUserFlow": false, "ProfileCreated": true, "TotalGamesPlayed": {"KeepawayGame": 1},
            "OnboardingStages": {"InitialSetup": 99, "MeetTumbo": 99, "PlayMeter_2018": 99, "Trick_2018": 99,
                                 "RewardBox_2018": 99, "FeedRepair_2018": 99, "NotificationsPermission": 99,
                                 "GameRequests": 99, "End": 1}}})");
        ConnectToHub();
        Wait(8); // until the robot has driven off its charger
    }

    /// On the games page, the news's featured project is the second card of the row, which the child scrolls to.
    void ComeToTheOrchestrasCard() {
        ComeToTheHub();
        Tap("open_games_button");
        WaitForText("#sparks.games.title");
        SwipeUntilTappable(kOrchestraCard, {{1600, 560}, {300, 560}, 0.4, 1}, 3);
        WaitForButton(kOrchestraCard);
    }

    /// The activity, once the hub has made it, shows the journey's page in place of the system's browser.
    void TakeOverThePage() {
        WaitFor("the block activity", [] { return Game() != nullptr; });
        GiveTheGameThePage();
        WaitFor("the page", [] { return Page() && !Page()->urls.isEmpty(); });
    }
    /// Before the activity has made its page.
    void GiveTheGameThePage() {
        const Template page = TemplateFrom(R"(import Tumbo.Journeys
            JourneyBlockPage {
                width: PhoneScreen.canvasSize.width
                height: PhoneScreen.canvasSize.height
                closeButton: close
                NightBackdrop {}
                CloseButton { id: close; anchors { left: parent.left; top: parent.top; margins: Look.margin } }
            })");
        Game()->setProperty("webViewTemplate", QVariant::fromValue(page.Component()));
    }

    /// The page posts these requests, and the activity hears them in the next frame.
    void Post(const QString& requests) {
        Page()->Post(R"({"messages":[)" + requests + "]}");
        Step();
    }
    int Answers(int requestId) const {
        return int(Page()->scripts.filter(QString("window.resolveCommands[%1]();").arg(requestId)).size());
    }
    void WaitForAnswers(int first, int last) {
        WaitFor("the page's blocks to be answered", [&] {
            for (int request = first; request <= last; ++request) {
                if (Answers(request) != 1)
                    return false;
            }
            return true;
        });
    }

    /// A person at the table touches something there.
    void TapOnTable(const QString& name) {
        Tap(CenterOf(FindByName(name, PhoneScreen::Get().Window()->contentItem())));
        Step(5);
    }
    static Standin::Tabletop& Table() {
        return *FindAllInChildren<Standin::Tabletop>(PhoneScreen::Get().Window()->contentItem()).front();
    }
    /// The whole window, the tabletop beside the phone's screen included, as a person sees it.
    void ShotOfTheTable(const QString& name) {
        Wait(0.5); // the tabletop decodes its picture of the face in the background
        if (takesScreenshots)
            SaveScreenshot(PhoneScreen::Get().Window()->grabWindow(), name);
    }

    /// Every picture that the robot's face was sent, each its 1024 bytes.
    using Picture = std::decay_t<decltype(DisplayFaceImage().faceData())>;
    std::vector<Picture> FacePictures() {
        std::vector<Picture> pictures;
        for (const DisplayFaceImage& face : Queued<DisplayFaceImage>())
            pictures.push_back(face.faceData());
        return pictures;
    }
};

bool IsSeen(const QQuickItem* item) {
    return !item || (item->isVisible() && item->opacity() > 0.01 && IsSeen(item->parentItem()));
}

// From the tap on a card of the games page to the block page, frame by frame, the screen is never blank: the games page
// stays in sight, its row going home as it closes, until the activity's getting-ready screen has opened over it,
// however long the robot takes to get ready. That one getting-ready screen then stands, in one colour, saying the same
// and with one spinner, until the page shows: a project's own getting ready, or the list's, is the same screen.
class FromTheCard : public BlockActivityJourney {
protected:
    void WatchUntilThePageShows() {
        QPointer<SharedMinigameView> gettingReady;
        std::optional<QColor> colour;
        bool isPageGiven = false, isPageLoaded = false;
        for (int frame = 0; !Page() || !Page()->IsShown(); ++frame) {
            ASSERT_LT(frame, 60 * 60) << "the page never showed";
            ASSERT_FALSE(Screen::ViewsInSight().isEmpty()) << "nothing in sight at frame " << frame;
            if (!gettingReady) {
                const auto screens = FindAllInChildren<SharedMinigameView>(Ui().GetUICanvas());
                if (!screens.empty() && screens.front()->CurrentDialogState() == DialogState::Open)
                    gettingReady = screens.front();
            }
            if (gettingReady) {
                const QColor now =
                    gettingReady->property("backgroundGradient").value<QObject*>()->property("color").value<QColor>();
                EXPECT_EQ(now, colour.value_or(now))
                    << "the getting-ready screen changed its colour at frame " << frame;
                colour = now;
                const auto spinners = FindAllInChildren<SpinnerWidget>(gettingReady);
                EXPECT_EQ(std::ranges::count_if(spinners, IsSeen), 1) << "spinners at frame " << frame;
                EXPECT_TRUE(Screen::Shows("#minigame.label.tumboPrep")) << "at frame " << frame;
            }
            if (Game() && !isPageGiven) {
                GiveTheGameThePage();
                isPageGiven = true;
            }
            if (Page() && !Page()->urls.isEmpty() && !isPageLoaded) {
                Page()->FinishLoading();
                Page()->Post(R"({"messages":[{"requestId":1,"command":"tumboWorkspaceLoaded"}]})");
                isPageLoaded = true;
            }
            Step();
        }
        EXPECT_TRUE(gettingReady) << "no getting-ready screen came";
    }
};

TEST_F(FromTheCard, AFeaturedProjectsPageComesAfterTheGamesPageAndOneGettingReadyScreenAndNothingBlank) {
    ComeToTheOrchestrasCard();
    Tap(kOrchestraCard, 20);
    WatchUntilThePageShows();
    EXPECT_TRUE(Page()->urls.back().contains(QString("projectID=") + kOrchestra)) << Page()->urls.back().toStdString();
}

TEST_F(FromTheCard, TheProjectsListComesAfterTheGamesPageAndOneGettingReadyScreenAndNothingBlank) {
    ComeToTheHub();
    Tap("open_games_button");
    WaitForText("#sparks.games.title");
    SwipeUntilTappable("more_games", {{1600, 560}, {300, 560}, 0.4, 1}, 3);
    Tap("more_games", 30);
    WatchUntilThePageShows();
    EXPECT_TRUE(Page()->urls.back().contains("projects.html")) << Page()->urls.back().toStdString();
}

TEST_F(BlockActivityJourney, AFeaturedProjectFromTheGamesPageRunsAndACubeTapDrawsOnTheFace) {
    ComeToTheOrchestrasCard();
    Screenshot("block-activity-games-page");
    Tap(kOrchestraCard, 20);
    TakeOverThePage();
    EXPECT_TRUE(Page()->urls.back().contains("index_vertical.html")) << Page()->urls.back().toStdString();
    EXPECT_TRUE(Page()->urls.back().contains(QString("projectID=") + kOrchestra));
    Page()->FinishLoading();
    Step();
    ASSERT_EQ(Page()->scripts.filter("window.openTumboProjectJSON(").size(), 1);
    EXPECT_TRUE(Page()
                    ->scripts.filter("window.openTumboProjectJSON(")
                    .front()
                    .contains(R"("projectName":"Tiny orchestra","projectJSON":{"targets")"));
    Post(R"({"requestId":1,"command":"tumboWorkspaceLoaded"})");
    Wait(1);
    EXPECT_TRUE(Page()->IsShown());
    EXPECT_EQ(Sent<EnterSdkMode>().size(), 1u);

    // The green flag: the robot goes home, then the song.
    ClearSent();
    Post(R"({"requestId":2,"command":"tumboGreenFlag"},{"requestId":3,"command":"tumboScriptStarted"})");
    WaitFor("the robot at home", [] { return !Game()->IsResettingToHomePose(); });
    Post(R"({"requestId":10,"command":"tumboVertClearAllNotes"},)"
         R"({"requestId":11,"command":"tumboVertAddNote","argUInt":0,"argUInt2":3},)"
         R"({"requestId":12,"command":"tumboVertAddNote","argUInt":4,"argUInt2":3},)"
         R"({"requestId":13,"command":"tumboVertPlayAllNotes"})");
    WaitForAnswers(10, 13);
    EXPECT_EQ(Sent<ReplaceNotesInSong>().size(), 1u);

    // A cube tapped on the table fires the tap hat, whose blocks draw a note and show it.
    Page()->scripts.clear();
    TapOnTable("tabletop_cube2");
    WaitFor("the tap hat", [] { return !Page()->scripts.filter("startHats('tumbo_event_on_cube_tap'").isEmpty(); });
    EXPECT_TRUE(Page()->scripts.contains(
        R"(window.Scratch.vm.runtime.startHats('tumbo_event_on_cube_tap', {CUBE_SELECT: "4"});)"));
    Post(R"({"requestId":20,"command":"tumboVertTumboFaceClear"},)"
         R"({"requestId":21,"command":"tumboVertTumboFaceFillCircle","argFloat":56,"argFloat2":44,"argFloat3":9},)"
         R"({"requestId":22,"command":"tumboVertTumboFaceDrawLine","argFloat":64,"argFloat2":44,"argFloat3":64,)"
         R"("argFloat4":12},)"
         R"({"requestId":23,"command":"tumboVertTumboFaceDrawLine","argFloat":64,"argFloat2":12,"argFloat3":78,)"
         R"("argFloat4":20},)"
         R"({"requestId":24,"command":"tumboVertTumboFaceDisplay"})");
    WaitForAnswers(20, 24);
    ASSERT_EQ(FacePictures().size(), 1u);
    EXPECT_EQ(FacePictures()[0].size(), 1024u);
    EXPECT_GT(std::ranges::count_if(FacePictures()[0], [](auto byte) { return byte != 0; }), 20);

    // The person at the table sees it on the robot's face.
    WaitFor("the picture on the tabletop's robot",
            [] { return !Table().property("facePicture").toString().isEmpty(); });
    ShotOfTheTable("block-activity-face-on-the-table");

    // The page's close button: the run is credited, and the robot leaves the mode for programs.
    Post(R"({"requestId":30,"command":"tumboStopAll"},{"requestId":31,"command":"tumboScriptStopped"})");
    Tap("block_page_close_button");
    WaitForHub();
    Wait(1);
    EXPECT_EQ(LastSent<RegisterNeedsActionCompleted>().actionCompleted(), NeedsActionId::TinyOrchestra);
    EXPECT_EQ(Sent<ExitSdkMode>().size(), 1u);
}

TEST_F(BlockActivityJourney, AQuestionAskedWhileTheBlockPageIsUpStandsAboveThePageAndCanBeAnswered) {
    ComeToTheOrchestrasCard();
    Tap(kOrchestraCard, 20);
    TakeOverThePage();
    Page()->FinishLoading();
    Step();
    Post(R"({"requestId":1,"command":"tumboWorkspaceLoaded"})");
    WaitFor("the workspace", [] { return Page()->IsShown(); });

    // The robot is put on its charger: it asks whether it may nap, over the page, where the child sees it and answers.
    // Beneath the page it would show only while a project opens, and then vanish again.
    engine.PutOnCharger();
    WaitForText("#settings.sleepTumboPanel.confirmationModal.title");
    Settle();
    Screenshot("block-activity-nap-question");
    EXPECT_TRUE(IsDrawnOver(Screen::FindButton("cancel_sleep_button"), Page())) << "the page hides the question";
    Tap("cancel_sleep_button");
    WaitFor("the question to go", [] { return !Screen::Shows("#settings.sleepTumboPanel.confirmationModal.title"); });
    EXPECT_TRUE(Page()->IsShown());
}

TEST_F(BlockActivityJourney, TheFireTruckFromTheTricksPageCountsDownOnTheFaceAndTheEngineCanStartItToo) {
    ComeToTheHub();
    engine.Unlock(int32_t(UnlockId::FireTruckAlarm));
    Wait(1);
    Tap("open_tricks_button");
    WaitForText("#sparks.tricks.title");
    Tap("spark_cell_FireTruckAlarm");
    WaitForText("#sparks.SparkTumbo");
    Screenshot("fire-truck-details");
    ClearSent();
    Tap("spark_specific_trick_button");

    // The backpack flashes for a second and a half, then the face counts down from 10, a picture a second.
    Wait(1);
    EXPECT_FALSE(Sent<SetBackpackLEDs>().empty());
    EXPECT_TRUE(FacePictures().empty()) << "the backpack flashes first";
    WaitFor("the countdown", [&] { return FacePictures().size() == 1; });
    WaitFor("the count on the tabletop's robot", [] { return !Table().property("facePicture").toString().isEmpty(); });
    ShotOfTheTable("fire-truck-countdown-on-the-table");
    WaitFor(
        "the alarm", [&] { return !Sent<RegisterNeedsActionCompleted>().empty(); }, 40);
    const std::vector<Picture> countdown = FacePictures();
    EXPECT_EQ(countdown.size(), 10u);
    EXPECT_EQ(std::set(countdown.begin(), countdown.end()).size(), 10u) << "each second its own number";
    EXPECT_EQ(QueuedAnimations().back(), AnimationTrigger::BlockyardFireTruck);
    EXPECT_EQ(LastSent<RegisterNeedsActionCompleted>().actionCompleted(), NeedsActionId::FireTruckAlarm);
    WaitFor(
        "the hub", [] { return IsHubOpen(); }, 30);
    WaitFor("free play again", [&] { return !Sent<ActivateHighLevelActivity>().empty(); });

    // Of itself, the engine starts the same trick, which the app scripts again.
    ClearSent();
    Deliver(ScriptTrickStarted());
    WaitFor(
        "the alarm the engine started", [&] { return !Sent<RegisterNeedsActionCompleted>().empty(); }, 40);
    EXPECT_EQ(FacePictures().size(), 10u);
    EXPECT_EQ(LastSent<RegisterNeedsActionCompleted>().actionCompleted(), NeedsActionId::FireTruckAlarm);
    WaitFor("free play again", [&] { return !Sent<ActivateHighLevelActivity>().empty(); });
}

} // namespace
} // namespace Quor::Tumbo::Testing

#include "BlockActivityJourney.moc"
