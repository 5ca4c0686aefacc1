/*
 * Checks that an identifier is generated once, stored in preferences and reused while it is well
 * formed. The random source is passed in as a function giving 64 bits a call, which lets the tests
 * predict an identifier exactly. The last test covers the formatting and the validity check on
 * their own.
 */
#include "platform/device/AdvertisingId.h"

#include "platform/store/FileSystem.h"
#include "platform/store/PreferenceStore.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <random>

namespace {

TEST(AdvertisingId, IsMadeOnceAndKeptAcrossLaunches) {
    TestSupport::TempFolder folder;
    Platform::PosixFileSystem files;
    std::mt19937_64 random(7);
    std::string id;
    {
        Platform::PreferenceStore store(files, folder.Path());
        Platform::AdvertisingId advertising(store, [&] { return random(); });
        id = advertising.Id();
        EXPECT_TRUE(Platform::IsVersion4Uuid(id)) << id;
        EXPECT_EQ(advertising.Id(), id);
        // Puts the identifier on disk; the second store below reads the same folder afresh, as a
        // new launch would.
        ASSERT_TRUE(store.Flush().Ok());
    }
    Platform::PreferenceStore store(files, folder.Path());
    // The generator has moved on from its first values, so an identifier made anew here would
    // differ from the first.
    Platform::AdvertisingId advertising(store, [&] { return random(); });
    EXPECT_EQ(advertising.Id(), id);
}

TEST(AdvertisingId, MalformedStoredIdIsReplaced) {
    TestSupport::TempFolder folder;
    Platform::PosixFileSystem files;
    Platform::PreferenceStore store(files, folder.Path());
    store.Set(Platform::AdvertisingId::Key, "not-an-id");
    std::uint64_t next = 0;
    Platform::AdvertisingId advertising(store, [&] { return next++ * 0x0123456789abcdefull; });
    auto id = advertising.Id();
    // The counter yields 0 and then 0x0123456789abcdef. The version digit 4 goes into the first
    // half, and the top two bits of the second become binary 10, which turns 01 into 81.
    EXPECT_EQ(id, "00000000-0000-4000-8123-456789abcdef");
    EXPECT_EQ(store.Get(Platform::AdvertisingId::Key), id);
}

TEST(AdvertisingId, Version4UuidSetsItsVersionAndVariantBits) {
    EXPECT_EQ(Platform::MakeVersion4Uuid(~0ull, ~0ull), "ffffffff-ffff-4fff-bfff-ffffffffffff");
    EXPECT_EQ(Platform::MakeVersion4Uuid(0, 0), "00000000-0000-4000-8000-000000000000");
    // In order: empty, version 3, variant digit c, upper case, one digit too many, and a letter
    // where a hyphen belongs.
    for (const char* bad : {"", "ffffffff-ffff-3fff-bfff-ffffffffffff",
                            "ffffffff-ffff-4fff-cfff-ffffffffffff", "FFFFFFFF-FFFF-4FFF-BFFF-FFFFFFFFFFFF",
                            "ffffffff-ffff-4fff-bfff-fffffffffffff", "ffffffffxffff-4fff-bfff-ffffffffffff"})
        EXPECT_FALSE(Platform::IsVersion4Uuid(bad)) << bad;
}

} // namespace
