/*
 * Rewrites text byte by byte into a new string; the test form of Replace wraps its test as a
 * mapping and hands it to the other.
 */
#include "core/util/StringExtensions.h"

#include <cctype>

namespace Torvane::StringExtensions {

std::string Replace(std::string_view text, const std::function<bool(char)>& test, char replacement) {
    return Replace(text, [&](char c) { return test(c) ? replacement : c; });
}

std::string Replace(std::string_view text, const std::function<char(char)>& mapping) {
    std::string result(text);
    for (char& c : result)
        c = mapping(c);
    return result;
}

std::string ConvertCamelCaseToHumanReadable(std::string_view text) {
    if (text.empty())
        return {};
    // toupper is undefined for negative values, hence the unsigned char.
    std::string result(1, static_cast<char>(std::toupper(static_cast<unsigned char>(text.front()))));
    for (char c : text.substr(1)) {
        // Runs of capitals are split too: "myURL" gives "My U R L".
        if (c >= 'A' && c <= 'Z')
            result += ' ';
        result += c;
    }
    return result;
}

} // namespace Torvane::StringExtensions
