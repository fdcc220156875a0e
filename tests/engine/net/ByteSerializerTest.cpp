/*
 * Writes values into byte buffers in each byte order, compares the bytes with a hand-written
 * layout and reads them back. A serializer works on the buffer it was last given and moves an
 * index through it; setting the buffer again starts from the front. The last test does the same
 * round trip for a fixed-size record through the Plix packer.
 */
#include "engine/net/ByteSerializer.h"
#include "engine/net/AdvertisementRegistrationMsg.h"

#include <gmock/gmock.h>

namespace Quor::Tumbo::Testing {
namespace {

using ::testing::ElementsAre;
using Bytes = std::vector<uint8_t>;
using enum ByteSwappingArchitecture;

template <class T>
void ExpectLayout(T value, const Bytes& bigEndian) {
    for (const ByteSwappingArchitecture architecture : {LittleEndian, BigEndian, Native}) {
        Bytes buffer(ByteSerializer::GetSerializationLength(value));
        ByteSerializer serializer(architecture);
        serializer.SetByteBuffer(buffer);
        serializer.Serialize(value);
        EXPECT_EQ(serializer.Index(), bigEndian.size());

        T read{};
        serializer.SetByteBuffer(buffer);
        serializer.Deserialize(read);
        EXPECT_EQ(read, value);
        // Native is expected to match little-endian, so this holds only on a little-endian
        // machine. For 0x1234 big-endian gives 12 34 and the other two give 34 12.
        EXPECT_EQ(buffer, architecture == BigEndian ? bigEndian : Bytes(bigEndian.rbegin(), bigEndian.rend()));
    }
}

TEST(ByteSerializerTest, LaysNumbersOutInTheChosenOrder) {
    ExpectLayout<uint8_t>(0x12, {0x12});
    ExpectLayout<uint16_t>(0x1234, {0x12, 0x34});
    ExpectLayout<uint32_t>(0x11223344, {0x11, 0x22, 0x33, 0x44});
    ExpectLayout<int32_t>(-2, {0xFF, 0xFF, 0xFF, 0xFE});
    ExpectLayout<uint64_t>(0x0102030405060708, {1, 2, 3, 4, 5, 6, 7, 8});
    ExpectLayout(1.0f, {0x3F, 0x80, 0, 0});
    ExpectLayout(1.0, {0x3F, 0xF0, 0, 0, 0, 0, 0, 0});
}

TEST(ByteSerializerTest, KeepsArraysInOrderAndStopsAtTheBuffersEnd) {
    Bytes buffer(5);
    ByteSerializer serializer(BigEndian);
    // No buffer has been set yet, so even a single byte has no room.
    EXPECT_THROW(serializer.Serialize(uint8_t{1}), std::out_of_range);

    serializer.SetByteBuffer(buffer);
    serializer.Serialize(Bytes{1, 2});
    // Each character takes one byte and keeps only its low half, so U+01FF is stored as FF. Two
    // bytes and two characters bring the index to 4.
    serializer.Serialize(u"A\u01FF");
    // Two bytes do not fit into the one that is left. The failed write moves neither the index nor
    // the last byte.
    EXPECT_THROW(serializer.Serialize(uint16_t{7}), std::out_of_range);
    EXPECT_EQ(serializer.Index(), 4u);
    EXPECT_THAT(buffer, ElementsAre(1, 2, 'A', 0xFF, 0));

    std::u16string text(4, u' ');
    serializer.SetByteBuffer(buffer);
    // Reverses the next four bytes in place without moving the index, so it must come before the
    // read: 1, 2, A, FF becomes FF, A, 2, 1. The length of the string passed in decides how many
    // characters are read.
    serializer.Swap4();
    serializer.Deserialize(text);
    EXPECT_TRUE(text == u"\u00FFA\u0002\u0001");
}

TEST(FixedAdvertisementTest, PacksToTwentyFourBytesAndBack) {
    const ::AdvertisementRegistrationMsg record{5103, {'1', '0'}, 1, 2, 3, 4};
    const Bytes bytes = Plix::Packed(record);
    // 5103 is 0x13EF and goes out low byte first. The text is padded with zeros to 18 bytes, which
    // with the 2 before it and the 4 after it makes 24.
    EXPECT_THAT(bytes, ElementsAre(0xEF, 0x13, '1', '0', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4));

    ::AdvertisementRegistrationMsg read;
    Plix::Reader reader(bytes);
    EXPECT_TRUE(read.Unpack(reader).AtEnd());
    EXPECT_EQ(read, record);
}

} // namespace
} // namespace Quor::Tumbo::Testing
