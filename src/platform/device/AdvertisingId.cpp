/*
 * Reads an id from the store and makes and saves a new one only when the text there fails the
 * check; whatever MakeVersion4Uuid produces must pass IsVersion4Uuid, or every call to Id would
 * replace the id.
 */
#include "platform/device/AdvertisingId.h"

#include "engine/base/Errors.h"
#include "platform/store/PreferenceStore.h"

#include <cstdio>
#include <utility>

namespace Platform {

AdvertisingId::AdvertisingId(PreferenceStore& store, RandomBits random)
    : store(store), random(std::move(random)) {
    if (!this->random)
        throw Engine::ArgumentError("an advertising id needs a random source");
}

std::string AdvertisingId::Id() {
    auto stored = store.Get(Key);
    if (IsVersion4Uuid(stored))
        return stored;
    // The halves are drawn in separate steps because C++ leaves the evaluation order of arguments
    // open, and a repeatable source must give the same id.
    auto high = random();
    auto made = MakeVersion4Uuid(high, random());
    store.Set(Key, made);
    return made;
}

std::string MakeVersion4Uuid(std::uint64_t high, std::uint64_t low) {
    high = (high & ~0xF000ull) | 0x4000ull;               // version 4
    // The top two bits become 10, so a leading digit f (1111) turns into b (1011).
    low = (low & ~(0xC000ull << 48)) | (0x8000ull << 48); // variant 10xx
    char text[37];
    std::snprintf(text, sizeof text, "%08llx-%04llx-%04llx-%04llx-%012llx",
                  static_cast<unsigned long long>(high >> 32),
                  static_cast<unsigned long long>((high >> 16) & 0xFFFF),
                  static_cast<unsigned long long>(high & 0xFFFF), static_cast<unsigned long long>(low >> 48),
                  static_cast<unsigned long long>(low & 0xFFFFFFFFFFFFull));
    return text;
}

bool IsVersion4Uuid(const std::string& text) {
    // The length is tested first, so that indexes 14 and 19 exist.
    if (text.size() != 36 || text[14] != '4' ||
        std::string_view("89ab").find(text[19]) == std::string_view::npos)
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        char c = text[i];
        if (dash ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    }
    return true;
}

} // namespace Platform
