/*
 * Seals and opens one in-memory message with AES-GCM through OpenSSL's EVP interface. The setters
 * load key, nonce and message; `Encrypt` and `Decrypt` then replace `message` with their result,
 * so that one field holds plain text and sealed form in turn. Both build a `Gcm`, whose calls must
 * run in order: the constructor, one `Update`, then `Tag` when sealing or `Verify` when opening.
 * `nonceDrawn` records whether the stored nonce came from an earlier `Encrypt`.
 */
#include "data/crypto/AesGcmCipher.h"

#include "data/crypto/Hex.h"
#include "data/files/Base64String.h"

#include <memory>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace Torvane {

namespace {

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

const EVP_CIPHER* GcmFor(int keyBits) {
    switch (keyBits) {
    case 128:
        return EVP_aes_128_gcm();
    case 192:
        return EVP_aes_192_gcm();
    case 256:
        return EVP_aes_256_gcm();
    default:
        throw Engine::ArgumentError("Invalid key size: " + std::to_string(keyBits));
    }
}

// EVP calls report success as 1, so any other status becomes an exception naming the step.
void Require(int status, const char* step) {
    if (status != 1)
        throw Engine::IoError(std::string("AES-GCM failed at ") + step);
}

// EVP takes lengths as `int`; without the check a larger size would be cut short or turn negative
// in the cast.
int Length(std::size_t size) {
    if (size > static_cast<std::size_t>(INT32_MAX))
        throw Engine::ArgumentError("Message too long");
    return static_cast<int>(size);
}

/// One pass of AES-GCM over `input` with `aad` as associated data.
class Gcm {
public:
    Gcm(bool encrypt, int keyBits, const Bytes& key, const Bytes& nonce, const std::uint8_t* aad,
        std::size_t aadLength)
        : context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free) {
        if (!context)
            throw Engine::IoError("AES-GCM: no cipher context");
        const EVP_CIPHER* cipher = GcmFor(keyBits);
        // Sets only the cipher and the direction: the nonce length has to be changed from GCM's
        // default of 12 bytes before the nonce itself is read.
        Require(EVP_CipherInit_ex(context.get(), cipher, nullptr, nullptr, nullptr, encrypt ? 1 : 0), "init");
        Require(EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, Length(nonce.size()), nullptr),
                "nonce length");
        // The null cipher and the -1 keep the cipher and direction chosen above while the key and
        // nonce are loaded.
        Require(EVP_CipherInit_ex(context.get(), nullptr, nullptr, key.data(), nonce.data(), -1), "key");
        int ignored = 0;
        // A null output buffer tells EVP that these bytes are associated data, covered by the tag
        // but not encrypted. They must go in before the message bytes.
        if (aadLength > 0)
            Require(EVP_CipherUpdate(context.get(), nullptr, &ignored, aad, Length(aadLength)), "aad");
    }

    // GCM returns as many bytes as it takes in, so the output needs no room for padding. When
    // opening, the result is unproven until `Verify` has returned true.
    Bytes Update(const std::uint8_t* input, std::size_t length) {
        Bytes output(length);
        int written = 0;
        if (length > 0)
            Require(EVP_CipherUpdate(context.get(), output.data(), &written, input, Length(length)),
                    "update");
        return output;
    }

    Bytes Tag(int tagBytes) {
        int written = 0;
        // The tag can be read only after this final step, which yields no further bytes in GCM, so
        // its output pointer can be null.
        Require(EVP_CipherFinal_ex(context.get(), nullptr, &written), "final");
        Bytes tag(static_cast<std::size_t>(tagBytes));
        Require(EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, tagBytes, tag.data()), "tag");
        return tag;
    }

    /// False when the tag does not match.
    bool Verify(const std::uint8_t* tag, int tagBytes) {
        Bytes copy(tag, tag + tagBytes);
        Require(EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, tagBytes, copy.data()), "tag");
        int written = 0;
        // A failure here is how a mismatched tag shows itself, so it is returned and does not go
        // through `Require`.
        return EVP_CipherFinal_ex(context.get(), nullptr, &written) == 1;
    }

private:
    CipherContext context;
};

} // namespace

Bytes SecureRandom::NextBytes(std::size_t count) const {
    Bytes bytes(count);
    if (count > 0 && RAND_bytes(bytes.data(), Length(count)) != 1)
        throw Engine::IoError("The secure random source failed");
    return bytes;
}

AesGcmCipher::AesGcmCipher(int keySize, int macSize, int nonceSize)
    : KeySize(keySize), MacSize(macSize), NonceSize(nonceSize) {
    // Called only for its exception on an unsupported key size; the cipher it returns is dropped.
    GcmFor(keySize);
    if (macSize < 32 || macSize > 128 || macSize % 8 != 0)
        throw Engine::ArgumentError("Invalid MAC size: " + std::to_string(macSize));
    if (nonceSize <= 0 || nonceSize % 8 != 0)
        throw Engine::ArgumentError("Invalid nonce size: " + std::to_string(nonceSize));
}

void AesGcmCipher::SetKey(std::optional<Bytes> value) {
    if (!value)
        throw Engine::ArgumentError("Key cannot be null");
    // Compared in bits: a `KeySize` of 256 takes exactly 32 bytes. A rejected value leaves the
    // earlier key in place.
    if (value->size() * 8 != static_cast<std::size_t>(KeySize))
        throw Engine::ArgumentError("Key needs to be {" + std::to_string(KeySize) +
                                    "} bits: Length: " + std::to_string(value->size() * 8));
    key = std::move(value);
}

void AesGcmCipher::SetNonce(std::optional<Bytes> value) {
    nonce = std::move(value);
    nonceDrawn = false;
}

std::string AesGcmCipher::HexKey() const { return key ? Hex::Encode(*key) : std::string(); }
void AesGcmCipher::SetHexKey(std::string_view hex) { SetKey(Hex::Decode(hex)); }
std::string AesGcmCipher::HexMessage() const { return Hex::Encode(message); }
void AesGcmCipher::SetHexMessage(std::string_view hex) { message = Hex::Decode(hex); }
std::string AesGcmCipher::HexNonce() const { return nonce ? Hex::Encode(*nonce) : std::string(); }
void AesGcmCipher::SetHexNonce(std::string_view hex) { SetNonce(Hex::Decode(hex)); }
std::string AesGcmCipher::Base64Key() const { return key ? Base64::Encode(*key) : std::string(); }
void AesGcmCipher::SetBase64Key(std::string_view text) { SetKey(Base64::Decode(text)); }
std::string AesGcmCipher::Base64Message() const { return Base64::Encode(message); }
void AesGcmCipher::SetBase64Message(std::string_view text) { message = Base64::Decode(text); }
std::string AesGcmCipher::Base64Nonce() const { return nonce ? Base64::Encode(*nonce) : std::string(); }
void AesGcmCipher::SetBase64Nonce(std::string_view text) { SetNonce(Base64::Decode(text)); }

// Skips `SetKey`, since the length is right by construction.
void AesGcmCipher::SetRandomKey() { key = Random.NextBytes(static_cast<std::size_t>(KeySize / 8)); }

void AesGcmCipher::Check() const {
    if (!key || key->empty())
        throw Engine::InvalidOperationError("No key set");
    if (message.empty())
        throw Engine::InvalidOperationError("No message set");
}

void AesGcmCipher::Encrypt(const Bytes& nonSecretPayload) {
    Check();
    // A nonce left by an earlier `Encrypt` is replaced, so repeated calls do not share one; a
    // nonce from `SetNonce` is kept.
    if (!nonce || nonceDrawn) {
        nonce = Random.NextBytes(static_cast<std::size_t>(NonceSize / 8));
        nonceDrawn = true;
    }
    Gcm gcm(true, KeySize, *key, *nonce, nonSecretPayload.data(), nonSecretPayload.size());
    const Bytes cipherText = gcm.Update(message.data(), message.size());
    const Bytes tag = gcm.Tag(MacSize / 8);
    // With a 4-byte payload, a 10-byte message and the default sizes, the result is 4 + 16 + 10 +
    // 16 = 46 bytes.
    Bytes sealed = nonSecretPayload;
    sealed.insert(sealed.end(), nonce->begin(), nonce->end());
    sealed.insert(sealed.end(), cipherText.begin(), cipherText.end());
    sealed.insert(sealed.end(), tag.begin(), tag.end());
    message = std::move(sealed);
}

void AesGcmCipher::Decrypt() {
    Check();
    // A negative payload length counts as 0.
    const auto aadLength = static_cast<std::size_t>(std::max(0, nonSecretPayloadLength));
    const std::size_t tagLength = static_cast<std::size_t>(MacSize / 8);
    const bool callerNonce = nonce && !nonceDrawn;
    const std::size_t nonceLength = callerNonce ? 0 : static_cast<std::size_t>(NonceSize / 8);
    // Keeps the subtraction for `cipherLength` from wrapping around. A 46-byte message with 4
    // bytes of associated data and a 16-byte nonce and tag leaves 46 - 36 = 10 bytes of cipher
    // text.
    if (message.size() < aadLength + nonceLength + tagLength)
        throw AuthenticationError("data too short");
    const std::uint8_t* at = message.data() + aadLength;
    const Bytes usedNonce = callerNonce ? *nonce : Bytes(at, at + nonceLength);
    at += nonceLength;
    const std::size_t cipherLength = message.size() - aadLength - nonceLength - tagLength;
    Gcm gcm(false, KeySize, *key, usedNonce, message.data(), aadLength);
    Bytes plainText = gcm.Update(at, cipherLength);
    if (!gcm.Verify(at + cipherLength, static_cast<int>(tagLength)))
        throw AuthenticationError("mac check in GCM failed");
    // Reached only after the tag has matched, so unproven plain text never gets into `message`.
    message = std::move(plainText);
}

} // namespace Torvane
