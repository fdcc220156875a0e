#pragma once

#include "games/framework/GameBase.h"
#include "games/framework/StateMachine.h"
#include "games/screen/SharedMinigameView.h"
#include "hub/world/NeedsHub_2018.h"
#include "support/app/Journey.h"
#include "support/app/TabletopPlaces.h"

namespace Quor::Tumbo::Testing {

/// A journey into the game `G`, which asks what the game that the hub runs is doing.
template <class G>
class GameJourney : public Journey {
protected:
    GameJourney() {
        MomentReached += {&owner, [this](Journey&, const Moment& moment) {
                              if (moment.kind == Moment::Kind::Step && _isWatchingThePlay)
                                  CheckThePlay(moment.step);
                          }};
    }

    /// The game that the hub runs, while it is a `G`.
    static G* Game() {
        const NeedsHub_2018* hub = NeedsHub_2018::Instance();
        return hub ? qobject_cast<G*>(hub->GetChallengeInstance()) : nullptr;
    }

    /// Whether that game is in a state of the class `S`.
    template <class S>
    static bool In() {
        G* game = Game();
        return game && dynamic_cast<S*>(game->Machine().GetCurrState());
    }

    /// From the hub, through the games page to the card of the game whose button has this automation id, which offers
    /// to spark it.
    void OpenGameCard(const QString& game) {
        Tap("open_games_button");
        WaitForText("#sparks.games.title");
        Tap(game);
        WaitForText("#sparks.SparkTumbo");
    }

    /// Whether the game's screen tells the child what is going on: a slide, even one that is leaving, or a line above
    /// the play.
    static bool ShowsPromptOrResult() {
        const G* game = Game();
        const SharedMinigameView* view = game ? game->SharedMinigameView() : nullptr;
        if (!view)
            return false;
        const auto shows = [](const QQuickItem* slide) { return slide->isVisible() && slide->opacity() > 0; };
        for (const char* container : {"fullScreenGameSlideContainer", "wideGameSlideContainer",
                                      "narrowGameSlideContainer", "infoTextGameSlideContainer"}) {
            if (std::ranges::any_of(view->property(container).value<QQuickItem*>()->childItems(), shows))
                return true;
        }
        return !view->InfoTitleText().isEmpty();
    }

    /// A step of the game, whose screen must never leave the child without a word; then its screenshot, which bears
    /// the name and the language.
    void GameStep(const QString& name) {
        if (!ShowsPromptOrResult())
            Fail("The game's screen says nothing at " + name + ".");
        Picture(name);
    }
    void Picture(const QString& name) { Screenshot(name + '-' + options.locale); }

    /// From now on, every step finds the game's screen, while it is open, telling the child what is going on, and the
    /// tabletop drawn as it is now, but for the cubes that the journey puts elsewhere.
    void WatchThePlay() {
        _tabletop.Take();
        _isWatchingThePlay = true;
    }
    /// Drags the cube on the tabletop, which then lies wherever the table lets it come to rest.
    void PutCube(int cube, QPointF to, double seconds = 0.3) {
        Drag(CenterOf(CubeOnTabletop(cube)), to, seconds);
        _tabletop.TakeCube(cube);
    }

    /// Whether every hiding of the game screen's quit button found one there: an end that hides it twice, or a slide
    /// that hides it after the end did, has run its steps out of order.
    bool HidQuitButtonInOrder() { return log.Count("SharedMinigameView.HideQuitButton") == 0; }

private:
    void CheckThePlay(const QString& step) {
        const G* game = Game();
        const auto* view = game ? game->SharedMinigameView() : nullptr;
        if (view && view->CurrentDialogState() == DialogState::Open && !ShowsPromptOrResult())
            Fail("Before \"" + step + "\" the game's screen says nothing.");
        if (const QStringList moves = _tabletop.Moves(); !moves.isEmpty())
            Fail("Before \"" + step + "\" the tabletop has moved: " + moves.join("; "));
    }

    TabletopPlaces _tabletop;
    bool _isWatchingThePlay = false;
};

/// A game journey told in every language, each a test of its own:
///
///     class SpeedTapJourney : public GameInEveryLanguage<SpeedTapGame> { … };
///     INSTANTIATE_TEST_SUITE_P(Languages, SpeedTapJourney, kGameLanguages, GameLanguageName);
///     TEST_P(SpeedTapJourney, …) { … }
template <class G>
class GameInEveryLanguage : public GameJourney<G>, public ::testing::WithParamInterface<const char*> {
protected:
    GameInEveryLanguage() {
        this->options.locale = GetParam();
        // The sweep interrupts a game in one language: the others tell the same story in other words.
        this->isSwept = this->options.locale == "en-US";
    }
};

inline const auto kGameLanguages = ::testing::Values("en-US", "de-DE", "fr-FR", "ja-JP");
/// "…/de": the test's name ends in its language.
inline std::string GameLanguageName(const ::testing::TestParamInfo<const char*>& info) {
    return std::string(info.param, 2);
}

} // namespace Quor::Tumbo::Testing
