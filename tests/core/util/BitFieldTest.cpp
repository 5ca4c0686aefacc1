/*
 * Pins down how BitField lays out bits in bytes, checks indexes, converts to and from integers,
 * prints itself and compares, and how Tuple prints its items.
 */
#include "core/util/BitField.h"

#include "core/util/Tuple.h"
#include "engine/base/Errors.h"

#include <gtest/gtest.h>
#include <limits>
#include <memory>

namespace Torvane {
namespace {

TEST(BitFieldTest, BitsLieInBytesFromTheLowestBitUp) {
    BitField field(9);
    // Nine bits need two bytes. Bit 8 is the lowest bit of the second one, so setting it makes
    // Bytes()[1] equal to 1.
    EXPECT_EQ(field.Bytes().size(), 2u);
    field.Set(8, true);
    EXPECT_EQ(field.Bytes()[1], 1);
    EXPECT_TRUE(field.Get(8));
    EXPECT_FALSE(field.Get(7));
    field.Set(8, false);
    EXPECT_EQ(field.Bytes()[1], 0);
}

TEST(BitFieldTest, IndexesOutsideTheFieldFail) {
    BitField empty(0);
    EXPECT_TRUE(empty.Bytes().empty());
    // A negative size gives an empty field, as zero does.
    EXPECT_TRUE(BitField(-3).Bytes().empty());
    EXPECT_THROW((void)empty.Get(0), Engine::IndexOutOfRangeError);
    BitField field(9);
    // The nearest indexes outside a field of 9, whose valid ones are 0 to 8. The message quotes
    // the size.
    for (int index : {-1, 9}) {
        try {
            field.Set(index, true);
            ADD_FAILURE() << index;
        } catch (const Engine::IndexOutOfRangeError& error) {
            EXPECT_EQ(std::string(error.what()),
                      "The bit [" + std::to_string(index) + "] is out of range. Max bit: 9");
        }
    }
}

TEST(BitFieldTest, IntegersRoundTripAndWiderFieldsRefuse) {
    for (std::int32_t value : {0, 1, -1, 0x12345678, std::numeric_limits<std::int32_t>::min(), -98765}) {
        EXPECT_EQ(BitField::FromInt(value).ToInt(), value);
    }
    EXPECT_TRUE(BitField::FromInt(1 << 20).Get(20));
    // The width alone decides: 33 bits are refused even though none is set. A narrower field
    // converts, with the missing high bits as zero.
    EXPECT_THROW((void)BitField(33).ToInt(), Engine::InvalidOperationError);
    BitField small(12);
    small.Set(9, true);
    EXPECT_EQ(small.ToInt(), 1 << 9);
}

TEST(BitFieldTest, TextGoesFromTheLastByteDown) {
    BitField field(12);
    field.Set(0, true);
    field.Set(9, true);
    // The second byte comes first: bit 9 gives 00000010, bit 0 gives 00000001. Whole bytes are
    // printed, so 12 bits make 16 digits.
    EXPECT_EQ(field.ToString(), "0000001000000001");
}

TEST(BitFieldTest, EqualityNeedsTheSameSizeAndBits) {
    BitField a(12), b(12), c(16);
    a.Set(3, true);
    b.Set(3, true);
    c.Set(3, true);
    EXPECT_EQ(a, b);
    EXPECT_EQ(std::hash<BitField>{}(a), std::hash<BitField>{}(b));
    // Both fields hold the same two bytes; 12 against 16 bits is the sole difference.
    EXPECT_NE(a, c);
    BitField copy = a.Clone();
    copy.Set(4, true);
    EXPECT_NE(copy, a);
    EXPECT_FALSE(a.Get(4));
}

TEST(TupleTest, TextNamesBothItemsAndLeavesMissingOnesEmpty) {
    EXPECT_EQ((Tuple<float, std::string>(1.5f, "x").ToString()), "(item1=1.5, item2=x)");
    // A null pointer prints as nothing.
    EXPECT_EQ((Tuple<std::unique_ptr<int>, bool>(nullptr, true).ToString()), "(item1=, item2=True)");
}

} // namespace
} // namespace Torvane
