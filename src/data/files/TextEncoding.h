#pragma once

#include "data/files/Bytes.h"

#include <string>

namespace Torvane::TextEncoding {

/// The UTF-8 text of `bytes`: their encoding comes from a byte-order mark (UTF-8, UTF-16 or UTF-32,
/// either order), which is dropped; without one they are UTF-8 already. Bad UTF-16 or UTF-32 units
/// read as U+FFFD.
[[nodiscard]] std::string Decode(const Bytes& bytes);

} // namespace Torvane::TextEncoding
