#pragma once

#include "data/files/CacheManager.h"
#include "ui/binding/images/UiImageBinding.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Torvane::Ui {

/// A raw image whose picture is downloaded from an address that game code sets, and kept in
/// `cacheFolder` (under the persistent data folder) when one is given, so that the next request of
/// the address reads the file instead of the network. A failed transfer leaves the texture as it
/// was and writes nothing to the cache.
class UiDataStorageNodeImageUrl : public UiDataStorageNodeRawImage {
    VANTREL_TYPE(UiDataStorageNodeImageUrl, UiDataStorageNodeRawImage)
public:
    /// Starts reading the address, unless it is the one set already.
    void Url(const std::string& url);
    /// Cancels what runs, then forgets the texture and the address.
    void Unset();
    void OnShutdown() override;

    /// What fetches addresses; by default the first one the UI manager's initialiser acquired.
    void SetDownloader(CacheManager::IDownloader* value) { downloader = value; }
    /// A cache path is awaited or a transfer runs.
    [[nodiscard]] bool Busy() const { return handle != nullptr || transfer != nullptr || held != nullptr; }

    StringValue cacheFolder; // unassigned: no caching

private:
    static void Describe(Engine::TypeBuilder<UiDataStorageNodeImageUrl>& type);
    void Cancel();
    void Read(const std::string& url);
    void OnPath(std::uint64_t request, const std::string& url,
                const std::shared_ptr<CacheManager::IFilePath>& path);
    void Download(std::uint64_t request, const std::string& url, bool write);
    void OnDownloaded(std::uint64_t request, const HttpResponse& response, bool write);
    void OnFailed(std::uint64_t request);
    [[nodiscard]] static std::shared_ptr<Engine::UiTexture> Decode(const Bytes& bytes);
    [[nodiscard]] Initialiser* FindInitialiser() const;

    StringValue imageUrl;
    std::shared_ptr<IHandle> handle;               // a cache-path request that waits
    std::shared_ptr<IHandle> transfer;             // the running download
    std::shared_ptr<CacheManager::IFilePath> held; // the cache path while this node holds it
    std::uint64_t current = 0;                     // the read whose outcome counts; 0 for none
    std::uint64_t reads = 0;
    CacheManager::IDownloader* downloader = nullptr;
};

} // namespace Torvane::Ui
