/*
 * Checks path values and folder operations end to end: construction and its refusals, appending,
 * splitting, file name parts, comparison, resource names, the program's own folders and directory
 * listing. Most tests build a path from a literal, apply one operation and compare the stored text
 * through Text, or the error text through Message. The tests that touch the disk work below a
 * TempFolder. Folders that belong to the program can be asked for only while an ApplicationContext
 * exists.
 */
#include "core/config/ApplicationContext.h"
#include "core/paths/Directory.h"
#include "core/paths/SystemPath.h"
#include "engine/base/Errors.h"
#include "support/TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <unordered_set>

namespace Torvane {
namespace {

// Goes through BasePath's Manipulator and so shows the path as stored; ResourcesPath::Manipulator,
// used further down, gives a resource name instead.
std::string Text(const BasePath& path) { return BasePath::Manipulator::GetAsString(path); }

// Catches Engine::Error only, so an exception of another kind still fails the test. A call that
// throws nothing yields "(no error)", which turns a missing refusal into a readable text mismatch.
std::string Message(const std::function<void()>& call) {
    try {
        call();
    } catch (const Engine::Error& error) {
        return error.what();
    }
    return "(no error)";
}

TEST(PathTest, TextIsCheckedAndWrittenWithTheClassSeparator) {
    EXPECT_EQ(Text(RelativePath("a\\b")), "a/b");
    EXPECT_EQ(Text(EnginePath("Resources\\Ui\\icon.png")), "Resources/Ui/icon.png");
    // A relative text is made absolute against the current directory and its dots are resolved:
    // "." drops out and "b/.." cancels, which leaves a/c.
    EXPECT_EQ(Text(SystemPath("a/./b/../c")), (std::filesystem::current_path() / "a/c").string());
    EXPECT_EQ(Message([] { (void)SystemPath(""); }),
              "Cannot specify empty strings when using path-type SystemPath");
    // The explicit length keeps the null character inside the view; built from the bare literal,
    // the view would end after "a" and the refusal would never be reached.
    EXPECT_THROW((void)RelativePath(std::string_view("a\0b", 3)), Engine::ArgumentError);
    EXPECT_THROW((void)SystemPath(std::string_view("/a\0b", 4)), Engine::ArgumentError);
    // An empty relative path is legal and adds nothing when appended, whereas an empty SystemPath
    // is refused above.
    EXPECT_NO_THROW((void)RelativePath(""));
}

TEST(PathTest, RelativePathsCannotLeaveTheFolderTheyAreAppendedTo) {
    // Depth decides, not the mere presence of "..": "a/../.." goes down one and up two, ending one
    // above its start. "\\etc" is refused like "/etc" because backslashes count as separators.
    for (const char* text : {"..", "a/../..", "../etc/passwd", "/etc/passwd", "\\etc"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW((void)RelativePath(text), Engine::ArgumentError);
        EXPECT_THROW((void)SystemPath("/srv/game").AppendRelativePath(text), Engine::ArgumentError);
    }
    // This one climbs no higher than its start, so it is accepted and kept as written; the ".." is
    // resolved only once it is appended to a SystemPath.
    EXPECT_EQ(Text(RelativePath("a/../b")), "a/../b");
    EXPECT_EQ(Text(SystemPath("/srv/game").AppendRelativePath("a/../b")), "/srv/game/b");
}

TEST(PathTest, AppendingSkipsEmptyAndDotParts) {
    // A lone "." or an empty side adds neither a part nor a stray separator, so the result is
    // never "./x/y" or "/x".
    EXPECT_EQ(Text(RelativePath(".").Append(RelativePath("x/y"))), "x/y");
    EXPECT_EQ(Text(RelativePath("").Append(RelativePath("x"))), "x");
    EXPECT_EQ(Text(RelativePath("a").Append(RelativePath(""))), "a");
    EXPECT_EQ(Text(RelativePath("a").AppendRelativePath("b")), "a/b");
    EXPECT_EQ(Text(SystemPath("/srv").AppendRelativePath("data/file.json")), "/srv/data/file.json");
    EXPECT_EQ(Text(RelativePath(std::vector<std::string>{"one", "two"})), "one/two");
}

TEST(PathTest, SplitKeepsEmptyPartsAfterOneLeadingSeparator) {
    // Only the one leading separator is dropped. The trailing one still yields a last empty part,
    // so a caller that wants names alone has to skip empty parts.
    EXPECT_EQ(SystemPath("/a/b/").Split(), (std::vector<std::string>{"a", "b", ""}));
    EXPECT_EQ(RelativePath("a//b").Split(), (std::vector<std::string>{"a", "", "b"}));
}

TEST(PathTest, FileNameParts) {
    struct Case {
        const char* path;
        const char* name;
        const char* stem;
        const char* extension;
    };
    // The last dot divides stem from extension: "archive.tar.gz" gives "archive.tar" and "gz". In
    // ".hidden" that dot comes first, so the stem is empty and the whole rest is the extension.
    // Without a dot the extension is empty.
    for (const Case& c : {Case{"dir/archive.tar.gz", "archive.tar.gz", "archive.tar", "gz"},
                          Case{"dir/README", "README", "README", ""}, Case{"plain", "plain", "plain", ""},
                          Case{"dir/.hidden", ".hidden", "", "hidden"}}) {
        SCOPED_TRACE(c.path);
        const RelativePath path(c.path);
        EXPECT_EQ(path.GetFilename(), c.name);
        EXPECT_EQ(path.GetFilenameMinusExtension(), c.stem);
        EXPECT_EQ(path.GetExtension(), c.extension);
    }
    EXPECT_TRUE(RelativePath("dir/.config").Hidden());
    EXPECT_FALSE(RelativePath("dir/config").Hidden());
    // A trailing separator leaves no file name to look at, which is an error rather than a plain
    // false.
    EXPECT_EQ(Message([] { (void)RelativePath("dir/").Hidden(); }), "File name is empty");
}

TEST(PathTest, DirectoriesAndTemporarySiblings) {
    EXPECT_EQ(Text(SystemPath("/srv/game/save.json").GetDirectory()), "/srv/game");
    // The parent of a top-level entry is the root itself. The root has no parent and throws, while
    // a bare relative name has the empty path as its folder.
    EXPECT_EQ(Text(SystemPath("/srv").GetDirectory()), "/");
    EXPECT_THROW((void)SystemPath("/").GetDirectory(), Engine::ArgumentError);
    EXPECT_EQ(Text(RelativePath("file").GetDirectory()), "");
    const std::string temporary = Text(SystemPath("/srv/save.json").CreateTemporary());
    // The temporary name is the full original name plus a dot and digits, so it lies in the same
    // folder as the file. The assertion must hold before substr cuts the prefix off.
    ASSERT_TRUE(temporary.starts_with("/srv/save.json."));
    const std::string number = temporary.substr(std::string("/srv/save.json.").size());
    EXPECT_FALSE(number.empty());
    EXPECT_EQ(number.find_first_not_of("0123456789"), std::string::npos);
    const ResourcesPath asset("Resources/Configuration/AppConfig.asset");
    // The folder of a path keeps the class of that path and does not fall back to a more general
    // one.
    EXPECT_EQ(asset.GetDirectory().ClassName(), "ResourcesPath");
}

TEST(PathTest, SubPathsCompareWithoutCase) {
    EXPECT_TRUE(SystemPath("/A/b/c").IsSubPath(SystemPath("/a/B")));
    // A path is not below itself; at least one further part is needed.
    EXPECT_FALSE(SystemPath("/a/b").IsSubPath(SystemPath("/a/b")));
    // Whole parts are compared, not characters: "/a/bc" begins with the text "/a/b" but lies
    // beside it.
    EXPECT_FALSE(SystemPath("/a/bc").IsSubPath(SystemPath("/a/b")));
    EXPECT_EQ(Text(SystemPath("/a").GetRelativePath(SystemPath("/a/b/c"))), "b/c");
    EXPECT_EQ(Message([] { (void)SystemPath("/a/b").GetRelativePath(SystemPath("/a/c")); }),
              "SubPath: /a/c: is not a sub-path of: /a/b");
}

TEST(PathTest, EqualityAndOrderStayWithinOneClass) {
    EXPECT_TRUE(SystemPath("/Game/Save") == SystemPath("/game/save"));
    // A null pointer is simply unequal, but a path of another class throws, as the next check
    // shows.
    EXPECT_FALSE(SystemPath("/a").Equals(nullptr));
    EXPECT_EQ(Message([] { (void)(SystemPath("/a") == RelativePath("a")); }),
              "Cannot test whether paths are equal because they're of different types.");
    EXPECT_EQ(Message([] { (void)EnginePath("a").CompareTo(ResourcesPath("a")); }),
              "Cannot compare path of type: EnginePath: with path of type: ResourcesPath");
    EXPECT_LT(RelativePath("Alpha").CompareTo(RelativePath("beta")), 0);
    EXPECT_EQ(RelativePath("ALPHA").CompareTo(RelativePath("alpha")), 0);
    // Paths that compare equal without case must also hash alike, or an unordered container would
    // hold both spellings.
    EXPECT_EQ(RelativePath("ALPHA").Hash(), RelativePath("alpha").Hash());
    EXPECT_EQ(RelativePath("a\\b").ToString(), "[RelativePath: a/b]");
}

TEST(PathTest, ResourceNamesComeFromBelowTheInnermostResourcesFolder) {
    EXPECT_EQ(
        ResourcesPath::Manipulator::GetAsString(ResourcesPath("Resources/Configuration/AppConfig.asset")),
        "Configuration/AppConfig");
    // With two Resources folders the inner one counts, so "Ui" is not part of the name; the
    // extension is dropped too.
    EXPECT_EQ(ResourcesPath::Manipulator::GetAsString(
                  ResourcesPath("Assets/Resources/Ui/Resources/Icons/star.png")),
              "Icons/star");
    EXPECT_EQ(ResourcesPath::Manipulator::GetAsString(ResourcesPath("resources/top.png")), "top");
    // Here Resources is the last part with nothing below it, which is treated as having no such
    // folder.
    EXPECT_EQ(
        Message([] { (void)ResourcesPath::Manipulator::GetAsString(ResourcesPath("Assets/Resources")); }),
        "Specified path does not contain a 'Resources' folder - Assets/Resources");
}

TEST(PathTest, TheProgramsFoldersComeFromItsContext) {
    TestSupport::TempFolder temp;
    // Must run before the context is built, since it checks that the folders are unavailable
    // without one.
    EXPECT_THROW((void)SystemPath::PersistentDataPath(), Engine::InvalidOperationError);
    ApplicationContext context({temp.Path() / "player", temp.Path() / "content", {}, {}});
    const SystemPath data = SystemPath::PersistentDataPath();
    EXPECT_EQ(Text(data), (temp.Path() / "player" / "Data").string());
    EXPECT_TRUE(Directory::Exists(data));
    // The folder is removed to show that asking for the path creates it again, not just on the
    // first call.
    Directory::Delete(data);
    EXPECT_TRUE(Directory::Exists(SystemPath::PersistentDataPath()));
    EXPECT_TRUE(Directory::Exists(SystemPath::LogPath()));
    EXPECT_EQ(Text(SystemPath::ProjectPath()), temp.Path().string());
    EXPECT_EQ(Text(SystemPath::StreamingAssetsPath()), Text(SystemPath::DataPath()));
    // The last two entries of the context were left empty, and asking for this folder throws
    // instead of returning an empty path.
    EXPECT_THROW((void)SystemPath::TemporaryCachePath(), Engine::InvalidOperationError);
}

TEST(DirectoryTest, ListsFilesAndFoldersByPatternAndDepth) {
    TestSupport::TempFolder temp;
    const SystemPath root = SystemPath::From(temp.Path());
    Directory::CreateDirectory(root.AppendRelativePath("b/inner"));
    Directory::EnsureExists(root.AppendRelativePath("a"));
    // Each stream is a temporary that closes at the end of its statement, so the files are
    // complete before the first listing.
    for (const char* file : {"x.png", "y.txt", "b/z.png", "b/inner/w.png"})
        std::ofstream(Text(root.AppendRelativePath(file))) << "data";
    // Paths are cut down to the part below the root, so the expected lists hold wherever the
    // temporary folder lies.
    const auto names = [&](const std::vector<SystemPath>& found) {
        std::vector<std::string> result;
        for (const SystemPath& path : found)
            result.push_back(Text(root.GetRelativePath(path)));
        return result;
    };
    using Option = Directory::SearchOption;
    EXPECT_EQ(names(Directory::GetFiles(root)), (std::vector<std::string>{"x.png", "y.txt"}));
    EXPECT_EQ(names(Directory::GetDirectories(root)), (std::vector<std::string>{"a", "b"}));
    // The order follows the whole relative path, not depth or creation: "b/inner/w.png" precedes
    // "b/z.png" because "i" sorts before "z".
    EXPECT_EQ(names(Directory::GetFiles(root, "*.png", Option::AllDirectories)),
              (std::vector<std::string>{"b/inner/w.png", "b/z.png", "x.png"}));
    // The pattern is matched against the folder's own name; "b/inner" as a whole does not begin
    // with "in".
    EXPECT_EQ(names(Directory::GetDirectories(root, "in*", Option::AllDirectories)),
              (std::vector<std::string>{"b/inner"}));
    EXPECT_EQ(names(Directory::GetFiles(root, "?.txt", Option::TopDirectoryOnly)),
              (std::vector<std::string>{"y.txt"}));
    EXPECT_EQ(Message([&] { (void)Directory::GetFiles(root, "*", static_cast<Option>(7)); }),
              "Unexpected search option");
}

TEST(DirectoryTest, DeletingANonEmptyFolderNeedsRecursion) {
    TestSupport::TempFolder temp;
    const SystemPath folder = SystemPath::From(temp.Path()).AppendRelativePath("full");
    Directory::CreateDirectory(folder.AppendRelativePath("inside"));
    // The refusal must leave the folder in place, which the next line confirms before the
    // recursive delete.
    EXPECT_THROW(Directory::Delete(folder), Engine::IoError);
    EXPECT_TRUE(Directory::Exists(folder));
    Directory::Delete(folder, true);
    EXPECT_FALSE(Directory::Exists(folder));
    // Once the folder is gone, deleting or listing it is an error, not a silent no-op or an empty
    // list.
    EXPECT_THROW(Directory::Delete(folder), Engine::IoError);
    EXPECT_THROW((void)Directory::GetFiles(folder), Engine::IoError);
}

} // namespace
} // namespace Torvane
