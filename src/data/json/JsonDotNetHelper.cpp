#include "data/json/JsonDotNetHelper.h"

#include "engine/app/Application.h"

namespace Torvane {

// A read that gives none is an expected outcome for callers (a missing or damaged stored value), so
// the reason is not recorded with the application's errors; `--verbose` prints it.
void JsonDotNetHelper::LogReadFailure(const std::string& error) {
    if (Engine::Application::Exists())
        Engine::Application::Current().NoteSwallowedError("JsonDotNetHelper", error);
}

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
