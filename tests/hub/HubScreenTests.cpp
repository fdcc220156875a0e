/*
 * Drives the hub screen as a player and the robot's engine would, and checks its look, its need
 * meters, the locks on its cards and the carousel that holds them. Need levels and cube or robot
 * changes come in from the engine's side, taps and drags from the player's, and the results are
 * read from the widgets, the captured picture, the posted sounds and the open modal. A test that
 * wants its own carousel or connection type sets it before the hub opens. Tests of the opening
 * moments use LoadHub and WaitForHubScreen instead of OpenHub, since the meters begin to fill as
 * soon as the screen is there.
 */
#include "data/features/FeatureGate.h"
#include "data/needs/NeedsStateManager.h"
#include "hub/care/NeedsMetersWidget.h"
#include "hub/home/carousel/NeedsHubCarouselData.h"
#include "hub/home/carousel/TumboCarouselButtonManager.h"
#include "hub/world/NeedsHub_2018.h"
#include "messages/commands/NeedsCommands.h"
#include "platform/scene/Coordinates.h"
#include "platform/scene/PhoneScreen.h"
#include "platform/text/Culture.h"
#include "robot/audio/AudioNames.h"
#include "support/games/TestChallenges.h"
#include "support/hub/HubTest.h"
#include "ui/buttons/TumboButton.h"
#include "ui/meters/NeedsMeter.h"
#include "ui/text/TumboText.h"

namespace Quor::Tumbo::Testing {
namespace {

using ::testing::ElementsAre;

class HubScreenTest : public HubTest {
protected:
    // This and Carousel dereference the current hub screen, so call them only while it is open,
    // and don't keep the reference across a Restart.
    static NeedsMetersWidget& Meters() { return *HubScreen()->MetersWidget(); }
    static TumboCarouselButtonManager& Carousel() { return *HubScreen()->CarouselScroll(); }
    static float Shown(NeedId need) { return Meters().Meter(need)->CurrentValue(); }
    static bool IsLocked(const TumboButton* button) { return !button->IsComponentEnabled(); }

    /// The cards left and right of the focused one, whose cartoons rest.
    static QImage SideCards() {
        // Blacks out columns 400 to 879, where the focused card moves, then crops a band 400
        // pixels high. Two such pictures are equal only if everything beside the middle is.
        QImage screen = PhoneScreen::Get().Capture();
        const QRect focused(400, 0, 480, screen.height());
        for (int y = 0; y < screen.height(); ++y)
            for (int x = focused.left(); x <= focused.right(); ++x)
                screen.setPixel(x, y, 0);
        return screen.copy(0, 300, 1280, 400);
    }

    // Counts over all the sounds recorded so far, so a test that wants a fresh count calls
    // ClearSent first.
    int TimesPosted(SfxSound sound) { return int(std::ranges::count(PostedSounds(), std::uint32_t(sound))); }

    // Call it before the hub opens, because LoadOnce keeps the first document it loads. The flush
    // matters: the file is read by name while this QFile still holds it open, and unflushed text
    // would be missing.
    void UseCarousel(const QByteArray& document) {
        QFile file(Folder() + "/carousel.json");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(document) >= 0 && file.flush());
        NeedsHubCarouselData::LoadOnce(QUrl::fromLocalFile(file.fileName()));
    }

    /// Gives the card that ends up exactly in the middle, or -1.
    int DragCards(qreal distance, double seconds) {
        // The drag is centred on x = 960: a distance of -220 runs from 1070 to 850. A negative
        // distance moves on to later cards.
        const QPointF from(960 - distance / 2, 700);
        Drag(from, from + QPointF(distance, 0), seconds);
        Wait(1.5);
        // The scroll position runs from 0 to 1 over the gaps between cards. With six cards there
        // are five gaps, so 0.8 gives 4, the fifth card. A rest between two cards is far from a
        // whole number and gives -1.
        const float position =
            Carousel().ScrollRect->HorizontalNormalizedPosition() * float(Carousel().CardCount() - 1);
        return std::abs(position - float(Carousel().CentreIndex())) < 0.005f ? Carousel().CentreIndex() : -1;
    }
};

// The look

TEST_F(HubScreenTest, HoldsInEveryShapeAndLanguage) {
    const std::pair<const char*, QSize> shapes[] = {{"16x9", {1280, 720}}, {"4x3", {1024, 768}}, {"20x9", {1600, 720}}};
    for (const QString& locale : kLocales) {
        Restart(locale);
        OpenHub();
        for (const auto& [name, size] : shapes) {
            PhoneScreen::Get().Resize(size);
            Wait(0.3);
            CheckedScreenshot("hub-" + locale + '-' + name);
            // The hub opens on the tricks card, so that card must stand in the middle of the
            // canvas, whatever its width.
            EXPECT_NEAR(CenterOf(HubScreen()->TricksButton()).x(), PhoneScreen::Get().CanvasSize().width() / 2, 1);
        }
        for (const char* button : {"help_button"}) {
            Tap(button);
            Settle();
            CheckedScreenshot("hub-" + locale + '-' + button);
            // Closed again so that the next shape or language starts from a bare hub.
            Ui().CurrentModal()->HandleUserClose();
            Settle();
        }
    }
}

// Japanese has no capitals.
TEST_F(HubScreenTest, NoCardTitleStandsInCapitalsInAnyLanguage) {
    for (const QString& locale : kLocales) {
        Restart(locale);
        OpenHub();
        const auto* cards = Carousel().property("carouselScrollingContent").value<QQuickItem*>();
        // Ties the items in the loop to the carousel's own count, so that a missing card cannot go
        // unnoticed.
        ASSERT_EQ(cards->childItems().size(), Carousel().CardCount());
        for (const QQuickItem* card : cards->childItems()) {
            const auto* title = card->property("tile").value<QObject*>()->property("titleLabel").value<TumboText*>();
            EXPECT_FALSE(title->DisplayText().isEmpty());
            const QString& text = title->DisplayText();
            // A title equal to its own upper-case form stands in capitals. The conversion follows
            // the current culture, since the rules differ between languages.
            EXPECT_TRUE(locale == "ja-JP" || text != Culture::Current().ToUpper(text)) << text.toStdString();
        }
    }
}

TEST_F(HubScreenTest, BesideTheFocusedCartoonNothingMovesWhileItIsStill) {
    OpenHub();
    const QImage before = SideCards();
    Wait(5);
    EXPECT_EQ(SideCards(), before);
}

// The tricks card's poses are pictures of their own, which the first frame on the hub, and the first frame that shows
// each pose, already have.
TEST_F(HubScreenTest, EveryFrameOfTheTricksCardShowsTheRobot) {
    // The count starts as soon as the screen exists, because the very first frame must already
    // show the robot.
    LoadHub();
    WaitForHubScreen();
    const QQuickItem* card = HubScreen()->TricksButton();
    const QRect field = card->mapRectToScene(card->boundingRect()).toRect();
    // The robot's body is the only green in the card: its field is sky blue and its frame cream.
    const auto greenPixels = [&] {
        const QImage shot = PhoneScreen::Get().Capture().copy(field);
        int green = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) {
                const QColor pixel = shot.pixelColor(x, y);
                // Each matching pixel adds 1. Sky blue fails because its blue is too strong, and
                // cream because its red is.
                green += pixel.green() > pixel.blue() + 20 && pixel.red() < 120;
            }
        return green;
    };
    const int rested = greenPixels();
    // This floor keeps the later check meaningful: had the first frame lacked the robot, half of
    // its count would be next to nothing.
    EXPECT_GT(rested, 1000);
    for (int frame = 0; frame < 6 * 60; ++frame) { // a slide every 2.25 s: each pose comes in once
        Step();
        // Poses cover different areas, so half of the first count is enough, while a frame without
        // the picture would drop far below it.
        EXPECT_GT(greenPixels(), rested / 2) << "frame " << frame;
    }
}

TEST_F(HubScreenTest, ShowsAnEditionsLogoAndAMissingCube) {
    // The body colour is set before the hub opens, so the screen finds it there when it picks its
    // logo.
    Connect()->SetBodyColor(BodyColor::BODY_STYLE_3);
    NeedsHubView_2018* screen = OpenHub();
    const auto* badge = screen->property("settingsAlertImage").value<QQuickItem*>();
    EXPECT_TRUE(screen->property("titleLogoImage").value<TumboImage*>()->Sprite().path().contains("collectors"));
    EXPECT_FALSE(badge->isVisible());

    // The badge must follow the cube both ways: it appears when the cube goes and hides again when
    // it returns.
    engine.RemoveCube(2);
    EXPECT_TRUE(WaitUntil([&] { return badge->isVisible(); }));
    CheckedScreenshot("hub-edition");
    engine.ReturnCube(2);
    EXPECT_TRUE(WaitUntil([&] { return !badge->isVisible(); }));
}

// The meters

TEST_F(HubScreenTest, MetersFillInTurnAndThenFollowTheEngine) {
    LoadHub();
    WaitForHubScreen();
    Wait(0.3);
    // After 0.3 s the repair meter is on its way while play still stands at 0, which shows that
    // they fill one after another. Each start posts its own sound, so the count is 1 here and 2
    // after another 0.6 s.
    EXPECT_GT(Shown(NeedId::Repair), 0.1f);
    EXPECT_EQ(Shown(NeedId::Play), 0);
    EXPECT_EQ(TimesPosted(SfxSound::Nurture_Meter_Up), 1);
    Wait(0.6);
    EXPECT_EQ(TimesPosted(SfxSound::Nurture_Meter_Up), 2);
    Wait(3);
    EXPECT_NEAR(Shown(NeedId::Play), 0.6f, 0.01f);

    // Forgets the sounds of the opening fill, so that the counts below belong to the two changes
    // alone.
    ClearSent();
    SetNeed(NeedId::Play, 0);
    SetNeed(NeedId::Energy, 1);
    Wait(1.5);
    EXPECT_NEAR(Shown(NeedId::Energy), 1, 0.01f);
    // Play falls to 0 and energy rises to 1. Between them they post each of these sounds exactly
    // once.
    for (const SfxSound sound :
         {SfxSound::Nurture_Meter_Severe_Start, SfxSound::Nurture_Meter_Full, SfxSound::Nurture_Meter_Up})
        EXPECT_EQ(TimesPosted(sound), 1) << EnumName(sound).toStdString();

    Tap(Meters().Meter(NeedId::Play));
    Wait(0.5);
    EXPECT_TRUE(Screen::Shows("#needs.meter.play.critical"));
    CheckedScreenshot("hub-meter-tooltip");
}

TEST_F(HubScreenTest, APausedMeterCatchesUpWhenItIsReleased) {
    OpenHub();
    Meters().SetRepairMeterPaused(true);
    SetNeed(NeedId::Repair, 1);
    Wait(1.5);
    // While paused, the meter keeps the level it had and posts no sound for the new one.
    EXPECT_NEAR(Shown(NeedId::Repair), 0.6f, 0.01f);
    EXPECT_EQ(TimesPosted(SfxSound::Nurture_Meter_Full), 0);

    // No new level is sent after the release, so the meter must have kept the one that came during
    // the pause.
    Meters().SetRepairMeterPaused(false);
    Wait(1.5);
    EXPECT_NEAR(Shown(NeedId::Repair), 1, 0.01f);
}

TEST_F(HubScreenTest, TheDimmerDarkensTheMetersBehindIt) {
    OpenHub();
    const auto dimmed = [] {
        const auto* dimmer = Meters().property("dimmedImage").value<TumboImage*>();
        QStringList needs;
        for (const NeedId need : {NeedId::Repair, NeedId::Energy, NeedId::Play}) {
            // A meter is dimmed when it comes before the dimmer among its siblings, as later
            // siblings are drawn on top. Highlighting a meter thus means lifting it past the
            // dimmer.
            if (dimmer->isVisible() && SiblingIndex(Meters().Meter(need)) < SiblingIndex(dimmer))
                needs << EnumName(need);
        }
        return needs.join(' ');
    };
    EXPECT_EQ(dimmed(), "");
    Meters().HighlightSpecificMeter(NeedsMetersWidget::NeedsMeterId::FEED);
    EXPECT_EQ(dimmed(), "Repair Play");
    CheckedScreenshot("hub-meters-dimmed");
    Meters().HighlightFeedAndRepair();
    EXPECT_EQ(dimmed(), "Play");
    Meters().HighlightSpecificMeter(NeedsMetersWidget::NeedsMeterId::NONE);
    EXPECT_EQ(dimmed(), "");
    Meters().DimAllMeters();
    EXPECT_EQ(dimmed(), "Repair Energy Play");
    Meters().TweenOutOnboardingDimmer();
    // The dimmer fades out rather than vanishing at once, so the check waits for the fade to end.
    Wait(0.4);
    EXPECT_EQ(dimmed(), "");
}

TEST_F(HubScreenTest, ASkippedTutorialNeitherFillsNorSubscribesTwice) {
    LoadHub();
    NeedsHubView_2018* screen = WaitForHubScreen();
    // Skipped three times: during the opening fill, later in that fill, and once the meters are at
    // rest.
    screen->OnboardingSkipped();
    Wait(0.3);
    EXPECT_EQ(LastSent<ExternalInterface::RegisterOnboardingComplete>(),
              ExternalInterface::RegisterOnboardingComplete(18, true, true));
    Wait(0.6);
    screen->OnboardingSkipped();
    Wait(3);
    screen->OnboardingSkipped();
    Wait(3);

    // A repeated subscription would raise these counts with every skip.
    EXPECT_EQ(NeedsStateManager::Instance()->OnNeedsLevelChanged.Count(), 1);
    EXPECT_EQ(NeedsStateManager::Instance()->OnNeedsBracketChanged.Count(), 2); // the screen and its meters
}

// The locks

TEST_F(HubScreenTest, CriticalRepairOrEnergyLocksTheCards) {
    // In the first row both needs are at 0 and repair gives the reason, so it goes before energy.
    // Feeding stays open when only energy is critical, as it is the cure. The last row shows that
    // play at 0 locks nothing; its null reason means unlocked.
    const struct {
        float repair, energy, play;
        const char* reason;
        bool mayFeed;
    } cases[] = {
        {0, 0, 1, "#hub.card.locked.repair", false},
        {0.3f, 0, 1, "#hub.card.locked.energy", true},
        {0.3f, 0.3f, 0, nullptr, true},
    };
    NeedsHubView_2018* screen = OpenHub();
    for (const auto& each : cases) {
        SetNeed(NeedId::Repair, each.repair);
        SetNeed(NeedId::Energy, each.energy);
        SetNeed(NeedId::Play, each.play);
        Wait(6);
        for (const TumboButton* card : {screen->GamesButton(), screen->TricksButton(), screen->FreePlayButton()})
            EXPECT_EQ(IsLocked(card), each.reason != nullptr);
        EXPECT_EQ(IsLocked(screen->FeedButton()), !each.mayFeed);

        if (each.reason) {
            Tap(screen->TricksButton());
            Wait(0.6);
            // A locked card still takes the tap, but answers with an explanation on the hub
            // instead of opening a modal.
            EXPECT_EQ(TopModalName(), "");
            EXPECT_TRUE(Screen::Shows("#hub.card.locked.title"));
            EXPECT_TRUE(Screen::Shows(each.reason));
            CheckedScreenshot(each.mayFeed ? "hub-locked-energy" : "hub-locked-repair");
        }
    }
}

TEST_F(HubScreenTest, ALockThatEndsDuringItsFadeLeavesNoVeil) {
    OpenHub();
    const QImage unlocked = SideCards();
    // The second level follows at once, so the unlocking meets the lock's fade before it is done.
    // Any veil left over would make the side cards differ from the first picture.
    SetNeed(NeedId::Energy, 0);
    SetNeed(NeedId::Energy, 0.4f);
    Wait(2);
    EXPECT_EQ(SideCards(), unlocked);
}

TEST_F(HubScreenTest, TheSimulatedRobotLocksNothing) {
    // The type has to be chosen before connecting, and the connection made before the hub opens,
    // because the screen then decides about its locks.
    Manager().SetRobotConnectionType(EngineLink::ConnectionType::Mock);
    Manager().MockConnect();
    Step(3);
    EXPECT_FALSE(IsLocked(OpenHub()->GamesButton()));
}

// The carousel

TEST_F(HubScreenTest, TheCarouselSnapsToACardAfterEveryDrag) {
    OpenHub();
    // The hub starts on card 3, so each result builds on the one before: 3, 4, 5, then back to 0.
    EXPECT_EQ(DragCards(-70, 0.3), 3) << "too short to count";
    EXPECT_EQ(DragCards(-220, 0.3), 4);
    // The focused card has its full size and its neighbour 0.8 of it.
    EXPECT_EQ(LocalScale(HubScreen()->FreePlayButton()->parentItem()), QPointF(1, 1));
    EXPECT_NEAR(LocalScale(HubScreen()->TricksButton()->parentItem()).x(), 0.8, 0.001);
    CheckedScreenshot("hub-last-card");
    EXPECT_EQ(DragCards(-400, 0.3), 5) << "to say-text's card at the end, and no further";
    EXPECT_EQ(DragCards(1000, 0.1), 0) << "a fling";
    EXPECT_EQ(TopModalName(), "") << "a drag is no tap";

    // With snapping off, the cards rest where the slow drag leaves them, between two places, which
    // DragCards reports as -1.
    Carousel().IsSnapAllowed = false;
    EXPECT_EQ(DragCards(-200, 1), -1);
}

TEST_F(HubScreenTest, ATapOnADotGoesToItsCard) {
    OpenHub();
    // The first card, the last and one between, each reached from a different card.
    for (int card : {0, 5, 2}) {
        Tap(Named("carousel_dot_" + QString::number(card)));
        Wait(1);
        EXPECT_EQ(Carousel().CentreIndex(), card);
        EXPECT_EQ(TopModalName(), "") << "the card under the dots is not tapped";
    }
    CheckedScreenshot("hub-dots");
}

TEST_F(HubScreenTest, TheNextScreenOpensOnTheCardLastTapped) {
    OpenHub();
    EXPECT_EQ(Carousel().CentreIndex(), 3);
    Tap("open_games_button");
    Settle();

    // Loads the hub anew without a restart. It opens on card 2, the games card tapped before,
    // instead of the usual 3.
    NeedsHub_2018::Instance()->StartLoadNeedsHubView(false, NeedId::Count);
    Wait(2);
    EXPECT_EQ(Carousel().CentreIndex(), 2);
}

TEST_F(HubScreenTest, ADragAfterATapOnASideCardSnapsFromTheTappedCard) {
    OpenHub();
    Tap("open_games_button");
    Settle();
    Tap("back_button");
    WaitForHubScreen();
    Wait(1);
    EXPECT_EQ(Carousel().CentreIndex(), 2);
    // A short drag returns to the card it started from. If the carousel still counted from its
    // opening card, this would give 3.
    EXPECT_EQ(DragCards(-70, 0.3), 2) << "too short to count, so back to the tapped card";
}

TEST_F(HubScreenTest, FeaturesDecideWhichCardsThereAre) {
    FeatureGate::Instance().SetFeatureEnabled(FeatureType::Laser, false);
    // The first card passes each of its checks, which give the type by name, by number or not at
    // all. "off" wants a feature that is disabled, "on" hides for one that is enabled, and
    // "hidden" is left out whatever the features.
    UseCarousel(R"({"CardData": [
        {"$type": "Card", "PrefabName": "shown", "FeatureGateChecks": [
            {"FeatureGateType": "Laser", "CheckType": "Hide"}, {"FeatureGateType": "Singing", "CheckType": 2},
            {"FeatureGateType": "Laser"}]},
        {"PrefabName": "off", "FeatureGateChecks": [{"FeatureGateType": "Laser", "CheckType": "Show"}]},
        {"PrefabName": "on", "FeatureGateChecks": [{"FeatureGateType": "Singing", "CheckType": "Hide"}]},
        {"PrefabName": "hidden", "IsHidden": true}]})");
    // The empty address is not read: the document that UseCarousel loaded is already there and
    // comes back.
    EXPECT_THAT(NeedsHubCarouselData::LoadOnce({}).CardData,
                ElementsAre(::testing::Field(&NeedsHubCarouselCardData::PrefabName, "shown")));
}

TEST_F(HubScreenTest, AFaultyCarouselLeavesTheRestUsable) {
    // The first document cannot be parsed and gives no cards. The second names an unknown
    // template, which is skipped, and leaves the games card alone.
    const std::pair<const char*, int> cases[] = {
        {"{ not a document", 0},
        {R"({"InitialCardIndex": 7, "CardData": [{"PrefabName": "Missing"}, {"PrefabName": "GamesCard", "ButtonType": 1}]})",
         1},
    };
    for (const char* error : {"JsonFileCorrupt", "no card template named Missing", "lacks its games card"})
        log.ExpectError(error);
    log.AllowError("FoundNullAsset");
    for (const auto& [document, cards] : cases) {
        // Each document needs a fresh start, as LoadOnce would otherwise return the one before.
        Restart();
        UseCarousel(document);
        OpenHub();
        EXPECT_EQ(Carousel().CardCount(), cards);
        // The initial index of 7 lies past the end and is held to the last card: 0 for one card,
        // and -1 when there are none.
        EXPECT_EQ(Carousel().CentreIndex(), cards - 1);
        DragCards(-300, 0.3);
        EXPECT_EQ(Carousel().ScrollRect->HorizontalNormalizedPosition(), 0);
        // A lock change and the help button must still work although the cards they would normally
        // sit beside are missing.
        SetNeed(NeedId::Repair, 0);
        Tap("help_button");
        EXPECT_EQ(TopModalName(), "help_tips_modal");
    }
}

TEST_F(HubScreenTest, AnActivityCardStartsItsChallengeWhenTheRobotIsReady) {
    FakeChallengeRunner& runner = InstallTestChallenges();
    UseCarousel(R"({"CardData": [{"PrefabName": "ExplorerCard"}, {"PrefabName": "GamesCard", "ButtonType": "Games"},
                                 {"PrefabName": "TricksCard", "ButtonType": "Tricks"}]})");
    OpenHub();
    EXPECT_TRUE(Screen::Shows("Explorer"));
    CheckedScreenshot("hub-activity-card");
    // The button's object name is followed directly by the key of the activity's title.
    const QString card = "large_start_activity_buttonunlockable.Explorer.Title";

    engine.LiftRobot();
    Wait(0.5);
    Tap(card);
    EXPECT_EQ(TopModalName(), "tumbo_off_treads_alert");
    Tap("text_close_button");
    engine.PutRobotDown();
    // Waits long enough to show that the tap refused while the robot was lifted is not carried out
    // once it stands again.
    Wait(5);
    EXPECT_TRUE(runner.loaded.isEmpty());

    Tap(card);
    EXPECT_TRUE(WaitUntil([&] { return runner.playing; }));
    // Exactly one challenge is loaded, so the refused tap left nothing behind.
    EXPECT_THAT(runner.loaded, ElementsAre("DroneModeGame"));
}

} // namespace
} // namespace Quor::Tumbo::Testing
