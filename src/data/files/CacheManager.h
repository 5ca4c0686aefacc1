#pragma once

#include "core/execution/AsynchronousOperation.h"
#include "core/managers/Manager.h"
#include "core/paths/SystemPath.h"
#include "data/files/Bytes.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Torvane {

class FileManager;

/// A server's reply: its status code (200, 404, ...) and body.
struct HttpResponse {
    long status = 0;
    Bytes body;
    [[nodiscard]] bool Succeeded() const { return status >= 200 && status < 300; }
};

/// Downloaded files kept under the persistent data folder, by the MD5 of their address. Each path
/// is held by one user at a time: the user finds the file and reads it, or writes what it fetched
/// through `WriteAndDispose`; either way the path then passes to the next user waiting for it.
///
/// Fetching itself is the caller's part, through an `IDownloader`.
class CacheManager : public Manager {
    VANTREL_TYPE(CacheManager, Manager)
public:
    /// What a user is given: the path, for as long as it holds it.
    class IFilePath {
    public:
        virtual ~IFilePath() = default;
        [[nodiscard]] virtual bool Exists() const = 0;
        [[nodiscard]] virtual const SystemPath& Path() const = 0;
        /// Writes the bytes, then releases the path whatever the outcome, then tells `receiver`.
        virtual void WriteAndDispose(Bytes bytes,
                                     std::optional<DefaultAsynchronousOperation> receiver = std::nullopt) = 0;
        /// Releases the path; a second call throws Engine::InvalidOperationError.
        virtual void Dispose() = 0;
    };

    /// One request for a path: waiting, active, writing or disposed.
    class FilePath final : public IFilePath, public std::enable_shared_from_this<FilePath> {
    public:
        FilePath(SystemPath path, CacheManager& manager,
                 std::function<void(const std::shared_ptr<IFilePath>&)> action)
            : filePath(std::move(path)), Manager(&manager), Action(std::move(action)) {}

        [[nodiscard]] bool Exists() const override;
        [[nodiscard]] const SystemPath& Path() const override { return filePath; }
        void WriteAndDispose(Bytes bytes, std::optional<DefaultAsynchronousOperation> receiver) override;
        void Dispose() override;
        void CancelWrite();
        void Enqueue(const std::shared_ptr<FilePath>& request);
        /// Withdraws a waiting request; false when it was not waiting.
        bool RemoveFromQueue();

    private:
        friend class CacheManager;
        SystemPath filePath;
        CacheManager* Manager;
        std::function<void(const std::shared_ptr<IFilePath>&)> Action;
        std::shared_ptr<IHandle> handle;
        bool disposed = false;
        std::vector<std::shared_ptr<FilePath>> queue;
        std::weak_ptr<FilePath> queueFilePath;
    };

    /// Withdraws a waiting request.
    class GetPathHandle final : public IHandle {
    public:
        explicit GetPathHandle(std::shared_ptr<FilePath> request) : filePath(std::move(request)) {}
        bool Cancel() override { return filePath->RemoveFromQueue(); }

    private:
        std::shared_ptr<FilePath> filePath;
    };

    /// A receiver for a user's own asynchronous work on a path it holds: every way the work can end
    /// without success releases the path, then calls `FailureAction`.
    template <typename Receiver>
    class FilePathReceiver : public Receiver {
    public:
        FilePathReceiver(std::shared_ptr<IFilePath> path, std::function<void()> failure)
            : FilePath(std::move(path)), FailureAction(std::move(failure)) {}
        void OnFailed(const IError&) override { Fail(); }
        void OnException(std::exception_ptr) override { Fail(); }
        void OnCancel() override { Fail(); }

        std::shared_ptr<IFilePath> FilePath;
        std::function<void()> FailureAction;

    protected:
        void Succeed(bool dispose) const {
            if (dispose)
                FilePath->Dispose();
        }

    private:
        void Fail() const {
            FilePath->Dispose();
            if (FailureAction)
                FailureAction();
        }
    };
    using FilePathAsynchronousOperationFailure = FilePathReceiver<IAsynchronousOperationFailure>;
    /// On success it releases the path when `Dispose` is set, then calls `SuccessAction`.
    class FilePathAsynchronousOperation final : public FilePathReceiver<IAsynchronousOperation> {
    public:
        FilePathAsynchronousOperation(std::shared_ptr<IFilePath> path, std::function<void()> success,
                                      std::function<void()> failure, bool dispose)
            : FilePathReceiver(std::move(path), std::move(failure)), SuccessAction(std::move(success)),
              Dispose(dispose) {}
        void OnComplete() override {
            Succeed(Dispose);
            if (SuccessAction)
                SuccessAction();
        }

        std::function<void()> SuccessAction;
        bool Dispose;
    };
    /// The same with a result, which `SuccessAction` takes.
    template <typename TData>
    class FilePathAsynchronousOperationOf final : public FilePathReceiver<IAsynchronousOperationOf<TData>> {
    public:
        FilePathAsynchronousOperationOf(std::shared_ptr<IFilePath> path, std::function<void(TData)> success,
                                        std::function<void()> failure, bool dispose)
            : FilePathReceiver<IAsynchronousOperationOf<TData>>(std::move(path), std::move(failure)),
              SuccessAction(std::move(success)), Dispose(dispose) {}
        void OnComplete(TData data) override {
            this->Succeed(Dispose);
            if (SuccessAction)
                SuccessAction(std::move(data));
        }

        std::function<void(TData)> SuccessAction;
        bool Dispose;
    };

    /// What fetches an address (`HttpDownloader` over the network).
    class IDownloader {
    public:
        virtual ~IDownloader() = default;
        /// Completes with the reply on a later frame, whatever its status; fails when there was none.
        virtual std::shared_ptr<IHandle> Download(const std::string& url,
                                                  DefaultAsynchronousOperationOf<HttpResponse> receiver) = 0;
    };

    void OnInitialise() override;
    void OnRegister() override;
    void OnShutdown() override;

    /// The MD5 of the address in upper-case hexadecimal, then "." and the extension when given.
    [[nodiscard]] static std::string GetFilename(std::string_view url, std::string_view extension = {});
    /// The persistent "Data" folder, then `folder` (relative, "/"-separated), then the file name.
    [[nodiscard]] static SystemPath GetPath(std::string_view folder, std::string_view url,
                                            std::string_view extension = {});
    /// Asks for the path: `callback` runs inside this call when the path is free, and the result
    /// is none; otherwise it runs when the path reaches this request, and the handle withdraws it.
    /// The callback's user keeps the path object for as long as it uses it.
    std::shared_ptr<IHandle> GetPath(std::string_view folder, std::string_view url,
                                     std::function<void(const std::shared_ptr<IFilePath>&)> callback,
                                     std::string_view extension = {});

    /// Copies every content file under `resourcePath` of the content folder to the persistent
    /// "Data" folder / `folder` / its name (and extension) below `resourcePath`. A file that is
    /// there already is kept. Answers how many copies it started.
    std::size_t ExtractAssets(std::string_view folder, std::string_view resourcePath);

    /// Users holding a path now.
    [[nodiscard]] std::size_t ActiveCount() const { return activeFilePathMap.size(); }

private:
    std::shared_ptr<IHandle> RequestPath(SystemPath path,
                                         std::function<void(const std::shared_ptr<IFilePath>&)> callback);
    struct PathHash {
        std::size_t operator()(const SystemPath& path) const { return path.Hash(); }
    };
    void Release(FilePath& request);
    [[nodiscard]] FileManager& Files() const;

    Engine::Ref<FileManager> fileManager;
    std::unordered_map<SystemPath, std::shared_ptr<FilePath>, PathHash> activeFilePathMap;
};

} // namespace Torvane
