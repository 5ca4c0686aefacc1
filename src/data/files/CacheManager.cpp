/*
 * Lets the users of one cached file take turns. A request becomes the holder of its path when
 * `activeFilePathMap` has no entry for it; otherwise it joins the holder's queue and gets a handle
 * that can withdraw it. A holder gives the path up through `Dispose`, directly or when its write
 * ends, and `Release` then promotes the first waiting request and runs its callback. Writes go
 * through the `FileManager` acquired in `OnRegister`, so that step must come before a write.
 */
#include "data/files/CacheManager.h"

#include "core/managers/Initialiser.h"
#include "data/files/CacheUrl.h"
#include "data/files/File.h"
#include "data/files/FileManager.h"
#include "engine/app/Application.h"
#include "engine/content/Resources.h"
#include "engine/types/Register.h"

#include <fstream>
#include <iterator>

VANTREL_REGISTER(Torvane::CacheManager)

namespace Torvane {

// The extension is given without its dot: "png" yields the id followed by ".png", and an empty one
// yields the id alone.
std::string CacheManager::GetFilename(std::string_view url, std::string_view extension) {
    std::string name = CacheUrl::GetId(url);
    if (!extension.empty())
        name += "." + std::string(extension);
    return name;
}

SystemPath CacheManager::GetPath(std::string_view folder, std::string_view url, std::string_view extension) {
    // A relative path cannot climb out of the folder it is appended to.
    return SystemPath::PersistentDataPath()
        .Append(RelativePath(folder))
        .AppendRelativePath(GetFilename(url, extension));
}

void CacheManager::OnInitialise() {
    Manager::OnInitialise();
    activeFilePathMap.clear();
}

void CacheManager::OnRegister() {
    Manager::OnRegister();
    fileManager = GetInitialiser()->AcquireManager<FileManager>();
}

void CacheManager::OnShutdown() {
    // Each cancellation releases its path and may hand it on, which changes the map.
    std::vector<std::shared_ptr<FilePath>> active;
    for (const auto& [path, request] : activeFilePathMap)
        active.push_back(request);
    for (const auto& request : active)
        request->CancelWrite();
    Manager::OnShutdown();
}

FileManager& CacheManager::Files() const {
    FileManager* files = fileManager.Get();
    if (!files)
        throw Engine::InvalidOperationError(
            "CacheManager has no FileManager: it is used before registration");
    return *files;
}

std::shared_ptr<IHandle>
CacheManager::GetPath(std::string_view folder, std::string_view url,
                      std::function<void(const std::shared_ptr<IFilePath>&)> callback,
                      std::string_view extension) {
    return RequestPath(GetPath(folder, url, extension), std::move(callback));
}

std::shared_ptr<IHandle>
CacheManager::RequestPath(SystemPath path, std::function<void(const std::shared_ptr<IFilePath>&)> callback) {
    auto request = std::make_shared<FilePath>(std::move(path), *this, std::move(callback));
    const auto found = activeFilePathMap.find(request->Path());
    if (found == activeFilePathMap.end()) {
        // The entry goes in before the callback runs, so a request for the same path made inside
        // the callback finds a holder and waits. The callback may also dispose at once, which
        // erases the entry; the local `request` keeps the object alive until this returns.
        activeFilePathMap.emplace(request->Path(), request);
        if (request->Action)
            request->Action(request);
        return nullptr;
    }
    found->second->Enqueue(request);
    return std::make_shared<GetPathHandle>(request);
}

std::size_t CacheManager::ExtractAssets(std::string_view folder, std::string_view resourcePath) {
    const Engine::Content::ResourceIndex& index = App().GetResources().Index();
    // Only the key's length is used, to cut the front off a resource name. With the key "ui/icons"
    // (8 characters), the name "ui/icons/Star" of a .png file becomes "/Star", then "Star", then
    // "Star.png".
    const std::string prefix = Engine::Content::ResourceIndex::KeyOf(resourcePath);
    const SystemPath target = SystemPath::PersistentDataPath().Append(RelativePath(folder));
    std::size_t started = 0;
    for (const Engine::Content::Resource* resource : index.List(resourcePath)) {
        // The name below the resource path, as written on disk, with the file's extension.
        std::string below = resource->name.substr(std::min(resource->name.size(), prefix.size()));
        if (below.starts_with('/'))
            below.erase(0, 1);
        below += resource->path.extension().string();
        Bytes bytes;
        {
            std::ifstream in(resource->path, std::ios::binary);
            bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            if (!in.good() && !in.eof())
                continue;
        }
        ++started;
        RequestPath(target.Append(RelativePath(below)),
                    [bytes = std::move(bytes)](const std::shared_ptr<IFilePath>& path) {
                        // The test runs once this request holds the path, so an earlier holder has
                        // released it by then.
                        if (path->Exists())
                            path->Dispose();
                        else
                            path->WriteAndDispose(bytes, std::nullopt);
                    });
    }
    return started;
}

// Without waiting requests the entry is erased, but only if it still belongs to this request. With
// a queue of B, C and D, B leaves the queue, C and D line up behind B in the same order, the entry
// changes to B, and B's callback runs.
void CacheManager::Release(FilePath& request) {
    const auto found = activeFilePathMap.find(request.Path());
    if (request.queue.empty()) {
        if (found != activeFilePathMap.end() && found->second.get() == &request)
            activeFilePathMap.erase(found);
        return;
    }
    std::vector<std::shared_ptr<FilePath>> waiting = std::move(request.queue);
    request.queue.clear();
    const std::shared_ptr<FilePath> next = waiting.front();
    // Cleared so that the new holder's handle can no longer withdraw it: `RemoveFromQueue` now
    // answers false.
    next->queueFilePath.reset();
    for (std::size_t i = 1; i < waiting.size(); ++i)
        next->Enqueue(waiting[i]);
    if (found != activeFilePathMap.end())
        found->second = next;
    else
        activeFilePathMap.emplace(next->Path(), next);
    // Runs last, because the callback may dispose straight away and enter `Release` again for
    // `next`; the map and the queue must be settled by then.
    if (next->Action)
        next->Action(next);
}

bool CacheManager::FilePath::Exists() const { return File::Exists(filePath); }

void CacheManager::FilePath::WriteAndDispose(Bytes bytes,
                                             std::optional<DefaultAsynchronousOperation> receiver) {
    // The handle is kept after the write ends, so a request that has written once is refused a
    // second write.
    if (handle)
        throw Engine::InvalidOperationError("File is already being written");
    // The map holds this request while it writes; the write holds it only weakly, so that the
    // two do not keep each other alive once the path is released.
    const std::weak_ptr<FilePath> self = weak_from_this();
    // The four outcome callbacks share one receiver, so it sits behind a shared pointer.
    auto forward = std::make_shared<std::optional<DefaultAsynchronousOperation>>(std::move(receiver));
    const auto release = [self] {
        if (const std::shared_ptr<FilePath> request = self.lock())
            request->Dispose();
    };
    // Each outcome first releases the path, then reaches the receiver.
    DefaultAsynchronousOperation operation([release, forward] {
        release();
        if (*forward)
            (*forward)->OnComplete();
    });
    operation.failedAction.Add([release, forward](const IError& error) {
        release();
        if (*forward)
            (*forward)->OnFailed(error);
    });
    operation.exceptionAction.Add([release, forward](std::exception_ptr error) {
        release();
        if (*forward)
            (*forward)->OnException(error);
    });
    operation.cancelAction.Add([release, forward] {
        release();
        if (*forward)
            (*forward)->OnCancel();
    });
    handle = Manager->Files().WriteFile(filePath, std::move(bytes), std::move(operation), true);
}

void CacheManager::FilePath::Dispose() {
    if (disposed)
        throw Engine::InvalidOperationError("FilePath has already been disposed");
    // Set before the release, since the next holder's callback runs inside `Release` and a nested
    // second call must already be refused.
    disposed = true;
    const std::shared_ptr<FilePath> keep = shared_from_this(); // the map may hold the last owner
    Manager->Release(*this);
}

void CacheManager::FilePath::CancelWrite() {
    if (handle)
        handle->Cancel();
}

void CacheManager::FilePath::Enqueue(const std::shared_ptr<FilePath>& request) {
    request->queueFilePath = shared_from_this();
    queue.push_back(request);
}

// `queueFilePath` leads to a holder only while this request waits, so the answer is false after
// promotion or an earlier withdrawal. Erasing drops the queue's reference; `GetPathHandle` has its
// own, which keeps this object alive for the reset.
bool CacheManager::FilePath::RemoveFromQueue() {
    const std::shared_ptr<FilePath> owner = queueFilePath.lock();
    if (!owner)
        return false;
    std::erase_if(owner->queue, [this](const std::shared_ptr<FilePath>& each) { return each.get() == this; });
    queueFilePath.reset();
    return true;
}

} // namespace Torvane
