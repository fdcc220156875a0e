/*
 * Chooses the face and caption that the robot shows, and derives its emotion values from them and
 * from the rest of the world. A look that other code shows is cleared at each step and has to be
 * shown again to last, while warnings and pictures run down on timers. What the app sets or adds
 * is kept as shifts on top of the computed values. Emotions reads the expression and caption that
 * Describe writes, so Describe has to come first.
 */
#include "standin/engine/robot/Demeanor.h"

#include "messages/reports/NeedsReports.h"
#include "messages/shared/MoodEnums.h"
#include "standin/engine/care/Needs.h"

namespace Quor::Tumbo::Standin {

Demeanor::Demeanor(Bus& bus) : _bus(bus) {
    bus.OnStep([this](float seconds) {
        _shown.reset();
        _said.reset();
        _pictureSecondsLeft = std::max(0.0f, _pictureSecondsLeft - seconds);
        _warningSecondsLeft = std::max(0.0f, _warningSecondsLeft - seconds);
    });
    bus.On<ExternalInterface::MoodMessage>([this](const auto& message) { TakeMood(message.MoodMessageUnion()); });
    bus.OnDisconnected([this] {
        _asleep = true;
        _shown.reset();
        _said.reset();
        _pictureSecondsLeft = 0;
        _warningSecondsLeft = 0;
    });
}

void Demeanor::Describe(World& world, bool driving) const {
    const Look look = Choose(world, driving);
    world.expression = look.expression;
    world.caption = look.caption;
    look.speech.copy(world.speech.data(), world.speech.size() - 1);
    // Words said under a warning are shown beside it rather than lost.
    world.alsoSaid.fill(0);
    // Speech that won is in `world.speech` already. The copy spares the last byte, which `fill`
    // has zeroed, so longer words are cut off but still terminated.
    if (_said && look.caption != Caption::Speaking)
        _said->copy(world.alsoSaid.data(), world.alsoSaid.size() - 1);
    world.showsFacePicture = _pictureSecondsLeft > 0 && world.connected;
    if (world.showsFacePicture)
        world.facePicture = _picture;
}

Look Demeanor::Choose(const World& world, bool driving) const {
    using enum Expression;
    const auto critical = [&](NeedId need) {
        return Needs::BracketOf(world.needLevels[Plix::ToUnderlying(need)]) == NeedBracketId::Critical;
    };
    // The first that holds wins.
    const std::pair<bool, Look> looks[] = {
        {_updating, {Asleep, Caption::Updating}},
        {_warningSecondsLeft > 0 && world.connected, _warning},
        {_shown.has_value(), _shown.value_or(Look{})},
        {!world.connected || (_asleep && !world.onCharger), {Asleep, Caption::Sleeping}},
        {world.lifted, {Surprised, Caption::InTheAir}},
        {world.hiccups, {Surprised, Caption::Hiccuping}},
        {driving, {Neutral, Caption::Driving}},
        {critical(NeedId::Repair), {Sad, Caption::FeelingBroken}},
        {critical(NeedId::Energy), {Sleepy, Caption::Hungry}},
        // Asleep or awake, a robot on its charger rests there, whatever the app says of its battery.
        {world.onCharger, {_asleep ? Asleep : Neutral, Caption::Charging}},
    };
    // Every entry is built before the search, even those that do not hold, which is why `_shown`
    // is read through `value_or`. Order decides: a robot on its charger with critical energy is
    // hungry rather than charging.
    const auto chosen = std::ranges::find(looks, true, &std::pair<bool, Look>::first);
    return chosen == std::end(looks) ? Look{} : chosen->second;
}

std::vector<float> Demeanor::Emotions(const World& world) {
    const float happy = float(world.expression == Expression::Happy) - float(world.expression == Expression::Sad);
    const bool driving = world.caption == Caption::Driving;
    // Each place is the number of an `EmotionType`, by which TakeMood finds its shift, so the
    // order must not change. A need level of 0.75 becomes 0.5, or -0.5 in the last place, which
    // runs the other way.
    std::vector<float> emotions{
        happy,
        world.onCharger || world.caption == Caption::Resting ? 0.5f : -0.2f,
        world.lifted ? -0.6f : 0.2f,
        world.needLevels[0] * 2 - 1,
        world.needLevels[1] * 2 - 1,
        driving ? 0.6f : -0.1f,
        world.shownPerson ? 0.8f : 0.f,
        0,
        1 - world.needLevels[2] * 2,
    };
    for (std::size_t i = 0; i < kEmotionCount; ++i) {
        Shift& shift = _shifts[i];
        // A set value can become a shift only here, where the computed value is known. Set to 0.5
        // over -0.2, the second emotion gets a shift of 0.7; once the charger raises its own value
        // to 0.5, the sum of 1.2 is clamped to 1.
        if (shift.setTo)
            shift.by = *std::exchange(shift.setTo, std::nullopt) - emotions[i];
        emotions[i] = std::clamp(emotions[i] + shift.by, -1.f, 1.f);
    }
    return emotions;
}

void Demeanor::TakeMood(const ExternalInterface::MoodMessageUnion& mood) {
    const auto shiftOf = [this](EmotionType type) -> Shift* {
        const auto index = std::size_t(Plix::ToUnderlying(type));
        return index < kEmotionCount ? &_shifts[index] : nullptr;
    };
    if (const auto* set = mood.GetIf<ExternalInterface::SetEmotion>()) {
        if (Shift* shift = shiftOf(set->emotionType()); shift && std::isfinite(set->newVal()))
            shift->setTo = set->newVal();
    } else if (const auto* add = mood.GetIf<ExternalInterface::AddToEmotion>()) {
        Shift* shift = shiftOf(add->emotionType());
        // A NaN or infinity would stay in the shift and spoil every later mood.
        if (!shift || !std::isfinite(add->deltaVal()))
            return;
        // A value set but not yet told takes the addition itself, since it will overwrite `by`:
        // set 0.5, add 0.2, and the mood tells 0.7.
        if (shift->setTo)
            *shift->setTo += add->deltaVal();
        else
            shift->by += add->deltaVal();
    }
}

} // namespace Quor::Tumbo::Standin
