/*
 * Opens one on-screen keyboard at a time and reports how it ended. The manager obtains a keyboard
 * from a factory, keeps the two callbacks, and polls the keyboard's status on each update until it
 * is done or cancelled. When no platform service is installed, a local keyboard collects typed
 * text from the frame's input. The local keyboards share a counter with their service, raised on
 * opening and lowered once on closing.
 */
#include "data/device/KeyboardManager.h"

#include "engine/app/Application.h"
#include "engine/text/Utf8.h"
#include "engine/types/Register.h"
#include "engine/ui/input/Input.h"

#include <algorithm>
#include <utility>

namespace Torvane {

namespace {

/// Collects what is typed while it is open.
class TypedKeyboard final : public IKeyboard {
public:
    TypedKeyboard(const Options& options, std::shared_ptr<int> visibleCount)
        : text(options.text), characterLimit(options.characterLimit), visible(std::move(visibleCount)) {
        ++*visible;
        Engine::Application& app = Engine::Application::Current();
        // The work captures this object, so it is tied to the lifetime member's token and must not
        // run once the keyboard is gone.
        app.AddFrameWork(Engine::FrameStage::Input, lifetime.Token(), [this, &app] { Read(app); });
    }
    // A copy would lower the shared count a second time for a single opening.
    TypedKeyboard(const TypedKeyboard&) = delete;
    TypedKeyboard& operator=(const TypedKeyboard&) = delete;
    // Closing again after Done has no effect, so the count is lowered once whichever way the
    // keyboard ended.
    ~TypedKeyboard() override { Close(Status::Canceled); }
    [[nodiscard]] Status GetStatus() const override { return status; }
    [[nodiscard]] std::string Text() const override { return text; }

private:
    void Read(Engine::Application& app) {
        if (status != Status::Visible)
            return;
        const Engine::InputState& input = Engine::Input::Of(app).State();
        // Typed text is taken before the closing keys are looked at, so characters arriving in the
        // same frame as Return are kept.
        Append(input.TypedText());
        // Cuts at the start of the last character, not the last byte, so a multi-byte character
        // goes as a whole and the text stays valid UTF-8.
        if (input.GetKeyDown(Engine::Key::Backspace) && !text.empty())
            text.resize(Engine::Utf8::OffsetOf(text, Engine::Utf8::Length(text) - 1));
        // A tap elsewhere keeps the text, as a field does when the player moves on; not the tap
        // of the frame that opened it.
        const bool tapped = std::exchange(opening, false) ? false : TouchBegan(input);
        // Confirming wins when Return or a tap falls in the same frame as the back button.
        if (input.GetKeyDown(Engine::Key::Return) || tapped)
            Close(Status::Done);
        else if (input.BackPressed())
            Close(Status::Canceled);
    }
    static bool TouchBegan(const Engine::InputState& input) {
        return std::any_of(input.Touches().begin(), input.Touches().end(), [](const Engine::Touch& touch) {
            return touch.phase == Engine::TouchPhase::Began;
        });
    }
    // The limit counts characters, not bytes, and 0 or less means no limit. With a limit of 3,
    // "ab" plus "cde" is cut to "abc".
    void Append(const std::string& typed) {
        text += typed;
        if (characterLimit > 0 && static_cast<int>(Engine::Utf8::Length(text)) > characterLimit)
            text.resize(Engine::Utf8::OffsetOf(text, characterLimit));
    }
    // The first outcome stands; later calls change neither the status nor the count.
    void Close(Status outcome) {
        if (status != Status::Visible)
            return;
        status = outcome;
        --*visible;
    }

    std::string text;
    int characterLimit;
    Status status = Status::Visible;
    bool opening = true;
    // Shared ownership lets the keyboard lower the count even if the service that opened it has
    // been destroyed.
    std::shared_ptr<int> visible;
    // Declared last and therefore destroyed first, before the members that the frame work reads.
    Engine::Lifetime lifetime;
};

} // namespace

std::unique_ptr<IKeyboard> TypedKeyboardService::Open(const IKeyboard::Options& options) {
    return std::make_unique<TypedKeyboard>(options, visible);
}

IKeyboardService& IKeyboardService::Current() {
    Engine::Services& services = Engine::Application::Current().GetServices();
    if (IKeyboardService* service = services.Find<IKeyboardService>())
        return *service;
    return services.FindOrCreate<TypedKeyboardService>();
}

bool KeyboardManager::OpenKeyboard(const Factory& factory, Completion complete, Cancellation cancel) {
    // A second opening is refused: its own cancellation is called, and the open keyboard with its
    // callbacks stays untouched.
    if (keyboard) {
        if (cancel)
            cancel();
        return false;
    }
    // The factory runs before anything is stored, so if it throws, the manager stays closed and
    // unregistered.
    keyboard = factory();
    onComplete = std::move(complete);
    onCancelled = std::move(cancel);
    RegisterForUpdate(UpdateType::Update);
    return true;
}

bool KeyboardManager::OpenKeyboard(IKeyboard::Options options, Completion complete, Cancellation cancel) {
    // The options are captured by value, and the service is asked for a keyboard only once the
    // opening has been accepted.
    return OpenKeyboard([options] { return IKeyboardService::Current().Open(options); }, std::move(complete),
                        std::move(cancel));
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

// Ends the session early without calling either callback.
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
    // Any other status keeps the polling going; only these two are reported.
    if (status != IKeyboard::Status::Done && status != IKeyboard::Status::Canceled)
        return UpdateState::Updating;
    // The outcome is reported while the keyboard is still open, so an open asked for from the callback
    // is refused; the keyboard is forgotten afterwards, even when the callback throws, unless the
    // callback finished it and opened another itself.
    struct Forget {
        KeyboardManager& manager;
        const IKeyboard* reported;
        ~Forget() {
            // Compared by address: if the callback closed this keyboard and opened another, the
            // pointers differ and the new one is kept.
            if (manager.keyboard.get() == reported)
                manager.keyboard.reset();
        }
    } forget{*this, keyboard.get()};
    if (status == IKeyboard::Status::Done) {
        const Completion complete = onComplete; // a later open may replace the stored one
        if (complete)
            complete(keyboard->Text());
    } else {
        // Copied for the same reason as the completion: the callback may replace the stored
        // function while it is running.
        const Cancellation cancelled = onCancelled;
        if (cancelled)
            cancelled();
    }
    return UpdateState::Finished;
}

} // namespace Torvane

VANTREL_REGISTER(Torvane::KeyboardManager)
VANTREL_ENUM(Torvane::IKeyboard::KeyboardType, Default, AsciiCapable, NumbersAndPunctuation, Url, NumberPad,
             PhonePad, EmailAddress)
