#include "platform/store/PreferenceStore.h"

#include "engine/base/Errors.h"
#include "platform/store/FileSystem.h"

namespace Platform {

PreferenceStore::PreferenceStore(IFileSystem& files, std::filesystem::path folder)
    : files(files), folder(std::move(folder)) {
    Load();
}

bool PreferenceStore::Has(std::string_view key) const { return index.contains(std::string(key)); }

std::string PreferenceStore::Get(std::string_view key, std::string_view fallback) const {
    auto found = index.find(std::string(key));
    return found == index.end() ? std::string(fallback) : entries[found->second].second;
}

void PreferenceStore::Set(std::string_view key, std::string_view value) {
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
    if (!dirty || frozen)
        return {};
    if (held)
        return {FlushResult::Status::Held, {}};
    try {
        ReplaceCurrent();
    } catch (const Engine::IoError& error) {
        RemoveSideFile();
        return {FlushResult::Status::Failed, error.what()};
    }
    dirty = false;
    return {FlushResult::Status::Written, {}};
}

void PreferenceStore::ReplaceCurrent() {
    SetAsidePending();
    files.Write(SidePath(), WritePreferenceText(entries));
    MoveCurrentAway();
    files.Rename(SidePath(), CurrentPath());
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
        problems.push_back(path.string() + ": " + reason + "; cannot set it aside yet: " + error.what());
        pendingSetAside.push_back(path);
    }
}

void PreferenceStore::Adopt(PreferenceEntries loaded) {
    entries = std::move(loaded);
    Reindex();
    if (index.size() != entries.size()) {
        entries.clear();
        index.clear();
        throw Engine::FormatError("preference file: a key appears twice");
    }
}

void PreferenceStore::SetAside(const std::filesystem::path& path, const std::string& reason) {
    auto aside = SetAsidePath(path);
    files.Rename(path, aside);
    problems.push_back(path.string() + ": " + reason + "; set aside as " + aside.string());
}

void PreferenceStore::SetAsidePending() {
    while (!pendingSetAside.empty()) {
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
