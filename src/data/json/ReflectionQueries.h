#pragma once

#include "core/reflection/TypeExtensions.h"
#include "data/json/JsonContract.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace Torvane::Reflection {

/// One member a query found: its name and whether it is public.
struct MemberDescription {
    std::string name;
    bool isPublic = true;
};

/// What a query found on a class. C++ classes have fields only, so `Properties` is always empty.
class IReflectionTypeResult {
public:
    virtual ~IReflectionTypeResult() = default;
    [[nodiscard]] virtual std::type_index ObjectType() const = 0;
    [[nodiscard]] virtual const std::vector<MemberDescription>& Fields() const = 0;
    [[nodiscard]] virtual const std::vector<MemberDescription>& Properties() const = 0;
    virtual void ForeachField(const std::function<void(const MemberDescription&)>& callback) const = 0;
    virtual void ForeachProperty(const std::function<void(const MemberDescription&)>& callback) const = 0;
};

class ReflectionTypeResult final : public IReflectionTypeResult {
public:
    ReflectionTypeResult(std::type_index type, std::vector<MemberDescription> fields)
        : objectType(type), fields(std::move(fields)) {}
    [[nodiscard]] std::type_index ObjectType() const override { return objectType; }
    [[nodiscard]] const std::vector<MemberDescription>& Fields() const override { return fields; }
    [[nodiscard]] const std::vector<MemberDescription>& Properties() const override { return properties; }
    void ForeachField(const std::function<void(const MemberDescription&)>& callback) const override {
        for (const MemberDescription& field : fields)
            callback(field);
    }
    void ForeachProperty(const std::function<void(const MemberDescription&)>& callback) const override {
        for (const MemberDescription& property : properties)
            callback(property);
    }

private:
    std::type_index objectType;
    std::vector<MemberDescription> fields;
    std::vector<MemberDescription> properties;
};

/// A question about the JSON-described members of one class.
class IReflectionTypeQuery {
public:
    virtual ~IReflectionTypeQuery() = default;
    [[nodiscard]] virtual std::type_index ObjectType() const = 0;
    /// Works the answer out; `AttributeHelper` keeps it.
    [[nodiscard]] virtual std::shared_ptr<const IReflectionTypeResult> Result() const = 0;
};

/// The members of T described with `DescribeJson`, with their marks.
template <JsonDescribed T>
class BaseReflectionTypeQuery : public IReflectionTypeQuery {
public:
    [[nodiscard]] std::type_index ObjectType() const override { return typeid(T); }

protected:
    [[nodiscard]] static std::shared_ptr<const IReflectionTypeResult>
    Select(const std::function<bool(const Detail::JsonMember&)>& keep) {
        std::vector<MemberDescription> fields;
        for (const Detail::JsonMember& member : Detail::ContractOf<T>().members)
            if (keep(member))
                fields.push_back({member.name, member.isPublic});
        return std::make_shared<ReflectionTypeResult>(typeid(T), std::move(fields));
    }
};

/// The members of T that are stored: of a class marked opt-in, the public ones marked to be
/// included; of others, the public ones not marked to be ignored; then the non-public ones marked
/// to be included.
template <JsonDescribed T>
class SerialisableTypeQuery final : public BaseReflectionTypeQuery<T> {
public:
    [[nodiscard]] std::shared_ptr<const IReflectionTypeResult> Result() const override {
        const auto& contract = Detail::ContractOf<T>();
        std::vector<TypeExtensions::MemberMarks> marks;
        for (const Detail::JsonMember& member : contract.members)
            marks.push_back(
                {member.name, member.isPublic, member.include != Detail::IncludeMark::None, member.ignore});
        std::vector<MemberDescription> fields;
        for (const auto& selected :
             TypeExtensions::GetSerialisableMembers(!contract.optInTypes.empty(), marks))
            fields.push_back({selected.name, selected.isPublic});
        return std::make_shared<ReflectionTypeResult>(typeid(T), std::move(fields));
    }
};

/// Which serialisation mark a member carries; `Include` also counts the marks that imply it.
enum class MemberMark { Include, Name, EnumerationAsString, Ignore };
/// Which members a query looks at.
enum class MemberVisibility { Public = 1, NonPublic = 2, All = 3 };

/// The members of T that carry a mark, among those of the given visibility.
template <JsonDescribed T>
class AttributeBindingTypeQuery final : public BaseReflectionTypeQuery<T> {
public:
    AttributeBindingTypeQuery(MemberMark attributeType, MemberVisibility bindingFlags)
        : attributeType(attributeType), bindingFlags(bindingFlags) {}
    [[nodiscard]] std::shared_ptr<const IReflectionTypeResult> Result() const override {
        return this->Select(
            [this](const Detail::JsonMember& member) { return Visible(member) && Carries(member); });
    }

private:
    [[nodiscard]] bool Visible(const Detail::JsonMember& member) const {
        const int wanted =
            static_cast<int>(member.isPublic ? MemberVisibility::Public : MemberVisibility::NonPublic);
        return (static_cast<int>(bindingFlags) & wanted) != 0;
    }
    [[nodiscard]] bool Carries(const Detail::JsonMember& member) const {
        switch (attributeType) {
        case MemberMark::Include:
            return member.include != Detail::IncludeMark::None;
        case MemberMark::Name:
            return member.include == Detail::IncludeMark::Name;
        case MemberMark::EnumerationAsString:
            return member.include == Detail::IncludeMark::Enumeration;
        case MemberMark::Ignore:
            return member.ignore;
        }
        return false;
    }

    MemberMark attributeType;
    MemberVisibility bindingFlags;
};

/// Keeps the answer to each query object, and the query with it: two queries asked alike are still
/// answered apart. Main thread only.
class AttributeHelper {
public:
    [[nodiscard]] const IReflectionTypeResult&
    GetReflectionTypeResult(const std::shared_ptr<const IReflectionTypeQuery>& query) {
        std::shared_ptr<const IReflectionTypeResult>& result = reflectionTypeResultsByQuery[query];
        if (!result)
            result = query->Result();
        return *result;
    }

private:
    std::map<std::shared_ptr<const IReflectionTypeQuery>, std::shared_ptr<const IReflectionTypeResult>>
        reflectionTypeResultsByQuery;
};

} // namespace Torvane::Reflection
