// The performance card of the carousel: its icons drift and bounce while it has the focus.

#include "hub/home/cards/TumboPerformsScrollingCardBackground.h"
#include "hub/home/carousel/NeedsHubCarouselData.h"
#include "hub/home/carousel/TumboCarouselButtonManager.h"
#include "hub/world/NeedsHub_2018.h"
#include "platform/scene/Coordinates.h"
#include "platform/scene/PhoneScreen.h"
#include "platform/scene/Scene.h"
#include "support/hub/HubTest.h"
#include "ui/images/TumboImage.h"

#include <QFile>

namespace Quor::Tumbo::Testing {
namespace {

class PerformsCard : public HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        // The performance card sits at index 1 between two others, so it starts without the focus,
        // and Focus(0) takes the focus away again.
        const QByteArray document = R"({"InitialCardIndex": 0, "CardData": [
            {"PrefabName": "GamesCard", "ButtonType": "Games"}, {"PrefabName": "TumboPerformsCard"},
            {"PrefabName": "TricksCard", "ButtonType": "Tricks"}]})";
        QFile file(Folder() + "/carousel.json");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(document) >= 0 && file.flush());
        // Loaded before the hub opens, so that the carousel is built from this document.
        NeedsHubCarouselData::LoadOnce(QUrl::fromLocalFile(file.fileName()));
        OpenHub();
        NeedsHub_2018::Instance()->StopFreeplay();
    }

    void Focus(int index) {
        HubScreen()->CarouselScroll()->SnapToIndexAndSetFocus(index);
        Step();
    }
    static TumboPerformsScrollingCardBackground& Card() {
        return *FindInChildren<TumboPerformsScrollingCardBackground>(HubScreen());
    }
    // The item that moves is two levels above the icon cells. A change in that nesting would make
    // the tests watch the wrong item.
    static QQuickItem* Drift() { return Card().IconCells().front()->parentItem()->parentItem(); }
};

TEST_F(PerformsCard, RepeatsItsIconsTwiceEachWayAndDriftsOnlyWhileFocused) {
    TumboPerformsScrollingCardBackground& card = Card();
    // The pattern is 5 icons wide and 4 high; twice each way makes 4 copies, or 80 cells.
    ASSERT_EQ(card.IconCells().size(), 4u * 5 * 4);
    // The distance from one icon to the next is its width plus a gap of 70. The cutoff is one
    // whole pattern, so jumping back by it shows the same picture.
    const qreal cell = card.IconCells().front()->width() + 70;
    EXPECT_EQ(card.ScrollCutoff(), QSizeF(cell * 5, cell * 4));
    const QUrl first = card.IconCells()[0]->property("sprite").toUrl();
    EXPECT_FALSE(first.isEmpty());
    EXPECT_EQ(card.IconCells()[5]->property("sprite").toUrl(), first) << "the pattern starts again";
    // A row holds 10 cells, so this is the first cell of the fifth row, where the pattern begins
    // again downwards.
    EXPECT_EQ(card.IconCells()[10 * 4]->property("sprite").toUrl(), first);
    EXPECT_NE(card.IconCells()[1]->property("sprite").toUrl(), first);

    Wait(2);
    EXPECT_EQ(card.GetState(), AnimatedCardBase::State::Inactive);
    const QPointF resting = AnchoredPosition(Drift());
    Wait(1);
    EXPECT_EQ(AnchoredPosition(Drift()), resting);
    EXPECT_EQ(card.Beats(), 0);

    Focus(1);
    Wait(2.1);
    EXPECT_EQ(card.GetState(), AnimatedCardBase::State::Active);
    EXPECT_FLOAT_EQ(card.ScrollRate(), TumboPerformsScrollingCardBackground::kActiveScrollRate);
    EXPECT_NE(AnchoredPosition(Drift()), resting);
    // The beats fall at 0.3, 1.2 and 2.1 s, so the wait above ends just on the third.
    EXPECT_EQ(card.Beats(), 3) << "at 0.3 s, then every 0.9 s";
    CheckedScreenshot("hub-cartoon-TumboPerformsCard");

    Focus(0);
    // The count is read one step after the focus has moved, so that the card has seen the loss
    // before the comparison starts.
    Step();
    const int beats = card.Beats();
    Wait(3);
    EXPECT_EQ(card.Beats(), beats) << "no beat follows once the focus has gone";
    EXPECT_FLOAT_EQ(card.ScrollRate(), 0);
}

class PerformsCardLook : public PerformsCard, public ::testing::WithParamInterface<QString> {
protected:
    QString Locale() const override { return GetParam(); }
};

TEST_P(PerformsCardLook, PlaysInTheCarouselAtFourByThreeAndTwentyByNine) {
    // 1440 by 1080 is four by three, and 2400 by 1080 is twenty by nine.
    for (const QSize size : {QSize(1440, 1080), QSize(2400, 1080)}) {
        PhoneScreen::Get().Resize(size);
        Focus(1);
        Wait(1.5);
        EXPECT_EQ(Card().GetState(), AnimatedCardBase::State::Active);
        CheckedScreenshot(QString("hub-performs-card-%1-%2x%3").arg(GetParam()).arg(size.width()).arg(size.height()));
    }
}

// Test names must be unique within the suite, so no two locales in the list may share their first
// two letters.
INSTANTIATE_TEST_SUITE_P(Locales, PerformsCardLook, ::testing::ValuesIn(kLocales),
                         [](const auto& info) { return info.param.left(2).toStdString(); });

} // namespace
} // namespace Quor::Tumbo::Testing
