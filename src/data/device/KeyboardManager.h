#pragma once

#include "core/managers/Manager.h"

#include <functional>
#include <memory>
#include <string>

namespace Torvane {

/// A text entry with done and cancel outcomes: the device's on-screen keyboard.
class IKeyboard {
public:
    enum class Status { Visible, Done, Canceled, LostFocus };
    enum class KeyboardType {
        Default,
        AsciiCapable,
        NumbersAndPunctuation,
        Url,
        NumberPad,
        PhonePad,
        EmailAddress
    };

    struct Options {
        std::string text;
        KeyboardType keyboardType = KeyboardType::Default;
        bool autocorrection = true;
        bool multiline = false;
        bool secure = false;
        bool alert = false;
        std::string placeholder; // shown while the text is empty
        int characterLimit = 0;  // code points at most; 0 for no limit
    };

    virtual ~IKeyboard() = default;
    [[nodiscard]] virtual Status GetStatus() const = 0;
    [[nodiscard]] virtual std::string Text() const = 0;
};

/// Opens keyboards; installed among the application's services.
class IKeyboardService {
public:
    virtual ~IKeyboardService() = default;
    [[nodiscard]] virtual std::unique_ptr<IKeyboard> Open(const IKeyboard::Options& options) = 0;
    /// Whether a keyboard it opened is showing.
    [[nodiscard]] virtual bool AnyVisible() const = 0;
    /// The installed service, or the desktop's.
    [[nodiscard]] static IKeyboardService& Current();
};

/// The desktop's keyboard: the typed text of the game's input, up to the character limit; Return or
/// a tap elsewhere is done, Back cancels.
class TypedKeyboardService final : public IKeyboardService {
public:
    [[nodiscard]] std::unique_ptr<IKeyboard> Open(const IKeyboard::Options& options) override;
    [[nodiscard]] bool AnyVisible() const override { return *visible > 0; }

private:
    std::shared_ptr<int> visible =
        std::make_shared<int>(0); // shared with the keyboards, which may outlive it
};

/// Runs one text entry at a time and reports the entered text.
class KeyboardManager : public Manager {
    VANTREL_TYPE(KeyboardManager, Manager)
public:
    using Factory = std::function<std::unique_ptr<IKeyboard>()>;
    using Completion = std::function<void(const std::string&)>;
    using Cancellation = std::function<void()>;

    /// False, after calling `onCancel`, while another keyboard is open; the open one goes on.
    bool OpenKeyboard(const Factory& factory, Completion onComplete, Cancellation onCancel);
    /// Opens the device's keyboard with these options.
    bool OpenKeyboard(IKeyboard::Options options, Completion onComplete, Cancellation onCancel);
    bool OpenKeyboard(std::string text, Completion onComplete, Cancellation onCancel);
    bool OpenKeyboard(std::string text, IKeyboard::KeyboardType keyboardType, Completion onComplete,
                      Cancellation onCancel);

    /// Forgets the keyboard without calling anything and stops watching it.
    bool Finished();
    [[nodiscard]] bool IsOpen() const { return keyboard != nullptr; }

    UpdateState OnUpdate() override;

private:
    std::unique_ptr<IKeyboard> keyboard;
    Completion onComplete;
    Cancellation onCancelled;
};

} // namespace Torvane
