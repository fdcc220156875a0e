#include "data/save/DataPersistenceManager.h"
#include "games/framework/ChallengeRunner.h"
#include "games/screen/SharedMinigameScreen.h"
#include "games/screen/SharedMinigameView.h"
#include "games/screen/slides/ShowTumboCubeSlide.h"
#include "hub/sparks/detail/SparksDetailModal.h"
#include "hub/world/NeedsHub_2018.h"
#include "platform/core/Runtime.h"
#include "support/hub/HubTest.h"
#include "ui/images/IconProxy.h"
#include "ui/text/TumboText.h"

#include <QRegularExpression>

#include <set>

namespace Quor::Tumbo::Testing {
namespace {

/// The numbers of things that a child reads in a text: its digits, and the words for two and three. The word for one
/// is the article too in most of these languages, so a set-up names one cube by its digit. Japanese counts things with
/// a counter after the number ("3こ", "3つ"), and a row with another ("1れつ").
std::set<int> NumbersIn(const QString& text, const QString& locale) {
    static const std::pair<const char*, int> kWords[] = {{"two", 2},  {"three", 3}, {"zwei", 2},
                                                         {"drei", 3}, {"deux", 2},  {"trois", 3}};
    const QRegularExpression digits(locale == "ja-JP" ? "(\\d+)\\s*[こつ]" : "(\\d+)");
    std::set<int> numbers;
    for (const QRegularExpressionMatch& number : digits.globalMatch(text))
        numbers.insert(number.captured(1).toInt());
    for (const auto& [word, number] : kWords) {
        if (text.contains(QRegularExpression(QString("\\b%1\\b").arg(word), QRegularExpression::CaseInsensitiveOption)))
            numbers.insert(number);
    }
    return numbers;
}

/// How many places for a cube the set-up's row draws: its cubes, and the see-through cube that stands for one still
/// looked for, which must lie over one of them rather than beside them.
int SlotsDrawn(const ShowTumboCubeSlide& slide) {
    std::vector<QQuickItem*> pictures;
    std::ranges::copy_if(slide.CubeImages(), std::back_inserter(pictures), &QQuickItem::isVisible);
    if (slide.ShowTransparentCube())
        pictures.push_back(slide.property("transparentCubeContainer").value<QQuickItem*>());
    std::vector<qreal> middles;
    for (const QQuickItem* picture : pictures) {
        const qreal middle = picture->mapToScene(picture->boundingRect().center()).x();
        if (std::ranges::none_of(middles, [&](qreal other) { return std::abs(other - middle) < picture->width() / 2; }))
            middles.push_back(middle);
    }
    return int(middles.size());
}

/// Each game's card on the games page, then its set-up, with the app's own runner and screen.
class GameCubes : public HubTest {
protected:
    void SetUpUi(const QString& locale) override {
        HubTest::SetUpUi(locale);
        Runtime::Install<IChallengeRunner>(std::make_shared<ChallengeRunner>());
        Runtime::Install<IGameScreenOpener>(std::make_shared<SharedMinigameScreenOpener>());
    }

    /// The line of the game's card that says how many cubes it needs.
    QString CardLine(const QString& game) {
        Tap("open_games_button");
        Tap(game, 10);
        if (!WaitUntil([] { return qobject_cast<SparksDetailModal*>(Ui().CurrentModal()); }))
            throw std::runtime_error("The card did not open.");
        Settle();
        const auto* line = Ui().CurrentModal()->property("cubesRequiredLabel").value<TumboText*>();
        return line->isVisible() ? line->DisplayText() : QString();
    }

    /// Sparks the game from its card, and waits for the slide that asks for its cubes. Every text on the screen in its
    /// first two seconds, while the robot looks for them, goes into `words`.
    ShowTumboCubeSlide* SparkTheGame(QStringList& words) {
        Tap("spark_specific_game_button");
        const auto slide = [] {
            auto* view = qobject_cast<SharedMinigameView*>(Ui().CurrentView());
            return view ? FindInChildren<ShowTumboCubeSlide>(view) : nullptr;
        };
        if (!WaitUntil([&] { return slide() != nullptr; }, 60))
            throw std::runtime_error("The game asked for no cubes.");
        for (int frame = 0; frame < 120; ++frame) {
            words += Screen::Texts();
            Step();
        }
        words.removeDuplicates();
        return slide();
    }
};

TEST_F(GameCubes, TheCardTheSetUpsWordsAndItsSlotsCountTheCubesAlikeInEveryLanguage) {
    struct Game {
        const char* id;
        int onCard;
        int inSetUp;
    };
    // Quick Tap's card counts the child's cube too; its set-up asks only for the robot's, and the child chooses theirs
    // later by tapping it.
    const Game games[] = {{"QuickTapGame", 2, 1}, {"KeepawayGame", 1, 1}, {"MemoryMatchGame", 3, 3}};
    for (const QString& locale : kLocales) {
        for (const auto& [id, onCard, inSetUp] : games) {
            SCOPED_TRACE((locale + " " + id).toStdString());
            Restart(locale);
            // The player has watched how to play it, which would come first.
            DataPersistenceManager::Instance().Profile().GameInstructionalVideoPlayed.insert_or_assign(id, true);
            OpenHub();
            const QString card = CardLine(id);
            EXPECT_EQ(NumbersIn(card, locale), std::set{onCard}) << card.toStdString();

            QStringList words;
            const ShowTumboCubeSlide* slide = SparkTheGame(words);
            EXPECT_EQ(SlotsDrawn(*slide), inSetUp);
            EXPECT_EQ(NumbersIn(words.join('\n'), locale), std::set{inSetUp}) << words.join(" | ").toStdString();
            CheckedScreenshot(QString("game-cubes-%1-%2").arg(id, locale));
            NeedsHub_2018::Instance()->CloseChallengeImmediately();
        }
    }
}

} // namespace
} // namespace Quor::Tumbo::Testing
