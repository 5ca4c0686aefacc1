/*
 * Loads a sheet settings asset from YAML content and checks that its fetch request does no more
 * than notify subscribers. Whoever listens has to do the fetching.
 */
#include "core/config/GoogleSheetsDataStorageAsset.h"

#include "engine/app/Application.h"
#include "engine/app/ManualClock.h"
#include "engine/content/Resources.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <vector>

namespace Torvane {
namespace {

TEST(GoogleSheetsDataStorageAssetTest, IsReadFromContentAndAsksItsListenersOnlyForAFetch) {
    TestSupport::TempFolder temp;
    std::filesystem::create_directories(temp.Path() / "content");
    // The gid is quoted so that YAML treats it as text, not as a number.
    std::ofstream(temp.Path() / "content" / "Sheets.yaml")
        << "class: GoogleSheetsDataStorageAsset\nsheetId: 1aBc\nmasterSheetGid: \"0\"\nallowFetch: true\n";
    Engine::Application app{std::make_unique<Engine::ManualClock>()};
    app.UseContent(temp.Path() / "content");
    auto* sheets = app.GetResources().Load<GoogleSheetsDataStorageAsset>("Sheets");
    // Ends the test on null, since the pointer is dereferenced from here on.
    ASSERT_NE(sheets, nullptr);
    EXPECT_EQ(sheets->sheetId, "1aBc");
    EXPECT_EQ(sheets->masterSheetGid, "0");
    EXPECT_TRUE(sheets->allowFetch);
    EXPECT_FALSE(sheets->busy);

    sheets->FetchSheet(sheets); // nobody listens: nothing happens
    std::vector<Engine::Object*> asked;
    {
        // The subscription lasts as long as this object. After the block the request with nullptr
        // reaches nobody, so asked keeps its single entry.
        Engine::Lifetime tool;
        sheets->FetchSheetCalled.Subscribe(tool.Token(),
                                           [&](Engine::Object* requester) { asked.push_back(requester); });
        sheets->FetchSheet(sheets);
        EXPECT_EQ(asked, (std::vector<Engine::Object*>{sheets}));
    }
    sheets->FetchSheet(nullptr);
    EXPECT_EQ(asked.size(), 1u) << "the tool has gone";
}

} // namespace
} // namespace Torvane
