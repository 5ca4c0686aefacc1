#pragma once

#include "engine/base/Colour.h"
#include "engine/content/Node.h"
#include "engine/object/Ref.h"
#include "engine/types/TypeInfo.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <type_traits>
#include <vector>

namespace Engine {

template <typename T>
class TypeBuilder;

/// A plain struct stored inside a field: it lists its fields in
/// `static void Describe(Engine::RecordBuilder<T>& record)`.
template <typename T>
class RecordBuilder {
public:
    explicit RecordBuilder(std::vector<FieldInfo>& target) : fields(target) {}
    template <typename V, typename C>
    RecordBuilder& Field(std::string name, V C::*member);

private:
    std::vector<FieldInfo>& fields;
};

template <typename T>
concept Record = requires(RecordBuilder<T>& builder) {
    T::Describe(builder);
};

/// The fields of a record type, collected once.
template <Record T>
const std::vector<FieldInfo>& RecordFields() {
    static const std::vector<FieldInfo> fields = [] {
        std::vector<FieldInfo> result;
        RecordBuilder<T> builder(result);
        T::Describe(builder);
        return result;
    }();
    return fields;
}

// Reading one value from content. Each overload fails with the node's location.
void ReadValue(bool& value, const Content::Node& node, ReadContext& context);
void ReadValue(int& value, const Content::Node& node, ReadContext& context);
void ReadValue(std::int64_t& value, const Content::Node& node, ReadContext& context);
void ReadValue(float& value, const Content::Node& node, ReadContext& context);
void ReadValue(double& value, const Content::Node& node, ReadContext& context);
void ReadValue(std::string& value, const Content::Node& node, ReadContext& context);
void ReadValue(glm::vec2& value, const Content::Node& node, ReadContext& context);
void ReadValue(glm::vec3& value, const Content::Node& node, ReadContext& context);
void ReadValue(glm::vec4& value, const Content::Node& node, ReadContext& context);
/// Euler angles in degrees, [x, y, z], or a quaternion [x, y, z, w].
void ReadValue(glm::quat& value, const Content::Node& node, ReadContext& context);
/// "#RRGGBB", "#RRGGBBAA" or [r, g, b(, a)] from 0 to 1.
void ReadValue(Colour& value, const Content::Node& node, ReadContext& context);
/// An enumeration value by name (case ignored) or number.
std::int64_t ReadEnumValue(std::type_index type, const Content::Node& node);

template <typename E>
requires std::is_enum_v<E>
void ReadValue(E& value, const Content::Node& node, ReadContext&) {
    value = static_cast<E>(ReadEnumValue(typeid(E), node));
}

template <typename T>
void ReadValue(Ref<T>& value, const Content::Node& node, ReadContext& context) {
    value = Ref<T>(static_cast<T*>(context.ResolveReference(node, T::StaticType())));
}

template <typename T>
void ReadValue(std::vector<T>& value, const Content::Node& node, ReadContext& context);

template <Record T>
void ReadValue(T& value, const Content::Node& node, ReadContext& context);

// Copying one value into a copied subtree: references to objects inside it go to the copies.
template <typename T>
void CopyValue(T& target, const T& source, const CopyContext&) {
    target = source;
}

template <typename T>
void CopyValue(Ref<T>& target, const Ref<T>& source, const CopyContext& context) {
    target = Ref<T>::FromHandle(context.Map(source.Handle()));
}

template <typename T>
void CopyValue(std::vector<T>& target, const std::vector<T>& source, const CopyContext& context) {
    target.resize(source.size());
    for (std::size_t i = 0; i < source.size(); ++i)
        CopyValue(target[i], source[i], context);
}

template <Record T>
void CopyValue(T& target, const T& source, const CopyContext& context) {
    for (const FieldInfo& field : RecordFields<T>())
        field.codec->Copy(field.address(&target), field.address(const_cast<T*>(&source)), context);
}

template <typename T>
void ReadValue(std::vector<T>& value, const Content::Node& node, ReadContext& context) {
    if (!node.IsSequence())
        node.Fail("expected a list");
    value.clear();
    value.resize(node.Items().size());
    for (std::size_t i = 0; i < value.size(); ++i)
        ReadValue(value[i], node.Items()[i], context);
}

/// Reads the entries of a mapping into the fields they name; an unknown name is an error.
void ReadFields(void* instance, const std::vector<FieldInfo>& fields, const Content::Node& node,
                ReadContext& context, std::string_view typeName);

template <Record T>
void ReadValue(T& value, const Content::Node& node, ReadContext& context) {
    ReadFields(&value, RecordFields<T>(), node, context, "record");
}

/// The codec of one value type, made once.
template <typename T>
class ValueCodec final : public FieldCodec {
public:
    [[nodiscard]] std::string_view TypeName() const override { return typeid(T).name(); }
    void Read(void* field, const Content::Node& node, ReadContext& context) const override {
        ReadValue(*static_cast<T*>(field), node, context);
    }
    void Copy(void* target, const void* source, const CopyContext& context) const override {
        CopyValue(*static_cast<T*>(target), *static_cast<const T*>(source), context);
    }
};

template <typename T>
const FieldCodec& CodecFor() {
    static const ValueCodec<T> codec;
    return codec;
}

template <typename T>
template <typename V, typename C>
RecordBuilder<T>& RecordBuilder<T>::Field(std::string name, V C::*member) {
    static_assert(std::is_base_of_v<C, T>);
    fields.push_back({std::move(name), &CodecFor<V>(),
                      [member](void* self) -> void* { return &(static_cast<T*>(self)->*member); }});
    return *this;
}

} // namespace Engine
