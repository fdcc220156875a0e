/*
 * Opens the hub with six animated cards and checks what each card does as the focus comes and
 * goes. The fixture writes its own carousel description to a file, loads it before the hub opens
 * and stops freeplay, so a test can name a card by its index in kCards. A test then moves the
 * focus, lets scene time pass and reads the state, image or position of a card found by its type.
 * The waits follow the cards' animation timing and have to change along with it.
 */
#include "hub/home/cards/ActivityBlockyardAnimatedCard.h"
#include "hub/home/cards/ActivityFreePlayAnimatedCard.h"
#include "hub/home/cards/ActivityGamesAnimatedCard.h"
#include "hub/home/cards/ActivityMeetTumboAnimatedCard.h"
#include "hub/home/cards/ActivityTricksAnimatedCard.h"
#include "hub/home/carousel/NeedsHubCarouselData.h"
#include "hub/home/carousel/TumboCarouselButtonManager.h"
#include "hub/world/NeedsHub_2018.h"
#include "platform/scene/Coordinates.h"
#include "platform/scene/Scene.h"
#include "support/hub/HubTest.h"

#include <QFile>

namespace Quor::Tumbo::Testing {
namespace {

// The order has to match CardData in SetUp(), because one index both picks the card to focus and
// names its trace and screenshot.
const char* const kCards[] = {"BlockyardCard", "ExplorerCard",  "FreeTimeCard",
                              "GamesCard",     "MeetTumboCard", "TricksCard"};

class AnimatedCardTest : public HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        const QByteArray document = R"({"InitialCardIndex": 0, "CardData": [
            {"PrefabName": "BlockyardCard"}, {"PrefabName": "ExplorerCard"},
            {"PrefabName": "FreeTimeCard", "ButtonType": "FreeTime"}, {"PrefabName": "GamesCard", "ButtonType": "Games"},
            {"PrefabName": "MeetTumboCard"}, {"PrefabName": "TricksCard", "ButtonType": "Tricks"}]})";
        QFile file(Folder() + "/carousel.json");
        // The file is still open when the loader reads it by its path, so without the flush the
        // text could still sit in QFile's buffer.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(document) >= 0 && file.flush());
        NeedsHubCarouselData::LoadOnce(QUrl::fromLocalFile(file.fileName()));
        OpenHub();
        NeedsHub_2018::Instance()->StopFreeplay();
    }

    static TumboCarouselButtonManager& Carousel() { return *HubScreen()->CarouselScroll(); }
    // The single step gives the cards a frame in which to notice the change of focus before a test
    // looks at them.
    void Focus(int index) {
        Carousel().SnapToIndexAndSetFocus(index);
        Step();
    }
    template <class T>
    static T& Card() {
        // Searches by type and not by index, so the hub has to be open and hold a card of type T.
        return *FindInChildren<T>(HubScreen());
    }
    static QUrl SpriteOf(QQuickItem* item) { return item->property("sprite").toUrl(); }
};

TEST_F(AnimatedCardTest, EveryCardPlaysWhileItHasTheFocusAndCalmsDownAfterwards) {
    for (int index = 0; index < int(std::size(kCards)); ++index) {
        SCOPED_TRACE(kCards[index]);
        Focus(index);
        // Long enough for the card of the previous pass to calm down too. If it were still Active,
        // the count below would be two.
        Wait(1.2);
        std::vector<AnimatedCardBase*> playing;
        for (AnimatedCardBase* card : FindAllInChildren<AnimatedCardBase>(HubScreen()))
            if (card->GetState() == AnimatedCardBase::State::Active)
                playing.push_back(card);
        // An assertion and not an expectation, because playing[0] is read next and an empty list
        // has no such element.
        ASSERT_EQ(playing.size(), 1u) << "only the focused card";
        EXPECT_TRUE(playing[0]->IsCardActiveInCarousel());
        CheckedScreenshot(QString("hub-cartoon-") + kCards[index]);
    }
}

TEST_F(AnimatedCardTest, TheTutorialKeepsACardPlayingWithoutTheFocus) {
    auto& tricks = Card<ActivityTricksAnimatedCard>();
    // Set before the focus goes to card 0. The tricks card is at index 5, so from here on only the
    // tutorial can keep it playing.
    tricks.SetOnboardingActive(true);
    Focus(0);
    Wait(3);
    EXPECT_EQ(tricks.GetState(), AnimatedCardBase::State::Active);
    // Swaps fall at 0.3 s and 2.4 s, and the next would come at 4.5 s, so after 3 s there have
    // been two.
    EXPECT_EQ(tricks.ShownImage(), 2) << "a swap 0.3 s after the start, and every 2.1 s";
    tricks.SetOnboardingActive(false);
    Wait(3);
    EXPECT_EQ(tricks.GetState(), AnimatedCardBase::State::Inactive);
    // The swap due at 4.5 s would fall within this second wait, so an unchanged image shows that
    // the swapping has stopped.
    EXPECT_EQ(tricks.ShownImage(), 2);
}

TEST_F(AnimatedCardTest, TheGamesHandSlapsOnTheFirstChangeAndThenAtLeastEveryFourth) {
    auto& games = Card<ActivityGamesAnimatedCard>();
    Focus(3);
    Wait(0.6);
    EXPECT_EQ(games.Slaps(), 1);
    // Four changes at 2.5 s each. One of any four in a row has to bring a slap, so each such wait
    // adds at least one, and chance may add more.
    Wait(4 * 2.5);
    EXPECT_GE(games.Slaps(), 2);
    Wait(4 * 2.5);
    EXPECT_GE(games.Slaps(), 3);
}

TEST_F(AnimatedCardTest, TheBlocksNeverShowOneSignTwiceAndAHopThatLosesTheFocusLands) {
    auto& card = Card<ActivityBlockyardAnimatedCard>();
    QQuickItem* robot = card.property("tumbo").value<QQuickItem*>();
    QQuickItem* centre = card.property("blockCenter").value<QQuickItem*>();
    QQuickItem* right = card.property("blockRight").value<QQuickItem*>();
    // Taken before the card gets the focus, while the robot is at rest, as the place where a hop
    // has to end.
    const QPointF origin = AnchoredPosition(robot);
    Focus(0);
    // Compares the two signs after every single frame, so that even a match lasting one frame
    // during a swap is caught.
    for (int frame = 0; frame < 600; ++frame) {
        Step();
        ASSERT_NE(SpriteOf(centre), SpriteOf(right));
    }
    // Steps until the robot has left its resting place, so that the focus is taken away in the
    // middle of a hop.
    while (AnchoredPosition(robot) == origin)
        Step();
    Focus(5);
    Wait(2);
    EXPECT_EQ(AnchoredPosition(robot), origin);
    Wait(2);
    EXPECT_EQ(AnchoredPosition(robot), origin) << "no further hop";
}

TEST_F(AnimatedCardTest, TheDriverStopsInTheMiddleOnceTheCardHasLostTheFocus) {
    auto& card = Card<ActivityFreePlayAnimatedCard>();
    QQuickItem* robot = card.property("tumbo").value<QQuickItem*>();
    Focus(2);
    Wait(3);
    // Until it is off the middle, so that it has some way to go.
    ASSERT_TRUE(WaitUntil([&] { return std::abs(LocalPosition(robot).y()) > 300; }));
    Focus(0);
    const QPointF unfocused = LocalPosition(robot);
    Wait(0.2);
    // The robot was more than 300 from the middle when the focus left. Still being beyond 50 after
    // 0.2 s rules out a jump straight to the middle.
    EXPECT_GT(std::abs(LocalPosition(robot).y()), 50);
    EXPECT_NE(LocalPosition(robot), unfocused) << "it keeps driving";
    ASSERT_TRUE(WaitUntil([&] { return std::abs(LocalPosition(robot).y()) < 50; }));
    Wait(1);
    // Read one second after the robot enters the band of 50 around the middle, which leaves it
    // time to come to rest. From then on the position has to stay exactly equal.
    const QPointF stopped = LocalPosition(robot);
    Wait(2);
    EXPECT_EQ(LocalPosition(robot), stopped);
}

TEST_F(AnimatedCardTest, TheFaceScanEndsInABopAndComesBackWhileTheCardHasTheFocus) {
    using enum ActivityMeetTumboAnimatedCard::StateScan;
    auto& card = Card<ActivityMeetTumboAnimatedCard>();
    QQuickItem* beam = card.property("scan").value<QQuickItem*>();
    Focus(4);
    EXPECT_EQ(card.ScanState(), Active);
    Wait(0.9);
    EXPECT_GT(LocalScale(beam).y(), 0.5) << "the beam sweeps up";
    // The beam's siblings include its edge and the fading copies. More than three visible items
    // means at least two copies besides the beam and the edge.
    const auto trails = beam->parentItem()->childItems();
    EXPECT_GT(std::ranges::count_if(trails, [](QQuickItem* item) { return item->isVisible(); }), 3)
        << "the beam, its edge and the fading copies";
    Wait(1.2);
    // Counted from the focus, the checks fall at 2.1 s for the bop, 2.8 s for the pause and 4.4 s
    // for the next scan.
    EXPECT_EQ(card.ScanState(), Bop);
    Wait(0.7);
    EXPECT_EQ(card.ScanState(), Ready);
    EXPECT_FALSE(beam->isVisible());
    Wait(1.6);
    EXPECT_EQ(card.ScanState(), Active);

    Focus(0);
    // A scan and its bop were over within 2.8 s above, so 4 s covers what is left of this one.
    Wait(4);
    EXPECT_EQ(card.ScanState(), Ready) << "the scan under way finishes, and no other begins";
}

} // namespace
} // namespace Quor::Tumbo::Testing
