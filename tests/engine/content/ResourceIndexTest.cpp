/*
 * Checks which files a ResourceIndex takes in and under what names they are found. Each test
 * writes a scratch folder and builds the index over it. The constructor does the scanning, so a
 * missing root or clashing names throw there and not at a later lookup. A resource is known by its
 * path under the root without the extension, together with its kind.
 */
#include "engine/content/ResourceIndex.h"

#include "ContentFolder.h"
#include "engine/base/Errors.h"

#include <gtest/gtest.h>

using Engine::Content::Resource;
using Engine::Content::ResourceIndex;
using Engine::Content::ResourceKind;

namespace {

std::vector<std::string> Names(const std::vector<const Resource*>& resources) {
    std::vector<std::string> names;
    for (const Resource* resource : resources)
        names.push_back(resource->name);
    return names;
}

} // namespace

TEST(ResourceIndex, FindsResourcesByNameIgnoringCaseAndKind) {
    const ContentFolder folder("resource-index");
    const auto gate = folder.Write("templates/Gate.yaml");
    // Same name as Gate.yaml apart from case, yet no clash, because the kinds differ.
    folder.Write("templates/gate.svg", "<svg/>");
    folder.Write("Tables/Costs.CSV", "Id\n");
    folder.Write("fonts/Title.ttf", "");
    folder.Write("templates/notes.txt", "not content");
    // A folder whose name starts with a dot is left out of the index, as the lookup of
    // `.drafts/old` shows.
    folder.Write(".drafts/Old.yaml");
    const ResourceIndex index(folder.root);

    const Resource* found = index.Find("TEMPLATES/gate", ResourceKind::Yaml);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->path, gate);
    EXPECT_EQ(found->name, "templates/Gate");
    EXPECT_EQ(index.Find("templates/Gate", ResourceKind::Sprite)->kind, ResourceKind::Sprite);
    EXPECT_NE(index.Find("tables/costs", ResourceKind::Table), nullptr);
    EXPECT_EQ(index.Find("tables/costs", ResourceKind::Yaml), nullptr);
    EXPECT_EQ(index.Find("templates/notes", ResourceKind::Yaml), nullptr);
    EXPECT_EQ(index.Find(".drafts/old", ResourceKind::Yaml), nullptr);
    EXPECT_EQ(index.Find("templates/Gate.yaml", ResourceKind::Yaml), nullptr);
}

TEST(ResourceIndex, ListsAFolderAndItsSubfoldersInNameOrder) {
    const ContentFolder folder("resource-list");
    folder.Write("levels/b.yaml");
    folder.Write("levels/A.yaml");
    folder.Write("levels/extra/c.csv", "Id\n");
    // Shares its first letters with `levels` but is another folder, so listing `levels` must not
    // return it. The empty name lists the whole root, all four files.
    folder.Write("levelsMore/d.yaml");
    const ResourceIndex index(folder.root);
    EXPECT_EQ(Names(index.List("Levels")),
              (std::vector<std::string>{"levels/A", "levels/b", "levels/extra/c"}));
    EXPECT_EQ(Names(index.List("levels/")).size(), 3u);
    EXPECT_EQ(Names(index.List("")).size(), 4u);
    EXPECT_TRUE(index.List("nothing").empty());
}

TEST(ResourceIndex, NamesThatDifferOnlyInCaseCollide) {
    const ContentFolder folder("resource-collide");
    folder.Write("templates/Gate.yaml");
    // Needs a file system that tells case apart; elsewhere this write would replace the first file
    // and no clash would arise.
    folder.Write("templates/gate.yaml");
    try {
        const ResourceIndex index(folder.root);
        // FAIL records the failure and returns from the test without throwing, so the handler
        // below is not entered.
        FAIL() << "no error";
    } catch (const Engine::FormatError& error) {
        EXPECT_NE(std::string(error.what()).find("Gate.yaml"), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("gate.yaml"), std::string::npos) << error.what();
    }
}

TEST(ResourceIndex, AMissingRootIsAnInputError) {
    EXPECT_THROW(ResourceIndex(std::filesystem::temp_directory_path() / "no-such-content-folder"),
                 Engine::IoError);
}
