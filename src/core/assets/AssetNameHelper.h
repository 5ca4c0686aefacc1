#pragma once

#include <string>
#include <vector>

namespace Torvane {

/// Rules over asset names made of parts joined by "_", compared without regard to case.
class AssetNameHelper {
public:
    enum class CompareRule {
        AnyOrder = 0,
        MustMatchOrder = 1,
        MustMatchOrderFromStart = 2,
        MustNotMatchOrderFromStart = 3,
        EndsWith = 4,
        MustNotEndWith = 5,
    };

    struct CompareInfo {
        CompareRule compareRule = CompareRule::AnyOrder;
        std::vector<std::string> nameComponents;
    };

    /// Every component occurs among the name's parts, in any order.
    static bool CompareAssetName(const std::string& assetName,
                                 const std::vector<std::string>& nameComponents);
    /// Needs at least one component.
    static bool CompareAssetName(const std::string& assetName, CompareRule compareRule,
                                 const std::vector<std::string>& nameComponents);
    /// True when every rule holds, also for none.
    static bool CompareAssetName(const std::string& assetName, const std::vector<CompareInfo>& compareInfos);
    /// Replaces each run of parts that spells `fromComponent` by `toComponent`; other parts keep their case.
    static std::string SubstituteAssetName(const std::string& assetName, const std::string& fromComponent,
                                           const std::string& toComponent);
};

} // namespace Torvane
