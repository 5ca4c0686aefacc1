/*
 * Drives a video player from three bound values: a plain address, a clip and a cached address.
 * Setup binds the values to the data node and passes the player's end and ready events on to it;
 * RegisterObservers then turns each change into player commands. A plain address or a clip goes
 * straight to the player, while a cached address plays its finished file or is downloaded,
 * test-decoded, written, marked complete and then played. Each change calls AbortCache first, so
 * the newest value wins over a transfer still running.
 */
#include "ui/binding/media/UiVideoPlayerBinding.h"

#include "core/managers/Initialiser.h"
#include "data/files/File.h"
#include "engine/types/Register.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoDecoder.h"
#include "engine/video/VideoPlayer.h"
#include "ui/binding/manager/UiManager.h"

#include <filesystem>

VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeCacheUrlValue)
VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeVideoClipValue)
VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeVideoPlayer)
VANTREL_REGISTER(Torvane::Ui::UiVideoPlayerPopulator)

namespace Torvane {

// An address that CacheUrl refuses becomes a failure of the content node, so the error is reported
// against the place it was read from.
void ReadValue(CacheUrl& value, const Engine::Content::Node& node, Engine::ReadContext&) {
    try {
        value = CacheUrl(node.Text());
    } catch (const Engine::Error& error) {
        node.Fail(error.what());
    }
}

} // namespace Torvane

namespace Torvane::Ui {

void UiDataStorageNodeVideoPlayer::Describe(Engine::TypeBuilder<UiDataStorageNodeVideoPlayer>& type) {
    type.Field("url", &UiDataStorageNodeVideoPlayer::url)
        .Field("cacheUrl", &UiDataStorageNodeVideoPlayer::cacheUrl)
        .Field("videoClip", &UiDataStorageNodeVideoPlayer::videoClip);
}

void UiVideoPlayerPopulator::Describe(Engine::TypeBuilder<UiVideoPlayerPopulator>& type) {
    type.Field("videoPlayer", &UiVideoPlayerPopulator::videoPlayer)
        .Field("videoPlayerData", &UiVideoPlayerPopulator::videoPlayerData);
}

void UiVideoPlayerPopulator::Register(UiDataStorageNode& node) { RegisterNode(videoPlayerData, node); }

bool UiVideoPlayerPopulator::Setup() {
    // Without a player or a data node nothing is bound, and the three values made below stay
    // unset.
    if (!Target(videoPlayer) || !videoPlayerData)
        return false;
    Engine::VideoPlayer& player = *videoPlayer;
    UiDataStorageNodeVideoPlayer& data = *videoPlayerData;
    CacheUrl fromUrl;
    try {
        fromUrl = CacheUrl(player.Url());
    } catch (const Engine::Error&) {
        // A path on this device is no address to download; the descriptor's default stays empty.
    }
    // What the player holds now serves as the default of each value.
    url = std::make_unique<StringValue>(&data.url, &data, player.Url());
    cacheUrl = std::make_unique<CacheUrlValue>(&data.cacheUrl, &data, fromUrl);
    videoClip = std::make_unique<VideoClipValue>(&data.videoClip, &data,
                                                 Engine::Ref<Engine::VideoClip>(player.Clip()));
    const Engine::OwnerToken owner = Token();
    // The node is looked up at each event, since it may have gone while the player plays on. The
    // subscription is kept for Shutdown.
    endSubscription = player.LoopPointReached.Subscribe(owner, [this](Engine::VideoPlayer&) {
        if (UiDataStorageNodeVideoPlayer* node = videoPlayerData.Get())
            node->OnVideoEndReached();
    });
    readySubscription = player.PrepareCompleted.Subscribe(owner, [this](Engine::VideoPlayer&) {
        if (UiDataStorageNodeVideoPlayer* node = videoPlayerData.Get())
            node->OnVideoClipReady();
    });
    return true;
}

void UiVideoPlayerPopulator::Shutdown() {
    UiPopulator::Shutdown();
    AbortCache();
    // The player may have been destroyed earlier, and then there is nothing left to unsubscribe
    // from.
    if (Engine::VideoPlayer* player = videoPlayer.Get()) {
        player->LoopPointReached.Unsubscribe(endSubscription);
        player->PrepareCompleted.Unsubscribe(readySubscription);
    }
}

// Needs a Setup that returned true, as that is what makes the three values.
void UiVideoPlayerPopulator::RegisterObservers() {
    UiPopulator::RegisterObservers();
    const Engine::OwnerToken owner = Token();
    observed[0] = url->onDataValueChanged().Subscribe(
        owner, [this](const std::string&, const std::string& value) { OnUrlChanged(value); });
    observed[1] = cacheUrl->onDataValueChanged().Subscribe(
        owner, [this](const CacheUrl&, const CacheUrl& value) { OnCacheUrlChanged(value); });
    observed[2] = videoClip->onDataValueChanged().Subscribe(
        owner, [this](const Engine::Ref<Engine::VideoClip>&, const Engine::Ref<Engine::VideoClip>& value) {
            OnVideoClipChanged(value);
        });
}

void UiVideoPlayerPopulator::UnregisterObservers() {
    // A value may have no data behind it by now; its subscription is then simply forgotten when
    // `observed` is cleared.
    if (DataValue<Engine::Ref<Engine::VideoClip>>* value = videoClip->GetDataValue())
        value->onChanged.Unsubscribe(observed[2]);
    if (DataValue<CacheUrl>* value = cacheUrl->GetDataValue())
        value->onChanged.Unsubscribe(observed[1]);
    if (DataValue<std::string>* value = url->GetDataValue())
        value->onChanged.Unsubscribe(observed[0]);
    observed = {};
    UiPopulator::UnregisterObservers();
}

void UiVideoPlayerPopulator::AbortCache() {
    // Cleared before Cancel, whose callback may come back at once: OnDownloadEnded then finds
    // another number and leaves the state alone.
    activeRequest = 0;
    if (const std::shared_ptr<IHandle> running = std::exchange(webRequest, nullptr))
        running->Cancel();
}

void UiVideoPlayerPopulator::OnUrlChanged(const std::string& value) {
    AbortCache();
    Engine::VideoPlayer& player = *videoPlayer;
    player.SetUrl(value);
    // An empty address is still handed to the player, replacing the old one, but nothing is
    // started.
    if (!value.empty())
        player.Play();
}

void UiVideoPlayerPopulator::OnVideoClipChanged(const Engine::Ref<Engine::VideoClip>& value) {
    AbortCache();
    Engine::VideoPlayer& player = *videoPlayer;
    player.SetClip(value.Get());
    // A null clip clears the player's clip without starting playback.
    if (value.Get())
        player.Play();
}

// Three cases: an invalid descriptor stops the player, a complete one plays from its file without
// the network, and an incomplete one is downloaded.
void UiVideoPlayerPopulator::OnCacheUrlChanged(const CacheUrl& value) {
    AbortCache();
    if (!CacheUrl::Valid(&value)) {
        videoPlayer->Stop();
        return;
    }
    if (value.Complete()) {
        PlayFile(value);
        return;
    }
    // If the remains of an earlier attempt cannot be cleared, no download starts.
    if (value.ClearIncomplete())
        StartDownload(value);
}

void UiVideoPlayerPopulator::PlayFile(const CacheUrl& descriptor) {
    Engine::VideoPlayer& player = *videoPlayer;
    player.SetClip(nullptr); // the clip would win over the address
    player.SetUrl(descriptor.Path().ToFilesystem().string());
    player.Play();
}

// A downloader set by hand comes first, then the first one found through the node's manager. A
// missing link on the way gives null, which StartDownload turns into an error.
CacheManager::IDownloader* UiVideoPlayerPopulator::FindDownloader() const {
    if (downloader)
        return downloader;
    const UiDataStorageNodeVideoPlayer* node = videoPlayerData.Get();
    UiManager* manager = node ? node->Manager() : nullptr;
    Initialiser* initialiser = manager ? manager->GetInitialiser() : nullptr;
    if (!initialiser)
        return nullptr;
    const std::vector<CacheManager::IDownloader*> found =
        initialiser->GetManagerImplementerList<CacheManager::IDownloader>();
    return found.empty() ? nullptr : found.front();
}

void UiVideoPlayerPopulator::StartDownload(const CacheUrl& descriptor) {
    CacheManager::IDownloader* fetcher = FindDownloader();
    if (!fetcher)
        throw Engine::InvalidOperationError("No downloader to fetch " + descriptor.Url());
    // If request 5 replaces request 4, a late answer for 4 no longer matches `activeRequest` and
    // nothing is written or played for it.
    const std::uint64_t request = ++requestNumber;
    activeRequest = request;
    const Engine::OwnerToken owner = Token();
    // The descriptor is captured by value, so the answer is stored under the address it was asked
    // for even if the bound value has changed.
    DefaultAsynchronousOperationOf<HttpResponse> receiver(
        [this, owner, request, descriptor](const HttpResponse& response) {
            if (owner.IsAlive())
                OnDownloaded(request, descriptor, response);
        });
    // Failure, exception and cancellation just close the request; the player is left as it is.
    const auto ended = [this, owner, request] {
        if (owner.IsAlive())
            OnDownloadEnded(request);
    };
    receiver.failedAction.Add([ended](const IError&) { ended(); });
    receiver.exceptionAction.Add([ended](const std::exception_ptr&) { ended(); });
    receiver.cancelAction.Add(ended);
    std::shared_ptr<IHandle> handle = fetcher->Download(descriptor.Url(), std::move(receiver));
    if (request == activeRequest) // unless it ended inside the call
        webRequest = std::move(handle);
}

void UiVideoPlayerPopulator::OnDownloaded(std::uint64_t request, const CacheUrl& descriptor,
                                          const HttpResponse& response) {
    // Compared before OnDownloadEnded, which sets `activeRequest` to 0; afterwards the running
    // request would look like an aborted one.
    const bool current = request == activeRequest;
    OnDownloadEnded(request);
    if (!current || !response.Succeeded())
        return; // an aborted request, or an error status: nothing plays
    if (!Decodes(response.body))
        return; // an error page or a damaged clip would be played from the cache for ever
    const std::filesystem::path partial = descriptor.DownloadPath().ToFilesystem();
    try {
        // The folder may not exist yet on the first download, and writing the file does not get
        // far without it.
        std::filesystem::create_directories(partial.parent_path());
        File::WriteAllBytes(descriptor.DownloadPath(), response.body);
    } catch (const std::exception&) {
        // A write that broke off, on a full disk for example, may leave part of a file. It is
        // removed, and the error_code overload keeps a failed removal from throwing.
        std::error_code ignored;
        std::filesystem::remove(partial, ignored);
        return;
    }
    // The bytes went to DownloadPath, but PlayFile opens Path, so playback has to wait until the
    // descriptor is marked complete.
    if (descriptor.MarkComplete())
        PlayFile(descriptor);
}

// Tries one picture only, which tells an error page from a video without decoding the whole clip;
// damage further on is not noticed.
bool UiVideoPlayerPopulator::Decodes(const Bytes& bytes) {
    try {
        // The decoder takes shared ownership of its input, so the body is copied for the test.
        Engine::VideoDecoder decoder(std::make_shared<const Bytes>(bytes));
        Engine::Bitmap picture;
        decoder.Next(picture);
        return true;
    } catch (const Engine::FormatError&) {
        return false;
    }
}

void UiVideoPlayerPopulator::OnDownloadEnded(std::uint64_t request) {
    if (request != activeRequest)
        return; // an aborted request leaves its successor alone
    // The changed number also tells StartDownload that a request ended inside the Download call,
    // so that it does not store a finished handle.
    activeRequest = 0;
    webRequest.reset();
}

} // namespace Torvane::Ui
