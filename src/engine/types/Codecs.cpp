/*
 * Turns content nodes into C++ values, with one ReadValue overload for each kind of value. A codec
 * casts a raw field address to its type and calls the matching overload. ReadFields matches the
 * keys of a mapping to field entries and hands each value node to that field's codec, which comes
 * back here for nested records. Bad input goes to Node::Fail, and the code after those calls
 * relies on Fail not returning.
 */
#include "engine/types/Codecs.h"

#include "engine/base/Errors.h"

#include <fmt/format.h>
#include <glm/gtc/quaternion.hpp>

namespace Engine {

namespace {

// `out` must point at N adjacent floats; callers pass the address of the first component.
template <int N>
void ReadFloats(float* out, const Content::Node& node) {
    // The count must match exactly, so [1, 2] for a vec3 fails instead of leaving z as it was.
    if (!node.IsSequence() || node.Items().size() != static_cast<std::size_t>(N))
        node.Fail(fmt::format("expected a list of {} numbers", N));
    for (int i = 0; i < N; ++i)
        out[i] = static_cast<float>(node.Items()[static_cast<std::size_t>(i)].AsDouble());
}

} // namespace

void ReadValue(bool& value, const Content::Node& node, ReadContext&) { value = node.AsBool(); }

void ReadValue(int& value, const Content::Node& node, ReadContext&) {
    const std::int64_t wide = node.AsInt();
    // Checked while still 64 bits wide: 2147483648 fails here, where the cast alone would change
    // its value.
    if (wide < INT32_MIN || wide > INT32_MAX)
        node.Fail(fmt::format("{} does not fit a 32-bit whole number", wide));
    value = static_cast<int>(wide);
}

void ReadValue(std::int64_t& value, const Content::Node& node, ReadContext&) { value = node.AsInt(); }

void ReadValue(float& value, const Content::Node& node, ReadContext&) {
    value = static_cast<float>(node.AsDouble());
}

void ReadValue(double& value, const Content::Node& node, ReadContext&) { value = node.AsDouble(); }

void ReadValue(std::string& value, const Content::Node& node, ReadContext&) {
    // A null node replaces the current value with an empty string.
    value = node.IsNull() ? std::string() : node.Text();
}

void ReadValue(glm::vec2& value, const Content::Node& node, ReadContext&) { ReadFloats<2>(&value.x, node); }
void ReadValue(glm::vec3& value, const Content::Node& node, ReadContext&) { ReadFloats<3>(&value.x, node); }
void ReadValue(glm::vec4& value, const Content::Node& node, ReadContext&) { ReadFloats<4>(&value.x, node); }

void ReadValue(glm::quat& value, const Content::Node& node, ReadContext&) {
    // Any shape but a list of four falls through to the angles, so its error asks for 3 numbers.
    if (node.IsSequence() && node.Items().size() == 4) {
        float xyzw[4];
        ReadFloats<4>(xyzw, node);
        // glm's constructor takes w first but content puts it last: [0, 0, 0, 1] becomes quat(1,
        // 0, 0, 0), the identity.
        value = glm::quat(xyzw[3], xyzw[0], xyzw[1], xyzw[2]);
        return;
    }
    glm::vec3 degrees;
    ReadFloats<3>(&degrees.x, node);
    // Applied about z, then x, then y, the convention of the whole engine.
    const glm::vec3 r = glm::radians(degrees);
    // The rightmost factor acts first. With [90, 90, 0], +z turns about x to -y and then stays
    // there; in the opposite order it would end at +x.
    value = glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
            glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

void ReadValue(Colour& value, const Content::Node& node, ReadContext&) {
    if (node.IsScalar()) {
        const auto parsed = Colour::Parse(node.Text());
        if (!parsed)
            node.Fail(
                fmt::format("'{}' is not a colour; write a palette name, #RRGGBB or #RRGGBBAA", node.Text()));
        value = *parsed;
        return;
    }
    if (node.IsSequence() && node.Items().size() == 3) {
        ReadFloats<3>(&value.r, node);
        // Set explicitly, since the field may already hold another alpha.
        value.a = 1;
        return;
    }
    ReadFloats<4>(&value.r, node);
}

std::int64_t ReadEnumValue(std::type_index type, const Content::Node& node) {
    const EnumInfo* info = TypeRegistry::Instance().FindEnum(type);
    if (!info)
        node.Fail("this enumeration is not registered");
    std::int64_t result = 0;
    if (info->TryParse(node.Text(), result))
        return result;
    const std::string& text = node.Text();
    // Names were tried first; only text starting with a digit or minus is read as a number, which
    // need not belong to a listed value.
    if (!text.empty() && (std::isdigit(static_cast<unsigned char>(text[0])) || text[0] == '-'))
        return node.AsInt();
    node.Fail(fmt::format("'{}' is not a value of {}", text, info->Name()));
}

void ReadFields(void* instance, const std::vector<FieldInfo>& fields, const Content::Node& node,
                ReadContext& context, std::string_view typeName) {
    // A null node leaves the fields as they are, as does a key missing from the mapping.
    if (node.IsNull())
        return;
    if (!node.IsMapping())
        node.Fail(fmt::format("expected the fields of {}", typeName));
    for (const auto& [key, value] : node.Entries()) {
        const FieldInfo* match = nullptr;
        // Keys must match in exact case here, unlike in TypeInfo::FindField.
        for (const FieldInfo& field : fields)
            if (field.name == key)
                match = &field;
        if (!match)
            value.Fail(fmt::format("{} has no field '{}'", typeName, key));
        // `instance` must be the kind of pointer that the address functions cast from, which for a
        // record is the record itself.
        match->codec->Read(match->address(instance), value, context);
    }
}

} // namespace Engine
