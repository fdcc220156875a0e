// The rules that every generated record follows, each shown on a record of the catalog.

#include "messages/actions/MotionActions.h"
#include "messages/audio/AudioMultiplexer.h"
#include "messages/commands/ActionQueueCommands.h"
#include "messages/commands/BehaviorCommands.h"
#include "messages/commands/ConnectionCommands.h"
#include "messages/commands/LightCommands.h"
#include "messages/commands/TwoWayMessages.h"
#include "messages/reports/NotificationReports.h"
#include "messages/reports/VisionReports.h"
#include "messages/runtime/Fields.h"
#include "messages/shared/Progression.h"
#include "messages/shared/SensorData.h"

#include <gmock/gmock.h>

namespace Quor::Tumbo {
namespace {

using namespace ExternalInterface;
using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;
using Bytes = std::vector<std::uint8_t>;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// A record of constant size knows its size at compile time, without an instance.
static_assert(PoseStruct3d::Size() == 32 && DenyGameStart::Size() == 0);
static_assert(!std::is_default_constructible_v<DisableReactionsWithLock>);
// The constructor from a single field is explicit, so a bare bool can't turn into a record
// unnoticed.
static_assert(!std::is_convertible_v<bool, ReliableTransportRunMode>);

TEST(Records, PackFieldsInOrderLittleEndianAndUnpadded) {
    const AudioEngine::Multiplexer::PostAudioEvent event{
        AudioMetaData::GameEvent::GenericEvent::Play__Ui__Click_General, AudioMetaData::GameObjectType::UI, 5};
    // Ten bytes: four for the event, four for the game object and two for the last field, each
    // with its low byte first.
    EXPECT_THAT(Plix::Packed(event), ElementsAre(0x8E, 0xC5, 0x0D, 0, 2, 0, 0, 0, 5, 0));
    // 13 bytes: the double follows the four-byte integer directly at offset 4, where a plain C++
    // struct would usually leave a gap.
    EXPECT_THAT(Plix::Packed(Ping{0x01020304, 1.0, true}), ElementsAre(4, 3, 2, 1, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F, 1));
    // The count before a string is in bytes, not characters: "é" is one letter but counts as 2.
    EXPECT_THAT(Plix::Packed(StartEngine{7, "é"}), ElementsAre(7, 0, 0, 0, 2, 0xC3, 0xA9));
    // The width of a count depends on the field: the empty string has a one-byte 0, the payload a
    // two-byte 1.
    EXPECT_THAT(Plix::Packed(GameToGame{3, 4, "", "a"}), ElementsAre(3, 4, 0, 1, 0, 'a'));
    // A list has a two-byte count and then its strings, each with its own count. The last two
    // zeros are the empty second list.
    EXPECT_THAT(Plix::Packed(NotificationTextKeys{{"a", ""}, {}}), ElementsAre(2, 0, 1, 'a', 0, 0, 0));
    EXPECT_THAT(Plix::Packed(DenyGameStart{}), ElementsAre());
}

TEST(Records, StartAtTheirDefaultsAndThoseOfNestedRecords) {
    EXPECT_EQ(EnableLightStates{}.objectID(), -1);
    EXPECT_TRUE(DriveStraight{}.shouldPlayAnimation());
    EXPECT_EQ(GotoPose{}.motionProf().speed_mmps(), 100.0f);
    EXPECT_EQ(Plix::Packed(RobotObservedFace{}), Bytes(94));
    EXPECT_THAT(Plix::Packed(AudioEngine::Multiplexer::AudioCallback{}), ElementsAre(0, 0, 0xFF));
}

TEST(Records, UnpackChecksNothingButTheEndOfTheInput) {
    // Four bytes of type, an empty string and a bool. The undeclared type 99 is kept as it is,
    // while the bool read from 2 is packed again as 1.
    const auto reward = Plix::Unpacked<NeedsReward>(Bytes{99, 0, 0, 0, 0, 2});
    EXPECT_EQ(Plix::ToUnderlying(reward.rewardType()), 99);
    EXPECT_THAT(Plix::Packed(reward), ElementsAre(99, 0, 0, 0, 0, 1));

    // Resizing through data() goes past the limit of 1200 that SetData enforces, and neither
    // packing nor unpacking checks it.
    ImageChunk oversized;
    oversized.data().resize(1201);
    EXPECT_EQ(Plix::Unpacked<ImageChunk>(Plix::Packed(oversized)).data().size(), 1201u);

    StartEngine start{1, "en-US"};
    // The count promises five letters and two follow. By then the first field has been read, so
    // the record ends up half new: 2 from the input, "en-US" from before. A caller that catches
    // EndOfInput can't rely on the old contents.
    const Bytes cut{2, 0, 0, 0, 5, 'd', 'e'};
    Plix::Reader reader(cut);
    EXPECT_THROW(start.Unpack(reader), Plix::EndOfInput);
    EXPECT_EQ(start, (StartEngine{2, "en-US"}));
}

TEST(Records, ARecordOfConstantSizeUnpacksWholeOrNotAtAll) {
    const Ping before{1, 0.5, true};
    Bytes bytes = Plix::Packed(Ping{0x01020304, -2.25, false});
    EXPECT_EQ(Plix::Unpacked<Ping>(bytes), (Ping{0x01020304, -2.25, false}));
    const GotoPose pose{1.5f, -2, 0.25f, GotoPose{}.motionProf(), 3, true}; // the last two after a nested record
    EXPECT_EQ(Plix::Unpacked<GotoPose>(Plix::Packed(pose)), pose);

    // With 12 of the 13 bytes there, the first two fields could still be read. Yet neither the
    // record nor the reader's position moves, unlike with a record that holds a string.
    bytes.pop_back();
    Ping ping = before;
    Plix::Reader reader(bytes);
    EXPECT_THROW(ping.Unpack(reader), Plix::EndOfInput);
    EXPECT_EQ(ping, before);
    EXPECT_EQ(reader.Position(), 0u);
}

TEST(Records, UnpackReplacesListsAndNestedUnions) {
    NotificationTextKeys keys{{"old", "older"}, {}};
    QueueSingleAction queue;
    queue.action().Initialize(DriveStraight{});

    // One reader serves both records, the second starting where the first stopped. The queue takes
    // six bytes for its first three fields and then 0xFF, the tag of an empty union, which must
    // drop the old DriveStraight.
    const Bytes bytes{1, 0, 1, 'n', 0, 0, /* queue */ 0, 0, 0, 0, 0, 0, 0xFF};
    Plix::Reader reader(bytes);
    keys.Unpack(reader);
    queue.Unpack(reader);

    EXPECT_THAT(keys.textKeys(), ElementsAre("n"));
    EXPECT_EQ(queue.action().GetState(), nullptr);
    EXPECT_TRUE(reader.AtEnd());
}

TEST(Records, SettersTakeWhatFitsAndRefuseOneMore) {
    struct Case {
        std::function<void(std::size_t)> set;
        std::size_t limit;
        const char* text;
    };
    // Each setter works on a fresh record, so no case depends on another. For the two fixed-length
    // arrays the limit is also the one length allowed.
    const Case cases[] = {
        {[](std::size_t n) { StartEngine(0, std::string(n, 'x')); }, 255,
         "locale string is too long. Must decode to less than or equal to 255 bytes."},
        {[](std::size_t n) { GameToGame().SetPayload(std::string(n, 'x')); }, 65535,
         "payload string is too long. Must decode to less than or equal to 65535 bytes."},
        {[](std::size_t n) { QueueCompoundAction().SetActions(std::vector<RobotActionUnion>(n)); }, 255,
         "actions variable-length array is too long. Must be less than or equal to 255."},
        {[](std::size_t n) { ImageChunk().SetData(Bytes(n)); }, 1200,
         "data variable-length array is too long. Must be less than or equal to 1200."},
        {[](std::size_t n) { SetBackpackLEDs().SetOnColor(std::vector<std::uint32_t>(n)); }, 5,
         "onColor fixed-length array is the wrong size. Must have a length of 5."},
        {[](std::size_t n) { RobotObservedFace().SetExpressionValues(Bytes(n)); }, 5,
         "expressionValues fixed-length array is the wrong size. Must have a length of "
         "(int)Quor.Vision.FacialExpression.Count."},
    };
    for (const Case& each : cases) {
        EXPECT_NO_THROW(each.set(each.limit)) << each.text;
        EXPECT_THAT([&] { each.set(each.limit + 1); }, ThrowsMessage<std::invalid_argument>(StrEq(each.text)));
    }
    // One too few is refused as well, which the loop above doesn't try.
    EXPECT_THROW(SetBackpackLEDs().SetOnColor(std::vector<std::uint32_t>(4)), std::invalid_argument);
}

TEST(Records, FailingInitializeChangesOnlyTheEarlierFields) {
    NeedsReward reward{NeedsRewardType::Sparks, "5", false};
    // Fields are set in order: the type is already Song when the 256 bytes, one over the limit,
    // are refused. The string and the bool after it keep their old values.
    EXPECT_THROW(reward.Initialize(NeedsRewardType::Song, std::string(256, 'x'), true), std::invalid_argument);
    EXPECT_EQ(reward, (NeedsReward{NeedsRewardType::Song, "5", false}));
}

TEST(Records, PackNeverShortensACount) {
    EXPECT_THROW(Plix::Packed(NotificationTextKeys{{std::string(256, 'x')}, {}}), std::invalid_argument);

    QueueCompoundAction grown;
    // Growing the list in place avoids the check in SetActions, so Pack has to check again: in a
    // single byte a count of 256 would become 0 and the reader would lose its place.
    grown.actions().resize(256);
    EXPECT_THROW(Plix::Packed(grown), std::invalid_argument);
}

TEST(Records, WriterStopsAtTheEndOfItsBufferAndRewinds) {
    Bytes buffer(20);
    Plix::Writer writer(buffer);
    const Ping ping{1, 2, true};
    ping.Pack(writer);
    // 13 of the 20 bytes are taken, and the remaining 7 can't hold a second Ping.
    EXPECT_THROW(ping.Pack(writer), Plix::BufferFull);
    // Rewind takes a position, not a distance: going to 13 keeps the first Ping and drops whatever
    // the failed one left.
    writer.Rewind(Ping::Size());
    EXPECT_THAT(writer.Written(), testing::ElementsAreArray(Plix::Packed(ping)));
}

TEST(Records, InitializeTakesAUnionsMemberInItsPlace) {
    const DriveStraight drive{50, 100, false};
    QueueSingleAction queue;
    // The action can be given bare; the result equals one whose union was built by hand.
    EXPECT_EQ(queue.Initialize(7, 1, QueueActionPosition::NEXT, drive),
              QueueSingleAction(7, 1, QueueActionPosition::NEXT, RobotActionUnion{drive}));
    EXPECT_EQ(queue.action().driveStraight(), drive);
}

TEST(Records, AllNaNsAndBothZerosAreEqualAndHashAlike) {
    const PlixPoint2d a{kNaN, 0.0f};
    // The sign bits differ from those in `a`, and by the usual float rules NaN doesn't even equal
    // itself. Equality and hash have to bend together, or a hashed container would miss equal
    // keys.
    const PlixPoint2d b{-kNaN, -0.0f};
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
    EXPECT_NE(a, (PlixPoint2d{0, 0}));
    EXPECT_TRUE(Plix::ArrayEquals(std::vector{kNaN}, std::vector{kNaN}));
    EXPECT_NE(NotificationTextKeys({"a"}, {}), NotificationTextKeys({"a", "b", "c"}, {}));
    EXPECT_EQ(DenyGameStart{}, DenyGameStart{});
}

TEST(Records, HashFoldsAllButStringsAndArraysAndWraps) {
    // The hash starts at 17 and for each field is multiplied by 23 before the field's hash is
    // added. Two zero fields give 17 * 23 * 23 = 8993.
    EXPECT_EQ(PlixPoint2d{}.GetHashCode(), 8993);
    // Eight zero fields give 17 * 23^8 = 1331286749777, which wraps to this number in 32 signed
    // bits.
    EXPECT_EQ(PoseStruct3d{}.GetHashCode(), -153111983);
    // The locale adds nothing, so records that differ just in strings or lists collide and must
    // still be compared.
    EXPECT_EQ(StartEngine(9, "de-DE").GetHashCode(), 17 * 23 + 9);
    EXPECT_EQ(NotificationTextKeys({"a"}, {}).GetHashCode(), 17);

    // Narrow signed types are mixed with a shifted copy: for int8 -2, 0xFFFFFFFE ^ 0xFFFFFE00 =
    // 0x1FE. Eight-byte values fold their halves together: for int64 -2, 0xFFFFFFFE ^ 0xFFFFFFFF =
    // 1. A NaN keeps just its exponent bits.
    const std::pair<std::uint32_t, std::uint32_t> fieldHashes[] = {
        {Plix::HashOf(std::int8_t{-2}), 0x000001FE},
        {Plix::HashOf(std::int16_t{-2}), 0xFFFEFFFE},
        {Plix::HashOf(std::uint16_t{0xFFFE}), 0x0000FFFE},
        {Plix::HashOf(std::int64_t{-2}), 0x00000001},
        {Plix::HashOf(Vision::FacialExpression::Surprise), 0x00000202},
        {Plix::HashOf(kNaN), 0x7F800000},
        {Plix::HashOf(1.0), 0x3FF00000},
        {Plix::HashOf(double{kNaN}), 0x7FF00000},
    };
    for (const auto& [actual, expected] : fieldHashes)
        EXPECT_EQ(actual, expected);
}

TEST(Records, VisitFieldsGivesEachFieldByName) {
    NeedsReward reward;
    std::vector<std::string> names;
    // The visitor gets a reference of the field's own type and may write through it. The constexpr
    // test is needed because the body is compiled for each type, and "10" can't be assigned to an
    // enum.
    reward.VisitFields([&]<class T>(const char* name, T& field) {
        names.emplace_back(name);
        if constexpr (std::is_same_v<T, std::string>)
            field = "10";
    });
    EXPECT_THAT(names, ElementsAre("rewardType", "data", "inventoryIsFull"));
    EXPECT_EQ(reward.data(), "10");
}

} // namespace
} // namespace Quor::Tumbo
