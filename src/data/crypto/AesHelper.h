#pragma once

#include "data/files/Base64String.h"
#include "data/files/Bytes.h"

#include <string>
#include <string_view>

namespace Torvane {

/// AES in cipher-block chaining with PKCS #7 padding over UTF-8 text. The key is 16, 24 or 32
/// bytes, the initialisation vector 16. A missing argument throws Engine::ArgumentError naming it.
class AesHelper {
public:
    AesHelper() = delete;

    [[nodiscard]] static Bytes EncryptStringToBytes(std::string_view plainText, const Bytes& key,
                                                    const Bytes& initialisationVector);
    /// The text of the decrypted bytes: UTF-8 unless a byte-order mark says otherwise.
    [[nodiscard]] static std::string DecryptStringFromBytes(const Bytes& encryptedBytes, const Bytes& key,
                                                            const Bytes& initialisationVector);
    [[nodiscard]] static Base64String EncryptStringToBase64(std::string_view plainText, const Bytes& key,
                                                            const Bytes& initialisationVector);
    [[nodiscard]] static std::string DecryptStringFromBase64(const Base64String& encrypted, const Bytes& key,
                                                             const Bytes& initialisationVector);
};

} // namespace Torvane
