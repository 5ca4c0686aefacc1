#pragma once

#include "core/execution/EngineBehaviour.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Torvane {

/// Raised when a query walks to a parameter that has neither its value nor "default".
class AssetMappingNotFoundException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The parameter values of one query, by parameter name. Values are compared as they are, so
/// they must be lower case to meet the lower-cased keys of a mapping.
class AssetMappingQuery {
public:
    AssetMappingQuery() = default;
    explicit AssetMappingQuery(std::map<std::string, std::string> values) : parameters(std::move(values)) {}

    /// A key that is there already is a DuplicateKeyError.
    void Add(const std::string& key, const std::string& value);
    [[nodiscard]] bool TryGetValue(const std::string& key, std::string& value) const;
    /// Refuses an empty value with an InvalidOperationError.
    static void ValidateValue(const std::string& value);

    std::map<std::string, std::string> parameters;
};

/// Chooses an asset name from a tree of parameters: each level is a parameter (a language, a
/// device class), each child is keyed by one value of it, and the leaves are asset names. A query
/// walks down by its values, falling back to the child "default" at every level.
class AssetMapping {
public:
    static constexpr const char* Default = "default";

    class Parameter;

    class Entry {
    public:
        virtual ~Entry() = default;
        /// The entry this one stands for: itself, or for an alias its sibling.
        virtual Entry* GetSelf(bool allowAlias) {
            (void)allowAlias;
            return this;
        }
        /// The asset name of a leaf; null for other entries.
        [[nodiscard]] virtual const std::string* AssetName() const { return nullptr; }
        [[nodiscard]] const std::string& Name() const { return lowerCaseName; }
        [[nodiscard]] Parameter* Parent() const { return parent; }

    protected:
        explicit Entry(const std::string& name);
        void Rename(const std::string& name);

    private:
        friend class Parameter;
        Parameter* parent = nullptr;
        std::string lowerCaseName;
    };

    class Parameter final : public Entry {
    public:
        explicit Parameter(const std::string& name) : Entry(name) {}
        /// Enters the child under the lower-cased value; a value that is there already is a
        /// DuplicateKeyError.
        Entry& AddChild(const std::string& value, std::unique_ptr<Entry> child);
        void RemoveChild(const std::string& value);
        /// The child under exactly that key, resolved through `GetSelf`; null when there is none.
        [[nodiscard]] Entry* GetChild(const std::string& lowerCaseKey, bool includeAlias) const;
        void Modify(const std::string& name) { Rename(name); }
        /// The children by key, in the order they were entered.
        [[nodiscard]] const std::vector<std::pair<std::string, std::unique_ptr<Entry>>>& Children() const {
            return children;
        }

    private:
        friend class AssetMapping;
        Entry& Insert(std::string key, std::unique_ptr<Entry> child);
        std::vector<std::pair<std::string, std::unique_ptr<Entry>>> children;
    };

    class Asset final : public Entry {
    public:
        explicit Asset(const std::string& path) : Entry(path) {}
        [[nodiscard]] const std::string* AssetName() const override { return &Name(); }
        void Modify(const std::string& path) { Rename(path); }
    };

    /// Stands for the sibling stored under the key equal to its name.
    class Alias final : public Entry {
    public:
        explicit Alias(const std::string& name) : Entry(name) {}
        /// The sibling when aliases are allowed (a missing one is a KeyNotFoundError), else null.
        Entry* GetSelf(bool allowAlias) override;
        void Modify(const std::string& name) { Rename(name); }
    };

    using Result = std::map<std::string, std::set<std::string>>;

    AssetMapping();
    explicit AssetMapping(const std::string& json);

    [[nodiscard]] Parameter* Root() const { return rootParameter.get(); }
    void SetRoot(std::unique_ptr<Parameter> root) { rootParameter = std::move(root); }

    /// The tree as indented JSON: every entry has "Name", a parameter "Values", and each child
    /// "$type" with its kind ("parameter", "asset" or "alias").
    [[nodiscard]] std::string Serialise() const;
    /// Replaces the tree; a text that is no such tree is a FormatError and leaves the tree as it was.
    void Deserialise(const std::string& json);

    /// The asset the values lead to; none when the walk ends at an alias that stands for nothing.
    [[nodiscard]] std::optional<std::string> Query(const AssetMappingQuery& query) const;
    [[nodiscard]] std::optional<std::string> Query(std::map<std::string, std::string> parameters) const {
        return Query(AssetMappingQuery(std::move(parameters)));
    }
    /// The values of the parameter named `desiredValue`, reached by the query's values of every
    /// parameter above it.
    [[nodiscard]] std::vector<std::string> FindAllKeys(const AssetMappingQuery& query,
                                                       const std::string& desiredValue) const;
    /// For each parameter, the values that lead to the asset (any asset for an empty name).
    [[nodiscard]] Result ReverseQuery(const std::string& asset, bool includeAlias = true,
                                      const AssetMappingQuery* filter = nullptr) const;
    [[nodiscard]] std::optional<std::set<std::string>>
    ReverseQuery(const std::string& parameter, const std::string& asset, bool includeAlias = true,
                 const AssetMappingQuery* filter = nullptr) const;
    /// For each parameter, the values that lead to any asset below the parameter named `assetGroup`.
    [[nodiscard]] Result ReverseQueryGroup(const std::string& assetGroup, bool includeAlias = true,
                                           const AssetMappingQuery* filter = nullptr) const;
    [[nodiscard]] std::optional<std::set<std::string>>
    ReverseQueryGroup(const std::string& parameter, const std::string& assetGroup, bool includeAlias = true,
                      const AssetMappingQuery* filter = nullptr) const;

private:
    enum class Search { Asset, Group };
    [[nodiscard]] Result Reverse(const std::string& text, Search kind, bool includeAlias,
                                 const AssetMappingQuery* filter) const;
    static bool ReverseStep(const Parameter& parameter, const std::string& text, Search kind,
                            bool includeAlias, const AssetMappingQuery* filter, Result& result);

    std::unique_ptr<Parameter> rootParameter;
};

/// Holds a mapping's JSON text and the mapping read from it on first use.
class AssetMappingStorage : public EngineBehaviour {
    VANTREL_TYPE(AssetMappingStorage, EngineBehaviour)
public:
    /// Without a text an InvalidOperationError "TextAsset for the mapping file is null".
    [[nodiscard]] AssetMapping& GetAssetMapping();

    std::optional<std::string> asset;

private:
    std::unique_ptr<AssetMapping> cachedAssetMapping;
};

} // namespace Torvane
