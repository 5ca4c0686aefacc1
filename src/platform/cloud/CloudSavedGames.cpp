/*
 * Keeps each saved game as two files in one folder, its bytes and its description, and answers
 * through a queue. The disk work is done inside the call; only the result waits, held by Later
 * until Deliver runs in the Input stage. Methods that take a game or a name check Usable and
 * IsValidName before touching the disk, because the name becomes part of a path.
 */
#include "platform/cloud/CloudSavedGames.h"

#include "engine/app/Application.h"
#include "platform/store/FileSystem.h"

#include <algorithm>
#include <chrono>
#include <system_error>

namespace Platform {

namespace {

// When the read yields no text, the result is empty and ok is still true; only an exception makes
// it false.
std::string ReadWhole(const std::filesystem::path& path, bool& ok) {
    try {
        PosixFileSystem files;
        std::optional<std::string> text = files.Read(path);
        ok = true;
        return text ? std::move(*text) : std::string();
    } catch (const std::exception&) {
        ok = false;
        return {};
    }
}

/// Writes beside the file, then renames over it, so that a reader sees the old or the new whole.
bool WriteWhole(const std::filesystem::path& path, std::string_view contents) {
    try {
        PosixFileSystem files;
        std::filesystem::path side = path;
        side += ".new";
        files.Write(side, contents);
        files.Rename(side, path);
        // The rename changes the folder's own entries, so the folder is synced after it.
        files.SyncFolder(path.parent_path());
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

double ModifiedSeconds(const std::filesystem::path& path) {
    std::error_code error;
    const auto written = std::filesystem::last_write_time(path, error);
    if (error)
        return 0;
    // The file clock may count from another epoch, so the time is converted to the system clock
    // before it is turned into seconds. Fractions are kept: 1500 milliseconds become 1.5.
    const auto system = std::chrono::file_clock::to_sys(written);
    return std::chrono::duration<double>(system.time_since_epoch()).count();
}

} // namespace

FolderCloudSavedGames::FolderCloudSavedGames(Engine::Application& application, std::filesystem::path root)
    : app(application), folder(std::move(root)) {
    // Tied to this object's lifetime, so the application drops it when the service goes first.
    app.AddFrameWork(Engine::FrameStage::Input, lifetime.Token(), [this] { Deliver(); });
}

FolderCloudSavedGames::~FolderCloudSavedGames() = default;

bool FolderCloudSavedGames::IsValidName(const std::string& name) {
    // Refusing a leading dot rules out "." and "..", and the allowed characters hold no separator,
    // so the path stays directly inside the folder. "slot-1.a" passes; "../x" and "a b" do not.
    if (name.empty() || name.front() == '.')
        return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
               c == '_' || c == '.';
    });
}

void FolderCloudSavedGames::Later(Engine::OwnerToken owner, std::function<void()> deliver) {
    pending.push_back({std::move(owner), std::move(deliver)});
}

void FolderCloudSavedGames::Deliver() {
    // The queue is swapped out first, so a call made from inside an answer adds to the next
    // delivery and not to the list being walked.
    std::vector<Answer> due;
    due.swap(pending);
    // Each owner is checked just before its own answer, since an earlier answer may have ended it.
    for (Answer& answer : due)
        if (answer.owner.IsAlive())
            app.Guard("cloud saved games", answer.deliver);
}

std::filesystem::path FolderCloudSavedGames::DataPath(const std::string& name) const {
    return folder / (name + DataExtension);
}

std::filesystem::path FolderCloudSavedGames::DescriptionPath(const std::string& name) const {
    return folder / (name + DescriptionExtension);
}

CloudSavedGame FolderCloudSavedGames::Describe(const std::string& name) const {
    bool ok = false;
    // The ok flag is not looked at: an unreadable description gives an empty label, not a failure.
    // The time is that of the data file, or 0 when it cannot be read.
    return {name, ReadWhole(DescriptionPath(name), ok), ModifiedSeconds(DataPath(name))};
}

void FolderCloudSavedGames::SignIn(Engine::OwnerToken owner, std::function<void(bool)> done) {
    std::error_code error;
    // The comma runs the creation but judges it by the error code, because create_directories also
    // returns false when the folder already exists.
    signedIn = !folder.empty() && (std::filesystem::create_directories(folder, error), !error) &&
               std::filesystem::is_directory(folder, error);
    Later(std::move(owner), [done = std::move(done), ok = signedIn] { done(ok); });
}

void FolderCloudSavedGames::Open(const std::string& name, Engine::OwnerToken owner,
                                 std::function<void(bool, CloudSavedGame)> done) {
    // Nothing is created here. A valid name without files opens successfully, with an empty
    // description and time 0.
    const bool ok = Usable() && IsValidName(name);
    CloudSavedGame game = ok ? Describe(name) : CloudSavedGame{name, {}, 0};
    Later(std::move(owner), [done = std::move(done), ok, game = std::move(game)] { done(ok, game); });
}

void FolderCloudSavedGames::Read(const CloudSavedGame& game, Engine::OwnerToken owner,
                                 std::function<void(bool, Bytes)> done) {
    bool ok = Usable() && IsValidName(game.name);
    // ReadWhole sets ok itself, so a failed read reaches the caller as false with no bytes.
    const std::string text = ok ? ReadWhole(DataPath(game.name), ok) : std::string();
    Later(std::move(owner),
          [done = std::move(done), ok, bytes = Bytes(text.begin(), text.end())] { done(ok, bytes); });
}

void FolderCloudSavedGames::Commit(const CloudSavedGame& game, const std::string& description, Bytes bytes,
                                   Engine::OwnerToken owner, std::function<void(bool, CloudSavedGame)> done) {
    bool ok = Usable() && IsValidName(game.name);
    std::string line = description;
    // Line breaks become spaces, so "Level 3" and "Boss" on two lines are stored as "Level 3
    // Boss".
    std::replace(line.begin(), line.end(), '\n', ' ');
    // The description goes first: a crash between the two leaves the old bytes with a new label.
    ok = ok && WriteWhole(DescriptionPath(game.name), line) &&
         WriteWhole(DataPath(game.name),
                    std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    // Read back from disk, so the answer carries the new time and the description as stored; after
    // a failure the caller gets its own game back.
    CloudSavedGame written = ok ? Describe(game.name) : game;
    Later(std::move(owner),
          [done = std::move(done), ok, written = std::move(written)] { done(ok, written); });
}

void FolderCloudSavedGames::FetchAll(Engine::OwnerToken owner,
                                     std::function<void(bool, std::vector<CloudSavedGame>)> done) {
    std::vector<CloudSavedGame> games;
    std::error_code error;
    bool ok = Usable();
    // Only data files are listed, so a description alone is no game. The stem drops just the last
    // extension, and a name such as "a.b" comes back whole.
    if (ok)
        for (const auto& entry : std::filesystem::directory_iterator(folder, error))
            if (entry.path().extension() == DataExtension)
                games.push_back(Describe(entry.path().stem().string()));
    ok = ok && !error;
    // A directory is walked in no fixed order, so sorting by name keeps the list the same between
    // calls.
    std::sort(games.begin(), games.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    Later(std::move(owner), [done = std::move(done), ok, games = std::move(games)] { done(ok, games); });
}

void FolderCloudSavedGames::Delete(const CloudSavedGame& game) {
    if (!Usable() || !IsValidName(game.name))
        return;
    std::error_code ignored;
    // The data goes first: if the work stops between the two, the leftover description is not
    // listed by FetchAll.
    std::filesystem::remove(DataPath(game.name), ignored);
    std::filesystem::remove(DescriptionPath(game.name), ignored);
}

} // namespace Platform
