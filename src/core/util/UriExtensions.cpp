/*
 * Takes the query out of URI text and builds URIs from parts. Reading works on views into the
 * caller's text, while building makes new strings.
 */
#include "core/util/UriExtensions.h"

#include "engine/text/Utf8.h"

namespace Torvane {

namespace UriExtensions {

std::string_view Query(std::string_view uri) {
    // The fragment goes first, so a "?" after "#" does not count as a query.
    uri = uri.substr(0, uri.find('#'));
    const std::size_t at = uri.find('?');
    return at == std::string_view::npos ? std::string_view() : uri.substr(at);
}

bool GetQuery(std::string_view uri, std::string_view name, std::string& value) {
    value.clear();
    const std::string_view query = Query(uri);
    if (!query.starts_with('?'))
        return false;
    // With "=" in the prefix, the name "id" does not match "idx=3".
    const std::string prefix = std::string(name) + "=";
    for (std::string_view part : Engine::Utf8::Split(query.substr(1), "&")) {
        if (part.starts_with(prefix)) {
            value = part.substr(prefix.size());
            return true;
        }
    }
    return false;
}

} // namespace UriExtensions

std::string UriBuilder::ToString() const {
    std::string text = scheme + ":";
    // A slash is added only when a non-empty path lacks one.
    if (!host.empty())
        text += "//" + host + (path.empty() || path.starts_with('/') ? "" : "/");
    return text + path + query;
}

namespace UriBuilderExtensions {

void AppendQuery(UriBuilder& builder, std::string_view part) {
    // A lone "?" counts as no query, so the first part gives "?a=1" and not "?&a=1".
    if (builder.query.size() > 1)
        builder.query = builder.query + "&" + std::string(part);
    else
        builder.query = "?" + std::string(part);
}

void AppendQuery(UriBuilder& builder, std::string_view prefix, std::string_view value) {
    AppendQuery(builder, std::string(prefix) + "=" + std::string(value));
}

} // namespace UriBuilderExtensions

} // namespace Torvane
