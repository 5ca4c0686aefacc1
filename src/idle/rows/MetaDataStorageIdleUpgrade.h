#pragma once

#include "idle/rows/AreaId.h"
#include "idle/rows/MetaDataStorageIdle.h"

#include <string>
#include <vector>

namespace Template {

/// One level of an upgrade kind: the row's index in its sheet is the level.
class MetaDataStorageIdleUpgrade : public MetaDataStorageNodeIdle {
    VANTREL_TYPE(MetaDataStorageIdleUpgrade, MetaDataStorageNodeIdle)
public:
    /// "Level " and the index.
    [[nodiscard]] std::string
    GetDisplayName(int index, const std::vector<Torvane::DataStorageNode*>& nodeList) const override;

    double cost = 0;    // price of reaching this level
    double display = 0; // the level number shown to the player
    std::string displayName;

private:
    static void Describe(Engine::TypeBuilder<MetaDataStorageIdleUpgrade>& type);
};

/// A level that sets a speed: a multiplier and the seconds of one cycle.
class MetaDataStorageIdleRate : public MetaDataStorageIdleUpgrade {
    VANTREL_TYPE(MetaDataStorageIdleRate, MetaDataStorageIdleUpgrade)
public:
    double multiplier = 0;
    double time = 0; // seconds per cycle

private:
    static void Describe(Engine::TypeBuilder<MetaDataStorageIdleRate>& type);
};

/// A level that sets how many fit.
class MetaDataStorageIdleCapacity : public MetaDataStorageIdleUpgrade {
    VANTREL_TYPE(MetaDataStorageIdleCapacity, MetaDataStorageIdleUpgrade)
public:
    int amount = 0;

private:
    static void Describe(Engine::TypeBuilder<MetaDataStorageIdleCapacity>& type);
};

/// What one finished activity pays at this level. Milestones are only shown; the jump is in `value`.
class MetaDataStorageIdleProduct : public MetaDataStorageIdleUpgrade {
    VANTREL_TYPE(MetaDataStorageIdleProduct, MetaDataStorageIdleUpgrade)
public:
    double value = 0;
    double displayMultiplier = 0;
    int nextMilestone = 0;
    int lastMilestone = 0;

private:
    static void Describe(Engine::TypeBuilder<MetaDataStorageIdleProduct>& type);
};

/// The second and third product curves: the same columns, separate classes so that each is its own
/// table.
class MetaDataStorageIdleProduct2 : public MetaDataStorageIdleUpgrade {
    VANTREL_TYPE(MetaDataStorageIdleProduct2, MetaDataStorageIdleUpgrade)
public:
    double value = 0;
    double displayMultiplier = 0;
    int nextMilestone = 0;
    int lastMilestone = 0;

private:
    static void Describe(Engine::TypeBuilder<MetaDataStorageIdleProduct2>& type);
};

class MetaDataStorageIdleProduct3 : public MetaDataStorageIdleUpgrade {
    VANTREL_TYPE(MetaDataStorageIdleProduct3, MetaDataStorageIdleUpgrade)
public:
    double value = 0;
    double displayMultiplier = 0;
    int nextMilestone = 0;
    int lastMilestone = 0;

private:
    static void Describe(Engine::TypeBuilder<MetaDataStorageIdleProduct3>& type);
};

/// A level of an area's premium multiplier, bought with hard currency.
class MetaDataStorageIdlePremiumProductMultiplier : public MetaDataStorageIdleUpgrade {
    VANTREL_TYPE(MetaDataStorageIdlePremiumProductMultiplier, MetaDataStorageIdleUpgrade)
public:
    double productMultiplier = 0;
    double displayMultiplier = 0;

private:
    static void Describe(Engine::TypeBuilder<MetaDataStorageIdlePremiumProductMultiplier>& type);
};

/// One gate level: the gate it opens and the factors on that gate's prices.
class MetaDataStorageIdleInput3Modifier : public MetaDataStorageIdleUpgrade {
    VANTREL_TYPE(MetaDataStorageIdleInput3Modifier, MetaDataStorageIdleUpgrade)
public:
    /// The name of the gate.
    [[nodiscard]] std::string
    GetDisplayName(int index, const std::vector<Torvane::DataStorageNode*>& nodeList) const override;

    AreaId id = AreaId::Area_Null;
    int unlockLevel = 0;
    double inputRateCost = 0;     // factor on the gate's Input3Rate prices
    double inputCapacityCost = 0; // factor on the gate's Input3Capacity1 prices

private:
    static void Describe(Engine::TypeBuilder<MetaDataStorageIdleInput3Modifier>& type);
};

// The sheet classes: each is one table of levels, with the columns of its base.
#define VANTREL_IDLE_SHEET(Class, Base)                                                                      \
    class Class : public Base {                                                                              \
        VANTREL_TYPE(Class, Base)                                                                            \
    };

VANTREL_IDLE_SHEET(MetaDataStorageIdleInputRate, MetaDataStorageIdleRate)
VANTREL_IDLE_SHEET(MetaDataStorageIdleInput2Rate, MetaDataStorageIdleRate)
VANTREL_IDLE_SHEET(MetaDataStorageIdleInput3Rate, MetaDataStorageIdleRate)
VANTREL_IDLE_SHEET(MetaDataStorageIdleProcessingRate, MetaDataStorageIdleRate)
VANTREL_IDLE_SHEET(MetaDataStorageIdleOutputRate, MetaDataStorageIdleRate)
VANTREL_IDLE_SHEET(MetaDataStorageIdleDeliveryRate, MetaDataStorageIdleRate)
VANTREL_IDLE_SHEET(MetaDataStorageIdleHangarDeliveryTime, MetaDataStorageIdleRate)
VANTREL_IDLE_SHEET(MetaDataStorageIdleInputCapacity1, MetaDataStorageIdleCapacity)
VANTREL_IDLE_SHEET(MetaDataStorageIdleInputCapacity2, MetaDataStorageIdleCapacity)
VANTREL_IDLE_SHEET(MetaDataStorageIdleInput2Capacity1, MetaDataStorageIdleCapacity)
VANTREL_IDLE_SHEET(MetaDataStorageIdleInput2Capacity2, MetaDataStorageIdleCapacity)
VANTREL_IDLE_SHEET(MetaDataStorageIdleInput3Capacity1, MetaDataStorageIdleCapacity)
VANTREL_IDLE_SHEET(MetaDataStorageIdleProcessingCapacity1, MetaDataStorageIdleCapacity)
VANTREL_IDLE_SHEET(MetaDataStorageIdleProcessingCapacity2, MetaDataStorageIdleCapacity)
VANTREL_IDLE_SHEET(MetaDataStorageIdleOutputCapacity1, MetaDataStorageIdleCapacity)
VANTREL_IDLE_SHEET(MetaDataStorageIdleOutputCapacity2, MetaDataStorageIdleCapacity)
VANTREL_IDLE_SHEET(MetaDataStorageIdleDeliveryCapacity1, MetaDataStorageIdleCapacity)
VANTREL_IDLE_SHEET(MetaDataStorageIdleDeliveryCapacity2, MetaDataStorageIdleCapacity)
VANTREL_IDLE_SHEET(MetaDataStorageIdleHangarCapacity, MetaDataStorageIdleCapacity)
VANTREL_IDLE_SHEET(MetaDataStorageIdleAircrewCapacity, MetaDataStorageIdleCapacity)

#undef VANTREL_IDLE_SHEET

} // namespace Template
