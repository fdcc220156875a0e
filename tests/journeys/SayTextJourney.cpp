/*
 * Follows a typed sentence from the hub's card to the robot's mouth, and checks both the engine's
 * world and the spark count in the profile. Both tests take the same way in; one then pays and
 * leaves through the confirmation, the other shows that the confirmation depends on what the field
 * holds.
 */
#include "data/save/DataPersistenceManager.h"
#include "support/app/Journey.h"
#include "ui/inputs/InputField.h"

namespace Quor::Tumbo::Testing {
namespace {

class SayTextJourney : public Journey {
protected:
    /// Its card lies to the right of the one that the hub opens on.
    void TapSayTextCard() {
        const QString card = "large_start_activity_buttonunlockable.TumboSays.Title";
        SwipeUntilTappable(card, {{1100, 700}, {800, 700}}, 6);
        Wait(1);
        Screenshot("say-text-card");
        Tap(card);
    }
    static int Sparks() { return DataPersistenceManager::Instance().Profile().Inventory.GetItemAmount("spark"); }
};

TEST_F(SayTextJourney, AChildTypesASentencePaysForItAndTheRobotSaysIt) {
    keepsProgress = false; // the sentence costs sparks
    ConnectToHub();
    TapSayTextCard();
    WaitForButton("open_quit_game_confirm_view_button", 60);
    WaitFor("the sentence's field", [] { return FindInChildren<InputField>(Scene::Root()) != nullptr; });
    Tap(FindInChildren<InputField>(Scene::Root()));
    Type("hello table");
    // Read before the tap, because the payment may come at any moment after it. The later wait
    // needs only a drop, so it holds at any price.
    const int before = Sparks();
    Tap("say_text_button");
    WaitFor("the robot to say it", [&] {
        // The world is read anew at each poll, and the caption must match as well as the words.
        const Standin::World world = engine.ReadWorld();
        return world.caption == Standin::Caption::Speaking && std::string(world.speech.data()) == "hello table";
    });
    WaitFor("the sparks to be paid", [&] { return Sparks() < before; });
    Screenshot("say-text-journey");

    Tap("open_quit_game_confirm_view_button");
    Tap("confirm_button");
    WaitForHub();
}

TEST_F(SayTextJourney, TheCrossAsksOnlyWhileASentenceIsTyped) {
    ConnectToHub();
    TapSayTextCard();
    WaitForButton("open_quit_game_confirm_view_button", 60);
    WaitFor("the sentence's field", [] { return FindInChildren<InputField>(Scene::Root()) != nullptr; });
    Tap(FindInChildren<InputField>(Scene::Root()));
    Type("hi");
    Tap("open_quit_game_confirm_view_button");
    WaitForText("#minigame.quitView.title.activity");
    Screenshot("say-text-journey-quit");
    Tap("cancel_button");

    // With the field emptied, the same cross leads straight to the hub, with no confirm button to
    // tap in between.
    FindInChildren<InputField>(Scene::Root())->SetText({});
    Tap("open_quit_game_confirm_view_button");
    WaitForHub();
    EXPECT_FALSE(Screen::Shows("#minigame.quitView.title.activity"));
}

} // namespace
} // namespace Quor::Tumbo::Testing
