#pragma once

#include "games/framework/GameBase.h"
#include "games/framework/StateMachine.h"
#include "games/screen/SharedMinigameView.h"
#include "hub/world/NeedsHub_2018.h"
#include "support/app/Journey.h"

namespace Quor::Tumbo::Testing {

/// A journey into the game `G`, which asks what the game that the hub runs is doing.
template <class G>
class GameJourney : public Journey {
protected:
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

    /// Whether the game's screen tells the child what is going on: a slide, or a line above the play.
    static bool ShowsPromptOrResult() {
        const G* game = Game();
        const SharedMinigameView* view = game ? game->SharedMinigameView() : nullptr;
        if (!view)
            return false;
        const QQuickItem* slide = view->CurrentSlide();
        return (slide && slide->isVisible() && slide->opacity() > 0) || !view->InfoTitleText().isEmpty();
    }

    /// A step of the game, whose screen must never leave the child without a word; then its screenshot.
    void GameStep(const QString& name) {
        if (!ShowsPromptOrResult())
            Fail("The game's screen says nothing at " + name + ".");
        Screenshot(name);
    }

    /// Whether every hiding of the game screen's quit button found one there: an end that hides it twice, or a slide
    /// that hides it after the end did, has run its steps out of order.
    bool HidQuitButtonInOrder() { return log.Count("SharedMinigameView.HideQuitButton") == 0; }
};

} // namespace Quor::Tumbo::Testing
