#pragma once

#include "platform/store/PreferenceFormat.h"

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Platform {

class IFileSystem;

/// What became of a `Flush`. `Written` means on the files or, when writing in the background, handed
/// to the writer.
struct FlushResult {
    enum class Status { Clean, Written, Held, Failed };
    Status status = Status::Clean;
    std::string error; // why it failed; empty otherwise

    [[nodiscard]] bool Ok() const { return status != Status::Failed; }
};

/// String keys and values kept in one file of the data folder, safe against a crash at any moment.
///
/// A flush writes a side file and syncs it, moves the current file to the backup, renames the side
/// file over the current one and syncs the folder, so that the current or the backup file always
/// holds a whole generation. A file that cannot be read is set aside under a new name, never
/// overwritten, and the backup is used. Nothing is written until `Flush`, which the owner calls.
///
/// A store writing in the background hands each flush's text to a thread of its own, so that a
/// busy disk never holds up the caller: generations reach the files in the order they were
/// flushed (one still waiting is replaced by a newer one), a failed write is reported by the next
/// `Flush` or `FinishWrites` and leaves the store dirty, and the store finishes its writes before
/// it is destroyed.
class PreferenceStore {
public:
    /// Where the store came from when it was opened.
    enum class Source { Nothing, Current, Backup };

    /// Loads the store from `folder`, which must exist; the file system must outlive the store.
    PreferenceStore(IFileSystem& files, std::filesystem::path folder);
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    [[nodiscard]] bool Has(std::string_view key) const;
    /// The value of `key`, or `fallback` when it has none.
    [[nodiscard]] std::string Get(std::string_view key, std::string_view fallback = {}) const;
    void Set(std::string_view key, std::string_view value);
    void Delete(std::string_view key);
    void DeleteAll();
    /// Keys in the order they were first set.
    [[nodiscard]] std::vector<std::string> Keys() const;

    /// Writes the store when it has changed since the last successful write. A failure keeps the
    /// files as they were, keeps the store dirty and says why.
    [[nodiscard]] FlushResult Flush();
    /// From now on flushes are written by a thread of the store's own.
    void WriteInBackground();
    /// Waits until every generation flushed so far is on the files; says why the last one failed.
    [[nodiscard]] FlushResult FinishWrites();
    [[nodiscard]] bool IsDirty() const { return dirty; }
    /// Writes nothing from now on, whatever the store comes to hold: a run that could not start
    /// leaves the files as it found them.
    void Freeze() { frozen = true; }
    [[nodiscard]] bool IsFrozen() const { return frozen; }
    /// Keeps every flush back (the store stays dirty) until `ReleaseWrites`: what a start-up reads
    /// and changes reaches the files only once it has gone through, so one that fails part-way, after
    /// some of its steps have saved, still leaves the files as it found them.
    void HoldWrites() { held = true; }
    /// Lets flushes through again; what was held back goes with the next one.
    void ReleaseWrites() { held = false; }
    [[nodiscard]] bool IsHeld() const { return held; }

    [[nodiscard]] Source LoadedFrom() const { return loadedFrom; }
    /// Files that could not be read and what became of them, from loading and flushing.
    [[nodiscard]] std::vector<std::string> Problems() const;

    [[nodiscard]] std::filesystem::path CurrentPath() const { return folder / FileName; }
    [[nodiscard]] std::filesystem::path BackupPath() const { return folder / (FileName + ".bak"); }
    [[nodiscard]] std::filesystem::path SidePath() const { return folder / (FileName + ".new"); }

    static inline const std::string FileName = "preferences.txt";

private:
    struct Writer;

    [[nodiscard]] std::optional<std::string> WriteGeneration(const std::string& text) noexcept;
    [[nodiscard]] FlushResult TakeFailedWrite();
    void RunWriter();
    void StopWriter() noexcept;
    void AddProblem(std::string problem);
    void Load();
    bool TryLoad(const std::filesystem::path& path);
    void Adopt(PreferenceEntries loaded);
    void TrySetAside(const std::filesystem::path& path, const std::string& reason);
    void SetAside(const std::filesystem::path& path, const std::string& reason);
    void SetAsidePending();
    [[nodiscard]] std::filesystem::path SetAsidePath(const std::filesystem::path& path);
    void ReplaceCurrent(const std::string& text);
    void MoveCurrentAway();
    void RemoveSideFile() noexcept;
    void Reindex();

    IFileSystem& files;
    std::filesystem::path folder;
    PreferenceEntries entries;
    std::unordered_map<std::string, std::size_t> index; // key to its place in `entries`
    bool dirty = false;
    bool frozen = false;
    bool held = false;
    // Once loaded, `currentIsGood` and `pendingSetAside` belong to whichever thread writes.
    bool currentIsGood = false; // the current file holds a generation this store read or wrote
    Source loadedFrom = Source::Nothing;
    mutable std::mutex problemsMutex; // the writer adds to `problems`
    std::vector<std::string> problems;
    std::vector<std::filesystem::path> pendingSetAside; // damaged files the folder did not let us move yet
    std::unique_ptr<Writer> writer;                     // set while writing in the background
};

} // namespace Platform
