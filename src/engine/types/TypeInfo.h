#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace Engine {

class Object;
class TypeInfo;
struct ObjectHandle;
namespace Content {
class Node;
}

/// What content loading needs from its caller: references by name or path, and assets by name.
class ReadContext {
public:
    virtual ~ReadContext() = default;
    /// The object that `node` names, of class `expected` or derived; null when it names nothing.
    virtual Object* ResolveReference(const Content::Node& node, const TypeInfo& expected) = 0;
};

/// What copying a subtree needs: where each original object went.
class CopyContext {
public:
    virtual ~CopyContext() = default;
    /// The copy of `original`, or `original` itself when it lies outside the copied subtree.
    [[nodiscard]] virtual ObjectHandle Map(ObjectHandle original) const = 0;
};

/// How one kind of stored value is read from content and copied. One instance per value type.
class FieldCodec {
public:
    virtual ~FieldCodec() = default;
    [[nodiscard]] virtual std::string_view TypeName() const = 0;
    virtual void Read(void* field, const Content::Node& node, ReadContext& context) const = 0;
    virtual void Copy(void* target, const void* source, const CopyContext& context) const = 0;
};

/// One stored field of a class: its name, codec and where it lies in an instance.
struct FieldInfo {
    std::string name;
    const FieldCodec* codec = nullptr;
    /// From the instance (as its own class's base pointer: Object* for objects, the record for
    /// records) to the field.
    std::function<void*(void*)> address;
};

/// The engine phases a component takes part in because its class overrides their hook.
enum class UpdatePhase : std::uint8_t { None = 0, Update = 1, LateUpdate = 2, FixedUpdate = 4 };
constexpr UpdatePhase operator|(UpdatePhase a, UpdatePhase b) {
    return static_cast<UpdatePhase>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr bool HasPhase(UpdatePhase set, UpdatePhase phase) {
    return (static_cast<std::uint8_t>(set) & static_cast<std::uint8_t>(phase)) != 0;
}

/// A registered class: its name, base, factory and stored fields.
class TypeInfo {
public:
    TypeInfo(std::string qualifiedName, const TypeInfo* base, std::type_index type);

    /// The class name without namespace, as content files write it.
    [[nodiscard]] const std::string& Name() const { return name; }
    /// The name with its namespaces joined by ".", for messages.
    [[nodiscard]] const std::string& QualifiedName() const { return qualifiedName; }
    [[nodiscard]] const TypeInfo* Base() const { return base; }
    [[nodiscard]] std::type_index CppType() const { return cppType; }
    [[nodiscard]] bool IsA(const TypeInfo& other) const;
    [[nodiscard]] bool CanCreate() const { return static_cast<bool>(factory); }
    /// A new instance; throws when the class is abstract.
    [[nodiscard]] std::unique_ptr<Object> Create() const;

    /// The field of that name on this class or a base (names ignore case), or null.
    [[nodiscard]] const FieldInfo* FindField(std::string_view fieldName) const;
    [[nodiscard]] const std::vector<FieldInfo>& OwnFields() const { return fields; }
    /// Calls `visit` for every stored field, those of the bases first.
    void ForEachField(const std::function<void(const FieldInfo&)>& visit) const;

    [[nodiscard]] UpdatePhase Phases() const { return phases; }

    // Set while registering.
    void SetFactory(std::function<std::unique_ptr<Object>()> create) { factory = std::move(create); }
    void AddField(FieldInfo field) { fields.push_back(std::move(field)); }
    void SetPhases(UpdatePhase value) { phases = value; }

private:
    std::string qualifiedName;
    std::string name;
    const TypeInfo* base;
    std::type_index cppType;
    std::function<std::unique_ptr<Object>()> factory;
    std::vector<FieldInfo> fields;
    UpdatePhase phases = UpdatePhase::None;
};

/// A registered enumeration: its value names, in declaration order.
class EnumInfo {
public:
    struct Value {
        std::string name;
        std::int64_t value;
    };
    EnumInfo(std::string name, std::type_index type, std::vector<Value> values);

    [[nodiscard]] const std::string& Name() const { return name; }
    [[nodiscard]] const std::vector<Value>& Values() const { return values; }
    /// The value of a name (case ignored); false when there is none.
    bool TryParse(std::string_view text, std::int64_t& result) const;
    /// The name of a value, or its number as text when it has none.
    [[nodiscard]] std::string NameOf(std::int64_t value) const;
    [[nodiscard]] std::type_index CppType() const { return cppType; }

private:
    std::string name;
    std::type_index cppType;
    std::vector<Value> values;
};

/// Every class and enumeration the content can name. Filled while the program starts, from each
/// class's own source file, and only read afterwards.
class TypeRegistry {
public:
    static TypeRegistry& Instance();

    const TypeInfo& Add(std::unique_ptr<TypeInfo> type);
    const EnumInfo& AddEnum(std::unique_ptr<EnumInfo> info);

    /// By short or qualified name, ignoring case; null when unknown. A short name that two classes
    /// share is ambiguous and throws, naming both.
    [[nodiscard]] const TypeInfo* Find(std::string_view name) const;
    [[nodiscard]] const TypeInfo* Find(std::type_index type) const;
    [[nodiscard]] const EnumInfo* FindEnum(std::type_index type) const;
    [[nodiscard]] const EnumInfo* FindEnum(std::string_view name) const;
    [[nodiscard]] const std::vector<std::unique_ptr<TypeInfo>>& Types() const { return types; }

private:
    std::vector<std::unique_ptr<TypeInfo>> types;
    std::vector<std::unique_ptr<EnumInfo>> enums;
};

} // namespace Engine
