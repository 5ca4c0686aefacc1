#include "core/execution/AsynchronousOperation.h"

namespace Torvane {

std::string LogError::CategoryOf(const std::type_info& type) {
    std::string name = FullTypeName(type);
    return name.find('<') == std::string::npos ? name : std::string("<Uncategorised>");
}

} // namespace Torvane
