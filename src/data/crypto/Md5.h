#pragma once

#include "data/files/Bytes.h"

#include <string>
#include <string_view>

namespace Torvane::Md5 {

/// The 16-byte MD5 digest.
[[nodiscard]] Bytes Digest(std::string_view data);
/// The digest as 32 upper-case hexadecimal digits.
[[nodiscard]] std::string UpperHex(std::string_view data);

} // namespace Torvane::Md5
