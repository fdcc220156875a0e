#include "standin/engine/actions/Animations.h"

#include <cctype>

namespace Quor::Tumbo::Standin {
namespace {

struct Animation {
    std::vector<std::string_view> words;
    Look look;
    float seconds;
    Task (*gesture)(Moves&) = nullptr;
};

/// The first whose word is in the name plays; the last has them all.
const std::vector<Animation>& Animations() {
    using enum Expression;
    const Look tuning{Curious, Caption::BeingRepaired};
    static const std::vector<Animation> animations{
        {{"Count", "NeutralFace"}, {Neutral, Caption::Resting}, 0.2f},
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
        {{"PouncePounce"}, {Surprised, Caption::Performing}, 1.8f, [](Moves& m) { return m.Pounce(); }},
        // Pointing at a cube: the body turns towards it and back, a little for a neighbour and more for the far one.
        {{"MemoryMatchPointLeftBig"}, {Curious, Caption::Performing}, 1.2f, [](Moves& m) { return m.Point(0.35f); }},
        {{"MemoryMatchPointLeftSmall"}, {Curious, Caption::Performing}, 1.2f, [](Moves& m) { return m.Point(0.2f); }},
        {{"MemoryMatchPointRightBig"}, {Curious, Caption::Performing}, 1.2f, [](Moves& m) { return m.Point(-0.35f); }},
        {{"MemoryMatchPointRightSmall"}, {Curious, Caption::Performing}, 1.2f, [](Moves& m) { return m.Point(-0.2f); }},
        {{"MemoryMatchPointCenter"}, {Curious, Caption::Performing}, 1.2f, [](Moves& m) { return m.Point(0); }},
        {{"Fail", "Lose", "Sad", "Unhappy", "Frustrated", "Deny", "Upset"}, {Sad, Caption::Sulking}, 1.2f},
        {{"Repaired", "RoundReact", "Win", "Success", "Happy", "Celebrat", "Victory"},
         {Happy, Caption::Cheering},
         1.2f,
         [](Moves& m) { return m.Wiggle(); }},
        {{"Repair"}, tuning, 0.7f},
        {{"Hello", "Greeting", "Face"}, {Happy, Caption::Greeting}, 1.5f},
        {{"Cube", "Block"}, {Curious, Caption::LookingAround}, 1.5f},
        // It spins, and ends up facing elsewhere.
        {{"Dizzy"}, {Dizzy, Caption::Dizzy}, 2, [](Moves& m) { return m.Turn(1); }},
        {{"Hiccup"}, {Surprised, Caption::Hiccuping}, 1},
        {{"GetIn", "GetOut", "Idle"}, {Neutral, Caption::Resting}, 0.7f},
        {{""}, {Happy, Caption::Performing}, 1.5f},
    };
    return animations;
}

/// "DancingMambo" gives "Dancing Mambo", and "anim_explorer_huh_01" gives "explorer huh": what the tabletop shows.
std::string ActName(std::string_view animation) {
    if (constexpr std::string_view kNamed = "anim_"; animation.starts_with(kNamed))
        animation.remove_prefix(kNamed.size());
    std::string name;
    for (const char c : animation) {
        const bool startsWord = std::isupper(static_cast<unsigned char>(c)) && !name.empty() && name.back() != ' ';
        if (c == '_' || startsWord)
            name += ' ';
        if (c != '_' && !std::isdigit(static_cast<unsigned char>(c)))
            name += c;
    }
    while (!name.empty() && name.back() == ' ')
        name.pop_back();
    return name;
}

} // namespace

Task Animate(Moves& moves, Demeanor& demeanor, std::string_view trigger, uint32_t loops) {
    // A family's name would otherwise speak for all of its members.
    if (constexpr std::string_view kFamily = "Blockyard"; trigger.starts_with(kFamily))
        trigger.remove_prefix(kFamily.size());
    const auto inName = [=](std::string_view word) { return trigger.find(word) != std::string_view::npos; };
    const Animation& animation = *std::ranges::find_if(
        Animations(), [&](const Animation& candidate) { return std::ranges::any_of(candidate.words, inName); });

    Look look = animation.look;
    if (look.caption == Caption::Performing && look.speech.empty())
        look.speech = ActName(trigger);
    const bool sleeps = look.expression == Expression::Asleep;
    std::vector<Task> parts{Do([&demeanor, sleeps] { demeanor.SetAsleep(sleeps); }),
                            Idle(loops == 0 ? kForever : animation.seconds * loops)};
    if (animation.gesture)
        parts.push_back(Regardless(animation.gesture(moves)));
    return moves.Showing(std::move(look), Together(std::move(parts)));
}

} // namespace Quor::Tumbo::Standin
