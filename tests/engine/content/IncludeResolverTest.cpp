/*
 * Checks how include names are turned into resources and how nested includes are tracked. Each
 * test fills a scratch folder, builds a ResourceIndex over it and then a resolver over that index.
 * The files must be written first, because the index reads the folder when it is constructed.
 * Resolve looks up one name, while Enter also puts it on a chain that lasts as long as the
 * returned object. The Location passed in is the place of the include, and error messages start
 * with it.
 */
#include "engine/content/IncludeResolver.h"

#include "ContentFolder.h"
#include "engine/base/Errors.h"

#include <functional>
#include <gtest/gtest.h>

using Engine::Content::IncludeResolver;
using Engine::Content::Location;
using Engine::Content::ResourceIndex;
using Engine::Content::ResourceKind;

namespace {

std::string ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const Engine::FormatError& error) {
        return error.what();
    }
    return "no error";
}

// Builds the place an include is said to stand at; the file named here need not exist.
Location At(const char* file, int line, int column) {
    return Location{std::make_shared<const std::string>(file), line, column};
}

} // namespace

TEST(IncludeResolver, ResolvesNamesUnderTheRootIgnoringCase) {
    const ContentFolder folder("include-resolve");
    const auto gate = folder.Write("templates/Gate.yaml");
    folder.Write("tables/Costs.csv", "Id\n");
    const ResourceIndex index(folder.root);
    const IncludeResolver resolver(index);
    EXPECT_EQ(resolver.Resolve("Templates/GATE", At("s.yaml", 1, 1)).path, gate);
    // A backslash works as a separator, and the name that comes back has the spelling of the file
    // on disk, without its extension.
    EXPECT_EQ(resolver.Resolve("tables\\costs", At("s.yaml", 1, 1), ResourceKind::Table).name,
              "tables/Costs");
    EXPECT_EQ(ErrorOf([&] { (void)resolver.Resolve("templates/Door", At("s.yaml", 3, 9)); }),
              "s.yaml:3:9: no resource 'templates/Door'");
}

TEST(IncludeResolver, RefusesNamesThatLeaveTheRoot) {
    const ContentFolder folder("include-escape");
    const ContentFolder outside("include-outside");
    folder.Write("templates/Gate.yaml");
    const auto secret = outside.Write("secret.yaml");
    // Four links are told apart below: a file link out of the root is refused, a file link inside
    // it resolves under its own name, and a folder link out of the root is not followed, so
    // `linked/away/secret` is simply not a resource.
    std::filesystem::create_symlink(secret, folder.root / "templates/Link.yaml");
    std::filesystem::create_symlink(folder.root / "templates/Gate.yaml",
                                    folder.root / "templates/Alias.yaml");
    std::filesystem::create_directories(folder.root / "linked");
    std::filesystem::create_directory_symlink(outside.root, folder.root / "linked/away");
    const ResourceIndex index(folder.root);
    const IncludeResolver resolver(index);

    struct Case {
        std::string name;
        std::string says;
    };
    // Names are judged by their form as well as by their target: `templates/..` is refused though
    // it only leads back to the root, and `templates//Gate` and `./templates/Gate` are refused
    // though Gate exists.
    const std::vector<Case> cases = {
        {"../include-outside/secret", "leads outside the content folder"},
        {"templates/../../include-outside/secret", "leads outside the content folder"},
        {"templates/..", "leads outside the content folder"},
        {"/etc/passwd", "is an absolute path"},
        {"\\templates\\Gate", "is an absolute path"},
        {"C:/content/templates/Gate", "is an absolute path"},
        {"templates//Gate", "is not a resource name"},
        {"./templates/Gate", "is not a resource name"},
        {"", "needs a resource name"},
        {"templates/link", "is a link that leads outside the content folder"},
        {"linked/away/secret", "no resource"},
    };
    for (const Case& c : cases) {
        const std::string error = ErrorOf([&] { (void)resolver.Resolve(c.name, At("s.yaml", 2, 5)); });
        EXPECT_TRUE(error.starts_with("s.yaml:2:5: ")) << c.name << ": " << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.name << ": " << error;
    }
    EXPECT_EQ(resolver.Resolve("templates/alias", At("s.yaml", 1, 1)).name, "templates/Alias");
}

TEST(IncludeResolver, ReportsACycleWithItsChainAndTheClosingInclude) {
    const ContentFolder folder("include-cycle");
    folder.Write("scenes/Main.yaml");
    folder.Write("templates/Gate.yaml");
    folder.Write("templates/Door.yaml");
    const ResourceIndex index(folder.root);
    IncludeResolver resolver(index);

    // Held to the end of the test, which keeps scenes/Main at the start of the chain.
    const auto main = resolver.Enter("scenes/Main", Location{});
    {
        const auto gate = resolver.Enter("templates/Gate", At("Main.yaml", 4, 7));
        const auto door = resolver.Enter("templates/Door", At("Gate.yaml", 2, 3));
        // The cycle is found ignoring case, and the closing name is reported as the include spells
        // it. The refused Enter adds nothing, so the chain still has three names.
        EXPECT_EQ(ErrorOf([&] { (void)resolver.Enter("Templates/gate", At("Door.yaml", 9, 11)); }),
                  "Door.yaml:9:11: include cycle: scenes/Main -> templates/Gate -> templates/Door -> "
                  "Templates/gate");
        EXPECT_EQ(resolver.Chain().size(), 3u);
    }
    // Including the same template twice side by side is not a cycle.
    for (int i = 0; i < 2; ++i) {
        // The object dies at the end of each pass and takes its name off the chain, so the second
        // pass can enter the same template.
        const auto gate = resolver.Enter("templates/Gate", At("Main.yaml", 5 + i, 7));
        EXPECT_EQ(gate.GetResource().name, "templates/Gate");
    }
    EXPECT_EQ(resolver.Chain(), (std::vector<std::string>{"scenes/Main"}));
    EXPECT_EQ(ErrorOf([&] { (void)resolver.Enter("SCENES/MAIN", At("Main.yaml", 8, 1)); }),
              "Main.yaml:8:1: include cycle: scenes/Main -> SCENES/MAIN");
}
