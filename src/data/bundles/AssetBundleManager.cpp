/*
 * Loads named assets out of bundles that are downloaded, checked, unpacked to disk and cached.
 * Setup installs a per-frame step, and each step lets the downloader deliver, reads the manifest
 * bundle and after it the mapping bundle, then advances the pending asset requests. A request
 * turns its asset name into a bundle name, waits until that bundle and its dependencies are in
 * memory, and reports to every entry waiting on it. The bundle map and the download map are shared
 * by all of this: a name in the download map blocks a new download of that bundle until it is
 * erased.
 */
#include "data/bundles/AssetBundleManager.h"

#include "core/config/ApplicationHelper.h"
#include "core/managers/Initialiser.h"
#include "core/paths/SystemPath.h"
#include "data/crypto/Hex.h"
#include "data/crypto/Md5.h"
#include "data/files/HttpDownloader.h"
#include "engine/app/Application.h"
#include "engine/base/Errors.h"
#include "engine/content/Resources.h"
#include "engine/text/Hex.h"
#include "engine/types/Register.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <set>
#include <zlib.h>

VANTREL_REGISTER(Torvane::AssetManagement::AssetBundleManager)

namespace Torvane::AssetManagement {

namespace {

// An archive of just these nine bytes is valid and holds no files.
constexpr std::string_view Magic = "VBUNDLE1\n";
constexpr std::size_t MaximumFiles = 4096;
constexpr const char* ManifestFile = "AssetBundleManifest.json";
constexpr const char* MappingFile = "data_assetbundle_mapping.json";

// Archive names become paths below the unpack folder, so each has to stay relative and inside it.
// "ui/icon.png" passes, while "/a", "a//b", "a/" and "../a" fail on an empty or dotted part.
bool SafeName(const std::string& name) {
    if (name.empty() || name.size() > 200)
        return false;
    if (!std::all_of(name.begin(), name.end(), [](unsigned char c) {
            return std::isalnum(c) || c == '.' || c == '_' || c == '-' || c == '/';
        }))
        return false;
    std::size_t start = 0;
    for (;;) {
        // A search that finds no further slash is clamped to the length, so the last part goes
        // through the same test: "a/b" ends its parts at 1 and 3.
        const std::size_t end = std::min(name.find('/', start), name.size());
        const std::string part = name.substr(start, end - start);
        if (part.empty() || part == "." || part == "..")
            return false;
        if (end == name.size())
            return true;
        start = end + 1;
    }
}

// Hashes from the manifest and hashes given to Download both pass through here, so their letter
// case changes neither the comparison nor the cache file name.
std::string Lower(std::string text) {
    std::ranges::transform(text, text.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

// A bundle.

AssetBundle::Files AssetBundle::Parse(const Bytes& archive) {
    const std::string_view data(reinterpret_cast<const char*>(archive.data()), archive.size());
    if (!data.starts_with(Magic))
        throw Engine::FormatError("Not an asset bundle");
    Files files;
    std::size_t at = Magic.size();
    // Each file is a name line, a decimal size line and then that many raw bytes. For
    // "a.txt\n3\nabc" after the header, at is 9, nameEnd 14 and sizeEnd 16; the content is bytes
    // 17 to 19 and the next file starts at 20.
    while (at < data.size()) {
        const std::size_t nameEnd = data.find('\n', at);
        // A missing first line break is passed on as npos, so the one test below covers both
        // lines.
        const std::size_t sizeEnd =
            nameEnd == std::string_view::npos ? nameEnd : data.find('\n', nameEnd + 1);
        if (sizeEnd == std::string_view::npos)
            throw Engine::FormatError("The asset bundle is cut short");
        const std::string name(data.substr(at, nameEnd - at));
        const std::string sizeText(data.substr(nameEnd + 1, sizeEnd - nameEnd - 1));
        if (!SafeName(name))
            throw Engine::FormatError("The asset bundle holds a file name that is not allowed");
        // Digits only, because stoull would also take a sign or leading space; 12 digits at most,
        // so the number cannot overflow it.
        if (sizeText.empty() || sizeText.size() > 12 ||
            !std::all_of(sizeText.begin(), sizeText.end(),
                         [](unsigned char c) { return std::isdigit(c) != 0; }))
            throw Engine::FormatError("The asset bundle has a broken size for " + name);
        const std::size_t size = std::stoull(sizeText);
        // sizeEnd lies inside the data, so the right side cannot drop below zero; adding the size
        // to the position instead could overflow.
        if (size > data.size() - sizeEnd - 1)
            throw Engine::FormatError("The asset bundle is cut short in " + name);
        // Tested before adding, so 4096 files are accepted and one more is refused.
        if (files.size() == MaximumFiles)
            throw Engine::FormatError("The asset bundle holds too many files");
        const auto begin = archive.begin() + static_cast<std::ptrdiff_t>(sizeEnd + 1);
        files.emplace_back(name, Bytes(begin, begin + static_cast<std::ptrdiff_t>(size)));
        at = sizeEnd + 1 + size;
    }
    return files;
}

// The inverse of Parse for names and counts that Parse accepts; they are checked there and not
// here.
Bytes AssetBundle::Write(const Files& files) {
    Bytes archive(Magic.begin(), Magic.end());
    for (const auto& [name, bytes] : files) {
        const std::string head = name + "\n" + std::to_string(bytes.size()) + "\n";
        archive.insert(archive.end(), head.begin(), head.end());
        archive.insert(archive.end(), bytes.begin(), bytes.end());
    }
    return archive;
}

AssetBundle::AssetBundle(const Bytes& archive, const std::filesystem::path& folder) {
    // Parsing comes before the folder is touched, so a malformed archive throws with the earlier
    // contents still in place.
    Files parsed = Parse(archive);
    std::error_code ignored;
    // Clears what an earlier unpacking left, so that files no longer in the bundle do not linger
    // beside the new ones.
    std::filesystem::remove_all(folder, ignored);
    // A constructor that throws gets no destructor call, so the clean-up has to happen in the
    // handler below.
    try {
        std::filesystem::create_directories(folder);
        for (auto& [name, bytes] : parsed) {
            const std::filesystem::path path = folder / name;
            // Names may contain slashes, so the folder of each file may not exist yet.
            std::filesystem::create_directories(path.parent_path());
            std::ofstream out(path, std::ios::binary);
            out.write(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<std::streamsize>(bytes.size()));
            // Closing flushes the stream, so the check after it also sees errors that appear only
            // then, as well as a failed open.
            out.close();
            if (!out)
                throw Engine::IoError("Could not unpack " + name);
            // The bytes are moved only after they are written. If a name occurs twice, the later
            // file wins both on disk and in memory.
            files[name] = std::move(bytes);
        }
        // Made last, when all the files are in the folder it is given.
        resources = std::make_unique<Engine::Resources>(Engine::Application::Current(), folder);
    } catch (...) {
        std::filesystem::remove_all(folder, ignored); // no half-unpacked bundle is left behind
        throw;
    }
}

AssetBundle::~AssetBundle() = default;

Engine::Object* AssetBundle::LoadAsset(const std::string& name, const Engine::TypeInfo& type) {
    return resources->Load(name, type);
}

// The pointer refers to the bundle's own copy and must not outlive the bundle; null means no such
// file.
const Bytes* AssetBundle::File(const std::string& name) const {
    const auto found = files.find(name);
    return found == files.end() ? nullptr : &found->second;
}

// The mapping and the manifest.

AssetBundleMapping AssetBundleMapping::FromJson(const std::string& text) {
    AssetBundleMapping mapping;
    // JSON errors leave as FormatError, the one type that ReadSetupFiles treats as a failed
    // download. FormatErrors thrown inside pass through unchanged.
    try {
        const nlohmann::json json = nlohmann::json::parse(text);
        const nlohmann::json& keys = json.at("keyList");
        const nlohmann::json& values = json.at("valueList");
        // The lists are parallel, key i belonging to value i, so unequal lengths cannot be paired.
        if (keys.size() != values.size())
            throw Engine::FormatError("Key and value lists do not match length");
        for (std::size_t i = 0; i < keys.size(); ++i) {
            const std::string key = keys.at(i).get<std::string>();
            // Keys have to be unique because Find stops at the first match.
            if (mapping.Find(key))
                throw Engine::FormatError("An item with the same key has already been added. Key: " + key);
            // A missing bundle name is an error, but a missing extension reads as empty.
            mapping.assetBundleMapping.emplace_back(key,
                                                    Value{values.at(i).at("bundleName").get<std::string>(),
                                                          values.at(i).value("extension", std::string())});
        }
    } catch (const nlohmann::json::exception& error) {
        throw Engine::FormatError(std::string("The asset bundle mapping is broken: ") + error.what());
    }
    return mapping;
}

// Writes the same two parallel lists that FromJson reads, in the order of the entries.
std::string AssetBundleMapping::ToJson() const {
    nlohmann::json keys = nlohmann::json::array();
    nlohmann::json values = nlohmann::json::array();
    for (const auto& [key, value] : assetBundleMapping) {
        keys.push_back(key);
        values.push_back({{"bundleName", value.bundleName}, {"extension", value.extension}});
    }
    return nlohmann::json{{"keyList", keys}, {"valueList", values}}.dump();
}

// A linear scan; the result points into the mapping and is valid only while the mapping is
// unchanged.
const AssetBundleMapping::Value* AssetBundleMapping::Find(const std::string& assetName) const {
    for (const auto& [key, value] : assetBundleMapping)
        if (key == assetName)
            return &value;
    return nullptr;
}

AssetBundleManifest AssetBundleManifest::FromJson(const std::string& text) {
    AssetBundleManifest manifest;
    try {
        const nlohmann::json json = nlohmann::json::parse(text);
        // Each bundle must have a hash, while a missing dependency list means that it needs no
        // others.
        for (const auto& [name, entry] : json.at("bundles").items())
            manifest.bundles[name] = {Lower(entry.at("hash").get<std::string>()),
                                      entry.value("dependencies", std::vector<std::string>{})};
    } catch (const nlohmann::json::exception& error) {
        throw Engine::FormatError(std::string("The asset bundle manifest is broken: ") + error.what());
    }
    return manifest;
}

// The default downloader.

class AssetBundleManager::DefaultDownloader::Entry final : public IHandle,
                                                           public std::enable_shared_from_this<Entry> {
public:
    // Only a weak pointer to the map is kept: the map owns its entries, and a shared one here
    // would form a ring that is never freed.
    Entry(const std::shared_ptr<Downloads>& owner, std::string address, std::filesystem::path file,
          std::optional<std::string> expectedHash, std::optional<std::uint32_t> expectedCrc,
          BundleOperation receiver)
        : downloads(owner), url(std::move(address)), cacheFile(std::move(file)),
          hash(std::move(expectedHash)), crc(expectedCrc), operation(std::move(receiver)) {}

    bool Cancel() override {
        // Leaving the map comes first. If cancelling the request makes it report back, Fail then
        // finds the entry unregistered and stays silent, so the receiver hears one outcome only.
        if (!Unregister())
            return false;
        // There is no request when the bytes came from the cache.
        if (request)
            request->Cancel();
        std::exchange(operation, {}).OnCancel();
        return true;
    }
    /// Checks and opens the bytes; `store` keeps them in the cache, written whole or not at all.
    void Finish(const Bytes& bytes, bool store) {
        if (!Unregister())
            return;
        std::shared_ptr<AssetBundle> bundle;
        try {
            const std::string_view view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
            // Whichever check was supplied is made before anything is unpacked, and cached bytes
            // go through it just like downloaded ones.
            if (hash && Hex::Encode(Md5::Digest(view)) != *hash)
                throw Engine::FormatError("The bundle from " + url + " does not match its hash");
            if (crc && crc32(0, bytes.data(), static_cast<uInt>(bytes.size())) != *crc)
                throw Engine::FormatError("The bundle from " + url + " does not match its checksum");
            // concat adds to the file name without a separator, so "x.bundle" is unpacked into
            // "x.bundle.d" beside it. It changes its object, hence the copy of the path.
            bundle = std::make_shared<AssetBundle>(bytes, std::filesystem::path(cacheFile).concat(".d"));
            // Stored only after the checks and the unpacking have succeeded, so bytes that fail to
            // open do not enter the cache.
            if (store)
                Store(bytes);
        } catch (const std::exception& error) {
            // Removing the cached copy matters when it was the source: otherwise each new attempt
            // would read the same bad bytes instead of downloading.
            std::error_code ignored;
            std::filesystem::remove(cacheFile, ignored);
            std::exchange(operation, {}).OnFailed(Error(error.what()));
            return;
        }
        // Outside the try block, so an exception from the receiver is not mistaken for a broken
        // bundle and reported a second time.
        std::exchange(operation, {}).OnComplete(std::move(bundle));
    }
    void Fail(const std::string& message) {
        if (Unregister())
            std::exchange(operation, {}).OnFailed(Error(message));
    }

    std::optional<Bytes> cached; // handed over at the next update
    std::shared_ptr<IHandle> request;

private:
    /// Keeps the bytes for the next run only once they are written whole; a failed write just
    /// leaves the bundle to be fetched again.
    void Store(const Bytes& bytes) const {
        // The bytes go to a neighbouring ".part" file and are renamed afterwards, so a run that
        // stops halfway leaves nothing under the name that Start looks for.
        const std::filesystem::path temporary = std::filesystem::path(cacheFile).concat(".part");
        std::error_code failed;
        bool written = false;
        {
            std::ofstream out(temporary, std::ios::binary);
            out.write(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<std::streamsize>(bytes.size()));
            // Closed before its state is read, so errors from the final flush count, and before
            // the rename, which some platforms refuse for an open file.
            out.close();
            written = static_cast<bool>(out);
        }
        if (written)
            std::filesystem::rename(temporary, cacheFile, failed);
        if (!written || failed)
            std::filesystem::remove(temporary, failed);
    }
    // Takes the entry out of the map and gives true for one caller only; that caller is the one
    // who may report to the receiver. Cancel, Finish and Fail all begin here, so late or repeated
    // answers have no effect.
    bool Unregister() {
        // A handle kept past its downloader has nothing left to cancel.
        const std::shared_ptr<Downloads> live = downloads.lock();
        if (!live)
            return false;
        const auto found = live->find(url);
        // The address may have been started again in the meantime, and the newer entry under it
        // must stay; hence the comparison of pointers and not just of addresses.
        if (found == live->end() || found->second.get() != this)
            return false;
        auto keep = shared_from_this();
        live->erase(found);
        return true;
    }

    std::weak_ptr<Downloads> downloads;
    const std::string url;
    const std::filesystem::path cacheFile;
    const std::optional<std::string> hash;
    const std::optional<std::uint32_t> crc;
    BundleOperation operation;
};

AssetBundleManager::DefaultDownloader::DefaultDownloader(HttpDownloader& httpDownloader,
                                                         std::filesystem::path folder)
    : http(&httpDownloader), cacheFolder(std::move(folder)), downloadMap(std::make_shared<Downloads>()) {}

AssetBundleManager::DefaultDownloader::~DefaultDownloader() {
    // Iterates over a copy because each Cancel erases its entry from the real map. The copy also
    // keeps the entries alive until they have reported.
    for (const auto& [address, entry] : Downloads(*downloadMap))
        entry->Cancel();
}

std::shared_ptr<IHandle> AssetBundleManager::DefaultDownloader::Download(const std::string& baseUrl,
                                                                         const std::string& assetBundleName,
                                                                         const std::string& hash,
                                                                         BundleOperation operation) {
    return Start(baseUrl, assetBundleName, Lower(hash), std::nullopt, std::move(operation));
}

std::shared_ptr<IHandle> AssetBundleManager::DefaultDownloader::Download(const std::string& baseUrl,
                                                                         const std::string& assetBundleName,
                                                                         std::uint32_t crc,
                                                                         BundleOperation operation) {
    return Start(baseUrl, assetBundleName, std::nullopt, crc, std::move(operation));
}

std::shared_ptr<IHandle> AssetBundleManager::DefaultDownloader::Start(const std::string& baseUrl,
                                                                      const std::string& name,
                                                                      std::optional<std::string> hash,
                                                                      std::optional<std::uint32_t> crc,
                                                                      BundleOperation operation) {
    const std::string address = baseUrl + "/" + Engine::Hex::PercentEncode(name);
    // One download per address at a time, even if the second call asks for a different hash.
    if (downloadMap->contains(address))
        throw Engine::InvalidOperationError("Already downloading from: " + address);
    // Encoded names hold no separator, so no name leads out of the cache folder.
    const std::string key = hash ? *hash : "crc" + std::to_string(crc.value_or(0));
    // The expected hash or checksum is part of the file name, so a changed bundle misses the old
    // copy and is fetched anew. The name "ui" with hash "ab12" gives "ui-ab12.bundle", and with
    // checksum 7 "ui-crc7.bundle".
    const std::filesystem::path file =
        cacheFolder / (Engine::Hex::PercentEncode(name) + "-" + Engine::Hex::PercentEncode(key) + ".bundle");
    auto entry = std::make_shared<Entry>(downloadMap, address, file, hash, crc, std::move(operation));
    // Registered before the request starts, since an answer that finds no registered entry is
    // ignored.
    downloadMap->emplace(address, entry);
    std::filesystem::create_directories(cacheFolder);
    // A cached bundle is only read here. Its checks and report wait for Update, so the caller has
    // its handle before the receiver is called.
    if (std::ifstream in{file, std::ios::binary}) {
        entry->cached = Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        return entry;
    }
    HttpDownloader* fetcher = http.Get();
    if (!fetcher)
        throw Engine::InvalidOperationError("The bundle downloader has no HTTP downloader");
    // The entry owns the request, and the request may keep these callbacks; a shared pointer in
    // them could close a ring.
    std::weak_ptr<Entry> weak = entry;
    DefaultAsynchronousOperationOf<HttpResponse> receiver([weak](HttpResponse response) {
        if (const auto live = weak.lock()) {
            // An answer can arrive and still be a failure, in which case only its status is passed
            // on.
            if (response.Succeeded())
                live->Finish(response.body, true);
            else
                live->Fail("The bundle server answered " + std::to_string(response.status));
        }
    });
    receiver.failedAction.Add([weak](const IError& error) {
        if (const auto live = weak.lock()) {
            // Only this kind of error carries a message that can be read here; others get a
            // general text.
            const auto* logged = dynamic_cast<const LogError*>(&error);
            live->Fail(logged ? logged->message : "The bundle could not be fetched");
        }
    });
    entry->request = fetcher->Download(address, std::move(receiver));
    return entry;
}

void AssetBundleManager::DefaultDownloader::Update() {
    // Collected first, because Finish erases from the map and a receiver may start further
    // downloads.
    std::vector<std::shared_ptr<Entry>> ready;
    for (const auto& [address, entry] : *downloadMap)
        if (entry->cached)
            ready.push_back(entry);
    // The bytes are taken out of the entry so that they are delivered once. They are not stored
    // again, as they came from the cache file, and Finish skips an entry that an earlier receiver
    // has cancelled.
    for (const auto& entry : ready)
        entry->Finish(*std::exchange(entry->cached, std::nullopt), false);
}

// Requests: one per asset, with the entries waiting for it.

class AssetBundleManager::LoadRequest final : public std::enable_shared_from_this<LoadRequest> {
public:
    LoadRequest(AssetBundleManager& owner, std::string name, const Engine::TypeInfo& type)
        : AssetName(std::move(name)), manager(owner), assetType(type) {}

    /// True when done.
    bool Update() {
        // Errors become reports to the waiting entries instead of leaving the manager's step.
        // Asking for an ordinary asset before the mapping is loaded ends here too, as an exception
        // report.
        try {
            if (!assetBundle) {
                const std::optional<std::string> bundleName = manager.TryGetAssetBundleName(AssetName);
                if (!bundleName) {
                    Finish([this](LoadEntry& entry) { Failed(entry, "No asset bundle holds " + AssetName); });
                    return true;
                }
                // The question itself starts missing downloads. False leaves the request in the
                // manager's map, to be asked again in the next step.
                if (!manager.TryGetAssetBundle(*bundleName, assetBundle))
                    return false;
            }
            // Inside a bundle assets are found by their names, as in the game's own content.
            Engine::Object* loaded = assetBundle->LoadAsset(AssetName, assetType);
            // The bundle is there but gives nothing for this name and type, so waiting longer
            // would not help.
            if (!loaded) {
                Finish([this](LoadEntry& entry) {
                    Failed(entry, "Cannot convert requested object type: Requested type: " +
                                      assetType.Name() + ": the bundle has no such asset " + AssetName);
                });
                return true;
            }
            Finish([loaded](LoadEntry& entry) { Complete(entry, loaded); });
        } catch (...) {
            const std::exception_ptr error = std::current_exception();
            Finish([error](LoadEntry& entry) { Exception(entry, error); });
        }
        return true;
    }
    void Add(const std::shared_ptr<LoadEntry>& entry) {
        // A finished request stays in the manager's map until its reports are done, so a receiver
        // that asks for the same asset from within Update's report arrives here.
        if (finished)
            throw Engine::InvalidOperationError(
                "It's not possible to load an asset during its own operation actions");
        loadEntryList.push_back(entry);
    }
    bool Remove(const LoadEntry& entry);
    void CancelAll() {
        Finish([](LoadEntry& entry) { Cancelled(entry); });
    }

    const std::string AssetName;

private:
    static void Complete(LoadEntry& entry, Engine::Object* object);
    static void Failed(LoadEntry& entry, const std::string& message);
    static void Exception(LoadEntry& entry, std::exception_ptr error);
    static void Cancelled(LoadEntry& entry);
    void Finish(const std::function<void(LoadEntry&)>& report) {
        // Set before any report, so that an entry cancelled from inside a receiver gets false and
        // none is added to a request that will not run again.
        finished = true;
        // The list is swapped out first, so receivers cannot change the one being walked and a
        // second Finish has no one left to report to.
        for (const std::shared_ptr<LoadEntry>& each : std::exchange(loadEntryList, {}))
            report(*each);
    }

    AssetBundleManager& manager;
    const Engine::TypeInfo& assetType;
    std::shared_ptr<AssetBundle> assetBundle;
    std::vector<std::shared_ptr<LoadEntry>> loadEntryList;
    bool finished = false;
};

class AssetBundleManager::LoadEntry final : public IHandle {
public:
    // The request owns its entries, so the way back is weak. Dropping the returned handle
    // therefore cancels nothing; the entry lives on in the request.
    LoadEntry(std::weak_ptr<LoadRequest> request, ObjectOperation operation)
        : Request(std::move(request)), Operation(std::move(operation)) {}
    /// Leaves an unfinished request and reports cancellation; false otherwise.
    bool Cancel() override {
        // The request is gone once the manager has let go of it, and Remove refuses once it has
        // finished; either way there is nothing left to cancel.
        const std::shared_ptr<LoadRequest> request = Request.lock();
        if (!request || !request->Remove(*this))
            return false;
        std::exchange(Operation, {}).OnCancel();
        return true;
    }

    std::weak_ptr<LoadRequest> Request;
    ObjectOperation Operation;
};

bool AssetBundleManager::LoadRequest::Remove(const LoadEntry& entry) {
    // Entries are told apart by address, as one asset may have several waiting, each with its own
    // receiver.
    const auto found = std::find_if(loadEntryList.begin(), loadEntryList.end(),
                                    [&](const auto& each) { return each.get() == &entry; });
    if (finished || found == loadEntryList.end())
        return false;
    // Even with no entries left the request stays with the manager and runs to its end, so the
    // bundle download is not stopped.
    loadEntryList.erase(found);
    return true;
}

// This and the three reports below reach into LoadEntry, so they have to stand after its
// definition. Each moves the receiver out before calling it, leaving the entry with an empty one.
void AssetBundleManager::LoadRequest::Complete(LoadEntry& entry, Engine::Object* object) {
    std::exchange(entry.Operation, {}).OnComplete(object);
}
void AssetBundleManager::LoadRequest::Failed(LoadEntry& entry, const std::string& message) {
    std::exchange(entry.Operation, {}).OnFailed(Error(message));
}
void AssetBundleManager::LoadRequest::Exception(LoadEntry& entry, std::exception_ptr error) {
    std::exchange(entry.Operation, {}).OnException(error);
}
void AssetBundleManager::LoadRequest::Cancelled(LoadEntry& entry) {
    std::exchange(entry.Operation, {}).OnCancel();
}

// The manager.

std::string AssetBundleManager::ManifestAssetBundleName() { return ApplicationHelper::CurrentPlatformName(); }

void AssetBundleManager::OnRegister() {
    Manager::OnRegister();
    // The default Setup needs this reference, so registration has to come before it.
    httpDownloader = Engine::Ref<HttpDownloader>(&GetInitialiser()->AcquireManager<HttpDownloader>());
}

void AssetBundleManager::OnInitialise() {
    Manager::OnInitialise();
    loadRequestMap.clear();
    assetBundleMap.clear();
    assetBundleDownloadMap.clear();
}

void AssetBundleManager::Setup(const std::string& baseUrl, std::uint32_t crc) {
    // Checked here as well as in the overload, so that no default downloader is built when one is
    // already in place.
    if (downloader)
        throw Engine::InvalidOperationError("Asset Bundle Manager has already been set up");
    HttpDownloader* http = httpDownloader.Get();
    if (!http)
        throw Engine::InvalidOperationError("The asset bundle manager is used before it was registered");
    Setup(baseUrl, crc,
          std::make_unique<DefaultDownloader>(*http, SystemPath::PersistentDataPath().ToFilesystem() /
                                                         "AssetBundles"));
}

void AssetBundleManager::Setup(const std::string& baseUrl, std::uint32_t crc,
                               std::unique_ptr<IDownloader> madeDownloader) {
    if (downloader)
        throw Engine::InvalidOperationError("Asset Bundle Manager has already been set up");
    url = baseUrl;
    manifestCrc = crc;
    downloader = std::move(madeDownloader);
    // From here on the step runs every frame in the input stage; until then requests can be queued
    // but do not advance. The number is kept so that shutdown can remove the work.
    stepWork = App().AddFrameWork(Engine::FrameStage::Input, Token(), [this] { Step(); });
}

void AssetBundleManager::SetDownloadErrorHandler(IErrorHandler* downloadErrorHandler) {
    // A handler can be replaced only by clearing it with null first; null itself is accepted at
    // all times.
    if (downloadErrorHandler && errorHandler)
        throw Engine::InvalidOperationError("Download error handler has already been set");
    errorHandler = downloadErrorHandler;
}

bool AssetBundleManager::ContainsAsset(const std::string& assetName) const {
    // Throws instead of answering false, so that "not loaded yet" is not taken for "no such
    // asset".
    if (!Ready())
        throw Engine::InvalidOperationError("AssetBundleManager is not yet ready");
    return TryGetAssetBundleName(assetName).has_value();
}

std::shared_ptr<IHandle> AssetBundleManager::LoadAsset(const std::string& assetName,
                                                       const Engine::TypeInfo& type,
                                                       ObjectOperation operation) {
    // The lookup creates an empty slot for a new name. A second call for a pending asset joins its
    // request, which keeps the type it was made with.
    std::shared_ptr<LoadRequest>& request = loadRequestMap[assetName];
    if (!request)
        request = std::make_shared<LoadRequest>(*this, assetName, type);
    auto entry = std::make_shared<LoadEntry>(request, std::move(operation));
    // Nothing is loaded here; the report comes from a later step, after the caller has received
    // its handle.
    request->Add(entry);
    return entry;
}

void AssetBundleManager::Step() {
    // The downloader goes first, so that a bundle it delivers can serve the requests of the same
    // step.
    if (downloader && downloader->Ready())
        downloader->Update();
    ReadSetupFiles();
    std::vector<std::string> updateLoadRequestList;
    // The names are copied because receivers may add or drop requests while the loop runs. Each
    // name is looked up again below, and requests added meanwhile wait for the next step.
    for (const auto& [name, request] : loadRequestMap)
        updateLoadRequestList.push_back(name);
    for (const std::string& name : updateLoadRequestList) {
        const auto found = loadRequestMap.find(name);
        if (found == loadRequestMap.end())
            continue;
        // A shared copy keeps the request alive through its own reports, even if one of them
        // causes it to be dropped from the map.
        const std::shared_ptr<LoadRequest> request = found->second;
        if (request->Update()) {
            // The slot is looked up again and erased only if it still holds this request, so a
            // newer one under the same name survives.
            const auto still = loadRequestMap.find(name);
            if (still != loadRequestMap.end() && still->second == request)
                loadRequestMap.erase(still);
        }
    }
}

void AssetBundleManager::ReadSetupFiles() {
    const auto read = [this](const std::string& bundleName, const char* fileName, auto&& parse) {
        std::shared_ptr<AssetBundle> bundle;
        // Starts the download if needed; until the bundle is there, each step simply asks again.
        if (!TryGetAssetBundle(bundleName, bundle))
            return;
        try {
            const Bytes* bytes = bundle->File(fileName);
            if (!bytes)
                throw Engine::FormatError(std::string("The bundle has no ") + fileName);
            // The member is assigned only if parsing returns, so a file that does not read leaves
            // it unset and the bundle is fetched again.
            parse(std::string(bytes->begin(), bytes->end()));
        } catch (const Engine::FormatError& error) {
            // A bundle that does not read is as good as a failed download.
            App().NoteSwallowedError("AssetBundleManager", error.what());
            assetBundleMap.erase(bundleName);
            // The name is marked as downloading before the error is handled. With an error handler
            // the mark holds back a new attempt until a retry is asked for; without one it is
            // erased at once.
            assetBundleDownloadMap[bundleName] = nullptr;
            HandleDownloadError(bundleName);
        }
    };
    // The manifest has to come first, because TryGetAssetBundle refuses all other bundles without
    // it. With one file per step, the mapping is read in a later step at the earliest.
    if (!manifest)
        read(ManifestAssetBundleName(), ManifestFile,
             [this](const std::string& text) { manifest = AssetBundleManifest::FromJson(text); });
    else if (!mapping)
        read(MappingAssetBundleName, MappingFile,
             [this](const std::string& text) { mapping = AssetBundleMapping::FromJson(text); });
}

std::optional<std::string> AssetBundleManager::TryGetAssetBundleName(const std::string& assetName) const {
    // These two names are answered without the mapping, which is itself loaded from one of the two
    // bundles.
    if (assetName == ManifestAssetName)
        return ManifestAssetBundleName();
    if (assetName == MappingAssetName)
        return std::string(MappingAssetBundleName);
    if (!mapping)
        throw Engine::InvalidOperationError(
            "Cannot get an asset name before the asset mapping data has been loaded. "
            "Check 'Ready' before loading assets.");
    if (const AssetBundleMapping::Value* value = mapping->Find(assetName))
        return value->bundleName;
    return std::nullopt;
}

bool AssetBundleManager::TryGetAssetBundle(const std::string& bundleName,
                                           std::shared_ptr<AssetBundle>& bundle) {
    // A manifest whose bundles need each other in a ring must not recurse for ever: each bundle is
    // visited once per question.
    std::set<std::string> visited;
    std::function<bool(const std::string&, std::shared_ptr<AssetBundle>&)> get =
        [&](const std::string& name, std::shared_ptr<AssetBundle>& found) {
            // A repeat visit answers true, which is neutral in the conjunction below; the first
            // visit decides. If A and B need each other, asking for A visits B, B sees A as
            // settled, and both still have to be loaded for a true result.
            if (!visited.insert(name).second)
                return true;
            bool ready = true;
            // The manifest's own bundle is exempt, as its dependencies could only be read from the
            // manifest it contains.
            if (name != ManifestAssetBundleName()) {
                if (!manifest)
                    return false;
                const auto entry = manifest->bundles.find(name);
                // A bundle that the manifest does not list is treated as having no dependencies.
                if (entry != manifest->bundles.end())
                    for (const std::string& dependency : entry->second.dependencies) {
                        std::shared_ptr<AssetBundle> ignored;
                        // The call stands before "&& ready" on purpose: the other way round, the
                        // first missing dependency would stop the rest from being started in the
                        // same step.
                        ready = get(dependency, ignored) && ready;
                    }
            }
            if (const auto loaded = assetBundleMap.find(name); loaded != assetBundleMap.end()) {
                // Handed out only with every bundle it needs: a caller that keeps it must not
                // load from it while a dependency is still on its way.
                if (ready)
                    found = loaded->second;
                return ready;
            }
            // A name in the map may be running or may have failed and be waiting for a retry;
            // neither is started again here.
            if (!assetBundleDownloadMap.contains(name))
                DownloadAssetBundle(name);
            // Also false right after starting, so the caller picks the bundle up in a later step.
            return false;
        };
    return get(bundleName, bundle);
}

void AssetBundleManager::DownloadAssetBundle(const std::string& bundleName) {
    if (assetBundleDownloadMap.contains(bundleName))
        throw Engine::InvalidOperationError("Asset bundle: " + bundleName + ": is already being downloaded");
    // The reports can arrive after the manager is gone, so each one goes through this reference
    // and does nothing when it yields null.
    Engine::Ref<AssetBundleManager> self(this);
    BundleOperation operation([self, bundleName](std::shared_ptr<AssetBundle> bundle) {
        if (AssetBundleManager* live = self.Get()) {
            // Once this is set, TryGetAssetBundle counts the bundle as loaded and no longer
            // consults the download map for it.
            live->assetBundleMap[bundleName] = std::move(bundle);
            live->assetBundleDownloadMap.erase(bundleName);
        }
    });
    operation.failedAction.Add([self, bundleName](const IError& error) {
        if (AssetBundleManager* live = self.Get()) {
            const auto* described = dynamic_cast<const Error*>(&error);
            live->App().NoteSwallowedError("AssetBundleManager", described ? described->Message : bundleName);
            live->HandleDownloadError(bundleName);
        }
    });
    operation.exceptionAction.Add([self, bundleName](std::exception_ptr) {
        if (AssetBundleManager* live = self.Get())
            live->HandleDownloadError(bundleName);
    });
    operation.cancelAction.Add([self, bundleName] {
        if (AssetBundleManager* live = self.Get()) {
            // Giving up a download also cancels the asset requests that depend on it; erasing the
            // name lets a later request start it again.
            live->OnAssetBundleDownloadCancelled(bundleName);
            live->assetBundleDownloadMap.erase(bundleName);
        }
    });
    assetBundleDownloadMap[bundleName] = nullptr; // downloading, before any report can arrive
    std::shared_ptr<IHandle> handle;
    // The manifest bundle is checked against the checksum from Setup, since no manifest exists yet
    // to supply a hash. The others use the hash the manifest lists for them.
    if (bundleName == ManifestAssetBundleName()) {
        handle = downloader->Download(url, bundleName, manifestCrc, std::move(operation));
    } else {
        std::string hash;
        if (manifest)
            if (const auto entry = manifest->bundles.find(bundleName); entry != manifest->bundles.end())
                hash = entry->second.hash;
        handle = downloader->Download(url, bundleName, hash, std::move(operation));
    }
    // A report that came during the call may already have erased the name, and storing the handle
    // without looking would mark the bundle as downloading again.
    if (const auto found = assetBundleDownloadMap.find(bundleName); found != assetBundleDownloadMap.end())
        found->second = handle;
}

void AssetBundleManager::HandleDownloadError(const std::string& bundleName) {
    if (!errorHandler) {
        assetBundleDownloadMap.erase(bundleName); // the next update starts it again
        return;
    }
    // With a handler the name stays in the download map, so no step starts the bundle again until
    // the handler calls the function it is given.
    Trigger(NotificationDownloadOfAssetBundlesFailed());
    Engine::Ref<AssetBundleManager> self(this);
    // The retry only erases the mark; the download starts when a step next asks for the bundle.
    // The handler may call it much later, hence the reference instead of a plain pointer.
    errorHandler->OnError(*this, "Download of asset bundle failed: " + bundleName, [self, bundleName] {
        if (AssetBundleManager* live = self.Get())
            live->assetBundleDownloadMap.erase(bundleName);
    });
}

std::vector<std::string> AssetBundleManager::GetAssetBundleDependencies(const std::string& assetName) const {
    if (!Ready())
        throw Engine::InvalidOperationError("AssetBundleManager is not yet ready");
    const std::optional<std::string> bundle = TryGetAssetBundleName(assetName);
    if (!bundle)
        throw Engine::InvalidOperationError(
            "Invalid call to GetAssetBundleDependencies: Asset: " + assetName + ": not found");
    std::vector<std::string> result{*bundle};
    // The result is also the work list and grows during the loop, so it is walked by index. If A
    // needs B and C, and B needs C, it goes from [A] to [A, B, C], and C is not added twice. Rings
    // end for the same reason.
    for (std::size_t at = 0; at < result.size(); ++at) {
        if (result[at] == ManifestAssetBundleName())
            continue;
        const auto entry = manifest->bundles.find(result[at]);
        if (entry != manifest->bundles.end())
            for (const std::string& dependency : entry->second.dependencies)
                if (std::find(result.begin(), result.end(), dependency) == result.end())
                    result.push_back(dependency);
    }
    return result;
}

void AssetBundleManager::OnAssetBundleDownloadCancelled(const std::string& bundleName) {
    // Works on a copy because requests are erased below and their receivers may change the real
    // map.
    for (const auto& [name, request] : std::map(loadRequestMap)) {
        std::vector<std::string> bundles;
        try {
            // Throws while the manager is not ready and for assets the mapping does not know;
            // those requests are left to their own updates.
            bundles = GetAssetBundleDependencies(name);
        } catch (const Engine::InvalidOperationError&) {
            continue;
        }
        // The list holds indirect dependencies as well, so a request is cancelled even if its own
        // bundle has already arrived.
        if (std::find(bundles.begin(), bundles.end(), bundleName) != bundles.end()) {
            request->CancelAll();
            loadRequestMap.erase(name);
        }
    }
}

void AssetBundleManager::OnShutdown() {
    // Requests are cancelled before downloads, so the cancel reports of the downloads find none of
    // these left to give up. The map is emptied first because receivers may touch it.
    for (const auto& [name, request] : std::exchange(loadRequestMap, {}))
        request->CancelAll();
    // The handles are gathered beforehand, as each cancelled download erases its own name from the
    // map. Names marked with null have no handle to cancel.
    std::vector<std::shared_ptr<IHandle>> downloads;
    for (const auto& [name, handle] : assetBundleDownloadMap)
        if (handle)
            downloads.push_back(handle);
    for (const auto& handle : downloads)
        handle->Cancel();
    assetBundleDownloadMap.clear();
    // The bundles are moved aside and not destroyed here, since assets already handed out were
    // loaded through their resources.
    for (auto& [name, bundle] : std::exchange(assetBundleMap, {}))
        retiredBundles.push_back(std::move(bundle));
    // Without a downloader Setup is allowed again. The default one cancels whatever it still has
    // running as it is destroyed.
    downloader.reset();
    // Resetting the number to 0 keeps a second shutdown from removing the same work twice.
    if (stepWork)
        App().RemoveFrameWork(Engine::FrameStage::Input, std::exchange(stepWork, 0));
    Manager::OnShutdown();
}

} // namespace Torvane::AssetManagement
