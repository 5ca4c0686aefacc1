/*
 * Encrypts and decrypts text with AES-CBC in single, stateless calls. The Base64 methods only
 * convert and pass on to the byte methods, which check their arguments and then hand both
 * directions to `Run`. The caller supplies the initialisation vector and has to keep it, because
 * the output holds nothing but cipher text.
 */
#include "data/crypto/AesHelper.h"

#include "data/files/TextEncoding.h"
#include "engine/base/Errors.h"

#include <memory>
#include <openssl/evp.h>

namespace Torvane {

namespace {

void RequireArgument(bool present, const char* name) {
    if (!present)
        throw Engine::ArgumentError(std::string("Value cannot be null. (Parameter '") + name + "')");
}

// Checks the key only for being empty; its length is judged later by `CbcFor`. The vector must
// fill one 16-byte AES block.
void CheckKey(const Bytes& key, const Bytes& initialisationVector) {
    RequireArgument(!key.empty(), "key");
    RequireArgument(!initialisationVector.empty(), "initialisationVector");
    if (initialisationVector.size() != 16)
        throw Engine::ArgumentError("Specified initialization vector (IV) does not match the block size");
}

// Selects by length in bytes, so 32 means AES-256.
const EVP_CIPHER* CbcFor(std::size_t keyBytes) {
    switch (keyBytes) {
    case 16:
        return EVP_aes_128_cbc();
    case 24:
        return EVP_aes_192_cbc();
    case 32:
        return EVP_aes_256_cbc();
    default:
        throw Engine::ArgumentError("Specified key is not a valid size for this algorithm");
    }
}

Bytes Run(bool encrypt, const std::uint8_t* input, std::size_t length, const Bytes& key, const Bytes& iv) {
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                            &EVP_CIPHER_CTX_free);
    // The margin of 32 keeps the length, plus the block that padding can add, within the `int`
    // range EVP works in.
    if (!context || length > static_cast<std::size_t>(INT32_MAX - 32))
        throw Engine::IoError("AES: cannot start");
    if (EVP_CipherInit_ex(context.get(), CbcFor(key.size()), nullptr, key.data(), iv.data(), encrypt) != 1)
        throw Engine::IoError("AES: cannot start");
    // Padding adds 1 to 16 bytes: a 20-byte text becomes 32, and a 16-byte text also becomes 32
    // because a full block is appended.
    Bytes output(length + 16);
    int written = 0;
    int last = 0;
    // The final step writes directly behind what the update wrote. When decrypting, it is also
    // where bad padding or an incomplete last block comes to light.
    if (EVP_CipherUpdate(context.get(), output.data(), &written, input, static_cast<int>(length)) != 1 ||
        EVP_CipherFinal_ex(context.get(), output.data() + written, &last) != 1)
        throw Engine::FormatError("Padding is invalid and cannot be removed.");
    // Cuts the buffer to the bytes really written: decrypting 32 bytes that hold a 20-byte text
    // starts with 48 and ends with 20.
    output.resize(static_cast<std::size_t>(written + last));
    return output;
}

} // namespace

Bytes AesHelper::EncryptStringToBytes(std::string_view plainText, const Bytes& key,
                                      const Bytes& initialisationVector) {
    // An empty text counts as missing and throws, so it cannot be encrypted.
    RequireArgument(!plainText.empty(), "plainText");
    CheckKey(key, initialisationVector);
    return Run(true, reinterpret_cast<const std::uint8_t*>(plainText.data()), plainText.size(), key,
               initialisationVector);
}

std::string AesHelper::DecryptStringFromBytes(const Bytes& encryptedBytes, const Bytes& key,
                                              const Bytes& initialisationVector) {
    RequireArgument(!encryptedBytes.empty(), "encryptedBytes");
    CheckKey(key, initialisationVector);
    return TextEncoding::Decode(
        Run(false, encryptedBytes.data(), encryptedBytes.size(), key, initialisationVector));
}

Base64String AesHelper::EncryptStringToBase64(std::string_view plainText, const Bytes& key,
                                              const Bytes& initialisationVector) {
    return Base64String::FromBytes(EncryptStringToBytes(plainText, key, initialisationVector));
}

std::string AesHelper::DecryptStringFromBase64(const Base64String& encrypted, const Bytes& key,
                                               const Bytes& initialisationVector) {
    return DecryptStringFromBytes(encrypted.ToBytes(), key, initialisationVector);
}

} // namespace Torvane
