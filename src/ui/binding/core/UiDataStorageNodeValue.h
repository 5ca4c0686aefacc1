#pragma once

#include "engine/types/Register.h"
#include "ui/binding/core/UiDataStorageNode.h"
#include "ui/binding/core/UiTextSubstitution.h"

namespace Torvane::Ui {

/// A shared value node: one authored value that many bindable values refer to, so that changing it
/// (by authoring, or at run time by an override) changes every element that uses it at its next
/// read. An override raises nothing.
///
/// Each concrete kind lists the two stored fields with `DescribeValue` in its own `Describe`.
template <typename T>
class UiDataStorageNodeValue : public UiDataStorageNode {
public:
    using ValueType = T;

    [[nodiscard]] virtual bool Assigned() const { return used || overridden; }
    /// The override while one is in force, else the authored value.
    [[nodiscard]] const T& AssignedValue() const { return overridden ? overrideValue : Value(); }
    void Override(T value) {
        overrideValue = std::move(value);
        overridden = true;
    }
    /// The override stays stored but is no longer read.
    void CancelOverride() { overridden = false; }

    void SetAuthored(T authored, bool inUse = true) {
        value = std::move(authored);
        used = inUse;
    }

protected:
    [[nodiscard]] virtual const T& Value() const { return value; }

    template <typename TKind>
    static void DescribeValue(Engine::TypeBuilder<TKind>& type) {
        type.Field("value", &TKind::value).Field("used", &TKind::used);
    }

    T value = ValueTraits<T>::Default();
    bool used = true;
    T overrideValue = ValueTraits<T>::Default();
    bool overridden = false;
};

// The kinds that the bindable values of the framework refer to. A kind registers with
// UiDataStorageNode as its base, since the generic base is not a registered class of its own.
#define VANTREL_SHARED_VALUE_NODE(Kind, T)                                                                   \
    class Kind : public UiDataStorageNodeValue<T> {                                                          \
        VANTREL_TYPE(Kind, UiDataStorageNode)                                                                \
        static void Describe(Engine::TypeBuilder<Kind>& type) { DescribeValue(type); }                       \
    };

VANTREL_SHARED_VALUE_NODE(UiDataStorageNodeBooleanValue, bool)
VANTREL_SHARED_VALUE_NODE(UiDataStorageNodeIntegerValue, int)
VANTREL_SHARED_VALUE_NODE(UiDataStorageNodeFloatValue, float)
VANTREL_SHARED_VALUE_NODE(UiDataStorageNodeColourValue, Engine::Colour)
VANTREL_SHARED_VALUE_NODE(UiDataStorageNodeVector3Value, glm::vec3)
VANTREL_SHARED_VALUE_NODE(UiDataStorageNodePrefabValue, Engine::Ref<Engine::SceneObject>)
VANTREL_SHARED_VALUE_NODE(UiDataStorageNodeRectTransformValue, Engine::Ref<Engine::RectTransform>)
VANTREL_SHARED_VALUE_NODE(UiDataStorageNodeRectTransformChildValue, RectTransformChild)
VANTREL_SHARED_VALUE_NODE(UiDataStorageNodeStringBoolPairValue, StringBoolPair)
VANTREL_SHARED_VALUE_NODE(UiDataStorageNodeStringIntPairValue, StringIntPair)
VANTREL_SHARED_VALUE_NODE(UiDataStorageNodeStringFloatPairValue, StringFloatPair)

VANTREL_SHARED_VALUE_NODE(UiDataStorageNodeVector2Value, glm::vec2)

/// A font shared by many texts, by its name ("Bold", "Black").
VANTREL_SHARED_VALUE_NODE(UiDataStorageNodeFontValue, std::string)

/// A font of the framework's texts. They draw from the same fonts as the engine's, so every font
/// value takes this kind too.
class UiDataStorageNodeMeshTextFontValue : public UiDataStorageNodeFontValue {
    VANTREL_TYPE(UiDataStorageNodeMeshTextFontValue, UiDataStorageNodeFontValue)
};

/// A style of texts shared by many of them: `Bold`, `Italic`, `BoldAndItalic` or `Normal`.
VANTREL_SHARED_VALUE_NODE(UiDataStorageNodeFontStyleValue, Engine::FontStyle)
/// Style flags of the framework's texts shared by many of them (`[Bold, UpperCase]`).
VANTREL_SHARED_VALUE_NODE(UiDataStorageNodeMeshTextFontStyleValue, MeshTextFontStyle)

// The text kinds also fill placeholders in texts, under their identifiers.
/// A text shared by many values.
class UiDataStorageNodeStringValue : public UiDataStorageNodeValue<std::string>,
                                     public IUiDataStorageTextSubstitution {
    VANTREL_TYPE(UiDataStorageNodeStringValue, UiDataStorageNode)
public:
    [[nodiscard]] bool Assigned() const override { return UiDataStorageNodeValue::Assigned(); }
    [[nodiscard]] std::string AssignedText() const override { return AssignedValue(); }
    [[nodiscard]] const std::string& SubstitutionIdentifier() const override { return Identifier(); }
    [[nodiscard]] std::string Format(const std::string& text) const override { return text; }
    bool TextChanged(SeenText& seen) const override { return KeepText(seen, AssignedValue()); }

private:
    static void Describe(Engine::TypeBuilder<UiDataStorageNodeStringValue>& type) { DescribeValue(type); }
};

enum class UiDataStorageNodeConstantStringValueKind : std::uint8_t { ApplicationName = 0, Version = 1 };

/// A text of the application itself for placeholders in texts: its name or its version.
class UiDataStorageNodeConstantStringValue
    : public UiDataStorageNodeValue<UiDataStorageNodeConstantStringValueKind>,
      public IUiDataStorageTextSubstitution {
    VANTREL_TYPE(UiDataStorageNodeConstantStringValue, UiDataStorageNode)
public:
    using ConstantValue = UiDataStorageNodeConstantStringValueKind;
    [[nodiscard]] bool Assigned() const override { return UiDataStorageNodeValue::Assigned(); }
    /// Decided by the authored value, whatever is overridden: the product name, or the version with
    /// the build number; a NotSupportedError for any other value.
    [[nodiscard]] std::string AssignedText() const override;
    [[nodiscard]] const std::string& SubstitutionIdentifier() const override { return Identifier(); }
    [[nodiscard]] std::string Format(const std::string& text) const override { return text; }

private:
    static void Describe(Engine::TypeBuilder<UiDataStorageNodeConstantStringValue>& type) {
        DescribeValue(type);
    }
};

/// A colour chosen by the current language: an entry for the language (its own colour or its
/// reference's), else the node's reference, else its own colour.
class UiDataStorageNodeLocalisedColourValue : public UiDataStorageNodeColourValue {
    VANTREL_TYPE(UiDataStorageNodeLocalisedColourValue, UiDataStorageNodeColourValue)
public:
    struct Entry {
        std::string language;
        Engine::Colour value{0, 0, 0, 0};
        bool used = false;
        Engine::Ref<UiDataStorageNodeColourValue> reference;
        static void Describe(Engine::RecordBuilder<Entry>& record);
        [[nodiscard]] bool Assigned() const;
        [[nodiscard]] Engine::Colour AssignedColour() const;
    };

    [[nodiscard]] bool Assigned() const override;
    void OnLoaded() override { OnAfterDeserialize(); }
    void OnInitialise(UiDataStorageNode* original) override;
    void OnBeforeSerialize() {}
    /// Keys the entries by language in lower case; a later entry of the same key wins.
    void OnAfterDeserialize();
    /// The language read now: the converter's once the asset is initialised, else the device's.
    [[nodiscard]] std::string CurrentLanguage() const;

    Engine::Ref<UiDataStorageNodeColourValue> reference;
    std::vector<Entry> entryList;

protected:
    [[nodiscard]] const Engine::Colour& Value() const override;

private:
    static void Describe(Engine::TypeBuilder<UiDataStorageNodeLocalisedColourValue>& type);
    [[nodiscard]] const Entry* Current() const;

    std::vector<std::pair<std::string, Entry>> map;
    mutable Engine::Colour answer{0, 0, 0, 0};
};

/// A localised text shared by many values; it gets the UI manager's converter at initialisation.
class UiDataStorageNodeLocalisationValue : public UiDataStorageNodeValue<std::shared_ptr<LocalisationString>>,
                                           public IUiDataStorageTextSubstitution {
    VANTREL_TYPE(UiDataStorageNodeLocalisationValue, UiDataStorageNode)
public:
    UiDataStorageNodeLocalisationValue() { value = std::make_shared<LocalisationString>(); }
    void OnInitialise(UiDataStorageNode* original) override;
    void OnShutdown() override;
    [[nodiscard]] bool Assigned() const override { return UiDataStorageNodeValue::Assigned(); }
    /// The translation in the current language.
    [[nodiscard]] std::string AssignedText() const override {
        const std::shared_ptr<LocalisationString>& text = AssignedValue();
        return text ? text->Value() : std::string();
    }
    [[nodiscard]] const std::string& SubstitutionIdentifier() const override { return Identifier(); }
    [[nodiscard]] std::string Format(const std::string& text) const override { return text; }

private:
    static void Describe(Engine::TypeBuilder<UiDataStorageNodeLocalisationValue>& type);
    /// Forgets the cached translations, so that every reader gets the new language.
    void OnLanguageChanged();

    Engine::Ref<UiManager> languageSource;
    Engine::SubscriptionId languageSubscription = 0;
};

/// A localisable text. Its constant and its run-time value are objects from the start, and setting
/// a key copies it into the present run-time object, so a new key raises no change (readers read
/// the text every frame); only a set after `Unset` makes a new object.
class LocalisationValue final
    : public ValueOf<std::shared_ptr<LocalisationString>, UiDataStorageNodeLocalisationValue> {
public:
    LocalisationValue() {
        constantValue = std::make_shared<LocalisationString>();
        currentValue = std::make_shared<LocalisationString>();
    }
    [[nodiscard]] ILocalisationConverter* Converter() const { return converter; }
    void SetConverter(ILocalisationConverter* value) { converter = value; }
    /// Gives the converter to this value and to its two texts.
    void Initialise(ILocalisationConverter* localisationConverter);
    /// Translates both texts again at their next read.
    void Refresh();
    using DataValue::SetValue;
    /// Sets the key of `text` as the run-time value.
    void SetValue(const LocalisationString& text);
    /// Writes the authored key.
    void SetConstantKey(std::string key);
    void CopyStored(const DataValue& source, const Engine::CopyContext& context) override;

private:
    ILocalisationConverter* converter = nullptr; // the UI manager's, which outlives the screens
};

void ReadValue(LocalisationValue& value, const Engine::Content::Node& node, Engine::ReadContext& context);
void CopyValue(LocalisationValue& target, const LocalisationValue& source,
               const Engine::CopyContext& context);

} // namespace Torvane::Ui
