#include "core/reflection/TypeHelper.h"

#include <map>
#include <mutex>

namespace Torvane {

const TypeImplementationHandler& TypeHelper::AcquireConcreteClassHandler(const Engine::TypeInfo& type) {
    // The registry is complete before the first request, so a table made once stays true.
    static std::mutex guard;
    static std::map<const Engine::TypeInfo*, std::unique_ptr<TypeImplementationHandler>> tables;
    const std::lock_guard lock(guard);
    std::unique_ptr<TypeImplementationHandler>& table = tables[&type];
    if (!table)
        table = std::make_unique<TypeImplementationHandler>(
            TypeImplementationHandler::CreateForConcreteImplementations(type, false));
    return *table;
}

const TypeImplementationHandler& TypeHelper::AcquireCustomAttributeClassHandler(std::type_index marker) {
    static std::mutex guard;
    static std::map<std::type_index, std::unique_ptr<TypeImplementationHandler>> tables;
    const std::lock_guard lock(guard);
    std::unique_ptr<TypeImplementationHandler>& table = tables[marker];
    if (!table)
        table = std::make_unique<TypeImplementationHandler>(
            TypeImplementationHandler::CreateForCustomAttribute(marker));
    return *table;
}

std::unique_ptr<Engine::Object> TypeHelper::InvokeConstructor(std::string_view fullClassName) {
    const Engine::TypeInfo* type = Engine::TypeRegistry::Instance().Find(fullClassName);
    if (!type)
        throw Engine::ArgumentError("No class is named '" + std::string(fullClassName) + "'");
    if (!type->CanCreate())
        throw Engine::InvalidOperationError("The class '" + std::string(fullClassName) + "' cannot be made");
    return type->Create();
}

std::unique_ptr<Engine::Object> TypeHelper::InvokeConstructor(std::string_view fullClassName,
                                                              MemberRegistry::Arguments arguments) {
    const Engine::TypeInfo* type = Engine::TypeRegistry::Instance().Find(fullClassName);
    if (!type)
        throw Engine::ArgumentError("No class is named '" + std::string(fullClassName) + "'");
    return InvokeConstructor(*type, std::move(arguments));
}

} // namespace Torvane
