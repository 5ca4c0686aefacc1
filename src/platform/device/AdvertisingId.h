#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace Platform {

class PreferenceStore;

/// Random 64-bit numbers; the application passes its own source so that runs can be repeated.
using RandomBits = std::function<std::uint64_t()>;

/// The device's advertising id: here a random version-4 UUID made on first use and kept in the
/// preference store, so that it stays the same across launches of one installation.
class AdvertisingId {
public:
    /// The store must outlive this object; its owner flushes it.
    AdvertisingId(PreferenceStore& store, RandomBits random);

    /// Lower-case `xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx`; a missing or malformed stored id is replaced.
    [[nodiscard]] std::string Id();

    static constexpr const char* Key = "platform.advertising_id";

private:
    PreferenceStore& store;
    RandomBits random;
};

/// Whether `text` is a lower-case version-4 UUID.
[[nodiscard]] bool IsVersion4Uuid(const std::string& text);

/// A version-4 UUID from 128 random bits.
[[nodiscard]] std::string MakeVersion4Uuid(std::uint64_t high, std::uint64_t low);

} // namespace Platform
