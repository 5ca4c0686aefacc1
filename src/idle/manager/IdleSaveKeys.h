/*
 * Holds string constants and no logic or state, so including the header is enough to use them. The
 * first six keys and FirstBootKey stand alone, while the others spell out the IdleGameManager_
 * prefix in full.
 */
#pragma once

namespace Template {

/// The names under which the idle manager keeps its values in the saved game. A renamed key loses
/// what players have saved under it, so these never change.
struct IdleSaveKeys {
    // Most keys below begin with this same word, but each literal repeats it, so changing this
    // constant would not change them.
    static constexpr const char* GameManagerKeyName = "IdleGameManager";
    static constexpr const char* SoftCurrencyKeyName = "SoftCurrency";
    static constexpr const char* HardCurrencyKeyName = "HardCurrency";
    // Pending balances have keys apart from the live ones, so a reward not yet released stays
    // distinct from money already paid.
    static constexpr const char* DeferredSoftCurrencyKeyName = "DeferredSoftCurrency";
    static constexpr const char* DeferredHardCurrencyKeyName = "DeferredHardCurrency";
    // The version is part of the key's text. Raising it would make a different key, and a value
    // saved under this one would no longer be found.
    static constexpr const char* HardCurrencyPatchedKey = "HardCurrencyPatched_1.5.0";
    // The trailing underscore belongs to the key: appending 3, for example, gives
    // IdleGameManager_ZoneUnlocked_3, and dropping it would change every name built that way.
    static constexpr const char* ZoneUnlockedKeyName = "IdleGameManager_ZoneUnlocked_";
    static constexpr const char* AreaUnlockedKeyName = "IdleGameManager_AreaUnlocked_";
    // Names built on this key do not begin with the area key above, because that one has an
    // underscore where this one continues with Time.
    static constexpr const char* AreaUnlockedTimeKeyName = "IdleGameManager_AreaUnlockedTime_";
    static constexpr const char* HardCurrencyItemLevelKeyPrefix = "IdleGameManager_HardCurrencyItemLevel_";
    static constexpr const char* OfflineTimeKey = "IdleGameManager_OfflineTime";
    static constexpr const char* OfflineRealTimeKey = "IdleGameManager_OfflineRealTime";
    static constexpr const char* OfflineUptimeKey = "IdleGameManager_OfflineUptime";
    static constexpr const char* HasBeenOfflineKey = "IdleGameManager_HasBeenOffline";
    static constexpr const char* HapticKey = "IdleGameManager_Haptic";
    static constexpr const char* SoundEnabledKey = "IdleGameManager_SoundEnabled";
    static constexpr const char* FirstLaunchDayKey = "IdleGameManager_FirstLaunchDay";
    static constexpr const char* SessionDayKey = "IdleGameManager_SessionDay";
    static constexpr const char* DailySessionCountKey = "IdleGameManager_DailySessionCount";
    static constexpr const char* DailyLaunchTimeKey = "IdleGameManager_DailyLaunchTime";
    static constexpr const char* CampaignEndTimeKey = "IdleGameManager_CampaignEndTime";
    static constexpr const char* CampaignBonusAwardTimeKey = "IdleGameManager_CampaignBonusAwardTime";
    static constexpr const char* CampaignOfflineTimeKey = "IdleGameManager_CampaignOfflineTime";
    static constexpr const char* SurveyRewardGivenKey = "IdleGameManager_SurveyRewardGiven";
    static constexpr const char* PlayTutorialKey = "IdleGameManager_PlayTutorial";
    static constexpr const char* ReviewLastSeenDayKey = "IdleGameManager_ReviewLastSeenDay";
    static constexpr const char* SurveyLastSeenDayKey = "IdleGameManager_SurveyLastSeenDay";
    static constexpr const char* SurveySeenCountKey = "IdleGameManager_SurveySeenCount";
    static constexpr const char* SeenJoinDiscordKey = "IdleGameManager_SeenJoinDiscord";
    static constexpr const char* SpinDayKey = "IdleGameManager_SpinDay";
    static constexpr const char* DailySpinCountKey = "IdleGameManager_DailySpinCount";
    static constexpr const char* ChestBuff1Key = "IdleGameManager_ChestBuff1";
    // The whole of the buff's own key begins this one, so a match by leading text would take both.
    static constexpr const char* ChestBuff1StartTimeKey = "IdleGameManager_ChestBuff1_StartTime";
    static constexpr const char* ChestBuff2Key = "IdleGameManager_ChestBuff2";
    static constexpr const char* ChestBuff2StartTimeKey = "IdleGameManager_ChestBuff2_StartTime";
    static constexpr const char* DailyDaySavedKey = "IdleGameManager_DailyDaySaved";
    static constexpr const char* DailyRVsNumberWatchedKey = "IdleGameManager_DailyRVsNumberWatched";
    static constexpr const char* FirstBootKey = "FirstBootKey";
    // The text ends in ID_ although the constant says Id; the quoted spelling is the one that
    // counts.
    static constexpr const char* DailyChosenRewardIdKey = "IdleGameManager_DailyChosenRewardID_";
    static constexpr const char* DailyChosenRewardValueKey = "IdleGameManager_DailyChosenRewardValue_";
    static constexpr const char* OfflineBootKey = "IdleGameManager_OfflineBoot";
};

} // namespace Template
