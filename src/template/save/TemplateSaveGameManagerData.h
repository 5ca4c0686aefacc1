#pragma once

#include "engine/object/DataAsset.h"

#include <map>
#include <string>
#include <vector>

namespace Template {

/// The keys that older versions kept as separate preference entries, with the kind of each, so that
/// the save store can move them into its document once. A key may be a pattern: "Level[1-3]" is a
/// range ("Level[\"00\"1-3]" writes at least two digits), "Slot{a,b}" a set; patterns multiply.
class TemplateSaveGameManagerData : public Engine::DataAsset {
    VANTREL_TYPE(TemplateSaveGameManagerData, Engine::DataAsset)
public:
    enum class ValueType { Int = 0, Bool = 1, String = 2, Float = 3, Double = 4, Dictionary = 5 };

    static void Describe(Engine::TypeBuilder<TemplateSaveGameManagerData>& type);

    /// Builds the key maps from the stored lists.
    void OnLoaded() override;

    [[nodiscard]] bool Valid() const { return complete; }
    [[nodiscard]] bool Ignore() const { return ignore; }
    /// Concrete keys in order.
    [[nodiscard]] std::vector<std::string> Keys() const;
    [[nodiscard]] const std::map<std::string, ValueType>& Map() const { return map; }
    [[nodiscard]] const std::map<std::string, ValueType>& ExpandedMap() const { return expandedMap; }
    /// The value type of a concrete key, or false when it is not listed.
    bool TryGetValueType(const std::string& key, ValueType& type) const;

    /// Every concrete key that `key` stands for; none when a pattern is malformed.
    [[nodiscard]] static std::vector<std::string> ExpandKey(const std::string& key);
    [[nodiscard]] static bool MatchKey(const std::string& pattern, const std::string& key);
    [[nodiscard]] static bool IsRangeKey(const std::string& key);
    [[nodiscard]] static bool IsSetKey(const std::string& key);
    /// The text from `start` up to, not including, `end`.
    [[nodiscard]] static std::string SubstringRange(const std::string& text, std::size_t start,
                                                    std::size_t end);

    // Authoring, for the tool that builds the list.
    void SetLists(std::vector<std::string> keys, std::vector<ValueType> values, bool isComplete);
    void Include(const std::string& key, ValueType type);
    void DeleteKey(const std::string& key);
    void ReplaceKey(const std::string& key, const std::string& replacement);
    /// Writes the stored lists from the key map, as before saving the asset.
    void WriteLists();
    [[nodiscard]] std::vector<std::string> NumericKeys() const;
    [[nodiscard]] std::vector<std::string> ExpandableKeys() const;
    [[nodiscard]] std::vector<std::string> OtherKeys() const;
    /// The messages of errors found while including keys.
    [[nodiscard]] const std::vector<std::string>& Problems() const { return problems; }

private:
    void Rebuild();
    void MarkError(std::string message);

    bool ignore = true;
    bool complete = false;
    bool releasedComplete = false;
    std::vector<std::string> keyList;
    std::vector<ValueType> valueList;
    std::map<std::string, ValueType> map;
    std::map<std::string, ValueType> expandedMap;
    std::vector<std::string> problems;
};

} // namespace Template
