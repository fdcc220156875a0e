#include "standin/engine/actions/Animations.h"

namespace Quor::Tumbo::Standin {
namespace {

struct Animation {
    std::vector<std::string_view> words;
    Look look;
    float seconds;
    Task (*gesture)(Moves&) = nullptr;
};

/// What the tabletop puts into a few plain words of its own.
Look Acting(Expression expression, std::string_view act) {
    return {expression, Caption::Acting, "#tabletop.act." + std::string(act)};
}

/// Nods the head that often, from low to the middle.
Task Bob(Moves& moves, int times) {
    std::vector<Task> nods;
    for (int nod = 0; nod < times; ++nod) {
        nods.push_back(moves.HeadTo(kLowestHead / 2));
        nods.push_back(moves.HeadTo(0.2f));
    }
    return InTurn(std::move(nods));
}

/// Head and lift go right down, stay a moment, and come back up.
Task Bow(Moves& moves) {
    return InTurn({Together({moves.HeadTo(kLowestHead), moves.LiftTo(kLowestLift)}), Idle(0.8f), moves.HeadTo(0.2f)});
}

/// The first whose word is in the name plays; the last has them all. A word that begins with "=" is the whole name.
const std::vector<Animation>& Animations() {
    using enum Expression;
    const Look tuning{Curious, Caption::BeingRepaired};
    const Look pointing = Acting(Curious, "Point");
    static const std::vector<Animation> animations{
        {{"Count", "NeutralFace"}, {Neutral, Caption::Resting}, 0.2f},
        // The acts of a show, each as long as a child needs to see it.
        {{"Exit"}, Acting(Happy, "Bow"), 2.5f, [](Moves& m) { return Bow(m); }},
        {{"tumbosings"}, Acting(Happy, "Sing"), 5, [](Moves& m) { return Bob(m, 4); }},
        {{"_huh_"},
         Acting(Curious, "Huh"),
         2,
         [](Moves& m) {
             return InTurn({m.HeadTo(0.4f), m.HeadTo(0.2f)});
         }},
        {{"BadWord"}, Acting(Sad, "BadWord"), 2},
        {{"Busted"}, Acting(Surprised, "Furious"), 2.5f, [](Moves& m) { return m.Wiggle(); }},
        {{"Excited"},
         Acting(Happy, "Excited"),
         2.5f,
         [](Moves& m) {
             return InTurn({m.Wiggle(), m.Wiggle()});
         }},
        {{"Dejected"},
         Acting(Sad, "Sad"),
         2.5f,
         [](Moves& m) {
             return InTurn({m.HeadTo(kLowestHead), Idle(1), m.HeadTo(0.2f)});
         }},
        {{"Bored"}, Acting(Sleepy, "Bored"), 2.5f},
        // The block family's own, which the games' cheers and sleep share words with.
        {{"=Happy", "=Win"},
         {Happy, Caption::Cheering},
         2,
         [](Moves& m) {
             return InTurn({m.Wiggle(), m.Wiggle()});
         }},
        {{"=Surprise"}, Acting(Surprised, "Surprised"), 2, [](Moves& m) { return Bob(m, 1); }},
        {{"=Sleep"}, {Asleep, Caption::Sleeping}, 2.5f, [](Moves& m) { return m.HeadTo(kLowestHead); }},
        {{"Frustrated"}, Acting(Sad, "Grumpy"), 2, [](Moves& m) { return Bob(m, 2); }},
        {{"Unhappy"}, Acting(Sad, "Groan"), 2, [](Moves& m) { return m.Wiggle(); }},
        {{"IDK"}, Acting(Curious, "Unsure"), 2, [](Moves& m) { return Bob(m, 1); }},
        {{"Alrighty"}, Acting(Happy, "Agree"), 2, [](Moves& m) { return Bob(m, 2); }},
        {{"Chatty"}, Acting(Happy, "Chat"), 3, [](Moves& m) { return Bob(m, 3); }},
        // Its wheels stay put: an act must not roll the robot onto its charger or off the table.
        {{"FireTruck"},
         Acting(Surprised, "FireTruck"),
         3,
         [](Moves& m) {
             return InTurn({m.Wiggle(), m.Wiggle()});
         }},
        {{"ScaredTumbo"}, Acting(Surprised, "Scared"), 2.5f, [](Moves& m) { return Bob(m, 3); }},
        {{"Thinking"},
         Acting(Curious, "Think"),
         2.5f,
         [](Moves& m) {
             return InTurn({m.HeadTo(0.5f), Idle(1), m.HeadTo(0.2f)});
         }},
        {{"DriveOffCharger"}, {Happy, Caption::WakingUp}, 3, [](Moves& m) { return m.LeaveCharger(); }},
        {{"WakeUp_Severe"}, {Sleepy, Caption::WakingUp}, 2.5f},
        {{"WakeUp", "GoToSleepGetOut", "EyesOn"},
         {Surprised, Caption::WakingUp},
         2.5f,
         [](Moves& m) { return m.HeadTo(0.2f); }},
        {{"Sleep"}, {Asleep, Caption::Sleeping}, 1.5f, [](Moves& m) { return m.HeadTo(kLowestHead); }},
        {{"HeadUp"},
         tuning,
         0.7f,
         [](Moves& m) {
             return InTurn({m.HeadTo(kHighestHead), m.HeadTo(0.2f)});
         }},
        {{"HeadDown"},
         tuning,
         0.7f,
         [](Moves& m) {
             return InTurn({m.HeadTo(kLowestHead), m.HeadTo(0.2f)});
         }},
        {{"LiftUp"}, tuning, 0.7f, [](Moves& m) { return m.LiftTo(kHighestLift); }},
        {{"LiftDown"}, tuning, 0.7f, [](Moves& m) { return m.LiftTo(kLowestLift); }},
        {{"WheelsForward"},
         tuning,
         0.7f,
         [](Moves& m) {
             return InTurn({m.Drive(20), m.Drive(-20)});
         }},
        {{"WheelsBack"},
         tuning,
         0.7f,
         [](Moves& m) {
             return InTurn({m.Drive(-20), m.Drive(20)});
         }},
        {{"PouncePounce"}, Acting(Surprised, "Pounce"), 1.8f, [](Moves& m) { return m.Pounce(); }},
        // Pointing at a cube: the body turns towards it and back, a little for a neighbour and more for the far one.
        {{"MemoryMatchPointLeftBig"}, pointing, 1.2f, [](Moves& m) { return m.Point(0.35f); }},
        {{"MemoryMatchPointLeftSmall"}, pointing, 1.2f, [](Moves& m) { return m.Point(0.2f); }},
        {{"MemoryMatchPointRightBig"}, pointing, 1.2f, [](Moves& m) { return m.Point(-0.35f); }},
        {{"MemoryMatchPointRightSmall"}, pointing, 1.2f, [](Moves& m) { return m.Point(-0.2f); }},
        {{"MemoryMatchPointCenter"}, pointing, 1.2f, [](Moves& m) { return m.Point(0); }},
        {{"FollowTaps"}, Acting(Curious, "Watch"), 1.5f},
        {{"Fail", "Lose", "Sad", "Unhappy", "Frustrated", "Deny", "Upset"}, {Sad, Caption::Sulking}, 1.2f},
        {{"Repaired", "RoundReact", "Win", "Success", "Happy", "Celebrat", "Victory"},
         {Happy, Caption::Cheering},
         1.2f,
         [](Moves& m) { return m.Wiggle(); }},
        {{"Repair"}, tuning, 0.7f},
        {{"Surprise", "Amazed", "Whoa", "Scared"}, Acting(Surprised, "Surprised"), 1.5f},
        {{"GuardDog"}, {Surprised, Caption::Guarding}, 1.5f},
        {{"PetDetection"}, Acting(Surprised, "Pet"), 1.5f},
        {{"Hello", "Greeting", "Face"}, {Happy, Caption::Greeting}, 1.5f},
        {{"Cube", "Block"}, {Curious, Caption::LookingAround}, 1.5f},
        // It spins, and ends up facing elsewhere.
        {{"Dizzy"}, {Dizzy, Caption::Dizzy}, 2, [](Moves& m) { return m.Turn(1); }},
        {{"Hiccup"}, {Surprised, Caption::Hiccuping}, 1},
        // The speech's own way in and out belong to it, as the phone has it.
        {{"TumboSaysSpeak"}, Acting(Happy, "Speak"), 0.7f},
        {{"GetIn", "GetOut", "Idle"}, {Neutral, Caption::Resting}, 0.7f},
        {{"Dancing", "Party", "Conducting", "TakaTaka"},
         Acting(Happy, "Dance"),
         3,
         [](Moves& m) {
             return InTurn({m.Wiggle(), m.Wiggle()});
         }},
        // Behind the pets and the guard dog, whose names hold some of these words.
        {{"Dog"}, Acting(Happy, "Dog"), 2.5f, [](Moves& m) { return m.Wiggle(); }},
        {{"Sneeze"}, Acting(Surprised, "Sneeze"), 2, [](Moves& m) { return Bob(m, 1); }},
        {{"Cat"}, Acting(Happy, "Cat"), 2.5f},
        {{"Cow"}, Acting(Happy, "Cow"), 2.5f},
        {{"Rooster"},
         Acting(Happy, "Rooster"),
         2.5f,
         [](Moves& m) {
             return InTurn({m.HeadTo(kHighestHead), Idle(1), m.HeadTo(0.2f)});
         }},
        {{"Frog"}, Acting(Happy, "Frog"), 2.5f},
        {{"Sheep"}, Acting(Happy, "Sheep"), 2.5f},
        {{"Duck"}, Acting(Happy, "Duck"), 2.5f},
        {{"Tiger"}, Acting(Surprised, "Tiger"), 2.5f},
        {{"Elephant"},
         Acting(Happy, "Elephant"),
         2.5f,
         [](Moves& m) {
             return InTurn({m.LiftTo(kHighestLift), Idle(1), m.LiftTo(kLowestLift)});
         }},
        {{"Chicken"}, Acting(Happy, "Chicken"), 2.5f, [](Moves& m) { return Bob(m, 3); }},
        {{"RattleSnake"}, Acting(Curious, "Snake"), 2.5f, [](Moves& m) { return m.Wiggle(); }},
        {{"Zombie", "Vampire", "Ghoul"}, Acting(Surprised, "Monster"), 2.5f},
        {{"Scary"}, Acting(Happy, "Pretend"), 1.5f},
        {{"GameSetup"}, Acting(Happy, "GetReady"), 1.5f},
        {{"Fake"}, Acting(Curious, "Fake"), 1},
        // Quick Tap's drives hold "Tap" in their names too: only a hand's tap and the tap that claims a cube are taps.
        {{"=OnSpeedtapTap", "=OnSpeedtapTumboConfirm"}, Acting(Happy, "Tap"), 1},
        {{"Driving", "Drive"}, {Neutral, Caption::Driving}, 1.5f},
        {{""}, Acting(Happy, "Play"), 1.5f},
    };
    return animations;
}

} // namespace

Task Animate(Moves& moves, Demeanor& demeanor, std::string_view trigger, uint32_t loops) {
    // A family's name would otherwise speak for all of its members.
    if (constexpr std::string_view kFamily = "Blockyard"; trigger.starts_with(kFamily))
        trigger.remove_prefix(kFamily.size());
    const auto inName = [=](std::string_view word) {
        return word.starts_with('=') ? trigger == word.substr(1) : trigger.find(word) != std::string_view::npos;
    };
    const Animation& animation = *std::ranges::find_if(
        Animations(), [&](const Animation& candidate) { return std::ranges::any_of(candidate.words, inName); });

    Look look = animation.look;
    const bool sleeps = look.expression == Expression::Asleep;
    std::vector<Task> parts{Do([&demeanor, sleeps] { demeanor.SetAsleep(sleeps); }),
                            Idle(loops == 0 ? kForever : animation.seconds * loops)};
    if (animation.gesture)
        parts.push_back(Regardless(animation.gesture(moves)));
    return moves.Showing(std::move(look), Together(std::move(parts)));
}

} // namespace Quor::Tumbo::Standin
