#pragma once

#include "data/files/CacheManager.h"
#include "data/files/CacheUrl.h"
#include "ui/binding/populators/UiPopulator.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace Engine {
class VideoClip;
class VideoPlayer;
} // namespace Engine

namespace Torvane {

/// An authored download descriptor is its address: category "Internal", named by the address.
void ReadValue(CacheUrl& value, const Engine::Content::Node& node, Engine::ReadContext& context);

} // namespace Torvane

namespace Torvane::Ui {

template <>
struct ValueTraits<CacheUrl> {
    static bool Equal(const CacheUrl& a, const CacheUrl& b) {
        return a.Url() == b.Url() && a.Category() == b.Category() && a.Id() == b.Id();
    }
    static CacheUrl Default() { return {}; }
};

VANTREL_SHARED_VALUE_NODE(UiDataStorageNodeCacheUrlValue, CacheUrl)
VANTREL_SHARED_VALUE_NODE(UiDataStorageNodeVideoClipValue, Engine::Ref<Engine::VideoClip>)

/// A video on a screen, given by game code or authoring as a clip, a file's address, or a
/// download descriptor whose file is fetched into the download cache before it plays.
class UiDataStorageNodeVideoPlayer : public UiDataStorageNode {
    VANTREL_TYPE(UiDataStorageNodeVideoPlayer, UiDataStorageNode)
public:
    using CacheUrlValue = ValueOf<CacheUrl, UiDataStorageNodeCacheUrlValue>;
    using VideoClipValue = ValueOf<Engine::Ref<Engine::VideoClip>, UiDataStorageNodeVideoClipValue>;

    /// The populator's reports: the first picture is ready; the clip reached its end.
    void OnVideoClipReady() { VideoClipIsReady.Invoke(); }
    void OnVideoEndReached() { VideoClipHasReachedEnd.Invoke(); }

    StringValue url;
    CacheUrlValue cacheUrl;
    VideoClipValue videoClip;
    Engine::Event<> VideoClipIsReady;
    Engine::Event<> VideoClipHasReachedEnd;

private:
    static void Describe(Engine::TypeBuilder<UiDataStorageNodeVideoPlayer>& type);
};

/// Drives the video player on its object from a video node. The player is driven only by changes
/// of the node's values: a value already on the node when the populator starts plays once it
/// changes again.
class UiVideoPlayerPopulator : public UiPopulator {
    VANTREL_TYPE(UiVideoPlayerPopulator, UiPopulator)
public:
    using CacheUrlValue = ElementValue<CacheUrl>;
    using VideoClipValue = ElementValue<Engine::Ref<Engine::VideoClip>>;

    [[nodiscard]] bool UseObservers() const override { return true; }
    [[nodiscard]] UiDataStorageNode* Node() const override { return videoPlayerData.Get(); }
    void Register(UiDataStorageNode& node) override;
    void Refresh() override {}

    /// Withdraws the download that is running, if any.
    void AbortCache();
    /// What fetches descriptors; by default the first one the UI manager's initialiser acquired.
    void SetDownloader(CacheManager::IDownloader* value) { downloader = value; }
    [[nodiscard]] bool Downloading() const { return activeRequest != 0; }

protected:
    bool Setup() override;
    void Shutdown() override;
    void RegisterObservers() override;
    void UnregisterObservers() override;

private:
    static void Describe(Engine::TypeBuilder<UiVideoPlayerPopulator>& type);

    void OnUrlChanged(const std::string& value);
    void OnCacheUrlChanged(const CacheUrl& value);
    void OnVideoClipChanged(const Engine::Ref<Engine::VideoClip>& value);
    void PlayFile(const CacheUrl& descriptor);
    void StartDownload(const CacheUrl& descriptor);
    void OnDownloaded(std::uint64_t request, const CacheUrl& descriptor, const HttpResponse& response);
    void OnDownloadEnded(std::uint64_t request);
    /// Whether the bytes open as a clip and give their first picture.
    static bool Decodes(const Bytes& bytes);
    [[nodiscard]] CacheManager::IDownloader* FindDownloader() const;

    Engine::Ref<Engine::VideoPlayer> videoPlayer;
    Engine::Ref<UiDataStorageNodeVideoPlayer> videoPlayerData;
    std::unique_ptr<StringValue> url;
    std::unique_ptr<CacheUrlValue> cacheUrl;
    std::unique_ptr<VideoClipValue> videoClip;
    std::shared_ptr<IHandle> webRequest;
    std::uint64_t requestNumber = 0; // the last request made
    std::uint64_t activeRequest = 0; // the one whose outcome counts; 0 for none
    CacheManager::IDownloader* downloader = nullptr;
    std::array<Engine::SubscriptionId, 3> observed{}; // url, cacheUrl, videoClip
    Engine::SubscriptionId readySubscription = 0;
    Engine::SubscriptionId endSubscription = 0;
};

} // namespace Torvane::Ui
