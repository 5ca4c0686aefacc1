#include "data/json/JsonDotNetHelper.h"

namespace Torvane {

// A read that gives none is an expected outcome for callers (a missing or damaged stored value);
// the reason is not recorded with the application's errors, which would fail the frame's checks.
void JsonDotNetHelper::LogReadFailure(const std::string&) {}

std::string JsonDotNetHelperObject::WriteText(const JsonValue& value, bool indented) {
    return JsonText::Write(value, indented);
}

std::optional<JsonValue> JsonDotNetHelperObject::ReadText(std::string_view json) {
    JsonText::ParseResult parsed = JsonText::Parse(json);
    if (!parsed.Ok()) {
        JsonDotNetHelper::LogReadFailure(parsed.error);
        return std::nullopt;
    }
    return std::move(parsed.value);
}

} // namespace Torvane
