#pragma once

#include "data/device/KeyboardManager.h"
#include "engine/ui/controls/InputField.h"
#include "ui/binding/populators/UiInteractablePopulator.h"
#include "ui/binding/textinput/UiTextInputNodes.h"

#include <memory>
#include <string>

namespace Engine {
class TextLabel;
}

namespace Torvane::Ui {

class TorvaneImage;

/// Binds an input node to the text field on its object: the node's text and settings go into the
/// field, and the player's typing and end of edit reach the node's events. It observes its values.
/// The desktop shows no box over its keyboard, so the hide-input flag has nothing to change there.
class UiInputPopulator : public UiPopulator {
    VANTREL_TYPE(UiInputPopulator, UiPopulator)
public:
    using ContentType = UiInputContentType;

    [[nodiscard]] bool UseObservers() const override { return true; }
    [[nodiscard]] UiDataStorageNode* Node() const override { return inputData.Get(); }
    void Register(UiDataStorageNode& node) override { RegisterNode(inputData, node); }
    void Refresh() override;

    /// Between the node's content types and the field's, by name; a type the field does not have
    /// is its standard one.
    [[nodiscard]] static Engine::InputField::ContentType ConvertContentType(ContentType type);
    [[nodiscard]] static ContentType ConvertContentType(Engine::InputField::ContentType type);

protected:
    bool Setup() override;
    void Shutdown() override;
    void RegisterObservers() override;
    void UnregisterObservers() override;

private:
    static void Describe(Engine::TypeBuilder<UiInputPopulator>& type);

    Engine::Ref<UiDataStorageNodeInput> inputData;
    Engine::Ref<Engine::InputField> inputField;
    std::unique_ptr<StringValue> stringValue;
    std::unique_ptr<ElementValue<ContentType>> contentType;
    std::unique_ptr<IntegerValue> characterLimitValue;
    std::unique_ptr<IntegerValue> lineLimitValue;
    std::unique_ptr<BooleanValue> hideInputValue;
    std::unique_ptr<BooleanValue> canEdit;
    Engine::SubscriptionId stringSubscription = 0;
    Engine::SubscriptionId changedSubscription = 0;
    Engine::SubscriptionId completeSubscription = 0;
};

/// Shows a link button's formatted text in its text, and presses the node at the end of the frame
/// of a click while the button is interactable.
class UiUrlButtonPopulator : public UiInteractablePopulator {
    VANTREL_TYPE(UiUrlButtonPopulator, UiInteractablePopulator)
public:
    [[nodiscard]] UiDataStorageNode* Node() const override { return buttonData.Get(); }
    void Register(UiDataStorageNode& node) override { RegisterNode(buttonData, node); }
    void Refresh() override;
    void Feedback() override;

protected:
    [[nodiscard]] UiDataStorageNodeInteractable* InteractableData() const override {
        return buttonData.Get();
    }

private:
    static void Describe(Engine::TypeBuilder<UiUrlButtonPopulator>& type);

    Engine::Ref<UiDataStorageNodeUrlButton> buttonData;
    Engine::Ref<Engine::TextLabel> text; // none here or on its object: the button shows no text of the node
};

/// A button that opens the device's keyboard for its text-entry node, one keyboard at a time
/// across the game. When the player is done, the text reaches the node; a cancelled keyboard
/// changes nothing. While the keyboard is open its text so far shows in the node's label, since
/// the desktop has no box of its own that shows it.
class UiTextEntryButtonPopulatorBase : public UiInteractablePopulator {
    VANTREL_TYPE(UiTextEntryButtonPopulatorBase, UiInteractablePopulator)
public:
    [[nodiscard]] UiDataStorageNode* Node() const override { return buttonData.Get(); }
    void Register(UiDataStorageNode& node) override { RegisterNode(buttonData, node); }
    void Refresh() override;
    void Feedback() override;
    void OnPointerClick(Engine::PointerEventData& data) override;
    [[nodiscard]] bool KeyboardOpen() const { return keyboard != nullptr; }

protected:
    [[nodiscard]] UiDataStorageNodeInteractable* InteractableData() const override {
        return buttonData.Get();
    }
    [[nodiscard]] virtual bool Autocorrection() const = 0;
    [[nodiscard]] virtual bool Multiline() const = 0;
    [[nodiscard]] virtual int CharacterLimit() const = 0;
    [[nodiscard]] virtual IKeyboard::KeyboardType KeyboardType() const = 0;
    [[nodiscard]] virtual const std::string& CurrentText() const = 0;
    virtual void SetCurrentText(std::string text) = 0;

private:
    static void Describe(Engine::TypeBuilder<UiTextEntryButtonPopulatorBase>& type);
    void ShowTyped() const;

    Engine::Ref<UiDataStorageNodeTextEntryButton> buttonData;
    bool secure = false; // hide the typed characters
    bool alert = false;  // the keyboard's alert style
    std::unique_ptr<IKeyboard> keyboard;
};

/// A text-entry button with its keyboard settings authored.
class UiTextEntryButtonPopulator : public UiTextEntryButtonPopulatorBase {
    VANTREL_TYPE(UiTextEntryButtonPopulator, UiTextEntryButtonPopulatorBase)
protected:
    [[nodiscard]] bool Autocorrection() const override { return autocorrection; }
    [[nodiscard]] bool Multiline() const override { return multiline; }
    [[nodiscard]] int CharacterLimit() const override { return characterLimit; }
    [[nodiscard]] IKeyboard::KeyboardType KeyboardType() const override { return keyboardType; }
    [[nodiscard]] const std::string& CurrentText() const override { return currentText; }
    void SetCurrentText(std::string text) override { currentText = std::move(text); }

private:
    static void Describe(Engine::TypeBuilder<UiTextEntryButtonPopulator>& type);

    bool autocorrection = true;
    bool multiline = false;
    int characterLimit = 0;
    IKeyboard::KeyboardType keyboardType = IKeyboard::KeyboardType::Default;
    std::string currentText;
};

/// A text-entry button for an e-mail address: the entry is trimmed of spaces, and `alertImage`
/// shows while the address is not valid. An invalid address still reaches the node.
class UiEmailEntryButtonPopulator : public UiTextEntryButtonPopulatorBase {
    VANTREL_TYPE(UiEmailEntryButtonPopulator, UiTextEntryButtonPopulatorBase)
public:
    /// The longest address that mail servers take.
    static constexpr int MaximumLength = 254;

protected:
    bool Setup() override;
    [[nodiscard]] bool Autocorrection() const override { return false; }
    [[nodiscard]] bool Multiline() const override { return false; }
    [[nodiscard]] int CharacterLimit() const override { return MaximumLength; }
    [[nodiscard]] IKeyboard::KeyboardType KeyboardType() const override {
        return IKeyboard::KeyboardType::EmailAddress;
    }
    [[nodiscard]] const std::string& CurrentText() const override { return currentText; }
    void SetCurrentText(std::string text) override;

private:
    static void Describe(Engine::TypeBuilder<UiEmailEntryButtonPopulator>& type);
    void ShowAlert(bool shown) const;

    Engine::Ref<TorvaneImage> alertImage;
    std::string currentText;
};

} // namespace Torvane::Ui
