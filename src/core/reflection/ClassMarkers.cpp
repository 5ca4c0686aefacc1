#include "core/reflection/ClassMarkers.h"

#include <map>
#include <set>
#include <utility>

namespace Torvane {

namespace {

struct MarkerTable {
    std::map<const Engine::TypeInfo*, std::set<std::type_index>> markersByType;
    std::map<std::type_index, std::string> names;
};

MarkerTable& Table() {
    static MarkerTable table;
    return table;
}

} // namespace

void ClassMarkers::Add(const Engine::TypeInfo& type, std::type_index marker, std::string markerName) {
    Table().markersByType[&type].insert(marker);
    Table().names.emplace(marker, std::move(markerName));
}

bool ClassMarkers::Carries(const Engine::TypeInfo& type, std::type_index marker) {
    for (const Engine::TypeInfo* each = &type; each; each = each->Base())
        if (const auto found = Table().markersByType.find(each);
            found != Table().markersByType.end() && found->second.contains(marker))
            return true;
    return false;
}

std::string ClassMarkers::NameOf(std::type_index marker) {
    const auto found = Table().names.find(marker);
    return found == Table().names.end() ? std::string(marker.name()) : found->second;
}

} // namespace Torvane
