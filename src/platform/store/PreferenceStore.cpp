/*
 * Keeps preferences in memory and saves them as whole generations, each a complete text of all
 * entries. `Flush` renders the entries on the caller's thread, then either writes them itself or
 * leaves them in the one-place slot of `Writer`. Both ways end in `WriteGeneration`, which rotates
 * the side, current and backup files. The writer thread works only on the rendered text, never on
 * `entries`, `index` or `dirty`, and its failures wait until the owner's thread collects them.
 */
#include "platform/store/PreferenceStore.h"

#include "engine/base/Errors.h"
#include "platform/store/FileSystem.h"

#include <condition_variable>
#include <thread>

namespace Platform {

struct PreferenceStore::Writer {
    // Guards `next`, `writing`, `stopping` and `failure`. The one condition variable serves both
    // directions, so each waiter tests its own predicate.
    std::mutex mutex;
    std::condition_variable changed;
    std::optional<std::string> next; // the newest generation not begun yet
    // Set while a generation has left `next` but is not yet on the files.
    bool writing = false;
    bool stopping = false;
    std::optional<std::string> failure; // why the last finished write failed
    std::thread thread;
};

PreferenceStore::PreferenceStore(IFileSystem& files, std::filesystem::path folder)
    : files(files), folder(std::move(folder)) {
    Load();
}

PreferenceStore::~PreferenceStore() { StopWriter(); }

bool PreferenceStore::Has(std::string_view key) const { return index.contains(std::string(key)); }

std::string PreferenceStore::Get(std::string_view key, std::string_view fallback) const {
    auto found = index.find(std::string(key));
    return found == index.end() ? std::string(fallback) : entries[found->second].second;
}

void PreferenceStore::Set(std::string_view key, std::string_view value) {
    // A new key is given the place its entry is about to take at the end of `entries`. Setting an
    // equal value leaves the store clean, so the next flush has nothing to write.
    auto [found, added] = index.try_emplace(std::string(key), entries.size());
    if (added)
        entries.emplace_back(key, value);
    else if (entries[found->second].second == value)
        return;
    else
        entries[found->second].second = value;
    dirty = true;
}

void PreferenceStore::Delete(std::string_view key) {
    auto found = index.find(std::string(key));
    if (found == index.end())
        return;
    entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(found->second));
    // Erasing moves later entries down: with a, b, c stored, deleting a moves b from place 1 to 0,
    // so the old places are wrong.
    Reindex();
    dirty = true;
}

void PreferenceStore::DeleteAll() {
    if (entries.empty())
        return;
    entries.clear();
    index.clear();
    dirty = true;
}

std::vector<std::string> PreferenceStore::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(entries.size());
    for (const auto& entry : entries)
        keys.push_back(entry.first);
    return keys;
}

FlushResult PreferenceStore::Flush() {
    // Collected first because it can make the store dirty again, in which case this same flush
    // hands over a fresh text while still reporting the earlier failure.
    FlushResult earlier = TakeFailedWrite();
    if (!dirty || frozen)
        return earlier;
    if (held)
        return earlier.Ok() ? FlushResult{FlushResult::Status::Held, {}} : earlier;
    std::string text = WritePreferenceText(entries);
    if (writer) {
        {
            std::lock_guard lock(writer->mutex);
            writer->next = std::move(text);
        }
        writer->changed.notify_all();
        // Cleared on handover, before the write has succeeded; `TakeFailedWrite` sets it again if
        // the write fails.
        dirty = false;
        return earlier.Ok() ? FlushResult{FlushResult::Status::Written, {}} : earlier;
    }
    if (std::optional<std::string> error = WriteGeneration(text))
        return {FlushResult::Status::Failed, std::move(*error)};
    dirty = false;
    return {FlushResult::Status::Written, {}};
}

/// Puts one generation in place; says why it could not.
std::optional<std::string> PreferenceStore::WriteGeneration(const std::string& text) noexcept {
    try {
        ReplaceCurrent(text);
        return std::nullopt;
    } catch (const std::exception& error) {
        // Cleans up whichever step failed. If the side file was already renamed, there is nothing
        // left to remove, which is no error.
        RemoveSideFile();
        return error.what();
    }
}

void PreferenceStore::WriteInBackground() {
    if (writer)
        return;
    writer = std::make_unique<Writer>();
    // Started only after `writer` is set, since `RunWriter` uses it at once.
    writer->thread = std::thread([this] { RunWriter(); });
}

FlushResult PreferenceStore::FinishWrites() {
    if (!writer)
        return {};
    {
        std::unique_lock lock(writer->mutex);
        // Both conditions are needed: `next` is emptied when a write begins, and `writing` covers
        // the time until it ends.
        writer->changed.wait(lock, [this] { return !writer->next && !writer->writing; });
    }
    return TakeFailedWrite();
}

/// A failed background write: the store is dirty again, so that the next flush writes it anew.
FlushResult PreferenceStore::TakeFailedWrite() {
    if (!writer)
        return {};
    std::lock_guard lock(writer->mutex);
    if (!writer->failure)
        return {};
    FlushResult failed{FlushResult::Status::Failed, std::move(*writer->failure)};
    writer->failure.reset();
    dirty = true;
    return failed;
}

void PreferenceStore::RunWriter() {
    std::unique_lock lock(writer->mutex);
    for (;;) {
        writer->changed.wait(lock, [this] { return writer->next || writer->stopping; });
        // Reached with nothing waiting only when stopping, so a generation handed over before the
        // stop is still written.
        if (!writer->next)
            return;
        std::string text = std::move(*writer->next);
        writer->next.reset();
        writer->writing = true;
        // The disk work runs unlocked, so that `Flush` can leave a newer text meanwhile without
        // waiting.
        lock.unlock();
        std::optional<std::string> error = WriteGeneration(text);
        lock.lock();
        writer->writing = false;
        writer->failure = std::move(error); // a newer generation written makes an older failure moot
        writer->changed.notify_all();
    }
}

/// Writes what is still waiting, then ends the writer.
void PreferenceStore::StopWriter() noexcept {
    if (!writer)
        return;
    {
        std::lock_guard lock(writer->mutex);
        writer->stopping = true;
    }
    writer->changed.notify_all();
    // The thread uses `*writer`, so it must have ended before the reset.
    writer->thread.join();
    writer.reset();
}

std::vector<std::string> PreferenceStore::Problems() const {
    std::lock_guard lock(problemsMutex);
    return problems;
}

void PreferenceStore::AddProblem(std::string problem) {
    std::lock_guard lock(problemsMutex);
    problems.push_back(std::move(problem));
}

void PreferenceStore::ReplaceCurrent(const std::string& text) {
    // Damaged files left over from loading go first, or the renames below could overwrite them.
    SetAsidePending();
    files.Write(SidePath(), text);
    // Comes after the side file is written and synced, so a failed write leaves the current file
    // in its place.
    MoveCurrentAway();
    files.Rename(SidePath(), CurrentPath());
    // Set before the folder sync: even if that fails, the current name already holds this
    // generation, and the next write should back it up.
    currentIsGood = true;
    files.SyncFolder(folder);
}

/// A good current file becomes the backup; one that could not be read is set aside, never replaced.
void PreferenceStore::MoveCurrentAway() {
    if (!files.Exists(CurrentPath()))
        return;
    if (!currentIsGood) {
        SetAside(CurrentPath(), "it could not be read");
        return;
    }
    files.Rename(CurrentPath(), BackupPath());
    // The current name is now free. If the next rename fails, a retry finds no current file and
    // leaves the backup alone.
    currentIsGood = false;
}

void PreferenceStore::RemoveSideFile() noexcept {
    try {
        files.Remove(SidePath());
    } catch (const Engine::IoError&) {
        // A stale side file is never read and is truncated by the next write.
    }
}

void PreferenceStore::Load() {
    if (TryLoad(CurrentPath())) {
        loadedFrom = Source::Current;
        currentIsGood = true;
    } else if (TryLoad(BackupPath())) {
        loadedFrom = Source::Backup;
        dirty = true; // so that the next flush restores the current file
    }
}

/// Reads one generation; a file that exists but cannot be read is set aside.
bool PreferenceStore::TryLoad(const std::filesystem::path& path) {
    try {
        auto text = files.Read(path);
        if (!text)
            return false;
        // Bad format and duplicate keys throw here and land in the same handler as read errors.
        Adopt(ReadPreferenceText(*text));
        return true;
    } catch (const Engine::Error& error) {
        TrySetAside(path, error.what());
        return false;
    }
}

/// While loading, a file that cannot be moved yet is left for the next flush to set aside.
void PreferenceStore::TrySetAside(const std::filesystem::path& path, const std::string& reason) {
    try {
        SetAside(path, reason);
    } catch (const Engine::IoError& error) {
        AddProblem(path.string() + ": " + reason + "; cannot set it aside yet: " + error.what());
        pendingSetAside.push_back(path);
    }
}

void PreferenceStore::Adopt(PreferenceEntries loaded) {
    entries = std::move(loaded);
    Reindex();
    // `Reindex` ignores a key it already has, so a repeat leaves the index smaller: three entries
    // with one key twice give two. Both containers are emptied so that nothing of the rejected
    // file remains when the backup is tried.
    if (index.size() != entries.size()) {
        entries.clear();
        index.clear();
        throw Engine::FormatError("preference file: a key appears twice");
    }
}

void PreferenceStore::SetAside(const std::filesystem::path& path, const std::string& reason) {
    auto aside = SetAsidePath(path);
    files.Rename(path, aside);
    AddProblem(path.string() + ": " + reason + "; set aside as " + aside.string());
}

void PreferenceStore::SetAsidePending() {
    while (!pendingSetAside.empty()) {
        // The file may have gone since loading. An entry is dropped only after its move succeeds;
        // if `SetAside` throws, it stays for the next write.
        if (files.Exists(pendingSetAside.back()))
            SetAside(pendingSetAside.back(), "it could not be read");
        pendingSetAside.pop_back();
    }
}

/// The first free `<name>.damaged-<n>`, so that an earlier damaged file is never overwritten.
std::filesystem::path PreferenceStore::SetAsidePath(const std::filesystem::path& path) {
    for (int n = 1;; ++n) {
        auto candidate = path;
        candidate += ".damaged-" + std::to_string(n);
        if (!files.Exists(candidate))
            return candidate;
    }
}

void PreferenceStore::Reindex() {
    index.clear();
    for (std::size_t i = 0; i < entries.size(); ++i)
        index.emplace(entries[i].first, i);
}

} // namespace Platform
