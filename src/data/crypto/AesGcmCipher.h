#pragma once

#include "data/files/Bytes.h"
#include "engine/base/Errors.h"

#include <optional>
#include <string>

namespace Torvane {

/// A sealed message whose tag does not match its key, nonce, cipher text or associated data.
class AuthenticationError : public Engine::Error {
public:
    using Engine::Error::Error;
};

/// The operating system's cryptographic random source.
class SecureRandom {
public:
    /// `count` random bytes; throws Engine::IoError when the source fails.
    [[nodiscard]] Bytes NextBytes(std::size_t count) const;
};

/// Authenticated encryption of one message with AES in GCM mode.
///
/// A sealed message is the associated data, the nonce, the cipher text and the tag, one after the
/// other. `Encrypt` draws a fresh nonce each time unless the caller set one: a nonce must never
/// seal two messages under one key.
class AesGcmCipher {
public:
    static constexpr int DefaultKeyBitSize = 256;
    static constexpr int DefaultMacBitSize = 128;
    static constexpr int DefaultNonceBitSize = 128;

    AesGcmCipher() : AesGcmCipher(DefaultKeyBitSize) {}
    explicit AesGcmCipher(int keySize) : AesGcmCipher(keySize, DefaultMacBitSize, DefaultNonceBitSize) {}
    /// Sizes in bits: the key 128, 192 or 256, the tag 32 to 128 in steps of 8, the nonce a whole
    /// number of bytes.
    AesGcmCipher(int keySize, int macSize, int nonceSize);

    const int KeySize;
    const int MacSize;
    const int NonceSize;
    const SecureRandom Random{};

    [[nodiscard]] const std::optional<Bytes>& Key() const { return key; }
    /// Throws Engine::ArgumentError for no key or one of another size than `KeySize`.
    void SetKey(std::optional<Bytes> value);
    [[nodiscard]] const Bytes& Message() const { return message; }
    void SetMessage(Bytes value) { message = std::move(value); }
    [[nodiscard]] const std::optional<Bytes>& Nonce() const { return nonce; }
    /// A nonce set here seals every later message until it is changed; with none, each `Encrypt`
    /// draws its own.
    void SetNonce(std::optional<Bytes> value);
    [[nodiscard]] int NonSecretPayloadLength() const { return nonSecretPayloadLength; }
    void SetNonSecretPayloadLength(int value) { nonSecretPayloadLength = value; }

    [[nodiscard]] std::string TextMessage() const { return ToText(message); }
    void SetTextMessage(std::string_view text) { message = ToBytes(text); }
    [[nodiscard]] std::string HexKey() const;
    void SetHexKey(std::string_view hex);
    [[nodiscard]] std::string HexMessage() const;
    void SetHexMessage(std::string_view hex);
    [[nodiscard]] std::string HexNonce() const;
    void SetHexNonce(std::string_view hex);
    [[nodiscard]] std::string Base64Key() const;
    void SetBase64Key(std::string_view text);
    [[nodiscard]] std::string Base64Message() const;
    void SetBase64Message(std::string_view text);
    [[nodiscard]] std::string Base64Nonce() const;
    void SetBase64Nonce(std::string_view text);

    void SetRandomKey();

    /// Replaces the message with the payload, the nonce, the cipher text and the tag.
    void Encrypt(const Bytes& nonSecretPayload = {});
    /// Replaces the sealed message with its plain text. The nonce is the one the caller set, else
    /// the one in the message. Throws AuthenticationError and keeps the message when the tag does
    /// not match.
    void Decrypt();

private:
    void Check() const;

    std::optional<Bytes> key;
    Bytes message;
    std::optional<Bytes> nonce;
    bool nonceDrawn = false; // the nonce came from `Encrypt`, not from the caller
    int nonSecretPayloadLength = 0;
};

} // namespace Torvane
