#include "data/device/KeyboardManager.h"

#include "engine/app/Application.h"
#include "engine/text/Utf8.h"
#include "engine/types/Register.h"
#include "engine/ui/input/Input.h"

namespace Torvane {

namespace {

/// Collects what is typed while it is open.
class TypedKeyboard final : public IKeyboard {
public:
    explicit TypedKeyboard(std::string initial) : text(std::move(initial)) {
        Engine::Application& app = Engine::Application::Current();
        app.AddFrameWork(Engine::FrameStage::Input, lifetime.Token(), [this, &app] { Read(app); });
    }
    [[nodiscard]] Status GetStatus() const override { return status; }
    [[nodiscard]] std::string Text() const override { return text; }

private:
    void Read(Engine::Application& app) {
        if (status != Status::Visible)
            return;
        const Engine::InputState& input = Engine::Input::Of(app).State();
        text += input.TypedText();
        if (input.GetKeyDown(Engine::Key::Backspace) && !text.empty())
            text.resize(Engine::Utf8::OffsetOf(text, Engine::Utf8::Length(text) - 1));
        if (input.GetKeyDown(Engine::Key::Return))
            status = Status::Done;
        else if (input.BackPressed())
            status = Status::Canceled;
    }

    std::string text;
    Status status = Status::Visible;
    Engine::Lifetime lifetime;
};

} // namespace

std::unique_ptr<IKeyboard> TypedKeyboardService::Open(const IKeyboard::Options& options) {
    return std::make_unique<TypedKeyboard>(options.text);
}

bool KeyboardManager::OpenKeyboard(const Factory& factory, Completion complete, Cancellation cancel) {
    if (keyboard) {
        if (cancel)
            cancel();
        return false;
    }
    keyboard = factory();
    onComplete = std::move(complete);
    onCancelled = std::move(cancel);
    RegisterForUpdate(UpdateType::Update);
    return true;
}

bool KeyboardManager::OpenKeyboard(IKeyboard::Options options, Completion complete, Cancellation cancel) {
    return OpenKeyboard(
        [options] {
            Engine::Services& services = Engine::Application::Current().GetServices();
            IKeyboardService* service = services.Find<IKeyboardService>();
            return service ? service->Open(options)
                           : services.FindOrCreate<TypedKeyboardService>().Open(options);
        },
        std::move(complete), std::move(cancel));
}

bool KeyboardManager::OpenKeyboard(std::string text, Completion complete, Cancellation cancel) {
    return OpenKeyboard(IKeyboard::Options{std::move(text)}, std::move(complete), std::move(cancel));
}

bool KeyboardManager::OpenKeyboard(std::string text, IKeyboard::KeyboardType keyboardType,
                                   Completion complete, Cancellation cancel) {
    IKeyboard::Options options{std::move(text)};
    options.keyboardType = keyboardType;
    return OpenKeyboard(std::move(options), std::move(complete), std::move(cancel));
}

bool KeyboardManager::Finished() {
    keyboard.reset();
    // Left registered, the handler would read the forgotten keyboard on the next frame.
    if (IsRegisteredForUpdate(UpdateType::Update))
        UnregisterForUpdate(UpdateType::Update);
    return true;
}

UpdateState KeyboardManager::OnUpdate() {
    if (!keyboard)
        return UpdateState::Finished;
    const IKeyboard::Status status = keyboard->GetStatus();
    if (status == IKeyboard::Status::Done) {
        const std::string text = keyboard->Text();
        keyboard.reset();
        if (onComplete)
            onComplete(text);
        return UpdateState::Finished;
    }
    if (status == IKeyboard::Status::Canceled) {
        keyboard.reset();
        if (onCancelled)
            onCancelled();
        return UpdateState::Finished;
    }
    return UpdateState::Updating;
}

} // namespace Torvane

VANTREL_REGISTER(Torvane::KeyboardManager)
