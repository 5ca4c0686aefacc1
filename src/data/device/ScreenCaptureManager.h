#pragma once

#include "core/execution/AsynchronousOperation.h"
#include "core/managers/Manager.h"
#include "core/paths/SystemPath.h"
#include "data/files/Bytes.h"
#include "engine/routine/Routine.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>

namespace Torvane {

class FileManager;

/// Saves screenshots as PNG files in the persistent data folder's "Screenshot" folder, one at a
/// time in request order.
class ScreenCaptureManager : public Manager {
    VANTREL_TYPE(ScreenCaptureManager, Manager)
public:
    static constexpr const char* DirectoryName = "Screenshot";

    /// One capture: it reads the screen at the end of the frame it starts in and has the file
    /// manager write the picture.
    class CaptureOperation final : public IAsynchronousOperation {
    public:
        CaptureOperation(ScreenCaptureManager& manager, SystemPath path,
                         std::function<void(const SystemPath&)> action, std::function<void()> errorAction)
            : Manager(&manager), Path(std::move(path)), Action(std::move(action)),
              ErrorAction(std::move(errorAction)) {}

        void Execute();
        /// Cancels the write once it has started.
        void Cancel();
        [[nodiscard]] FileManager& GetFileManager() const;

        void OnComplete() override;
        void OnFailed(const IError& error) override;
        void OnException(std::exception_ptr exception) override;
        void OnCancel() override;

        ScreenCaptureManager* Manager;
        const SystemPath Path;
        const std::function<void(const SystemPath&)> Action;
        const std::function<void()> ErrorAction;

    private:
        friend class ScreenCaptureManager;
        void Fail();
        void Write(Bytes bytes);

        std::shared_ptr<IHandle> handle;
        bool finished = false;
    };

    void OnInitialise() override;
    void OnRegister() override;

    /// The persistent data path, then "Screenshot" and name + ".png".
    [[nodiscard]] static SystemPath GetFilePath(const std::string& name);
    /// `action` is required; `errorAction` may be empty.
    void CaptureScreenshot(const std::string& name, std::function<void(const SystemPath&)> action,
                           std::function<void()> errorAction = {});
    [[nodiscard]] std::size_t QueueLength() const { return writeQueue.size(); }

private:
    Engine::Routine CaptureAtEndOfFrame(std::shared_ptr<CaptureOperation> operation);
    void Advance(CaptureOperation& finished);

    FileManager* fileManager = nullptr;
    std::deque<std::shared_ptr<CaptureOperation>> writeQueue; // the head is in progress
};

} // namespace Torvane
