/*
 * Exercises the file cache: who may use a path at a given moment, how names and folders are
 * derived, and how files are written, downloaded or extracted into place. A request gets its path
 * inside the call if the path is free and otherwise waits in line. The holder passes it on by
 * disposing it, by writing through it or by ending an operation tied to it. The tests note the
 * order of the callbacks and use ActiveCount to see that no path stays taken. Writes and
 * extraction finish later, so those tests run the application until a condition holds.
 */
#include "../DataTestInitialiser.h"
#include "core/config/ApplicationContext.h"
#include "core/paths/Directory.h"
#include "data/files/CacheManager.h"
#include "data/files/CacheUrl.h"
#include "data/files/File.h"
#include "data/files/FileManager.h"

#include <fstream>

namespace Torvane {
namespace {

class CacheTest : public DataTest::ManagerTest {
protected:
    // Declared before the cache because members are initialised in this order: the folders must
    // point into the test's own directory before the manager starts.
    ApplicationContext context{ApplicationFolders{folder.Path() / "persistent", folder.Path(), {}, {}}};
    CacheManager& cache = *Start([](DataTest::TestInitialiser& self) {
                               self.AcquireManager<CacheManager>();
                           }).GetManager<CacheManager>();
    std::vector<std::string> order;

    using Held = std::shared_ptr<CacheManager::IFilePath>;
    // Builds a callback that logs its name and, if asked, stores the path in keep, which must
    // outlive the request. Without keep nobody disposes the path, and it stays taken.
    std::function<void(const Held&)> Note(std::string name, Held* keep = nullptr) {
        return [this, name, keep](const Held& path) {
            order.push_back(name);
            if (keep)
                *keep = path;
        };
    }
};

TEST_F(CacheTest, ASecondRequestForAPathWaitsForTheFirstToLetGo) {
    Held first;
    Held second;
    // A null return means the path was free and has been handed over already. A handle means the
    // request is waiting and can be withdrawn.
    EXPECT_EQ(cache.GetPath("pics", "https://x.org/a.png", Note("first", &first)), nullptr);
    EXPECT_EQ(order, std::vector<std::string>{"first"}); // inside the call
    const auto handle = cache.GetPath("pics", "https://x.org/a.png", Note("second", &second));
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(order.size(), 1u);
    // Dispose serves the next request before it returns, so the order can be checked without
    // running a frame.
    first->Dispose();
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
    // Each holder may let go once. By now the path belongs to the second request, and another
    // release by the first is refused.
    EXPECT_THROW(first->Dispose(), Engine::InvalidOperationError);
    EXPECT_FALSE(handle->Cancel()); // no longer waiting
    second->Dispose();
    EXPECT_EQ(cache.ActiveCount(), 0u);
}

TEST_F(CacheTest, WaitingRequestsAreServedInArrivalOrderAndWithdrawnOnesNever) {
    Held holder;
    // The callbacks share one holder, so it refers to whoever was served last, and each Dispose
    // below releases that one.
    cache.GetPath("f", "u", Note("a", &holder));
    const auto b = cache.GetPath("f", "u", Note("b", &holder));
    const auto c = cache.GetPath("f", "u", Note("c", &holder));
    const auto d = cache.GetPath("f", "u", Note("d", &holder));
    // Withdrawing takes the request out of the line, so a second attempt finds nothing and returns
    // false.
    EXPECT_TRUE(c->Cancel());
    EXPECT_FALSE(c->Cancel());
    holder->Dispose(); // a
    holder->Dispose(); // b
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "d"}));
    holder->Dispose(); // d
    EXPECT_EQ(cache.ActiveCount(), 0u);
}

TEST_F(CacheTest, OnlyPathsThatAreEqualWaitAndLetterCaseDoesNotCount) {
    // Folder and extension are part of the path, so these three do not compete. "F" and "f" count
    // as the same folder, and the fourth request has to wait.
    cache.GetPath("f", "u", Note("plain"));
    cache.GetPath("f", "u", Note("png"), "png");
    cache.GetPath("g", "u", Note("other folder"));
    EXPECT_NE(cache.GetPath("F", "u", Note("upper folder")), nullptr);
    EXPECT_EQ(order, (std::vector<std::string>{"plain", "png", "other folder"}));
}

TEST_F(CacheTest, NamesComeFromTheAsciiOfTheAddress) {
    // The name is the MD5 digest of the address in upper-case hex, without a dot when no extension
    // is given.
    EXPECT_EQ(CacheManager::GetFilename("abc"), "900150983CD24FB0D6963F7D28E17F72");
    EXPECT_EQ(CacheManager::GetFilename("abc", "png"), "900150983CD24FB0D6963F7D28E17F72.png");
    // A character outside ASCII counts as one question mark, whether it takes two bytes in UTF-8
    // or three. These addresses therefore share one name.
    EXPECT_EQ(CacheManager::GetFilename("https://x.org/\xC3\xA9"),
              CacheManager::GetFilename("https://x.org/\xE2\x82\xAC"));
    EXPECT_EQ(CacheManager::GetFilename("https://x.org/\xC3\xA9"),
              CacheManager::GetFilename("https://x.org/?"));
    const std::string path = BasePath::Manipulator::GetAsString(CacheManager::GetPath("a/b", "abc"));
    EXPECT_EQ(path, (folder.Path() / "persistent/Data/a/b/900150983CD24FB0D6963F7D28E17F72").string());
    // A folder that would leave the data directory is refused.
    EXPECT_THROW((void)CacheManager::GetPath("../outside", "abc"), Engine::ArgumentError);
}

TEST_F(CacheTest, AWriteStoresTheBytesAndHandsThePathOn) {
    Held first;
    cache.GetPath("pics", "https://x.org/a.png", Note("first", &first));
    // Looks for the file at the moment the path is handed over, which shows that the write has
    // finished before the next request is served.
    cache.GetPath("pics", "https://x.org/a.png", [&](const Held& path) {
        order.push_back(path->Exists() ? "second found it" : "second found nothing");
        path->Dispose();
    });
    bool written = false;
    first->WriteAndDispose(ToBytes("picture"), DefaultAsynchronousOperation([&] { written = true; }));
    // The first call already gave up the claim, so a second write through the same path is refused
    // even before the bytes are stored.
    EXPECT_THROW(first->WriteAndDispose(ToBytes("again")), Engine::InvalidOperationError);
    ASSERT_TRUE(RunUntil([&] { return written; }));
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second found it"}));
    EXPECT_EQ(File::ReadAllText(CacheManager::GetPath("pics", "https://x.org/a.png")), "picture");
    EXPECT_EQ(cache.ActiveCount(), 0u);
}

TEST_F(CacheTest, AFailedWriteStillReleasesThePath) {
    // A plain file takes the name of the folder the cache needs, so the folder cannot be created
    // and the write has to fail.
    File::WriteAllText(SystemPath::PersistentDataPath().AppendRelativePath("blocked"),
                       "a file, not a folder");
    Held first;
    cache.GetPath("blocked", "u", Note("first", &first));
    cache.GetPath("blocked", "u", Note("second"));
    bool failed = false;
    DefaultAsynchronousOperation receiver;
    receiver.exceptionAction.Add([&](std::exception_ptr) { failed = true; });
    first->WriteAndDispose(ToBytes("x"), receiver);
    ASSERT_TRUE(RunUntil([&] { return failed; }));
    // The waiting request was served although the write failed; otherwise one bad write would
    // block the path for good.
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
}

TEST_F(CacheTest, CacheUrlsCheckTheirPartsAndLieInTheirCategory) {
    // An empty address makes an invalid object without an error, and the category is not checked.
    // The same category with a real address throws below because of its hyphen.
    const CacheUrl empty("", "bad-category", "x");
    EXPECT_FALSE(CacheUrl::Valid(&empty));
    EXPECT_EQ(empty.Url(), "");
    EXPECT_EQ(empty.Extension(), "");
    try {
        CacheUrl("https://x.org/v.mp4", "bad-category", "id");
        FAIL();
    } catch (const Engine::ArgumentError& error) {
        EXPECT_STREQ(error.what(), "Parameters 'category' and 'id' must be alpha-numeric strings");
    }
    // The address needs a scheme; a relative one is refused with a format error.
    EXPECT_THROW(CacheUrl("videos/v.mp4", "Videos", "intro"), Engine::FormatError);

    const CacheUrl video("https://x.org/clips/v.mp4?size=2", "Videos", "intro");
    EXPECT_TRUE(CacheUrl::Valid(&video));
    // The extension comes from the path of the address; the query behind the question mark is left
    // out.
    EXPECT_EQ(video.Extension(), ".mp4");
    EXPECT_EQ(BasePath::Manipulator::GetAsString(video.Path()),
              (folder.Path() / "persistent/Torvane/CacheUrl/Videos/intro.mp4").string());
    EXPECT_EQ(CacheUrl("https://x.org/v", "V", "i").Extension(), "");
    // An extension that is not letters and digits is left out, so the address cannot steer the path.
    EXPECT_EQ(CacheUrl("https://x.org/v.a%5C..%5C..%5Cx", "V", "i").Extension(), "");
    EXPECT_EQ(CacheUrl("https://x.org/a.png").Category(), "Internal");
}

TEST_F(CacheTest, DownloadsAreMarkedCompleteOrCleared) {
    const CacheUrl video("https://x.org/v.mp4", "Videos", "intro");
    // Having nothing to move counts as success, so true does not mean that the file exists;
    // Complete tells that.
    EXPECT_TRUE(video.MarkComplete()); // nothing to move
    EXPECT_FALSE(video.Complete());
    Directory::CreateDirectory(video.Path().GetDirectory());
    File::WriteAllText(video.DownloadPath(), "part");
    EXPECT_TRUE(video.Incomplete());
    // Moves the file from the download path to the final one, so Incomplete turns false as
    // Complete turns true.
    EXPECT_TRUE(video.MarkComplete());
    EXPECT_TRUE(video.Complete());
    EXPECT_FALSE(video.Incomplete());
    File::WriteAllText(video.DownloadPath(), "again");
    EXPECT_FALSE(video.MarkComplete()); // a finished file is in the way
    EXPECT_TRUE(video.ClearIncomplete());
    EXPECT_FALSE(video.Incomplete());
    // The finished file still holds the first download: neither the refused move nor the clearing
    // touched it.
    EXPECT_EQ(File::ReadAllText(video.Path()), "part");
    EXPECT_EQ(video.FileUrl(),
              "file://" + (folder.Path() / "persistent/Torvane/CacheUrl/Videos/intro.mp4").string());
}

} // namespace
} // namespace Torvane

namespace Torvane {
namespace {

TEST_F(CacheTest, AUsersOwnWorkReleasesItsPathHoweverItEnds) {
    using Outcome = std::function<void(IAsynchronousOperationOf<int>&)>;
    // Success frees the path only if dispose is set, as the first two cases show. Failure,
    // exception and cancellation free it with dispose unset, and the caller hears the same failure
    // for all three.
    const struct {
        const char* name;
        Outcome end;
        bool dispose;
        bool released;
        std::string heard;
    } cases[] = {
        {"kept", [](auto& op) { op.OnComplete(4); }, false, false, "success 4"},
        {"released", [](auto& op) { op.OnComplete(5); }, true, true, "success 5"},
        {"failure", [](auto& op) { op.OnFailed(LogError("c", "m")); }, false, true, "failure"},
        {"exception", [](auto& op) { op.OnException(nullptr); }, false, true, "failure"},
        {"cancel", [](auto& op) { op.OnCancel(); }, false, true, "failure"},
    };
    for (const auto& each : cases) {
        Held first;
        Held next;
        order.clear();
        // A separate address for each case keeps the cases from waiting for one another.
        const std::string url = std::string("https://x.org/") + each.name;
        cache.GetPath("own", url, Note("first", &first));
        cache.GetPath("own", url, Note("next", &next));
        std::string heard;
        CacheManager::FilePathAsynchronousOperationOf<int> receiver(
            first, [&](int value) { heard = "success " + std::to_string(value); }, [&] { heard = "failure"; },
            each.dispose);
        each.end(receiver);
        EXPECT_EQ(heard, each.heard) << each.name;
        // Two entries mean that the waiting request was served, one that the first holder still
        // has the path.
        EXPECT_EQ(order.size(), each.released ? 2u : 1u)
            << each.name << ": whether the next user has the path";
        // In the kept case the caller still owns the path. It must let go here, or next would
        // still be null when it is disposed below.
        if (!each.released)
            first->Dispose();
        next->Dispose();
        EXPECT_EQ(cache.ActiveCount(), 0u);
    }
}

} // namespace
} // namespace Torvane

namespace Torvane {
namespace {

/// A content folder with sheets in two levels and a file outside the extracted folder.
class ExtractAssetsTest : public DataTest::ManagerTest {
protected:
    ExtractAssetsTest() {
        // The files are laid out before the manager starts. The last one already sits at a target
        // path, to show that extraction does not overwrite it.
        Write(folder.Path() / "content/sheets/Prices.csv", "id,price\n1,5\n");
        Write(folder.Path() / "content/sheets/deep/Names.yaml", "name: a\n");
        Write(folder.Path() / "content/other/Skip.csv", "x\n");
        Write(folder.Path() / "persistent/Data/tables/Prices.csv", "kept");
        app.UseContent(folder.Path() / "content");
        cache = Start([](DataTest::TestInitialiser& self) {
                    self.AcquireManager<CacheManager>();
                }).GetManager<CacheManager>();
    }
    static void Write(const std::filesystem::path& path, const std::string& text) {
        std::filesystem::create_directories(path.parent_path());
        // The stream is a temporary, so the file is closed and its text written out by the end of
        // the statement.
        std::ofstream(path) << text;
    }
    static std::string Read(const std::filesystem::path& path) {
        std::ifstream in(path);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // Being initialised with the members, the context exists before the constructor's body starts
    // the manager.
    ApplicationContext context{ApplicationFolders{folder.Path() / "persistent", folder.Path(), {}, {}}};
    CacheManager* cache = nullptr;
};

TEST_F(ExtractAssetsTest, ContentFilesAreCopiedOnceAndFilesAlreadyThereAreKept) {
    // "Sheets" finds the folder "sheets", so letter case does not count. The result 2 covers both
    // levels and includes Prices.csv, although that file is kept and not copied.
    EXPECT_EQ(cache->ExtractAssets("tables", "Sheets"), 2u);
    // The copies hold their paths while they run, so a count of 0 means that the files can be
    // read.
    ASSERT_TRUE(RunUntil([&] { return cache->ActiveCount() == 0; }));
    const std::filesystem::path data = folder.Path() / "persistent/Data/tables";
    EXPECT_EQ(Read(data / "Prices.csv"), "kept");
    EXPECT_EQ(Read(data / "deep/Names.yaml"), "name: a\n");
    EXPECT_FALSE(std::filesystem::exists(data / "Skip.csv"));
    EXPECT_FALSE(std::filesystem::exists(data / "other"));
    EXPECT_THROW(cache->ExtractAssets("../outside", "sheets"), std::exception);
    // A content folder that does not exist yields 0 files, not an error, unlike the target outside
    // the data directory above.
    EXPECT_EQ(cache->ExtractAssets("tables", "nothing/here"), 0u);
}

} // namespace
} // namespace Torvane
