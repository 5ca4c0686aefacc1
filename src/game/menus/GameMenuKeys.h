#pragma once

namespace Game {

/// The keys under which the menu controller opens its menus; the authored table binds each to a menu.
struct GameMenuKeys {
    static constexpr const char* Building = "Building";
    static constexpr const char* Entrance = "Entrance";
    static constexpr const char* Hangar = "Hangar";
    static constexpr const char* ManagementAcademy = "ManagementAcademy";
    /// Each page of the management academy on its own.
    static constexpr const char* Academy = "Academy";
    static constexpr const char* Management = "Management";
    static constexpr const char* DailyRV = "DailyRV";
    static constexpr const char* Prestige = "Prestige";
    static constexpr const char* Customization = "Customization";
    static constexpr const char* Upgrades = "Upgrades";
    static constexpr const char* Achievements = "Achievements";
    static constexpr const char* PrestigeToast = "PrestigeToast";
    static constexpr const char* NotificationRequest = "NotificationRequest";
    static constexpr const char* VideoReward = "Video Reward";
    static constexpr const char* RushConstruction = "Rush Construction";
};

} // namespace Game
