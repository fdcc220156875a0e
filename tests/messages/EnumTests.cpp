// Enum names and flags, the hashed audio identifiers, and EnumConcept.

#include "messages/audio/AudioBanks.h"
#include "messages/audio/AudioEvents.h"
#include "messages/audio/AudioParameters.h"
#include "messages/audio/AudioStates.h"
#include "messages/shared/EnumConcept.h"
#include "messages/shared/LightEnums.h"
#include "messages/shared/NeedsEnums.h"
#include "messages/shared/ObjectEnums.h"
#include "messages/shared/RobotEnums.h"
#include "messages/shared/UnlockEnums.h"

#include <gmock/gmock.h>

namespace Quor::Tumbo {
namespace {

using Plix::ToUnderlying;

TEST(Enums, AreNamedByTheirFirstNameOrTheirNumber) {
    EXPECT_EQ(Plix::EnumName(ObjectType::InvalidObject), "InvalidObject");
    // Two enumerators share this value. The name is found from the value alone, so CHARGER_BACK
    // comes out as BACK.
    EXPECT_EQ(Plix::EnumName(WhichCubeLEDs::CHARGER_BACK), "BACK");
    EXPECT_EQ(Plix::EnumName(BodyColor{-7}), "-7");
    // Entries are sorted by value; the stream tests of the unions rely on this when they use an
    // index as a tag.
    EXPECT_TRUE(std::ranges::is_sorted(EnumEntries(WhichCubeLEDs{}), {}, &Plix::EnumEntry<WhichCubeLEDs>::first));
}

TEST(Enums, AreParsedByAnyOfTheirNames) {
    EXPECT_EQ(Plix::ParseEnum<WhichCubeLEDs>("CHARGER_BACK"), WhichCubeLEDs::BACK);
    // Case counts unless LetterCase::Any is passed, and even then the whole name has to match:
    // "Energ" gives nullopt.
    EXPECT_EQ(Plix::ParseEnum<NeedId>("eNERGY"), std::nullopt);
    EXPECT_EQ(Plix::ParseEnum<NeedId>("eNERGY", Plix::LetterCase::Any), NeedId::Energy);
    EXPECT_EQ(Plix::ParseEnum<NeedId>("Energ", Plix::LetterCase::Any), std::nullopt);
}

TEST(Enums, FlagsCombine) {
    using enum WhichCubeLEDs;
    EXPECT_EQ(FRONT | LEFT, FRONT_LEFT);
    EXPECT_EQ(FRONT_LEFT & ~LEFT, FRONT);
    // HasFlag asks for the whole flag, not for some of its bits: FRONT alone lacks the LEFT half
    // of FRONT_LEFT.
    EXPECT_TRUE(Plix::HasFlag(0x07u, FRONT_LEFT));
    EXPECT_FALSE(Plix::HasFlag(FRONT, FRONT_LEFT));
}

TEST(AudioIdentifiers, HaveTheValuesThatTheEngineKnows) {
    using namespace AudioMetaData;
    // The enums have different types, hence the underlying numbers. Lift_Cube has one value
    // through GenericEvent and another through its own group, so the two can't be swapped.
    const std::pair<std::uint32_t, std::uint32_t> cases[] = {
        {ToUnderlying(GameParameter::ParameterType::Robot_Volume), 1669075520},
        {ToUnderlying(GameState::StateGroupType::Music), 3991942870},
        {ToUnderlying(GameState::Music::Invalid), 0},
        {ToUnderlying(Bus::BusType::Master_Audio_Bus), 3803692087},
        {ToUnderlying(Bus::BusType::Master_Secondary_Bus), 805203703},
        {ToUnderlying(GameEvent::EventGroupType::Music), 7},
        {ToUnderlying(GameEvent::Ui::Click_Back), 3218349115},
        {ToUnderlying(GameEvent::GenericEvent::Play__Cue_World_Event__Lift_Cube), 3181878805},
        {ToUnderlying(GameEvent::Cue_World_Event::Lift_Cube), 3519020371}, // the value of the Stop event
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);

    // "Sfx" and "App" also end the names of other groups, whose events are not theirs.
    EXPECT_EQ(EnumEntries(GameEvent::Sfx{}).size(), 69u);
    EXPECT_EQ(EnumEntries(GameEvent::App{}).size(), 5u);
}

TEST(EnumConcept, KnowsTheSparkCosts) {
    // Entry i is the cost of value i - 1, so value 2 costs 5. The default 99 comes back at -1 and
    // 24, outside the range; a 0 in between is a real answer, not a fallback.
    std::vector<std::uint32_t> costs;
    for (int value = -1; value <= 24; ++value)
        costs.push_back(EnumConcept::GetSparkCosts(SparkableThings{value}, 99));
    EXPECT_EQ(costs, (std::vector<std::uint32_t>{99, 0, 3, 5, 0, 0, 10, 0, 10, 0, 10, 6, 8,
                                                 8,  4, 5, 5, 6, 6, 8,  4, 8,  3, 2,  0, 99}));
}

/// One letter for each value from `first` on: y or n for a fixed answer, ? where the default is given back.
template <class E>
std::string Answers(bool (*question)(E, bool), int first, int last) {
    std::string answers;
    for (int value = first; value <= last; ++value) {
        // Asking with both defaults tells a fixed answer from a fallback: true and then false
        // means that the default was handed back, true twice is a y.
        const bool answer = question(static_cast<E>(value), true);
        answers += answer != question(static_cast<E>(value), false) ? '?' : answer ? 'y' : 'n';
    }
    return answers;
}

TEST(EnumConcept, AnswersForTheDeclaredRangeAndDefaultsOutsideIt) {
    EXPECT_EQ(Answers(EnumConcept::IsNeedBracketMet, -1, 5), "?yynnn?");
    // The text starts at -2, so the three y stand for 1, 2 and 3. In the next check the 14 n after
    // the ? put the single y at 13.
    EXPECT_EQ(Answers(EnumConcept::IsValidLightCube, -2, 38), "?nnyyy" + std::string(34, 'n') + "?");
    EXPECT_EQ(Answers(EnumConcept::IsCharger, -2, 38), "?" + std::string(14, 'n') + "y" + std::string(24, 'n') + "?");
    EXPECT_EQ(Answers(EnumConcept::SupportsChargerCradleConcept, -2, 7), "?yyyyyyny?");
}

} // namespace
} // namespace Quor::Tumbo
