/*
 * Connects the text input nodes to the controls on screen and to the device's keyboard. The input
 * populator copies node settings into its field on refresh, but passes text both ways through
 * subscriptions made in Setup and ended in Shutdown. The button populators act on a click in
 * Feedback, which hands the stored pointer data to the node once. A text entry button also opens a
 * keyboard on the click, then polls it in Refresh until it is done or given up; its subclasses
 * supply the keyboard settings and store the accepted text.
 */
#include "ui/binding/textinput/UiTextInputPopulators.h"

#include "data/device/DeviceLinks.h"
#include "engine/types/Register.h"
#include "engine/ui/graphics/TextLabel.h"
#include "ui/widgets/images/TorvaneImage.h"

VANTREL_REGISTER(Torvane::Ui::UiInputPopulator)
VANTREL_REGISTER(Torvane::Ui::UiUrlButtonPopulator)
VANTREL_REGISTER(Torvane::Ui::UiTextEntryButtonPopulatorBase)
VANTREL_REGISTER(Torvane::Ui::UiTextEntryButtonPopulator)
VANTREL_REGISTER(Torvane::Ui::UiEmailEntryButtonPopulator)

namespace Torvane::Ui {

// Input field.

void UiInputPopulator::Describe(Engine::TypeBuilder<UiInputPopulator>& type) {
    type.Field("inputData", &UiInputPopulator::inputData).Field("inputField", &UiInputPopulator::inputField);
}

// The two conversions are not inverses: Pin becomes the field's Standard, and that converts back
// to Standard.
Engine::InputField::ContentType UiInputPopulator::ConvertContentType(ContentType type) {
    using Field = Engine::InputField::ContentType;
    switch (type) {
    case ContentType::IntegerNumber:
        return Field::IntegerNumber;
    case ContentType::Password:
        return Field::Password;
    default:
        return Field::Standard;
    }
}

UiInputPopulator::ContentType UiInputPopulator::ConvertContentType(Engine::InputField::ContentType type) {
    using Field = Engine::InputField::ContentType;
    switch (type) {
    case Field::IntegerNumber:
        return ContentType::IntegerNumber;
    case Field::Password:
        return ContentType::Password;
    case Field::Standard:
        break;
    }
    return ContentType::Standard;
}

bool UiInputPopulator::Setup() {
    UiDataStorageNodeInput* node = inputData.Get();
    Engine::InputField* field = inputField.Get();
    // Target may point inputField at a field on the populator's own object, so the pointer is
    // taken again after it succeeds.
    if (!node || !Target(inputField))
        return false;
    field = inputField.Get();
    // The wrappers read the field's own settings here, before the first Refresh writes over them.
    // The hide-input flag has no counterpart on the field and gets false.
    stringValue = std::make_unique<StringValue>(&node->stringValue, node, field->Text());
    contentType = std::make_unique<ElementValue<ContentType>>(&node->contentType, node,
                                                              ConvertContentType(field->GetContentType()));
    characterLimitValue =
        std::make_unique<IntegerValue>(&node->characterLimitValue, node, field->CharacterLimit());
    lineLimitValue = std::make_unique<IntegerValue>(&node->lineLimitValue, node, field->LineLimit());
    hideInputValue = std::make_unique<BooleanValue>(&node->hideInputValue, node, false);
    canEdit = std::make_unique<BooleanValue>(&node->canEdit, node, field->Interactable());
    // Written without notifying, and before the subscriptions, so that text from game code does
    // not come back to the node as typing.
    field->SetTextWithoutNotify(stringValue->Value());
    const Engine::OwnerToken owner = Token();
    // The handlers look the node up on each call instead of keeping the pointer from Setup, so a
    // node that has gone is skipped.
    changedSubscription = field->onValueChanged.Subscribe(owner, [this](const std::string& text) {
        if (UiDataStorageNodeInput* live = inputData.Get())
            live->OnChanged(text);
    });
    completeSubscription = field->onEndEdit.Subscribe(owner, [this](const std::string& text) {
        if (UiDataStorageNodeInput* live = inputData.Get())
            live->OnComplete(text);
    });
    stringSubscription =
        node->stringValue.onChanged.Subscribe(owner, [this](const std::string&, const std::string& now) {
            if (Engine::InputField* target = inputField.Get())
                target->SetTextWithoutNotify(now);
        });
    return true;
}

// Needs a successful Setup, as the wrappers are dereferenced unchecked. The string value is left
// out because it has its own subscription; UnregisterObservers must name the same five.
void UiInputPopulator::RegisterObservers() {
    RegisterForObservation(*contentType);
    RegisterForObservation(*characterLimitValue);
    RegisterForObservation(*lineLimitValue);
    RegisterForObservation(*hideInputValue);
    RegisterForObservation(*canEdit);
}

void UiInputPopulator::UnregisterObservers() {
    UnregisterForObservation(*contentType);
    UnregisterForObservation(*characterLimitValue);
    UnregisterForObservation(*lineLimitValue);
    UnregisterForObservation(*hideInputValue);
    UnregisterForObservation(*canEdit);
}

void UiInputPopulator::Refresh() {
    Engine::InputField* field = inputField.Get();
    // Setup creates the wrappers together, so contentType stands for them all. The text is not
    // written here: typing never reaches stringValue, and a refresh would replace what the player
    // has typed.
    if (!field || !contentType)
        return;
    field->SetContentType(ConvertContentType(contentType->Value()));
    field->SetCharacterLimit(characterLimitValue->Value());
    field->SetLineLimit(lineLimitValue->Value());
    field->SetInteractable(canEdit->Value());
    // Asking clears the request, so one Select gives one focus. It comes after SetInteractable, so
    // a field made editable in this refresh is already so when focused.
    if (UiDataStorageNodeInput* node = inputData.Get(); node && node->AcquireSelected())
        field->Select();
}

void UiInputPopulator::Shutdown() {
    // Node and field are checked apart, since either may be gone while the other still holds a
    // subscription.
    if (UiDataStorageNodeInput* node = inputData.Get())
        node->stringValue.onChanged.Unsubscribe(stringSubscription);
    if (Engine::InputField* field = inputField.Get()) {
        field->onValueChanged.Unsubscribe(changedSubscription);
        field->onEndEdit.Unsubscribe(completeSubscription);
    }
}

// Link button.

void UiUrlButtonPopulator::Describe(Engine::TypeBuilder<UiUrlButtonPopulator>& type) {
    type.Field("buttonData", &UiUrlButtonPopulator::buttonData).Field("text", &UiUrlButtonPopulator::text);
}

void UiUrlButtonPopulator::Refresh() {
    UiInteractablePopulator::Refresh();
    const UiDataStorageNodeUrlButton* node = buttonData.Get();
    Engine::TextLabel* label = Target(text) ? text.Get() : nullptr;
    if (!node || !label)
        return;
    const std::string shown = node->FormattedText();
    // The text is built anew on each refresh, but the label is touched only when it differs.
    if (shown != label->Text())
        label->SetText(shown);
}

void UiUrlButtonPopulator::Feedback() {
    if (pointerData && Interactable())
        if (UiDataStorageNodeUrlButton* node = buttonData.Get())
            node->OnPressed(&*pointerData);
    // Cleared even when the press was refused, so a click on a disabled button is dropped and does
    // not fire once the button is enabled.
    pointerData.reset();
}

// Text entry.

void UiTextEntryButtonPopulatorBase::Describe(Engine::TypeBuilder<UiTextEntryButtonPopulatorBase>& type) {
    type.Field("buttonData", &UiTextEntryButtonPopulatorBase::buttonData)
        .Field("secure", &UiTextEntryButtonPopulatorBase::secure)
        .Field("alert", &UiTextEntryButtonPopulatorBase::alert);
}

void UiTextEntryButtonPopulatorBase::OnPointerClick(Engine::PointerEventData& data) {
    UiInteractablePopulator::OnPointerClick(data);
    IKeyboardService& service = IKeyboardService::Current();
    // Refuses a second keyboard, whether this button's own or one that another button has open.
    if (keyboard || !Interactable() || service.AnyVisible())
        return;
    const UiDataStorageNodeTextEntryButton* node = buttonData.Get();
    IKeyboard::Options options;
    options.text = CurrentText();
    options.keyboardType = KeyboardType();
    options.autocorrection = Autocorrection();
    options.multiline = Multiline();
    options.secure = secure;
    options.alert = alert;
    // A missing node does not stop the keyboard from opening; it only leaves the placeholder
    // empty.
    options.placeholder = node ? node->UnsetText() : std::string();
    options.characterLimit = CharacterLimit();
    keyboard = service.Open(options);
}

void UiTextEntryButtonPopulatorBase::Refresh() {
    UiInteractablePopulator::Refresh();
    if (!keyboard)
        return;
    switch (keyboard->GetStatus()) {
    case IKeyboard::Status::Done: {
        // Moved out first, so KeyboardOpen is already false when the node's listeners run, while
        // the keyboard itself lives until its text has been taken.
        std::unique_ptr<IKeyboard> done = std::move(keyboard);
        SetCurrentText(done->Text());
        // Passes the stored text and not the keyboard's, because SetCurrentText may alter it, as
        // the e-mail button does by trimming.
        if (UiDataStorageNodeTextEntryButton* node = buttonData.Get())
            node->OnChanged(CurrentText());
        return;
    }
    case IKeyboard::Status::Canceled:
    case IKeyboard::Status::LostFocus:
        // Must go before ShowTyped, which prefers an open keyboard's text. With "Ann" accepted
        // earlier and "Anna" typed, cancelling puts "Ann" back.
        keyboard.reset();
        ShowTyped(); // the label as it was
        return;
    case IKeyboard::Status::Visible:
        ShowTyped();
        return;
    }
}

// Writes the label alone and raises no changed event, so listeners hear nothing of unfinished
// text.
void UiTextEntryButtonPopulatorBase::ShowTyped() const {
    UiDataStorageNodeTextEntryButton* node = buttonData.Get();
    UiDataStorageNodeRawText* display = node ? node->displayText.Get() : nullptr;
    if (!display)
        return;
    const std::string& typed = keyboard ? keyboard->Text() : CurrentText();
    display->text.SetValue(typed.empty() ? node->UnsetText() : typed);
}

// Only tells the node of the press; the keyboard was already requested in OnPointerClick.
void UiTextEntryButtonPopulatorBase::Feedback() {
    if (pointerData && Interactable())
        if (UiDataStorageNodeTextEntryButton* node = buttonData.Get())
            node->OnPressed(&*pointerData);
    pointerData.reset();
}

void UiTextEntryButtonPopulator::Describe(Engine::TypeBuilder<UiTextEntryButtonPopulator>& type) {
    type.Field("autocorrection", &UiTextEntryButtonPopulator::autocorrection)
        .Field("multiline", &UiTextEntryButtonPopulator::multiline)
        .Field("characterLimit", &UiTextEntryButtonPopulator::characterLimit)
        .Field("keyboardType", &UiTextEntryButtonPopulator::keyboardType);
}

void UiEmailEntryButtonPopulator::Describe(Engine::TypeBuilder<UiEmailEntryButtonPopulator>& type) {
    type.Field("alertImage", &UiEmailEntryButtonPopulator::alertImage);
}

bool UiEmailEntryButtonPopulator::Setup() {
    // Hidden at the start, so no alert shows before the player has entered an address.
    ShowAlert(false);
    return UiTextEntryButtonPopulatorBase::Setup();
}

void UiEmailEntryButtonPopulator::SetCurrentText(std::string text) {
    currentText = std::move(text);
    ShowAlert(!EmailHelper::ValidateAddress(currentText)); // trims the stored text
}

void UiEmailEntryButtonPopulator::ShowAlert(bool shown) const {
    // The image is optional; without one an invalid address is accepted with no sign.
    if (TorvaneImage* image = alertImage.Get())
        image->SetEnabled(shown);
}

} // namespace Torvane::Ui
