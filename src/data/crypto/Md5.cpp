/*
 * Computes MD5 digests with OpenSSL in one call, as raw bytes or as hexadecimal text, and throws
 * if the digest fails or is not 16 bytes long.
 */
#include "data/crypto/Md5.h"

#include "data/crypto/Hex.h"
#include "engine/base/Errors.h"

#include <openssl/evp.h>

namespace Torvane {

Bytes Md5::Digest(std::string_view data) {
    Bytes digest(16);
    unsigned int length = 0;
    if (EVP_Digest(data.data(), data.size(), digest.data(), &length, EVP_md5(), nullptr) != 1 || length != 16)
        throw Engine::IoError("MD5 digest failed");
    return digest;
}

std::string Md5::UpperHex(std::string_view data) { return Hex::Encode(Digest(data), true); }

} // namespace Torvane
