/*
 * Converts between JSON text and JsonValue trees with the nlohmann library. Reading feeds parser
 * events to a builder, which stacks the containers still open and hands each finished one to its
 * parent. Writing copies the value into a temporary library tree and dumps that. Both directions
 * hold to the same depth limit, but a failed read returns a message while a write that nests too
 * deep throws.
 */
#include "data/json/JsonText.h"

#include "engine/base/Errors.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace Torvane {

namespace {

using Json = nlohmann::ordered_json;

/// Builds a JsonValue from the parser's events, refusing to nest deeper than the limit.
class Builder : public nlohmann::json_sax<Json> {
public:
    bool null() override { return Put(JsonValue()); }
    bool boolean(bool value) override { return Put(JsonValue(value)); }
    bool number_integer(number_integer_t value) override { return Put(JsonValue(value)); }
    bool number_unsigned(number_unsigned_t value) override { return Put(JsonValue(value)); }
    bool number_float(number_float_t value, const string_t&) override { return Put(JsonValue(value)); }
    bool string(string_t& value) override { return Put(JsonValue(std::move(value))); }
    bool binary(binary_t&) override { return Fail("binary values are not JSON"); }
    bool start_object(std::size_t) override { return Open(JsonValue(JsonValue::Object{})); }
    bool key(string_t& name) override {
        keys.push_back(std::move(name));
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(JsonValue(JsonValue::Array{})); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override {
        return Fail(error.what());
    }

    JsonValue result;
    std::string error;

private:
    // Places a finished value: as the result when nothing is open, at the end of an open array, or
    // in an open object under the latest key. In {"a":{"b":1}} the 1 takes "b", then the closed
    // inner object takes "a".
    bool Put(JsonValue value) {
        if (stack.empty()) {
            result = std::move(value);
        } else if (stack.back().IsArray()) {
            stack.back().AsArray().push_back(std::move(value));
        } else {
            stack.back().Add(std::move(keys.back()), std::move(value));
            keys.pop_back();
        }
        return true;
    }
    bool Open(JsonValue container) {
        // The size counts containers already open, so a 64th may open and a 65th is refused.
        if (static_cast<int>(stack.size()) >= JsonText::MaxDepth)
            return Fail("JSON nests deeper than " + std::to_string(JsonText::MaxDepth) + " levels");
        stack.push_back(std::move(container));
        return true;
    }
    bool Close() {
        // The container must leave the stack first, so that Put sees its parent there.
        JsonValue done = std::move(stack.back());
        stack.pop_back();
        return Put(std::move(done));
    }
    bool Fail(std::string why) {
        // The first reason is kept; returning false stops the parser.
        if (error.empty())
            error = std::move(why);
        return false;
    }

    std::vector<JsonValue> stack;
    std::vector<std::string> keys;
};

Json ToLibrary(const JsonValue& value, int depth) {
    switch (value.GetKind()) {
    case JsonValue::Kind::Null:
        return nullptr;
    case JsonValue::Kind::Boolean:
        return value.AsBoolean();
    case JsonValue::Kind::Integer:
        return value.AsInteger();
    case JsonValue::Kind::Unsigned:
        return value.AsUnsigned();
    case JsonValue::Kind::Real: {
        const double real = value.AsReal();
        // JSON has no token for these values, so they go out as texts that AsReal turns back into
        // numbers.
        if (std::isnan(real))
            return "NaN";
        if (std::isinf(real))
            return real > 0 ? "Infinity" : "-Infinity";
        return real;
    }
    case JsonValue::Kind::Text:
        return value.AsText();
    default:
        break;
    }
    // Scalars have returned by now, so one inside the 64th container passes while a further
    // container throws.
    if (depth >= JsonText::MaxDepth)
        throw Engine::InvalidOperationError("JSON nests deeper than " + std::to_string(JsonText::MaxDepth) +
                                            " levels");
    if (value.IsArray()) {
        Json array = Json::array();
        for (const JsonValue& item : value.AsArray())
            array.push_back(ToLibrary(item, depth + 1));
        return array;
    }
    Json object = Json::object();
    // A repeated name keeps its first position but takes the last value.
    for (const auto& [name, item] : value.AsObject())
        object[name] = ToLibrary(item, depth + 1);
    return object;
}

} // namespace

JsonText::ParseResult JsonText::Parse(std::string_view text) {
    Builder builder;
    // The final true rejects text left over after the value, such as `1 2`.
    const bool ok =
        Json::sax_parse(text.begin(), text.end(), &builder, nlohmann::json::input_format_t::json, true);
    if (ok && builder.error.empty())
        return {std::move(builder.result), {}};
    // Ok() looks only at the message, so a failure must never leave it empty.
    return {JsonValue(), builder.error.empty() ? "malformed JSON" : builder.error};
}

std::string JsonText::Write(const JsonValue& value, bool indented) {
    return ToLibrary(value, 0).dump(indented ? 2 : -1, ' ', false, Json::error_handler_t::replace);
}

} // namespace Torvane
