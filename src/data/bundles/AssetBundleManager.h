#pragma once

#include "core/assets/AssetBundleSource.h"
#include "core/execution/AsynchronousOperation.h"
#include "core/managers/Manager.h"
#include "core/notifications/Notification.h"
#include "data/files/Bytes.h"
#include "engine/object/Ref.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Object;
class Resources;
class TypeInfo;
} // namespace Engine

namespace Torvane {

class HttpDownloader;

/// Raised when a bundle could not be downloaded and an error handler is installed.
class NotificationDownloadOfAssetBundlesFailed final : public BaseNotification {};

} // namespace Torvane

namespace Torvane::AssetManagement {

/// A downloaded archive of content files, opened as a content folder of its own: its files were
/// checked and unpacked into a folder of the cache, and its assets load like those of the game's
/// own content. Unloading keeps the objects already loaded from it.
class AssetBundle {
public:
    using Files = std::vector<std::pair<std::string, Bytes>>;

    /// The archive: "VBUNDLE1\n", then for each file its name, a line break, its size in decimal,
    /// a line break and its bytes. Names are relative paths of letters, digits and "._-/" that cannot
    /// climb out of their folder; anything else is a FormatError.
    [[nodiscard]] static Files Parse(const Bytes& archive);
    [[nodiscard]] static Bytes Write(const Files& files);

    /// Unpacks into `folder` (replacing what was there) and opens it.
    AssetBundle(const Bytes& archive, const std::filesystem::path& folder);
    ~AssetBundle();
    AssetBundle(const AssetBundle&) = delete;
    AssetBundle& operator=(const AssetBundle&) = delete;

    /// The asset by its name within the bundle; null when it has none of that class.
    [[nodiscard]] Engine::Object* LoadAsset(const std::string& name, const Engine::TypeInfo& type);
    /// The bytes of one of its files; null when it has no such file.
    [[nodiscard]] const Bytes* File(const std::string& name) const;

private:
    std::map<std::string, Bytes> files;
    std::unique_ptr<Engine::Resources> resources;
};

/// Which bundle holds each asset, and the asset's file extension inside it.
class AssetBundleMapping {
public:
    struct Value {
        std::string bundleName;
        std::string extension;
    };
    /// `{"keyList": [...], "valueList": [{"bundleName": ..., "extension": ...}]}`. Lists of different
    /// lengths ("Key and value lists do not match length"), a repeated key or anything malformed is a
    /// FormatError.
    [[nodiscard]] static AssetBundleMapping FromJson(const std::string& text);
    [[nodiscard]] std::string ToJson() const;
    [[nodiscard]] const Value* Find(const std::string& assetName) const;

    std::vector<std::pair<std::string, Value>> assetBundleMapping;
};

/// The bundles of a server: the hash of each and the bundles it needs first.
struct AssetBundleManifest {
    struct Entry {
        std::string hash; // the MD5 of the archive, 32 hexadecimal digits
        std::vector<std::string> dependencies;
    };
    /// `{"bundles": {"name": {"hash": "...", "dependencies": ["..."]}}}`; a FormatError otherwise.
    [[nodiscard]] static AssetBundleManifest FromJson(const std::string& text);

    std::map<std::string, Entry> bundles;
};

/// Loads named assets from asset bundles downloaded from a server: it reads the bundles' manifest
/// (from the bundle named after the platform) and the name mapping, downloads each bundle with its
/// dependencies first, and hands out assets through asynchronous operations. Nothing of the game sets
/// it up: every asset of the game comes from its own content.
class AssetBundleManager : public Manager, public IAssetBundleSource {
    VANTREL_TYPE(AssetBundleManager, Manager)
public:
    static constexpr const char* ManifestAssetName = "AssetBundleManifest";
    static constexpr const char* MappingAssetBundleName = "assetbundle_mapping";
    static constexpr const char* MappingAssetName = "data_assetbundle_mapping";

    using BundleOperation = DefaultAsynchronousOperationOf<std::shared_ptr<AssetBundle>>;
    using ObjectOperation = DefaultAsynchronousOperationOf<Engine::Object*>;

    class IDownloader {
    public:
        virtual ~IDownloader() = default;
        [[nodiscard]] virtual bool Ready() const = 0;
        virtual std::shared_ptr<IHandle> Download(const std::string& baseUrl,
                                                  const std::string& assetBundleName, const std::string& hash,
                                                  BundleOperation operation) = 0;
        virtual std::shared_ptr<IHandle> Download(const std::string& baseUrl,
                                                  const std::string& assetBundleName, std::uint32_t crc,
                                                  BundleOperation operation) = 0;
        virtual void Update() = 0;
    };

    class Error final : public IError {
    public:
        explicit Error(std::string message) : Message(std::move(message)) {}
        void Log() const override {}
        std::string Message;
    };

    /// Fetches "baseUrl/name" (the name percent-encoded) over HTTP. A bundle is kept in the cache
    /// folder under its name and hash, written whole or not at all, and found there again without the
    /// network. Bytes that do not match the hash (or the checksum), or that do not unpack, fail.
    class DefaultDownloader final : public IDownloader {
        class Entry;
        using Downloads = std::map<std::string, std::shared_ptr<Entry>>; // by address

    public:
        DefaultDownloader(HttpDownloader& http, std::filesystem::path cacheFolder);
        ~DefaultDownloader() override;
        [[nodiscard]] bool Ready() const override { return true; }
        std::shared_ptr<IHandle> Download(const std::string& baseUrl, const std::string& assetBundleName,
                                          const std::string& hash, BundleOperation operation) override;
        std::shared_ptr<IHandle> Download(const std::string& baseUrl, const std::string& assetBundleName,
                                          std::uint32_t crc, BundleOperation operation) override;
        /// Hands over the bundles found in the cache: never inside the call that asked.
        void Update() override;

    private:
        std::shared_ptr<IHandle> Start(const std::string& baseUrl, const std::string& name,
                                       std::optional<std::string> hash, std::optional<std::uint32_t> crc,
                                       BundleOperation operation);

        Engine::Ref<HttpDownloader> http;
        std::filesystem::path cacheFolder;
        std::shared_ptr<Downloads> downloadMap; // shared with its entries' handles, which may outlive it
    };

    /// Set up once, with the server and the checksum of its manifest bundle.
    void Setup(const std::string& baseUrl, std::uint32_t crc);
    /// The same with the caller's downloader.
    void Setup(const std::string& baseUrl, std::uint32_t crc, std::unique_ptr<IDownloader> madeDownloader);
    /// A second handler while one is installed is an InvalidOperationError; null clears it.
    void SetDownloadErrorHandler(IErrorHandler* downloadErrorHandler);

    /// The manifest and the mapping are loaded.
    [[nodiscard]] bool Ready() const override { return manifest && mapping; }
    /// InvalidOperationError "AssetBundleManager is not yet ready" before `Ready`.
    [[nodiscard]] bool ContainsAsset(const std::string& assetName) const override;
    /// Two loads of one asset share one request; its entries are told in the order they came.
    std::shared_ptr<IHandle> LoadAsset(const std::string& assetName, const Engine::TypeInfo& type,
                                       ObjectOperation operation) override;
    /// The name of the platform: the manifest bundle is named after it.
    [[nodiscard]] static std::string ManifestAssetBundleName();
    /// The asset's bundle, then every bundle it needs.
    [[nodiscard]] std::vector<std::string> GetAssetBundleDependencies(const std::string& assetName) const;

    [[nodiscard]] std::size_t RequestCount() const { return loadRequestMap.size(); }
    [[nodiscard]] bool Downloading(const std::string& bundleName) const {
        return assetBundleDownloadMap.contains(bundleName);
    }
    [[nodiscard]] bool Loaded(const std::string& bundleName) const {
        return assetBundleMap.contains(bundleName);
    }

    void OnInitialise() override;
    /// Acquires the HTTP downloader that the default downloader fetches with.
    void OnRegister() override;
    void OnShutdown() override;

private:
    class LoadRequest;
    class LoadEntry;

    void Step();
    void ReadSetupFiles();
    [[nodiscard]] std::optional<std::string> TryGetAssetBundleName(const std::string& assetName) const;
    bool TryGetAssetBundle(const std::string& bundleName, std::shared_ptr<AssetBundle>& bundle);
    void DownloadAssetBundle(const std::string& bundleName);
    void HandleDownloadError(const std::string& bundleName);
    void OnAssetBundleDownloadCancelled(const std::string& bundleName);

    std::string url;
    std::uint32_t manifestCrc = 0;
    std::unique_ptr<IDownloader> downloader;
    std::optional<AssetBundleManifest> manifest;
    std::optional<AssetBundleMapping> mapping;
    std::map<std::string, std::shared_ptr<LoadRequest>> loadRequestMap;
    std::map<std::string, std::shared_ptr<AssetBundle>> assetBundleMap;
    // Bundles let go at shutdown keep their content open, so that what was loaded from them lives on
    // for the run; they close with the manager, while the application they load into still stands.
    std::vector<std::shared_ptr<AssetBundle>> retiredBundles;
    std::map<std::string, std::shared_ptr<IHandle>> assetBundleDownloadMap;
    IErrorHandler* errorHandler = nullptr;
    std::uint64_t stepWork = 0;
    Engine::Ref<HttpDownloader> httpDownloader;
};

} // namespace Torvane::AssetManagement
