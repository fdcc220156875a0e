// The rules of the unions, and every member of the three streams against bytes invented from its definition.

#include "messages/actions/MotionActions.h"
#include "messages/commands/ActionQueueCommands.h"
#include "messages/commands/ConnectionCommands.h"
#include "messages/commands/TwoWayMessages.h"
#include "messages/reports/RobotStateReport.h"
#include "messages/shared/EngineSettings.h"
#include "messages/streams/MessageEngineToGame.h"
#include "messages/streams/MessageGameToEngine.h"
#include "messages/streams/MessageViz.h"
#include "tests/wire/RandomMessages.h"

#include <gmock/gmock.h>

namespace Quor::Tumbo {
namespace {

using namespace ExternalInterface;
using testing::ElementsAre;
using Testing::RandomMessages;
using testing::StrEq;
using testing::ThrowsMessage;
using VizInterface::MessageViz;
using Bytes = std::vector<std::uint8_t>;

/// Too long for the string's own small buffer, so that a mistake in ownership shows under the sanitizers.
const StartEngine kStart{1, "a locale with a name that lives on the heap"};

// A tag belongs to the pair of union and member: the same Ping is 4 in one direction and 57 in the
// other.
static_assert(static_cast<int>(Plix::TagOf<MessageEngineToGame, Ping>) == 4);
static_assert(static_cast<int>(Plix::TagOf<MessageGameToEngine, Ping>) == 57);
static_assert(static_cast<int>(Plix::TagOf<MessageEngineToGame, ExternalInterface::RobotState>) == 49);
static_assert(!Plix::MemberOf<StartEngine, MessageEngineToGame>);

template <class Union>
void UnpackInto(Union& message, const Bytes& bytes) {
    // Bytes left over after the message go unnoticed here; a test that cares has to compare
    // lengths or contents itself.
    Plix::Reader reader(bytes);
    message.Unpack(reader);
}

TEST(Unions, PackTheirTagAndThenTheirMember) {
    // The tag takes two bytes in the game streams and one in MessageViz, and an empty union has
    // all its bits set.
    EXPECT_THAT(Plix::Packed(MessageGameToEngine{}), ElementsAre(0xFF, 0xFF));
    EXPECT_THAT(Plix::Packed(MessageViz{}), ElementsAre(0xFF));
    // DenyGameStart has no fields, so its tag 5 is the whole message.
    EXPECT_THAT(Plix::Packed(MessageEngineToGame{DenyGameStart{}}), ElementsAre(5, 0));
    EXPECT_THAT(Plix::Packed(ConsoleVarUnion{std::string("run")}), ElementsAre(4, 3, 'r', 'u', 'n'));

    // PackAs writes tag and member without a union being built first. The buffer is exactly two
    // tag bytes plus the member, so a byte too many would not fit and a missing one would show in
    // the comparison.
    Bytes direct(2 + kStart.Size());
    Plix::Writer writer(direct);
    Plix::PackAs<MessageGameToEngine>(writer, kStart);
    EXPECT_EQ(direct[0], 79);
    EXPECT_EQ(direct, Plix::Packed(MessageGameToEngine{kStart}));
}

TEST(Unions, GiveOnlyTheStoredMember) {
    MessageGameToEngine message;
    EXPECT_THAT([&] { message.Ping(); },
                ThrowsMessage<Plix::WrongMember>(
                    StrEq("Cannot access union member \"Ping\" when a value of type INVALID is stored.")));

    message.SetStartEngine(kStart);
    // The accessor returns a reference into the union, so the change is made to the stored member
    // itself. For a member that isn't stored it throws, where GetIf returns null.
    message.StartEngine().SetLocale("de-DE");
    EXPECT_EQ(message.GetIf<StartEngine>()->locale(), "de-DE");
    EXPECT_EQ(message.GetIf<Ping>(), nullptr);
    EXPECT_THAT([&] { message.Ping(); },
                ThrowsMessage<Plix::WrongMember>(testing::HasSubstr("of type StartEngine is")));
}

TEST(Unions, InitializeMatchesTheExactTypeOrEmpties) {
    using Tag = ConsoleVarUnion::Tag;
    ConsoleVarUnion value;
    EXPECT_EQ(value.Initialize(2.5).GetTag(), Tag::varDouble);
    // No conversion is tried: a float isn't a double, so nothing matches and the 2.5 stored before
    // is gone too.
    EXPECT_EQ(value.Initialize(2.5f).GetTag(), Tag::INVALID);
    EXPECT_EQ(value.Initialize(std::int64_t{-1}).varInt(), -1);
    // varBool holds a byte, so 7 survives as 7, while a real bool matches no member and empties
    // the union.
    EXPECT_EQ(value.Initialize(std::uint8_t{7}).varBool(), 7);
    EXPECT_EQ(value.Initialize(true).GetState(), nullptr);
}

TEST(Unions, ATagWithoutAMemberKeepsTheOldMemberAndPacksAlone) {
    MessageGameToEngine message{kStart};
    // The two bytes are tag 255. The 255 members have tags 0 to 254, so this is the first number
    // without one, and it differs from the empty union's 0xFFFF.
    UnpackInto(message, {0xFF, 0});

    EXPECT_FALSE(message.HasMember());
    EXPECT_EQ(Plix::EnumName(message.GetTag()), "255");
    // GetState still points at the old StartEngine although HasMember is false, so a pointer that
    // isn't null doesn't prove that the tag fits it.
    EXPECT_EQ(*static_cast<const StartEngine*>(message.GetState()), kStart);
    EXPECT_THAT([&] { message.StartEngine(); }, ThrowsMessage<Plix::WrongMember>(testing::HasSubstr("of type 255 is")));
    EXPECT_THAT(Plix::Packed(message), ElementsAre(0xFF, 0));
}

TEST(Unions, AreValues) {
    MessageGameToEngine original{kStart};
    MessageGameToEngine copy = original;
    // The copy has a member of its own; a shared one would change its locale here too.
    original.StartEngine().SetLocale("ja-JP");
    EXPECT_EQ(copy.StartEngine(), kStart);

    MessageGameToEngine moved{Ping{}};
    moved = std::move(copy);
    EXPECT_EQ(moved.StartEngine(), kStart);
    moved = MessageGameToEngine{};
    EXPECT_EQ(moved.GetState(), nullptr);
}

TEST(Unions, TakeANewMemberFromInsideTheOldOne) {
    const DriveStraight drive{50, 100, false};
    MessageGameToEngine message{QueueCompoundAction{1, 0, false, QueueActionPosition::NOW, {RobotActionUnion{drive}}}};
    // The argument is a reference to the very member being replaced, so the setter must not
    // destroy the old value before it has taken the new one.
    message.SetQueueCompoundAction(message.QueueCompoundAction());
    // Harder still: `drive` now sits in a list inside the old member, and its memory goes when
    // that member does.
    message.SetDriveStraight(message.QueueCompoundAction().actions()[0].driveStraight());
    EXPECT_EQ(message.DriveStraight(), drive);
}

TEST(Unions, CompareAndHashByTagAndMember) {
    const Ping ping{1, 2, true};
    EXPECT_EQ(MessageEngineToGame{ping}, MessageEngineToGame{ping});
    EXPECT_NE(MessageEngineToGame{ping}, MessageEngineToGame{Ping{}});
    // Equal numbers under different tags are different values.
    EXPECT_NE(ConsoleVarUnion{std::int64_t{1}}, ConsoleVarUnion{std::uint64_t{1}});
    EXPECT_EQ(MessageEngineToGame{}, MessageEngineToGame{});

    // The tag is folded in first and the member second: (17 * 23 + 79) * 23 plus the member's
    // hash, where 17 * 23 * 23 = 8993.
    EXPECT_EQ(MessageGameToEngine{kStart}.GetHashCode(), 8993 + 23 * 79 + kStart.GetHashCode());
    EXPECT_EQ(RobotActionUnion{std::uint8_t{3}}.GetHashCode(), 10051 + 3);
}

// The member count is written out by hand below, so that a member lost from or added to a union
// fails the suite.
template <class U, const char* Name, std::size_t MemberCount>
struct Stream {
    using Union = U;
    static constexpr const char* kName = Name;
    static constexpr std::size_t kMemberCount = MemberCount;
};

template <class S>
class Streams : public testing::Test {
protected:
    /// Calls `check` with `rounds` packed messages of every member.
    void ForEachMember(int rounds, const std::function<void(const Bytes&)>& check) {
        const auto tags = EnumEntries(typename S::Union::Tag{});
        // One more for INVALID. A wrong count ends the function here, before the loop uses an
        // index both as a tag and as a place in the sorted entries.
        ASSERT_EQ(tags.size(), S::kMemberCount + 1);
        // The fixed seed gives the same messages in each run, so a failure can be repeated.
        RandomMessages random(1);
        for (std::size_t tag = 0; tag < S::kMemberCount; ++tag) {
            // Adds the member's name to a failure inside `check`, which sees nothing but bytes.
            SCOPED_TRACE(tags[tag].second);
            for (int round = 0; round < rounds; ++round)
                check(random.Framed(S::kName, tag));
        }
    }

    // Kept from one message to the next within a test, so each one is unpacked over what the last
    // one left, often a different member.
    typename S::Union _message;
};

using AllStreams = testing::Types<Stream<MessageGameToEngine, RandomMessages::kGameToEngine, 255>,
                                  Stream<MessageEngineToGame, RandomMessages::kEngineToGame, 155>,
                                  Stream<MessageViz, RandomMessages::kViz, 55>>;
TYPED_TEST_SUITE(Streams, AllStreams);

TYPED_TEST(Streams, EveryMemberSurvivesTheRoundTrip) {
    // `this->` is needed because the base class depends on the template parameter.
    this->ForEachMember(20, [&](const Bytes& bytes) {
        UnpackInto(this->_message, bytes);
        const auto copy = this->_message;
        // Packing the copy checks reading, copying and writing at once, and also that no input
        // byte was left unread.
        EXPECT_EQ(Plix::Packed(copy), bytes);
        EXPECT_TRUE(copy == this->_message);
        EXPECT_EQ(copy.GetHashCode(), this->_message.GetHashCode());
    });
}

TYPED_TEST(Streams, ACutMessageFailsAndLeavesTheUnionAsItWas) {
    this->ForEachMember(1, [&](const Bytes& bytes) {
        // The previous message, or an empty union at first. A lone record with a string may be
        // left half read, but a union must not change at all.
        const auto before = this->_message;
        // Lengths below 32 are tried one by one, which includes a cut inside the tag; from 32 the
        // step is 2, from 64 it is 3, to keep long messages quick. The full length is left out
        // because it would succeed.
        for (std::size_t length = 0; length < bytes.size(); length += 1 + length / 32) {
            // A buffer of its own, so that the sanitizers see a read past the cut.
            EXPECT_THROW(UnpackInto(this->_message, Bytes(bytes.begin(), bytes.begin() + length)), Plix::EndOfInput);
            EXPECT_TRUE(this->_message == before);
        }
        UnpackInto(this->_message, bytes);
    });
}

TYPED_TEST(Streams, AMutatedMessageIsCutShortOrPacksAsLongAsItWasRead) {
    std::mt19937 random(2);
    // Taken by value, since the bytes are changed.
    this->ForEachMember(20, [&](Bytes bytes) {
        for (int mutation = 0; mutation < 2; ++mutation)
            bytes[random() % bytes.size()] = static_cast<std::uint8_t>(random());
        Plix::Reader reader(bytes);
        try {
            this->_message.Unpack(reader);
        } catch (const Plix::EndOfInput&) {
            // Ends the check of this message alone; the next one follows.
            return;
        }
        // Compared with what was read, not with the input, because a smaller count leaves bytes
        // over. Lengths rather than contents, because a bool byte of 2 is packed as 1.
        EXPECT_EQ(Plix::Packed(this->_message).size(), reader.Position());
    });
}

} // namespace
} // namespace Quor::Tumbo
