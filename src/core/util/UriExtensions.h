#pragma once

#include <string>
#include <string_view>

namespace Torvane {

namespace UriExtensions {

/// The query of a URI text: from its "?" up to any "#", empty when it has none.
[[nodiscard]] std::string_view Query(std::string_view uri);
/// The value of the first query part that starts with `name` + "=", unescaped as nothing is; false
/// (and an empty value) when there is none.
bool GetQuery(std::string_view uri, std::string_view name, std::string& value);

} // namespace UriExtensions

/// A URI put together from its parts; only the query is changed by the framework.
struct UriBuilder {
    std::string scheme;
    std::string host;
    std::string path;
    /// With its leading "?", or empty.
    std::string query;

    /// "scheme://host/path?query" ("scheme:path?query" without a host).
    [[nodiscard]] std::string ToString() const;
};

namespace UriBuilderExtensions {

/// Adds `part` after "&" when there is a query already, else makes it the query. Nothing is escaped.
void AppendQuery(UriBuilder& builder, std::string_view part);
void AppendQuery(UriBuilder& builder, std::string_view prefix, std::string_view value);

} // namespace UriBuilderExtensions

} // namespace Torvane
