/*
 * Captures the screen into PNG files through a queue whose head is the only capture running.
 * CaptureScreenshot adds an operation and starts it if the queue was empty; the operation waits
 * for the end of the frame, encodes the screen and gives the bytes to the file manager. Success,
 * failure and cancellation all end in Advance, which removes the head and starts the next.
 */
#include "data/device/ScreenCaptureManager.h"

#include "core/managers/Initialiser.h"
#include "core/paths/Directory.h"
#include "core/paths/RelativePath.h"
#include "data/device/PngEncoder.h"
#include "data/files/FileManager.h"
#include "engine/app/Application.h"
#include "engine/types/Register.h"

namespace Torvane {

void ScreenCaptureManager::OnInitialise() {
    Manager::OnInitialise();
    writeQueue.clear();
    Directory::EnsureExists(SystemPath::PersistentDataPath().AppendRelativePath(DirectoryName));
}

void ScreenCaptureManager::OnRegister() {
    Manager::OnRegister();
    fileManager = &GetInitialiser()->AcquireManager<FileManager>();
}

SystemPath ScreenCaptureManager::GetFilePath(const std::string& name) {
    return SystemPath::PersistentDataPath().Append(
        RelativePath(std::string(DirectoryName) + "/" + name + ".png"));
}

void ScreenCaptureManager::CaptureScreenshot(const std::string& name,
                                             std::function<void(const SystemPath&)> action,
                                             std::function<void()> errorAction) {
    if (!action)
        throw Engine::ArgumentError("A screenshot needs a completion action");
    writeQueue.push_back(std::make_shared<CaptureOperation>(*this, GetFilePath(name), std::move(action),
                                                            std::move(errorAction)));
    // A length of 1 means nothing else is running. With A in progress, a request for B makes the
    // length 2, and B waits until Advance has removed A.
    if (writeQueue.size() == 1)
        writeQueue.front()->Execute();
}

Engine::Routine ScreenCaptureManager::CaptureAtEndOfFrame(std::shared_ptr<CaptureOperation> operation) {
    co_await Engine::EndOfFrame();
    Bytes bytes;
    // A missing screen, a failed read or a failed encoding all become Fail, so the queue moves on
    // instead of stopping at this capture.
    try {
        auto* screen = Engine::Application::Current().GetServices().Find<IScreenSource>();
        if (!screen)
            throw Engine::IoError("This device has no screen to capture");
        bytes = EncodePng(screen->ReadScreen()); // the picture is needed only until it is encoded
    } catch (const std::exception&) {
        operation->Fail();
        co_return;
    }
    operation->Write(std::move(bytes));
}

void ScreenCaptureManager::Advance(CaptureOperation& finished) {
    // Only the head may move the queue on; an operation that is no longer there, for example after
    // OnInitialise cleared the queue, must not remove another's entry.
    if (writeQueue.empty() || writeQueue.front().get() != &finished)
        return;
    writeQueue.pop_front();
    if (!writeQueue.empty())
        writeQueue.front()->Execute();
}

void ScreenCaptureManager::CaptureOperation::Execute() {
    // The routine takes the shared pointer from the queue, so the operation stays alive across the
    // wait. This relies on Execute being called on the head only.
    Manager->StartRoutine(Manager->CaptureAtEndOfFrame(Manager->writeQueue.front()));
}

void ScreenCaptureManager::CaptureOperation::Write(Bytes bytes) {
    handle = GetFileManager().WriteFile(Path, std::move(bytes), DefaultAsynchronousOperation(*this), true);
}

void ScreenCaptureManager::CaptureOperation::Cancel() {
    // The handle exists only from Write onwards; a capture that is queued or waiting for the end
    // of its frame cannot be cancelled.
    if (!handle)
        throw Engine::InvalidOperationError("The screenshot is not being written yet");
    handle->Cancel();
}

FileManager& ScreenCaptureManager::CaptureOperation::GetFileManager() const { return *Manager->fileManager; }

void ScreenCaptureManager::CaptureOperation::OnComplete() {
    if (finished)
        return;
    // Set before the callback, so that a second outcome reported for this operation is ignored.
    finished = true;
    const auto self = Manager->writeQueue.front(); // the queue lets go of this operation in Advance
    // The operation is still the head while the action runs. A screenshot requested from inside
    // the action therefore only queues, and Advance starts it.
    Action(Path);
    Manager->Advance(*this);
}

void ScreenCaptureManager::CaptureOperation::Fail() {
    if (finished)
        return;
    finished = true;
    const auto self = Manager->writeQueue.front();
    if (ErrorAction)
        ErrorAction();
    Manager->Advance(*this);
}

void ScreenCaptureManager::CaptureOperation::OnFailed(const IError&) { Fail(); }
void ScreenCaptureManager::CaptureOperation::OnException(std::exception_ptr) { Fail(); }
void ScreenCaptureManager::CaptureOperation::OnCancel() { Fail(); }

} // namespace Torvane

VANTREL_REGISTER(Torvane::ScreenCaptureManager)
