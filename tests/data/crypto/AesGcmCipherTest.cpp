/*
 * Checks AES-GCM sealing and opening against published vectors, and the rules a caller meets for
 * key, nonce and message. A cipher object holds key, optional nonce and message; Encrypt and
 * Decrypt replace the message in place, so a text must be set again before it is sealed a second
 * time. Sealed bytes run in the order associated data, nonce, ciphertext, tag. Decrypt takes the
 * nonce from the message when none was set, and needs the length of any associated data
 * beforehand.
 */
#include "data/crypto/AesGcmCipher.h"

#include "data/crypto/Hex.h"

#include <gtest/gtest.h>

namespace Torvane {
namespace {

// Published AES-GCM test cases (McGrew and Viega, "The Galois/Counter Mode of Operation"), with
// 256-bit keys.
struct GcmVector {
    const char* name;
    // Must agree with the hex in nonce, at four bits a digit: 24 digits make 96, the 120 digits of
    // case 18 make 480.
    int nonceBits;
    const char* key;
    const char* nonce;
    const char* plain;
    const char* aad;
    const char* cipher;
    const char* tag;
};

const char* const key15 = "feffe9928665731c6d6a8f9467308308feffe9928665731c6d6a8f9467308308";
// Holds 60 bytes, so the last AES block is partly filled: three blocks of 16 and 12 bytes over.
// Case 15 has 64 bytes and ends on a block boundary.
const char* const plain16 = "d9313225f88406e5a55909c5aff5269a86a7a9531534f7da2e4c303d8a318a72"
                            "1c3c0c95956809532fcf0e2449a6b525b16aedf5aa0de657ba637b39";
const char* const aad16 = "feedfacedeadbeeffeedfacedeadbeefabaddad2";

const GcmVector gcmVectors[] = {
    {"case 14", 96, "0000000000000000000000000000000000000000000000000000000000000000",
     "000000000000000000000000", "00000000000000000000000000000000", "", "cea7403d4d606b6e074ec5d3baf39d18",
     "d0d1c8a799996bf0265b98b5d48ab919"},
    {"case 15", 96, key15, "cafebabefacedbaddecaf888",
     "d9313225f88406e5a55909c5aff5269a86a7a9531534f7da2e4c303d8a318a721c3c0c95956809532fcf0e2449a6b525"
     "b16aedf5aa0de657ba637b391aafd255",
     "",
     "522dc1f099567d07f47f37a32a84427d643a8cdcbfe5c0c97598a2bd2555d1aa8cb08e48590dbb3da7b08b1056828838"
     "c5f61e6393ba7a0abcc9f662898015ad",
     "b094dac5d93471bdec1a502270e3cc6c"},
    {"case 16", 96, key15, "cafebabefacedbaddecaf888", plain16, aad16,
     "522dc1f099567d07f47f37a32a84427d643a8cdcbfe5c0c97598a2bd2555d1aa8cb08e48590dbb3da7b08b1056828838"
     "c5f61e6393ba7a0abcc9f662",
     "76fc6ece0f4e1768cddf8853bb2d551b"},
    {"case 18, a 60-byte nonce", 480, key15,
     "9313225df88406e555909c5aff5269aa6a7a9538534f7da1e4c303d2a318a728c3c0c95156809539fcf0e2429a6b5254"
     "16aedbf5a0de6a57a637b39b",
     plain16, aad16,
     "5a8def2f0c9e53f1f75d7853659e2a20eeb2b22aafde6419a058ab4f6f746bf40fc0c3b780f244452da3ebf1c5d82cde"
     "a2418997200ef82e44ae7e3f",
     "a44a8266ee1c8eb0c8b5d4cf5ae9f19a"},
};

TEST(AesGcmCipher, SealsAndOpensThePublishedTestCases) {
    for (const GcmVector& v : gcmVectors) {
        SCOPED_TRACE(v.name);
        AesGcmCipher cipher(256, 128, v.nonceBits);
        cipher.SetHexKey(v.key);
        cipher.SetHexNonce(v.nonce);
        cipher.SetHexMessage(v.plain);
        const Bytes aad = Hex::Decode(v.aad);
        cipher.Encrypt(aad);
        // Encrypt puts the nonce between the associated data and the ciphertext. In case 16 that
        // gives 20 + 12 + 60 + 16 = 108 bytes, or 216 hex digits.
        EXPECT_EQ(cipher.HexMessage(), std::string(v.aad) + v.nonce + v.cipher + v.tag);

        // The receiver knows the nonce, so it is cut from the sealed message.
        AesGcmCipher opener(256, 128, v.nonceBits);
        opener.SetHexKey(v.key);
        opener.SetHexNonce(v.nonce);
        opener.SetHexMessage(std::string(v.aad) + v.cipher + v.tag);
        // Nothing in the message marks where the associated data ends, so Decrypt has to be told:
        // 20 bytes in cases 16 and 18, 0 in the others.
        opener.SetNonSecretPayloadLength(static_cast<int>(aad.size()));
        opener.Decrypt();
        EXPECT_EQ(opener.HexMessage(), v.plain);
    }
}

TEST(AesGcmCipher, KeyMustHaveTheConfiguredSize) {
    AesGcmCipher cipher;
    EXPECT_NO_THROW(cipher.SetKey(Bytes(32, 7)));
    try {
        cipher.SetKey(Bytes(16, 7));
        FAIL();
    } catch (const Engine::ArgumentError& error) {
        EXPECT_STREQ(error.what(), "Key needs to be {256} bits: Length: 128");
    }
    EXPECT_THROW(cipher.SetKey(std::nullopt), Engine::ArgumentError);
    // Neither refused key has replaced the good one set first.
    EXPECT_EQ(cipher.Key(), Bytes(32, 7));
}

TEST(AesGcmCipher, HexKeyRejectsOddCountsAndForeignDigits) {
    AesGcmCipher cipher;
    EXPECT_THROW(cipher.SetHexKey(std::string(63, 'a')), Engine::FormatError);
    try {
        // 31 + 1 + 32 keeps the count at 64 digits, so the 'g' is the only reason to refuse.
        cipher.SetHexKey(std::string(31, 'a') + "g" + std::string(32, 'a'));
        FAIL();
    } catch (const Engine::ArgumentError& error) {
        EXPECT_STREQ(error.what(), "Invalid hex character 'g'");
    }
    // Upper-case digits are accepted but read back in lower case.
    cipher.SetHexKey(std::string(32, 'A') + std::string(32, '0'));
    EXPECT_EQ(cipher.HexKey(), std::string(32, 'a') + std::string(32, '0'));
}

TEST(AesGcmCipher, EncryptWithoutNonceCarriesADrawnNonceThatAnotherObjectReads) {
    AesGcmCipher sealer;
    sealer.SetRandomKey();
    sealer.SetTextMessage("attack at dawn");
    sealer.Encrypt();
    ASSERT_EQ(sealer.Message().size(), 16 + 14 + 16u);
    ASSERT_TRUE(sealer.Nonce());
    EXPECT_TRUE(std::equal(sealer.Nonce()->begin(), sealer.Nonce()->end(), sealer.Message().begin()));

    AesGcmCipher opener;
    opener.SetKey(sealer.Key());
    // No nonce is set here, so Decrypt reads it from the first 16 bytes.
    opener.SetMessage(sealer.Message());
    opener.Decrypt();
    EXPECT_EQ(opener.TextMessage(), "attack at dawn");

    // With the nonce given, it is no longer read from the message.
    AesGcmCipher withNonce;
    withNonce.SetKey(sealer.Key());
    withNonce.SetNonce(sealer.Nonce());
    // Leaves 14 bytes of ciphertext and 16 of tag; a nonce still in front would be taken for
    // ciphertext.
    withNonce.SetMessage(Bytes(sealer.Message().begin() + 16, sealer.Message().end()));
    withNonce.Decrypt();
    EXPECT_EQ(withNonce.TextMessage(), "attack at dawn");
}

TEST(AesGcmCipher, EveryEncryptDrawsAFreshNonceUnlessTheCallerSetOne) {
    AesGcmCipher cipher;
    cipher.SetRandomKey();
    cipher.SetTextMessage("same text");
    cipher.Encrypt();
    // Copied, because the next Encrypt stores a new nonce in the object. GCM needs a different
    // nonce for each message sealed under one key.
    const Bytes first = *cipher.Nonce();
    cipher.SetTextMessage("same text");
    cipher.Encrypt();
    EXPECT_NE(*cipher.Nonce(), first);
    EXPECT_TRUE(std::equal(cipher.Nonce()->begin(), cipher.Nonce()->end(), cipher.Message().begin()));
    // The drawn nonce travels in the message, so the same object opens what it sealed.
    cipher.Decrypt();
    EXPECT_EQ(cipher.TextMessage(), "same text");

    cipher.SetNonce(Bytes(16, 1));
    // Decrypt left the plain text as the message, so it can be sealed without being set anew.
    cipher.Encrypt();
    cipher.SetTextMessage("same text");
    cipher.Encrypt();
    // A nonce set by the caller outlives both Encrypt calls.
    EXPECT_EQ(*cipher.Nonce(), Bytes(16, 1));
}

TEST(AesGcmCipher, AChangedTagFailsAndKeepsTheMessage) {
    AesGcmCipher cipher;
    cipher.SetRandomKey();
    cipher.SetTextMessage("payload");
    cipher.Encrypt(ToBytes("header"));
    Bytes sealed = cipher.Message();
    // The tag ends the message, so this flips one bit of the tag.
    sealed.back() ^= 1;

    AesGcmCipher opener;
    opener.SetKey(cipher.Key());
    opener.SetNonSecretPayloadLength(6);
    opener.SetMessage(sealed);
    EXPECT_THROW(opener.Decrypt(), AuthenticationError);
    EXPECT_EQ(opener.Message(), sealed);

    // Flipping the same bit again restores the tag, which leaves the header as the only
    // difference.
    sealed.back() ^= 1;
    sealed[0] ^= 1; // the associated data is authenticated too
    opener.SetMessage(sealed);
    EXPECT_THROW(opener.Decrypt(), AuthenticationError);
}

TEST(AesGcmCipher, RefusesToWorkWithoutKeyOrMessage) {
    AesGcmCipher cipher;
    cipher.SetTextMessage("x");
    EXPECT_THROW(cipher.Encrypt(), Engine::InvalidOperationError);
    cipher.SetRandomKey();
    // An empty message counts as none.
    cipher.SetMessage({});
    try {
        cipher.Decrypt();
        FAIL();
    } catch (const Engine::InvalidOperationError& error) {
        EXPECT_STREQ(error.what(), "No message set");
    }
    cipher.SetMessage(Bytes(10, 0)); // shorter than nonce and tag
    EXPECT_THROW(cipher.Decrypt(), AuthenticationError);
}

TEST(AesGcmCipher, Base64ViewsRoundTrip) {
    AesGcmCipher cipher;
    cipher.SetBase64Message("YWJj");
    EXPECT_EQ(cipher.TextMessage(), "abc");
    // These 4 bytes are accepted although the default nonce has 16: setting a nonce does not check
    // its size.
    cipher.SetBase64Nonce("AAECAw==");
    EXPECT_EQ(cipher.HexNonce(), "00010203");
    EXPECT_THROW(cipher.SetBase64Key("not base64!"), Engine::FormatError);
}

} // namespace
} // namespace Torvane
