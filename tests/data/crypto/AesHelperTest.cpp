/*
 * Checks CBC encryption of text against the NIST vectors, the round trip through bytes and Base64,
 * the order of the argument checks, and MD5 written as upper-case hex. The AES tests share one
 * initialisation vector and two keys, whose length selects AES-128 or AES-256. The published
 * blocks go in as text, so the helper has to carry arbitrary bytes unchanged.
 */
#include "data/crypto/AesHelper.h"

#include "data/crypto/Hex.h"
#include "data/crypto/Md5.h"
#include "engine/base/Errors.h"

#include <gtest/gtest.h>

namespace Torvane {
namespace {

// NIST SP 800-38A, F.2.1 and F.2.5: CBC with the same initialisation vector.
const Bytes iv = Hex::Decode("000102030405060708090a0b0c0d0e0f");
const Bytes key128 = Hex::Decode("2b7e151628aed2a6abf7158809cf4f3c");
const Bytes key256 = Hex::Decode("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
const std::string blocks =
    ToText(Hex::Decode("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"));

TEST(AesHelper, MatchesThePublishedCbcVectorsAndPadsAFullBlock) {
    const Bytes sealed128 = AesHelper::EncryptStringToBytes(blocks, key128, iv);
    ASSERT_EQ(sealed128.size(), 48u); // two blocks and one of padding
    // The vectors cover the two text blocks alone, so the padding block is left out of the
    // comparison.
    EXPECT_EQ(Hex::Encode(Bytes(sealed128.begin(), sealed128.begin() + 32)),
              "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2");
    const Bytes sealed256 = AesHelper::EncryptStringToBytes(blocks, key256, iv);
    EXPECT_EQ(Hex::Encode(Bytes(sealed256.begin(), sealed256.begin() + 32)),
              "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d");
    EXPECT_EQ(AesHelper::DecryptStringFromBytes(sealed128, key128, iv), blocks);
}

TEST(AesHelper, TextRoundTripsThroughBase64) {
    const Base64String sealed = AesHelper::EncryptStringToBase64("Grüße, crew", key256, iv);
    EXPECT_EQ(AesHelper::DecryptStringFromBase64(sealed, key256, iv), "Grüße, crew");
    // CBC carries no tag, so a wrong key shows only in what decryption yields, such as bad
    // padding. Key, vector and text are fixed, so the outcome is the same on each run.
    EXPECT_THROW((void)AesHelper::DecryptStringFromBytes(sealed.ToBytes(), key128, iv), Engine::Error);
}

TEST(AesHelper, MissingArgumentsAreNamedInOrder) {
    // Returns the error text, or "no error" when nothing was thrown, so a missing check shows up
    // as a failed comparison.
    const auto message = [](auto call) {
        try {
            call();
        } catch (const Engine::ArgumentError& error) {
            return std::string(error.what());
        }
        return std::string("no error");
    };
    // Empty counts as missing. All three are absent here and the text is named first; the next two
    // calls each supply one argument more.
    EXPECT_EQ(message([] { (void)AesHelper::EncryptStringToBytes("", {}, {}); }),
              "Value cannot be null. (Parameter 'plainText')");
    EXPECT_EQ(message([] { (void)AesHelper::EncryptStringToBytes("x", {}, {}); }),
              "Value cannot be null. (Parameter 'key')");
    EXPECT_EQ(message([&] { (void)AesHelper::EncryptStringToBytes("x", key128, {}); }),
              "Value cannot be null. (Parameter 'initialisationVector')");
    EXPECT_EQ(message([] { (void)AesHelper::DecryptStringFromBytes({}, {}, {}); }),
              "Value cannot be null. (Parameter 'encryptedBytes')");
}

// RFC 1321, appendix A.5.
TEST(Md5, MatchesThePublishedDigests) {
    EXPECT_EQ(Md5::UpperHex(""), "D41D8CD98F00B204E9800998ECF8427E");
    EXPECT_EQ(Md5::UpperHex("abc"), "900150983CD24FB0D6963F7D28E17F72");
    EXPECT_EQ(Md5::UpperHex("message digest"), "F96B697D7CB7938D525A2F31AAF161D0");
}

} // namespace
} // namespace Torvane
