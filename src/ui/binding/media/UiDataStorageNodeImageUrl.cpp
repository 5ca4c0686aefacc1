/*
 * Fetches the picture at an address, from a cache folder or over the network, and publishes it as
 * a texture. Url starts a read; with a folder set it first waits for a cache path, then decodes
 * the file there or downloads one into it, and without a folder it downloads straight away. Each
 * read takes a number, and an outcome counts only while that number still equals `current`. Cancel
 * clears `current` before it touches the handles, so a callback that fires during the cancelling
 * is already out of date.
 */
#include "ui/binding/media/UiDataStorageNodeImageUrl.h"

#include "core/managers/Initialiser.h"
#include "data/files/File.h"
#include "engine/sprite/PictureDecoder.h"
#include "engine/types/Register.h"
#include "engine/ui/graphics/RawImage.h"
#include "ui/binding/manager/UiManager.h"

#include <filesystem>

VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeImageUrl)

namespace Torvane::Ui {

void UiDataStorageNodeImageUrl::Describe(Engine::TypeBuilder<UiDataStorageNodeImageUrl>& type) {
    type.Field("cacheFolder", &UiDataStorageNodeImageUrl::cacheFolder);
}

void UiDataStorageNodeImageUrl::Url(const std::string& url) {
    // Setting the same address again does nothing, even after a failed read; Unset forgets the
    // address, so that it can be asked for once more.
    if (imageUrl.Assigned() && imageUrl.Value() == url)
        return;
    imageUrl.SetValue(url);
    // Read does not stop its predecessor, so the old request ends first; otherwise its held path
    // could be overwritten without being given back.
    Cancel();
    Read(url);
}

void UiDataStorageNodeImageUrl::Unset() {
    Cancel();
    texture.Unset();
    imageUrl.Unset();
}

void UiDataStorageNodeImageUrl::OnShutdown() {
    Cancel();
    UiDataStorageNodeRawImage::OnShutdown();
}

void UiDataStorageNodeImageUrl::Cancel() {
    current = 0;
    // The wait for a path is over before a transfer starts, so one handle at most needs
    // cancelling. It is moved out of the member first, so a callback inside Cancel finds the
    // member empty.
    if (const std::shared_ptr<IHandle> waiting = std::exchange(handle, nullptr))
        waiting->Cancel();
    else if (const std::shared_ptr<IHandle> running = std::exchange(transfer, nullptr))
        running->Cancel();
    // A path granted to a read that is no longer wanted goes to whoever waits for it next.
    if (const std::shared_ptr<CacheManager::IFilePath> path = std::exchange(held, nullptr))
        path->Dispose();
}

// Null without a manager; callers take that as no cache and no downloader to look up.
Initialiser* UiDataStorageNodeImageUrl::FindInitialiser() const {
    const UiManager* manager = Manager();
    return manager ? manager->GetInitialiser() : nullptr;
}

void UiDataStorageNodeImageUrl::Read(const std::string& url) {
    // Numbers start at 1, so 0 matches no read. If read 2 replaces read 1, a late answer for 1
    // compares 1 with 2 and is dropped.
    const std::uint64_t request = current = ++reads;
    const std::string folder = cacheFolder.Assigned() ? cacheFolder.Value() : std::string();
    Initialiser* initialiser = FindInitialiser();
    CacheManager* cache = initialiser ? initialiser->GetManager<CacheManager>() : nullptr;
    if (folder.empty() || !cache) {
        Download(request, url, false);
        return;
    }
    // The callback may outlive this node; a path granted by then is still given back, as nobody
    // else would do it.
    const Engine::OwnerToken owner = Token();
    std::shared_ptr<IHandle> waiting = cache->GetPath(
        folder, url, [this, owner, request, url](const std::shared_ptr<CacheManager::IFilePath>& path) {
            if (owner.IsAlive())
                OnPath(request, url, path);
            else
                path->Dispose();
        });
    // If OnPath already ran inside GetPath, it either finished, which changed `current`, or went
    // on to a download, which keeps `held`. Storing the handle then would make Cancel pick the
    // ended wait and miss the transfer.
    if (request == current && !held) // the path may have come inside the call
        handle = std::move(waiting);
}

void UiDataStorageNodeImageUrl::OnPath(std::uint64_t request, const std::string& url,
                                       const std::shared_ptr<CacheManager::IFilePath>& path) {
    handle.reset();
    if (request != current) {
        path->Dispose();
        return;
    }
    held = path;
    if (!path->Exists()) {
        Download(request, url, true);
        return;
    }
    // The cached copy is read here, not fetched: only web addresses go to the downloader.
    Bytes bytes;
    try {
        // A file that cannot be read leaves `bytes` empty, and Decode then judges it like any
        // other content.
        bytes = File::ReadAllBytes(path->Path());
    } catch (const Engine::Error&) {
    }
    std::shared_ptr<Engine::UiTexture> picture = Decode(bytes);
    if (!picture) {
        // A damaged copy would be read back for ever: it goes, and the picture is fetched again
        // while the path is still held.
        std::error_code ignored;
        std::filesystem::remove(path->Path().ToFilesystem(), ignored);
        Download(request, url, true);
        return;
    }
    held.reset();
    path->Dispose();
    // The read is closed before the texture changes, so code that reacts to the change may call
    // Url again.
    current = 0;
    texture.SetValue(picture);
}

void UiDataStorageNodeImageUrl::Download(std::uint64_t request, const std::string& url, bool write) {
    // A downloader set by hand wins over the managers. With neither, OnFailed closes the read and
    // gives back the path.
    CacheManager::IDownloader* fetcher = downloader;
    if (!fetcher)
        if (Initialiser* initialiser = FindInitialiser()) {
            const std::vector<CacheManager::IDownloader*> found =
                initialiser->GetManagerImplementerList<CacheManager::IDownloader>();
            fetcher = found.empty() ? nullptr : found.front();
        }
    if (!fetcher) {
        OnFailed(request);
        return;
    }
    const Engine::OwnerToken owner = Token();
    DefaultAsynchronousOperationOf<HttpResponse> receiver(
        [this, owner, request, write](const HttpResponse& response) {
            if (owner.IsAlive())
                OnDownloaded(request, response, write);
        });
    // Failure, exception and cancellation end alike. When this node's own Cancel is the cause,
    // `current` is 0 by then and OnFailed returns at once.
    const auto failed = [this, owner, request] {
        if (owner.IsAlive())
            OnFailed(request);
    };
    receiver.failedAction.Add([failed](const IError&) { failed(); });
    receiver.exceptionAction.Add([failed](const std::exception_ptr&) { failed(); });
    receiver.cancelAction.Add(failed);
    std::shared_ptr<IHandle> running = fetcher->Download(url, std::move(receiver));
    // A transfer that ended inside the call has already changed `current`, so its handle is not
    // kept.
    if (request == current)
        transfer = std::move(running);
}

void UiDataStorageNodeImageUrl::OnDownloaded(std::uint64_t request, const HttpResponse& response,
                                             bool write) {
    if (request != current)
        return;
    transfer.reset();
    current = 0;
    const std::shared_ptr<CacheManager::IFilePath> path = std::exchange(held, nullptr);
    std::shared_ptr<Engine::UiTexture> picture = response.Succeeded() ? Decode(response.body) : nullptr;
    // Only a picture is kept: an error page or broken bytes would be read back for ever.
    if (path && write && picture)
        path->WriteAndDispose(response.body);
    else if (path)
        path->Dispose();
    if (picture)
        texture.SetValue(picture);
}

void UiDataStorageNodeImageUrl::OnFailed(std::uint64_t request) {
    if (request != current)
        return;
    transfer.reset();
    current = 0;
    if (const std::shared_ptr<CacheManager::IFilePath> path = std::exchange(held, nullptr))
        path->Dispose();
}

std::shared_ptr<Engine::UiTexture> UiDataStorageNodeImageUrl::Decode(const Bytes& bytes) {
    try {
        return std::make_shared<Engine::UiTexture>(Engine::DecodePicture(bytes));
    } catch (const Engine::FormatError&) {
        return nullptr; // no picture: the texture stays as it was
    }
}

} // namespace Torvane::Ui
