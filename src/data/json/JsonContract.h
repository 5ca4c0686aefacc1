/*
 * Turns C++ values into JsonValue trees and back, driven by a contract for each described class
 * that is built once and then shared. WriteJson and ReadJson pick a branch at compile time from
 * the value's type. Described classes go on to WriteObjectOf and ReadObjectOf, which let the
 * context's resolver decide the name and fate of each member and then call its stored write or
 * read function; unless a converter replaced them, these lead back to WriteJson and ReadJson.
 * Pointers and asset references add a choice of class, made from the run-time type or from
 * "$type".
 */
#pragma once

#include "data/json/JsonAttributes.h"
#include "data/json/JsonValue.h"
#include "engine/object/DataAsset.h"
#include "engine/object/Ref.h"

#include <cmath>
#include <concepts>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Torvane {

class CustomContractResolver;

/// The settings of one read or write.
struct JsonContext {
    // Non-public members without an include mark are considered only when this is set.
    bool includePrivateVariables = false;
    JsonTypeHandling typeHandling = JsonTypeHandling::Off;
    // Held by reference and changed during use: every object handled adds its opt-in classes. The
    // resolver must outlive the context.
    CustomContractResolver& resolver;
};

/// A member's own conversion to JSON and back, named for messages.
template <typename V>
struct JsonConverterAttribute {
    std::string Name;
    // Write and Read replace the member's default conversion entirely, so Read is also handed JSON
    // null and has to deal with it.
    std::function<JsonValue(const V&)> Write;
    std::function<V(const JsonValue&)> Read;
};

/// One member as the resolver decides about it.
struct JsonProperty {
    std::string PropertyName;   // the name in JSON
    std::string UnderlyingName; // the member's declared name
    bool Public = true;
    bool Ignored = false;
    std::string ConverterName; // empty when the member has no converter
    // Set by an enumeration mark; WriteMember then writes the value name instead of the number.
    bool EnumerationAsString = false;
    bool LowerCase = false;
    std::type_index DeclaringType = typeid(void);
};

namespace Detail {

enum class IncludeMark { None, Include, Name, Enumeration };

/// A described member, its value reached through the object's address.
struct JsonMember {
    std::string name;
    bool isPublic = true;
    // The class whose DescribeJson listed the member. Inherit keeps it, so opting in affects a
    // class's own members and not those of its base or subclass.
    std::type_index declaringType = typeid(void);
    bool isEnumeration = false;
    IncludeMark include = IncludeMark::None;
    std::string nameMark;
    SerialiseEnumerationAsStringAttribute enumerationMark;
    bool ignore = false;
    std::string converterName;
    // The void pointer must be the address of an object of the class whose contract holds this
    // entry, not of the base that declared the member; Inherit wraps both functions to keep this
    // true.
    std::function<JsonValue(const void*, const JsonContext&, const JsonProperty&)> write;
    std::function<void(void*, const JsonValue&, const JsonContext&, const JsonProperty&)> read;
};

struct ResolvedMember {
    const JsonMember* member;
    JsonProperty property;
};

/// Applies the resolver to every member that the settings let it consider.
std::vector<ResolvedMember> ResolveMembers(const std::vector<JsonMember>& members,
                                           const std::vector<std::type_index>& optInTypes,
                                           const JsonContext& context);
const ResolvedMember* FindResolved(const std::vector<ResolvedMember>& members, std::string_view name);

std::string ClassName(const std::type_info& type);
std::string EnumerationName(const std::type_info& type);
std::string EnumerationValueName(const std::type_info& type, std::int64_t value);
bool ParseEnumeration(const std::type_info& type, std::string_view text, std::int64_t& value);
bool ParseInteger(std::string_view text, std::int64_t& value);
JsonValue FloatValue(float value);
[[noreturn]] void ThrowTypeMismatch(const std::string& found, const std::string& declared);
/// Whether a type name is written for a value whose run-time class is `exact` to its declared one.
bool WritesTypeName(const JsonContext& context, bool exact);
/// The value of a wrapped array ({"$type", "$values"}) after checking its type name.
const JsonValue& Unwrap(const JsonValue& json, const JsonContext& context, const std::string& declared);
void CheckTypeName(const JsonValue& json, const JsonContext& context, const std::string& declared);

} // namespace Detail

template <typename T>
class JsonClass;

/// A class that lists its JSON members in `static void DescribeJson(Torvane::JsonClass<T>& json)`.
template <typename T>
concept JsonDescribed = requires(JsonClass<T>& json) {
    T::DescribeJson(json);
};

template <typename T>
JsonValue WriteJson(const T& value, const JsonContext& context, bool exact = true);
template <typename T>
void ReadJson(const JsonValue& json, T& target, const JsonContext& context);
template <typename T>
std::string JsonTypeName();

namespace Detail {

template <typename T>
struct JsonSubclassOf {
    std::type_index type;
    // A function rather than a string: working out the subclass's name while it is being listed
    // would build its contract, and where that inherits from T it would enter ContractOf<T> again
    // while its static is still being initialised, which is undefined.
    std::function<std::string()> name;
    std::function<JsonValue(const T&, const JsonContext&, bool writeType)> write;
    // Subclass fills either this or createAsset, never both, depending on whether the class is a
    // data asset.
    std::function<std::unique_ptr<T>(const JsonValue&, const JsonContext&)> create;
    /// For data assets, which only the engine makes.
    std::function<Engine::DataAsset*(const JsonValue&, const JsonContext&)> createAsset;
};

/// A new data asset of that class, made by the engine; a read that fails discards it again.
Engine::DataAsset& CreateDataAsset(const Engine::TypeInfo& type);
void DiscardDataAsset(Engine::DataAsset& asset);

/// Makes a data asset of class D through the engine and reads its members into it.
template <typename D>
Engine::DataAsset* ReadNewDataAsset(const JsonValue& json, const JsonContext& context);

template <typename T>
struct JsonContractOf {
    std::string name;
    std::vector<std::type_index> optInTypes; // this class and its described bases that opt in
    // In the order of the DescribeJson calls, which is also the order of writing; a lookup that
    // ignores case takes the first match.
    std::vector<JsonMember> members;
    std::vector<JsonSubclassOf<T>> subclasses;
};

template <JsonDescribed T>
const JsonContractOf<T>& ContractOf();

} // namespace Detail

/// Lists the JSON members of class T: public ones with `Field`, others with `PrivateField`, each
/// with the serialisation marks that apply to it. Base classes come first through `Inherit`; the
/// classes a pointer to T may hold are listed with `Subclass`, and only those are built from a type
/// name.
template <typename T>
class JsonClass {
public:
    explicit JsonClass(Detail::JsonContractOf<T>& target) : contract(target) {}

    /// The type name written in "$type"; the C++ name by default.
    JsonClass& Name(std::string name) {
        // Reads compare this text with "$type" when type names are on, so JSON written under an
        // earlier name no longer matches once it changes.
        contract.name = std::move(name);
        return *this;
    }
    JsonClass& Attribute(SerialiseOptInAttribute) {
        contract.optInTypes.push_back(typeid(T));
        return *this;
    }
    // The member pointer may belong to a base class of T, and the marks are applied from left to
    // right.
    template <typename V, typename C, typename... Marks>
    JsonClass& Field(std::string name, V C::*member, Marks... marks) {
        return Add(std::move(name), true, member, marks...);
    }
    template <typename V, typename C, typename... Marks>
    JsonClass& PrivateField(std::string name, V C::*member, Marks... marks) {
        return Add(std::move(name), false, member, marks...);
    }
    template <JsonDescribed B>
    JsonClass& Inherit() {
        static_assert(std::is_base_of_v<B, T>);
        // The base contract is complete before it is copied, and only opt-in types and members are
        // taken: the base's name and subclass list stay behind.
        const auto& base = Detail::ContractOf<B>();
        contract.optInTypes.insert(contract.optInTypes.end(), base.optInTypes.begin(), base.optInTypes.end());
        for (Detail::JsonMember member : base.members) {
            member.write = [write = member.write](const void* self, const JsonContext& c,
                                                  const JsonProperty& p) {
                // The void pointer holds the address of a T, so it has to be cast back to T first.
                // The second cast then lets the compiler shift to the B part, which need not lie
                // at the start of T.
                return write(static_cast<const B*>(static_cast<const T*>(self)), c, p);
            };
            member.read = [read = member.read](void* self, const JsonValue& json, const JsonContext& c,
                                               const JsonProperty& p) {
                read(static_cast<B*>(static_cast<T*>(self)), json, c, p);
            };
            contract.members.push_back(std::move(member));
        }
        return *this;
    }
    template <JsonDescribed D>
    JsonClass& Subclass() {
        // The virtual destructor is needed because a D may be owned and deleted as a T, and it
        // also makes typeid report the run-time class.
        static_assert(std::is_base_of_v<T, D> && std::has_virtual_destructor_v<T>);
        Detail::JsonSubclassOf<T> entry{typeid(D),
                                        [] { return JsonTypeName<D>(); },
                                        [](const T& value, const JsonContext& c, bool writeType) {
                                            // Reached only after WritePointed has matched the
                                            // run-time class to D, so the downcast holds.
                                            return WriteObjectOf(static_cast<const D&>(value), c, writeType);
                                        },
                                        {},
                                        {}};
        if constexpr (std::derived_from<D, Engine::DataAsset>)
            entry.createAsset = &Detail::ReadNewDataAsset<D>;
        else
            entry.create = [](const JsonValue& json, const JsonContext& c) -> std::unique_ptr<T> {
                // If the read throws, the half-filled object is freed with `made`. A member absent
                // from the JSON keeps what D's default construction gave it.
                auto made = std::make_unique<D>();
                ReadObjectOf(json, *made, c);
                return made;
            };
        contract.subclasses.push_back(std::move(entry));
        return *this;
    }

    template <JsonDescribed U>
    static JsonValue WriteObjectOf(const U& value, const JsonContext& context, bool writeType);
    template <JsonDescribed U>
    static void ReadObjectOf(const JsonValue& json, U& target, const JsonContext& context);

private:
    template <typename V, typename C, typename... Marks>
    JsonClass& Add(std::string name, bool isPublic, V C::*member, Marks... marks) {
        static_assert(std::is_base_of_v<C, T>);
        Detail::JsonMember entry;
        entry.name = std::move(name);
        entry.isPublic = isPublic;
        entry.declaringType = typeid(T);
        // True for an enumeration and for an optional one, the two forms that WriteEnumerationText
        // can write.
        entry.isEnumeration = std::is_enum_v<V> || std::is_enum_v<typename OptionalValue<V>::type>;
        // These defaults are set before the marks run, because a converter mark overwrites both.
        entry.write = [member](const void* self, const JsonContext& c, const JsonProperty& p) {
            return WriteMember(static_cast<const T*>(self)->*member, c, p);
        };
        entry.read = [member](void* self, const JsonValue& json, const JsonContext& c,
                              const JsonProperty& p) {
            ReadMember(json, static_cast<T*>(self)->*member, c, p);
        };
        (Mark(entry, member, marks), ...);
        contract.members.push_back(std::move(entry));
        return *this;
    }

    // Strips one std::optional, so that an optional enumeration is treated as the enumeration.
    template <typename V>
    struct OptionalValue {
        using type = V;
    };
    template <typename V>
    struct OptionalValue<std::optional<V>> {
        using type = V;
    };

    template <typename M>
    static void Mark(Detail::JsonMember& entry, M, SerialiseIncludeAttribute) {
        SetInclude(entry, Detail::IncludeMark::Include);
    }
    template <typename M>
    static void Mark(Detail::JsonMember& entry, M, SerialiseNameAttribute mark) {
        SetInclude(entry, Detail::IncludeMark::Name);
        entry.nameMark = std::move(mark.Name);
    }
    template <typename M>
    static void Mark(Detail::JsonMember& entry, M, SerialiseEnumerationAsStringAttribute mark) {
        SetInclude(entry, Detail::IncludeMark::Enumeration);
        entry.enumerationMark = std::move(mark);
    }
    template <typename M>
    static void Mark(Detail::JsonMember& entry, M, SerialiseIgnoreAttribute) {
        entry.ignore = true;
    }
    // The converter's V must be the member's exact type, since both deduce it. A converter is no
    // include mark: a private member that has only this one is still left out unless the settings
    // include private members.
    template <typename V, typename C>
    static void Mark(Detail::JsonMember& entry, V C::*member, JsonConverterAttribute<V> converter) {
        entry.converterName = converter.Name;
        entry.write = [member, write = converter.Write](const void* self, const JsonContext&,
                                                        const JsonProperty&) {
            return write(static_cast<const T*>(self)->*member);
        };
        entry.read = [member, read = converter.Read](void* self, const JsonValue& json, const JsonContext&,
                                                     const JsonProperty&) {
            static_cast<T*>(self)->*member = read(json);
        };
    }
    /// The first include mark is the one that counts, as with one attribute of each kind.
    static void SetInclude(Detail::JsonMember& entry, Detail::IncludeMark mark) {
        // A plain include gives way to a later, more specific mark, while Name and Enumeration,
        // once set, stay. Include followed by Name ends as Name, and so does Name followed by
        // Include.
        if (entry.include == Detail::IncludeMark::None || entry.include == Detail::IncludeMark::Include)
            entry.include = mark;
    }

    template <typename V>
    static JsonValue WriteMember(const V& value, const JsonContext& context, const JsonProperty& property) {
        // Without an enumeration mark the value falls through to WriteJson and is written as its
        // number.
        if constexpr (std::is_enum_v<typename OptionalValue<V>::type>) {
            if (property.EnumerationAsString)
                return WriteEnumerationText(value, property.LowerCase);
        }
        return WriteJson(value, context);
    }
    template <typename V>
    static void ReadMember(const JsonValue& json, V& target, const JsonContext& context,
                           const JsonProperty&) {
        ReadJson(json, target, context); // enumerations read names and numbers alike
    }
    template <typename V>
    static JsonValue WriteEnumerationText(const V& value, bool lowerCase) {
        if constexpr (std::is_enum_v<V>) {
            std::string name = Detail::EnumerationValueName(typeid(V), static_cast<std::int64_t>(value));
            if (lowerCase)
                for (char& c : name)
                    c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
            return JsonValue(std::move(name));
        } else {
            // An empty optional becomes JSON null; otherwise the inner value takes the branch
            // above.
            return value ? WriteEnumerationText(*value, lowerCase) : JsonValue();
        }
    }

    Detail::JsonContractOf<T>& contract;
};

/// What the JSON helper asks of its contract resolver: the framework's marks, plus two hooks for
/// resolvers that force members in or out.
class CustomContractResolver {
public:
    virtual ~CustomContractResolver() = default;
    // Asked only about members that have no include mark. Returning true overrides the ignore mark
    // and opt-in, and the property then keeps its declared name.
    virtual bool ForceIncludeProperty(const JsonProperty&) { return false; }
    virtual bool ForceIgnoreProperty(const JsonProperty&) { return false; }

    /// A member that is considered although the settings leave out non-public members.
    [[nodiscard]] bool ForceSerialisation(const Detail::JsonMember& member) const {
        return member.include != Detail::IncludeMark::None;
    }
    /// Records the classes of a contract that opt in.
    void CreateObjectContract(const std::vector<std::type_index>& optInTypes) {
        // Only ever adds: types stay for the resolver's lifetime, and repeated calls with the same
        // contract change nothing.
        optInSet.insert(optInTypes.begin(), optInTypes.end());
    }
    /// Steps of the property rules; throws Engine::InvalidOperationError for a misplaced mark.
    JsonProperty CreateProperty(const Detail::JsonMember& member);

    std::set<std::type_index> optInSet;
};

/// Leaves out the engine's own members of data assets.
class DataObjectContractResolver : public CustomContractResolver {
public:
    bool ForceIgnoreProperty(const JsonProperty& property) override {
        // Compares the declared name, as the hook runs before any renaming. It is not asked about
        // a member with an include mark, which may therefore be called "name" in JSON.
        return property.PropertyName == "name" || property.PropertyName == "hideFlags";
    }
};

// ---- How each kind of value is written and read.

namespace Detail {

template <typename T>
struct IsVector : std::false_type {};
template <typename T, typename A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <typename T>
struct IsSet : std::false_type {};
template <typename T, typename... R>
struct IsSet<std::set<T, R...>> : std::true_type {};
template <typename T, typename... R>
struct IsSet<std::unordered_set<T, R...>> : std::true_type {};
template <typename T>
struct IsMap : std::false_type {};
template <typename K, typename V, typename... R>
struct IsMap<std::map<K, V, R...>> : std::true_type {};
template <typename K, typename V, typename... R>
struct IsMap<std::unordered_map<K, V, R...>> : std::true_type {};
template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <typename T>
struct PointerTarget {
    using type = void;
};
template <typename T>
struct PointerTarget<std::unique_ptr<T>> {
    using type = T;
};
template <typename T>
struct PointerTarget<std::shared_ptr<T>> {
    using type = T;
};

// Holds for unique_ptr and shared_ptr only; a raw pointer has no JSON form here.
template <typename T>
concept JsonPointer = !std::is_void_v<typename PointerTarget<T>::type>;

template <typename T>
struct AssetRefTarget {
    using type = void;
};
// A reference to anything but a data asset keeps void and so is no JsonAssetRef.
template <typename T>
struct AssetRefTarget<Engine::Ref<T>> {
    using type = std::conditional_t<std::derived_from<T, Engine::DataAsset>, T, void>;
};

/// A reference to a data asset: read by having the engine make the asset.
template <typename T>
concept JsonAssetRef = !std::is_void_v<typename AssetRefTarget<T>::type>;

// The test runs in V, before narrowing, so a value that does not fit is refused rather than
// wrapped: 40000 read as std::int16_t exceeds 32767 and throws, where a bare cast would give
// -25536.
template <typename T, typename V>
T CheckedInteger(V value) {
    if (value < static_cast<V>(std::numeric_limits<T>::min()) ||
        value > static_cast<V>(std::numeric_limits<T>::max()))
        throw JsonReadError("JSON integer " + std::to_string(value) + " does not fit " + JsonTypeName<T>());
    return static_cast<T>(value);
}

// Names in a JSON object are text, so each key needs a text form that KeyFromText can read: the
// integer key 7 is written as "7", an enumeration key as its value name.
template <typename K>
std::string KeyText(const K& key) {
    if constexpr (std::is_same_v<K, std::string>)
        return key;
    else if constexpr (std::is_enum_v<K>)
        return EnumerationValueName(typeid(K), static_cast<std::int64_t>(key));
    else
        return std::to_string(key);
}

// Text that parses may still be refused: "300" is an integer, but as a std::uint8_t key it is
// above 255 and CheckedInteger throws.
template <typename K>
K KeyFromText(const std::string& text) {
    if constexpr (std::is_same_v<K, std::string>) {
        return text;
    } else {
        std::int64_t value = 0;
        if constexpr (std::is_enum_v<K>) {
            if (!ParseEnumeration(typeid(K), text, value))
                throw JsonReadError("Could not convert '" + text + "' to a key of " + JsonTypeName<K>());
            return static_cast<K>(value);
        } else {
            if (!ParseInteger(text, value))
                throw JsonReadError("Could not convert '" + text + "' to a key of " + JsonTypeName<K>());
            return CheckedInteger<K>(value);
        }
    }
}

template <JsonDescribed T>
const JsonContractOf<T>& ContractOf() {
    // Built on first use and constant afterwards; the language makes concurrent first calls wait
    // for one initialisation. The default name is set before DescribeJson runs, so that a call to
    // Name can replace it.
    static const JsonContractOf<T> contract = [] {
        JsonContractOf<T> made;
        made.name = ClassName(typeid(T));
        JsonClass<T> builder(made);
        T::DescribeJson(builder);
        return made;
    }();
    return contract;
}

template <typename D>
Engine::DataAsset* ReadNewDataAsset(const JsonValue& json, const JsonContext& context) {
    Engine::DataAsset& made = CreateDataAsset(D::StaticType());
    try {
        JsonClass<D>::ReadObjectOf(json, static_cast<D&>(made), context);
    } catch (...) {
        // The asset already exists in the engine at this point, so it is discarded before the
        // original error goes on; otherwise a half-read asset would stay behind.
        DiscardDataAsset(made);
        throw;
    }
    return &made;
}

/// The JSON form of what a pointer or reference points at: its own class, or one of the subclasses
/// its contract lists.
template <typename Target>
JsonValue WritePointed(const Target* value, const JsonContext& context, bool exact) {
    // Null is written as JSON null, which ReadJson turns back into an empty pointer or reference.
    if (!value)
        return JsonValue();
    // For a class with virtual functions typeid gives the run-time class; for others it is Target
    // itself, and this branch is taken.
    if (typeid(*value) == typeid(Target))
        return JsonClass<Target>::WriteObjectOf(*value, context, WritesTypeName(context, exact));
    // The match is on the exact class: a class derived from a listed one but not listed itself
    // ends in the throw. `Auto` adds a type name here, while `Off` adds none, and a later read can
    // then only try the declared class.
    for (const auto& subclass : ContractOf<Target>().subclasses)
        if (subclass.type == typeid(*value))
            return subclass.write(*value, context, WritesTypeName(context, false));
    throw Engine::InvalidOperationError("Class " + ClassName(typeid(*value)) +
                                        " is not listed as a subclass of " + ContractOf<Target>().name);
}

} // namespace Detail

template <typename T>
template <JsonDescribed U>
JsonValue JsonClass<T>::WriteObjectOf(const U& value, const JsonContext& context, bool writeType) {
    const auto& contract = Detail::ContractOf<U>();
    context.resolver.CreateObjectContract(contract.optInTypes);
    JsonValue out(JsonValue::Object{});
    if (writeType)
        out.Add("$type", contract.name);
    for (const auto& [member, property] :
         Detail::ResolveMembers(contract.members, contract.optInTypes, context))
        if (!property.Ignored)
            out.Add(property.PropertyName, member->write(&value, context, property));
    return out;
}

template <typename T>
template <JsonDescribed U>
void JsonClass<T>::ReadObjectOf(const JsonValue& json, U& target, const JsonContext& context) {
    const auto& contract = Detail::ContractOf<U>();
    context.resolver.CreateObjectContract(contract.optInTypes);
    const auto resolved = Detail::ResolveMembers(contract.members, contract.optInTypes, context);
    // Driven by the names in the JSON, not by the contract: a member the JSON lacks keeps its
    // present value, and an unknown or ignored name is skipped. Members are read straight into the
    // target, so an error midway leaves the earlier ones changed.
    for (const auto& [name, value] : json.AsObject()) {
        // With type names off, "$type" is an ordinary name and is looked up like the rest.
        if (context.typeHandling != JsonTypeHandling::Off && name == "$type")
            continue;
        const Detail::ResolvedMember* found = Detail::FindResolved(resolved, name);
        if (found && !found->property.Ignored)
            found->member->read(&target, value, context, found->property);
    }
}

// These names go into "$type" and are compared on reading, so they are part of the stored format.
// std::map<std::string, std::int32_t> gives "Dictionary<String,Int32>" and std::vector<float>
// gives "List<Single>"; ordered and unordered containers share a name. bool is tested before the
// integers, since the language counts it as an integral type.
template <typename T>
std::string JsonTypeName() {
    if constexpr (std::is_same_v<T, bool>)
        return "Boolean";
    else if constexpr (std::is_same_v<T, std::string>)
        return "String";
    else if constexpr (std::is_same_v<T, JsonValue>)
        return "Object";
    else if constexpr (std::is_same_v<T, float>)
        return "Single";
    else if constexpr (std::is_same_v<T, double>)
        return "Double";
    else if constexpr (std::is_integral_v<T>)
        return std::string(std::is_signed_v<T> ? "Int" : "UInt") + std::to_string(sizeof(T) * 8);
    else if constexpr (std::is_enum_v<T>)
        return Detail::EnumerationName(typeid(T));
    else if constexpr (Detail::IsVector<T>::value)
        return "List<" + JsonTypeName<typename T::value_type>() + ">";
    else if constexpr (Detail::IsSet<T>::value)
        return "HashSet<" + JsonTypeName<typename T::value_type>() + ">";
    else if constexpr (Detail::IsMap<T>::value)
        return "Dictionary<" + JsonTypeName<typename T::key_type>() + "," +
               JsonTypeName<typename T::mapped_type>() + ">";
    else if constexpr (Detail::IsOptional<T>::value)
        return "Nullable<" + JsonTypeName<typename T::value_type>() + ">";
    else if constexpr (Detail::JsonPointer<T>)
        return JsonTypeName<typename Detail::PointerTarget<T>::type>();
    else if constexpr (Detail::JsonAssetRef<T>)
        return JsonTypeName<typename Detail::AssetRefTarget<T>::type>();
    else if constexpr (JsonDescribed<T>)
        return Detail::ContractOf<T>().name;
    else
        static_assert(sizeof(T) == 0, "This type has no JSON form: give it a DescribeJson");
}

/// `exact` is false where the value sits in a slot declared as any value (an object slot), so that
/// `Auto` marks its class.
template <typename T>
JsonValue WriteJson(const T& value, const JsonContext& context, bool exact) {
    if constexpr (std::is_same_v<T, JsonValue>) {
        return value;
    } else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string> ||
                         std::is_same_v<T, double>) {
        return JsonValue(value);
    } else if constexpr (std::is_same_v<T, float>) {
        return Detail::FloatValue(value);
    } else if constexpr (std::is_integral_v<T>) {
        return JsonValue(value);
    } else if constexpr (std::is_enum_v<T>) {
        // The number is the default form; value names come from an enumeration mark, which
        // WriteMember handles before it gets here, or from map keys.
        return JsonValue(static_cast<std::int64_t>(value));
    } else if constexpr (Detail::IsOptional<T>::value) {
        return value ? WriteJson(*value, context, exact) : JsonValue();
    } else if constexpr (Detail::IsVector<T>::value || Detail::IsSet<T>::value) {
        // Elements count as exact, so under `Auto` a list in an object slot gets one wrapper and
        // its plain elements get none: 1 and 2 in a std::vector<std::int32_t> become
        // {"$type":"List<Int32>","$values":[1,2]}.
        JsonValue::Array items;
        for (const auto& item : value)
            items.push_back(WriteJson(item, context));
        if (!Detail::WritesTypeName(context, exact))
            return JsonValue(std::move(items));
        JsonValue wrapped(JsonValue::Object{});
        wrapped.Add("$type", JsonTypeName<T>());
        wrapped.Add("$values", JsonValue(std::move(items)));
        return wrapped;
    } else if constexpr (Detail::IsMap<T>::value) {
        JsonValue out(JsonValue::Object{});
        // Unlike a list, a map needs no wrapper: its type name sits beside the entries, and the
        // reader skips it.
        if (Detail::WritesTypeName(context, exact))
            out.Add("$type", JsonTypeName<T>());
        for (const auto& [key, item] : value)
            out.Add(Detail::KeyText(key), WriteJson(item, context));
        return out;
    } else if constexpr (Detail::JsonPointer<T>) {
        return Detail::WritePointed(value.get(), context, exact);
    } else if constexpr (Detail::JsonAssetRef<T>) {
        return Detail::WritePointed(value.Get(), context, exact);
    } else {
        static_assert(JsonDescribed<T>, "This type has no JSON form: give it a DescribeJson");
        return JsonClass<T>::WriteObjectOf(value, context, Detail::WritesTypeName(context, exact));
    }
}

template <typename T>
void ReadJson(const JsonValue& json, T& target, const JsonContext& context) {
    if constexpr (std::is_same_v<T, JsonValue>) {
        target = json;
    } else if constexpr (std::is_same_v<T, bool>) {
        target = json.AsBoolean();
    } else if constexpr (std::is_same_v<T, std::string>) {
        // JSON null is read as empty text, since std::string has no null state.
        target = json.IsNull() ? std::string() : json.AsText();
    } else if constexpr (std::is_floating_point_v<T>) {
        const double real = json.AsReal();
        if constexpr (std::is_same_v<T, float>) {
            // Only finite values are tested, so an infinity passes through; 1e39 is above the
            // largest float, about 3.4e38, and throws.
            if (std::isfinite(real) && std::abs(real) > std::numeric_limits<float>::max())
                throw JsonReadError("JSON number does not fit Single");
        }
        target = static_cast<T>(real);
    } else if constexpr (std::is_integral_v<T>) {
        if constexpr (std::is_signed_v<T>)
            target = Detail::CheckedInteger<T>(json.AsInteger());
        else
            target = Detail::CheckedInteger<T>(json.AsUnsigned());
    } else if constexpr (std::is_enum_v<T>) {
        std::int64_t value = 0;
        // Both written forms come back: text goes through ParseEnumeration, which takes a value
        // name or digits, and a number is used as it stands.
        if (json.IsText()) {
            if (!Detail::ParseEnumeration(typeid(T), json.AsText(), value))
                throw JsonReadError("Requested value '" + json.AsText() + "' was not found in " +
                                    JsonTypeName<T>());
        } else {
            value = json.AsInteger();
        }
        target = static_cast<T>(value);
    } else if constexpr (Detail::IsOptional<T>::value) {
        if (json.IsNull()) {
            target.reset();
        } else {
            // Read into a fresh value, not the old one: members missing from the JSON take their
            // defaults instead of what the optional held. The optional changes only when the read
            // succeeds.
            typename T::value_type value{};
            ReadJson(json, value, context);
            target = std::move(value);
        }
    } else if constexpr (Detail::IsVector<T>::value || Detail::IsSet<T>::value) {
        // Filled apart from the target, which keeps its old content if an element fails. In a set,
        // equal elements collapse into one.
        T result;
        for (const JsonValue& item : Detail::Unwrap(json, context, JsonTypeName<T>()).AsArray()) {
            typename T::value_type value{};
            ReadJson(item, value, context);
            if constexpr (Detail::IsVector<T>::value)
                result.push_back(std::move(value));
            else
                result.insert(std::move(value));
        }
        target = std::move(result);
    } else if constexpr (Detail::IsMap<T>::value) {
        Detail::CheckTypeName(json, context, JsonTypeName<T>());
        T result;
        for (const auto& [name, item] : json.AsObject()) {
            if (context.typeHandling != JsonTypeHandling::Off && name == "$type")
                continue;
            typename T::mapped_type value{};
            ReadJson(item, value, context);
            // Two names may give the same key, such as an enumeration's value name and its number;
            // the later entry wins.
            result[Detail::KeyFromText<typename T::key_type>(name)] = std::move(value);
        }
        target = std::move(result);
    } else if constexpr (Detail::JsonPointer<T>) {
        using Target = typename Detail::PointerTarget<T>::type;
        if (json.IsNull()) {
            target = nullptr;
            return;
        }
        // Without a type name, or with type names off, the declared class is built.
        const JsonValue* typeName =
            context.typeHandling == JsonTypeHandling::Off ? nullptr : json.Find("$type");
        // The declared class's own name needs no search and goes on to the code below; any other
        // name must belong to a listed subclass, or the read throws.
        if (typeName && typeName->AsText() != JsonTypeName<Target>()) {
            for (const auto& subclass : Detail::ContractOf<Target>().subclasses)
                if (subclass.name() == typeName->AsText()) {
                    target = subclass.create(json, context);
                    return;
                }
            Detail::ThrowTypeMismatch(typeName->AsText(), JsonTypeName<Target>());
        }
        if constexpr (std::is_abstract_v<Target>) {
            throw JsonReadError("Could not create an instance of type " + JsonTypeName<Target>() +
                                ": it is abstract");
        } else {
            // A new object is made each time, and the target lets go of the old one only after the
            // read succeeds. Other holders of a shared_ptr keep the old object unchanged.
            auto made = std::make_unique<Target>();
            JsonClass<Target>::ReadObjectOf(json, *made, context);
            target = std::move(made);
        }
    } else if constexpr (Detail::JsonAssetRef<T>) {
        using Target = typename Detail::AssetRefTarget<T>::type;
        if (json.IsNull()) {
            target = nullptr;
            return;
        }
        const JsonValue* typeName =
            context.typeHandling == JsonTypeHandling::Off ? nullptr : json.Find("$type");
        if (typeName && typeName->AsText() != JsonTypeName<Target>()) {
            for (const auto& subclass : Detail::ContractOf<Target>().subclasses)
                if (subclass.name() == typeName->AsText()) {
                    // Subclasses of a data asset are data assets too, so createAsset is set for
                    // each entry of this list; the cast leads from the engine's base class back to
                    // Target.
                    target = static_cast<Target*>(subclass.createAsset(json, context));
                    return;
                }
            Detail::ThrowTypeMismatch(typeName->AsText(), JsonTypeName<Target>());
        }
        if constexpr (std::is_abstract_v<Target>)
            throw JsonReadError("Could not create an instance of type " + JsonTypeName<Target>() +
                                ": it is abstract");
        else
            target = static_cast<Target*>(Detail::ReadNewDataAsset<Target>(json, context));
    } else {
        static_assert(JsonDescribed<T>, "This type has no JSON form: give it a DescribeJson");
        // Unlike a pointer, a value has a fixed class, so a subclass's name is refused. The read
        // updates the existing object, and members the JSON lacks keep their values.
        Detail::CheckTypeName(json, context, JsonTypeName<T>());
        JsonClass<T>::ReadObjectOf(json, target, context);
    }
}

} // namespace Torvane
