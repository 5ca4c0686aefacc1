/*
 * Runs a daily ladder of rewards, each earned by watching a video. DailyRVMenu builds the rungs
 * from the manager's rows and holds currProgress, the count of videos watched, which is also the
 * zero-based index of the open rung. A tap goes from the rung to the menu's WatchVideo; when the
 * video completes, the menu raises and saves the count, redraws the rungs and then has the rung
 * pay itself. A chest rung draws its reward and reports it through the menu's popup. When the
 * saved day differs from today, the ladder is reset and rebuilt.
 */
#include "game/daily/DailyRVMenu.h"

#include "data/device/HapticFeedback.h"
#include "data/save/SaveGameManager.h"
#include "engine/animation/Animator.h"
#include "engine/app/Application.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/types/Register.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/TextLabel.h"
#include "engine/world/SplinePath.h"
#include "game/menus/MenuText.h"
#include "game/world/airfield/Airfield.h"
#include "game/world/airfield/Hangar.h"
#include "game/world/manager/IdleGameManager.h"
#include "idle/manager/IdleTemplateGameManager.h"
#include "idle/rows/MetaDataStorageIdleDailyReward.h"
#include "template/analytics/AdvertAnalyticsTypes.h"
#include "ui/binding/manager/UiManager.h"

#include <algorithm>
#include <cctype>
#include <fmt/format.h>

VANTREL_REGISTER(Game::DailyRVObject)
VANTREL_REGISTER(Game::DailyRVMenu)

namespace Game {

namespace {

std::string Lower(std::string text) {
    // std::tolower is undefined for negative values other than EOF, so each char goes through
    // unsigned char first.
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The result is the stem of a localisation key: WriteTexts appends "_desc", so Coins looks up
// "coins_desc" and Gems_ looks up "gems__desc", with both underscores. A value outside the enum
// falls through to "coins".
const char* TypeName(DailyCellType type) {
    switch (type) {
    case DailyCellType::Coins:
        return "coins";
    case DailyCellType::Gems_:
        return "gems_";
    case DailyCellType::Chest:
        return "chest";
    case DailyCellType::AirCr:
        return "aircr";
    }
    return "coins";
}

/// "1h " and, with minutes left over, "30m".
std::string Hours(int seconds) {
    // For 5400 seconds the remainder after whole hours is 1800, which makes 30 minutes, and the
    // result is "1h 30m". Seconds short of a full minute are dropped.
    const int minutes = seconds % 3600 / 60;
    return std::to_string(seconds / 3600) + "h " +
           (minutes > 0 ? std::to_string(minutes) + "m" : std::string());
}

} // namespace

// ---- One rung ----

void DailyRVObject::Describe(Engine::TypeBuilder<DailyRVObject>& type) {
    type.Field("anim", &DailyRVObject::anim)
        .Field("icon", &DailyRVObject::icon)
        .Field("info", &DailyRVObject::info)
        .Field("desc", &DailyRVObject::desc)
        .Field("watchText", &DailyRVObject::watchText)
        .Field("videoButton", &DailyRVObject::videoButton)
        .Field("claimedMark", &DailyRVObject::claimedMark)
        .Field("lockedMark", &DailyRVObject::lockedMark)
        .Field("type", &DailyRVObject::type);
}

// Ties the rung to its place in the ladder. `type` is not taken from the row here: it belongs to
// the cell's template, which BuildCells picks by the row's type. SetClaimed must follow, since
// this call resets `claimed` and leaves the marks and the button as they were.
void DailyRVObject::Setup(DailyRVMenu& owner, int index, Template::MetaDataStorageIdleDailyReward* row) {
    menu = Engine::Ref<DailyRVMenu>(&owner);
    indx = index;
    reward = row;
    // Values are looked up counting from 1 while indx counts from 0, so the first rung asks for
    // value 1. RefreshValue uses the same shift.
    value = owner.GameManager().GetDailyRewardValueAtIndex(index + 1);
    claimed = false;
    // A repeated Setup must not subscribe again, or one tap would call WatchVideo twice.
    if (!bound)
        if (Engine::Button* button = videoButton.Get()) {
            button->onClick.Subscribe(Token(), [this] { WatchVideo(); });
            bound = true;
        }
    WriteTexts();
}

void DailyRVObject::RefreshValue() {
    // A claimed rung keeps the value it had when it was paid, even if the world changes
    // afterwards.
    if (claimed || !menu)
        return;
    value = menu->GameManager().GetDailyRewardValueAtIndex(indx + 1);
    WriteTexts();
}

void DailyRVObject::WriteTexts() {
    DailyRVMenu* owner = menu.Get();
    if (!owner)
        return;
    if (type == DailyCellType::Chest) {
        // The chest on the fifth rung (indx 4) uses the crate1 texts; a chest on any other rung
        // uses crate2. Chests show no amount, because their reward is drawn only when they are
        // opened.
        const bool small = indx == 4;
        if (info)
            info->SetText(owner->Localise(small ? "crate1_title" : "crate2_title", DailyRVMenu::Sheet));
        if (desc)
            desc->SetText(owner->Localise(small ? "crate1_desc" : "crate2_desc", DailyRVMenu::Sheet));
        return;
    }
    if (info)
        info->SetText("+" + Torvane::Ui::UiManager::ShortValue(value, "0"));
    if (desc)
        desc->SetText(owner->Localise(std::string(TypeName(type)) + "_desc", DailyRVMenu::Sheet));
}

// Derives the rung's whole look from the number of videos watched. With progress 3, rungs 0 to 2
// are complete, of which 0 and 1 also count as previous; rung 3 is open and shows its video
// button; rungs from 4 up are locked.
void DailyRVObject::SetClaimed(int progress) {
    if (Engine::Animator* live = anim.Get()) {
        live->SetBool("Previous", progress - 2 >= indx);
        live->SetBool("Complete", progress - 1 >= indx);
        live->SetBool("AdBtn", progress == indx);
    }
    claimed = progress - 1 >= indx;
    if (Engine::SceneObject* mark = claimedMark.Get())
        mark->SetActive(claimed);
    if (Engine::SceneObject* mark = lockedMark.Get())
        mark->SetActive(progress < indx);
    if (Engine::Button* button = videoButton.Get())
        button->GetSceneObject().SetActive(progress == indx);
    if (watchText && menu)
        watchText->SetText(menu->Localise("campaign_button", DailyRVMenu::Sheet));
}

void DailyRVObject::WatchVideo() {
    // The menu decides whether this rung may play its video. The vibration below answers the tap
    // even when the menu refuses it.
    if (DailyRVMenu* owner = menu.Get())
        owner->WatchVideo(indx);
    Torvane::HapticFeedback::ImpactVibrate(Torvane::HapticFeedback::ImpactStyle::Light);
}

void DailyRVObject::SetInteractability(bool active) {
    if (Engine::Button* button = videoButton.Get())
        button->SetInteractable(active);
}

// Pays on every call, without looking at `claimed`; DailyRVMenu::WatchVideo is what keeps a rung
// from being paid twice.
void DailyRVObject::ReleaseReward() {
    DailyRVMenu* owner = menu.Get();
    if (!owner)
        return;
    Template::IdleTemplateGameManager& manager = owner->GameManager();
    // The award is given the icon's position, or the rung's own when there is no icon.
    const glm::vec3 from = icon ? icon->GetTransform().Position() : GetTransform().Position();
    const std::string source = "id_" + std::to_string(indx);
    switch (type) {
    case DailyCellType::Coins:
        manager.AwardUICurrency(value, "DailyRV", source, from);
        break;
    case DailyCellType::Gems_:
        manager.AwardUIHardCurrency(value, "DailyRV", source, from);
        break;
    case DailyCellType::AirCr:
        // Aircrew exists only on the game's own manager and its airfield; without either, nothing
        // is added.
        if (auto* game = dynamic_cast<IdleGameManager*>(&manager))
            if (Airfield* airfield = game->GetAirfield())
                airfield->SetAircrew(airfield->Aircrew() + value);
        break;
    case DailyCellType::Chest:
        OpenChest();
        break;
    }
}

// Reached only through ReleaseReward, which has already returned if the menu is gone, so `owner`
// is used here without a test.
void DailyRVObject::OpenChest() {
    DailyRVMenu* owner = menu.Get();
    Template::IdleTemplateGameManager& manager = owner->GameManager();
    // The draw replaces the row given in Setup, and everything below reads the drawn one. An empty
    // draw ends here, before any buff is stored or popup shown.
    reward = manager.GetRandomChestReward(indx);
    if (!reward)
        return;
    const int now = manager.EpochSeconds();
    // A start epoch of 0 marks a buff slot as free. The first slot is tried before the second, and
    // the chosen one stores the reward's id with the current time as its start.
    if (manager.ChestBuff1StartEpoch() == 0) {
        manager.SetChestBuff1(reward->id);
        manager.SetChestBuff1StartEpoch(now);
    } else if (manager.ChestBuff2StartEpoch() == 0) {
        manager.SetChestBuff2(reward->id);
        manager.SetChestBuff2StartEpoch(now);
    }
    manager.InvokeBuffChanged();
    // The kind of reward is recognised by a piece of its id, compared in lower case. The tests run
    // in order, so an id holding both "coins" and "gems_" would count as coins.
    const std::string id = Lower(reward->id);
    const glm::vec3 from = icon ? icon->GetTransform().Position() : GetTransform().Position();
    const std::string source = "id_" + std::to_string(indx);
    std::string text;
    if (id.find("coins") != std::string::npos) {
        // For coins the multiplier is the argument to the offline reward rather than the amount
        // itself, and the cast drops any fraction: 2.5 is passed as 2.
        const double coins = manager.GetOfflineReward(static_cast<int>(reward->multiplier1));
        manager.AwardUICurrency(coins, "DailyRV", source, from);
        text = manager.GetWorldCurrencyPrefix(0) + Torvane::Ui::UiManager::ShortValue(coins, "0");
    } else if (id.find("gems_") != std::string::npos) {
        manager.AwardUIHardCurrency(reward->multiplier1, "DailyRV", source, from);
        text = manager.GetWorldHardCurrencyPrefix(0) + MenuText::General(reward->multiplier1);
    } else if (id.find("aircr") != std::string::npos) {
        if (auto* game = dynamic_cast<IdleGameManager*>(&manager))
            if (Airfield* airfield = game->GetAirfield())
                airfield->SetAircrew(airfield->Aircrew() + reward->multiplier1);
        text =
            MenuText::General(reward->multiplier1) + " " + owner->Localise("aircr_desc", DailyRVMenu::Sheet);
    } else if (id.find("war") != std::string::npos) {
        // This branch only writes the text and credits nothing. Multipliers shown as percentages
        // are fractions, so 0.25 reads as 25%.
        text = MenuText::General(reward->multiplier1 * 100.0) + "% " +
               owner->Localise("war_product", DailyRVMenu::Sheet);
    } else {
        Template::IdleUpgrade upgrade{};
        Template::IdleModifier modifier{};
        std::string identifier;
        std::string what;
        // The reward's first type is tried as an upgrade, then a modifier, then a plain
        // identifier, and the raw id is the last resort. Only upgrades with "capacity" in their
        // name show the multiplier as an amount; the others show it as a percentage, 0.5 becoming
        // 50.
        if (reward->GetType1Upgrade(upgrade)) {
            const std::string name = Lower(Template::Name(upgrade));
            what =
                name.find("capacity") != std::string::npos
                    ? MenuText::General(reward->multiplier1) + " " + owner->Localise(name, DailyRVMenu::Sheet)
                    : MenuText::General(reward->multiplier1 * 100.0) + "% " +
                          owner->Localise(name, DailyRVMenu::Sheet);
        } else if (reward->GetType1Modifier(modifier)) {
            what = MenuText::General(reward->multiplier1 * 100.0) + "% " +
                   owner->Localise(Lower(Template::Name(modifier)), DailyRVMenu::Sheet);
        } else if (reward->GetType1Identifier(identifier) && !identifier.empty()) {
            what = MenuText::General(reward->multiplier1 * 100.0) + "% " +
                   owner->Localise(identifier, DailyRVMenu::Sheet);
        } else {
            what = reward->id;
        }
        std::string forTime = owner->Localise("for_time", DailyRVMenu::Sheet);
        const std::size_t at = forTime.find("{time}");
        // A translation without the placeholder is kept as it is; calling replace at npos would
        // throw. The 6 is the length of "{time}".
        if (at != std::string::npos)
            forTime.replace(at, 6, Hours(static_cast<int>(reward->duration)));
        text = what + " " + forTime;
    }
    owner->ShowPopup(text);
    // Only the tenth rung (indx 9) shows the large chest in the popup; the other chests show the
    // small one.
    owner->SetUltraChest(indx == 9);
}

// ---- The ladder ----

void DailyRVMenu::Describe(Engine::TypeBuilder<DailyRVMenu>& type) {
    type.Field("timeLeft", &DailyRVMenu::timeLeft)
        .Field("resetText", &DailyRVMenu::resetText)
        .Field("popUpReward", &DailyRVMenu::popUpReward)
        .Field("continueText", &DailyRVMenu::continueText)
        .Field("noAdsText", &DailyRVMenu::noAdsText)
        .Field("cellParent", &DailyRVMenu::cellParent)
        .Field("cellPrefabs", &DailyRVMenu::cellPrefabs)
        .Field("popup", &DailyRVMenu::popup)
        .Field("complete", &DailyRVMenu::complete)
        .Field("chest5", &DailyRVMenu::chest5)
        .Field("chest10", &DailyRVMenu::chest10)
        .Field("popupButton", &DailyRVMenu::popupButton)
        .Field("list", &DailyRVMenu::list)
        .Field("scrollbar", &DailyRVMenu::scrollbar)
        .Field("fadeImage", &DailyRVMenu::fadeImage);
}

void DailyRVMenu::Setup(Template::IdleTemplateGameManager& manager) {
    // The values must exist before BuildCells below, because each rung reads its own during its
    // Setup.
    if (!manager.HasDailyRewardValuesBeenSetUp())
        manager.SetupDailyRewardValues();
    GameMenu::Setup(manager);
    if (manager.GetDailyDaySaved() != manager.DayOfYear())
        manager.ResetDailyRewards();
    // The authored colour is read before any scrolling, since OnScrollChanged overwrites the alpha
    // on the graphic itself.
    if (Engine::Graphic* fade = fadeImage.Get())
        fadeColour = fade->GetColour();
    BuildCells();
    if (titleText)
        titleText->SetText(Localise("daily_title", Sheet));
    if (descriptionText)
        descriptionText->SetText(Localise("daily_desc", Sheet));
    if (resetText)
        resetText->SetText(Localise("resets_in", Sheet));
    if (continueText)
        continueText->SetText(Localise("collect", Sheet));
    if (noAdsText)
        noAdsText->SetText(Localise("daily_complete", Sheet));
    if (Engine::Button* button = popupButton.Get())
        button->onClick.Subscribe(Token(), [this] { HidePopup(); });
    manager.WorldHasChanged.Subscribe(Token(), [this](int, int) {
        // The manager recomputes its values first; the rungs then read the new ones. In the other
        // order they would show the previous world's amounts.
        GameManager().RefreshDailyRewardValues();
        for (const auto& cell : dailyCells)
            if (DailyRVObject* live = cell.Get())
                live->RefreshValue();
    });
    // The list moves its scrollbar without a notice, so the list's own moves are followed, and the
    // bar's value read from them: a drag of the bar moves the list too.
    if (Engine::ScrollRect* scrolled = list.Get())
        scrolled->onValueChanged.Subscribe(Token(), [this](glm::vec2 position) {
            const Engine::Scrollbar* bar = scrollbar.Get();
            OnScrollChanged(bar ? bar->Value() : position.y);
        });
    HidePopup();
}

void DailyRVMenu::OnScrollChanged(float value) {
    Engine::Graphic* fade = fadeImage.Get();
    if (!fade)
        return;
    Engine::Colour colour = fadeColour;
    // At 0.2 the alpha is 0.5; at 0.9 the quotient is 2.25 and is clamped to 1.
    colour.a = std::clamp(value / 0.4f, 0.0f, 1.0f);
    fade->SetColour(colour);
}

// Replaces all rungs and rereads the count, so both come from the same ladder. It is called from
// Setup and again when CheckReset finds a new day, which is why the old cells are destroyed first.
void DailyRVMenu::BuildCells() {
    Template::IdleTemplateGameManager& manager = GameManager();
    currProgress = manager.GetDailyVideosWatched();
    for (const auto& cell : dailyCells)
        if (DailyRVObject* live = cell.Get())
            App().Destroy(live->GetSceneObject());
    dailyCells.clear();
    Engine::Transform* parent = cellParent ? &cellParent->GetTransform() : &GetTransform();
    for (int i = 0; i < manager.GetDailyRewardCount(); ++i) {
        Template::MetaDataStorageIdleDailyReward* row = manager.GetDailyRewardAtIndex(i);
        // The row's type serves as the index into cellPrefabs, so that list must keep the order of
        // DailyCellType. A missing row is treated as coins.
        const auto kind = static_cast<std::size_t>(row ? row->type : DailyCellType::Coins);
        if (kind >= cellPrefabs.size())
            continue;
        const Engine::SceneObject* prefab = App().GetResources().LoadTemplate(cellPrefabs[kind]);
        if (!prefab)
            continue;
        auto* cell = Engine::Instantiate(*prefab, parent).GetComponent<DailyRVObject>();
        if (!cell)
            continue;
        dailyCells.emplace_back(*cell);
        cell->Setup(*this, i, row);
        cell->SetClaimed(currProgress);
    }
}

// The ladder of a day that has passed is replaced, and the menu reads the new day's count and rungs.
void DailyRVMenu::CheckReset() {
    Template::IdleTemplateGameManager& manager = GameManager();
    if (manager.GetDailyDaySaved() == manager.DayOfYear())
        return;
    // The reset has to come before the rebuild, because BuildCells takes the count, the rows and
    // the values from the manager.
    manager.ResetDailyRewards();
    BuildCells();
}

void DailyRVMenu::Refresh() {
    // This goes first because it may replace the rungs and the count that the next two calls read.
    CheckReset();
    UpdateVideoButton();
    UpdateDailyCells();
}

void DailyRVMenu::OnMenuEnabled() {
    GameMenu::OnMenuEnabled();
    Refresh();
    Template::IdleTemplateGameManager& manager = GameManager();
    // The ids are kept so that OnMenuDisabled can end both subscriptions; a closed menu then no
    // longer reacts, and reopening does not stack a second pair.
    availability =
        manager.VideoRewardAvailabilityHasChanged.Subscribe(Token(), [this](bool) { UpdateVideoButton(); });
    offline = manager.OfflineHasEnded.Subscribe(Token(), [this](int, auto, int, int) { Refresh(); });
}

void DailyRVMenu::OnMenuDisabled() {
    GameMenu::OnMenuDisabled();
    // The exchange sets the stored id to 0 as it is handed over, so an old id is not used again on
    // a later call.
    GameManager().VideoRewardAvailabilityHasChanged.Unsubscribe(std::exchange(availability, 0));
    GameManager().OfflineHasEnded.Unsubscribe(std::exchange(offline, 0));
}

void DailyRVMenu::Close(bool focusingOnBuilding) {
    GameMenu::Close(focusingOnBuilding);
    GameManager().CheckDailyNotify();
}

void DailyRVMenu::UpdateVideoButton() {
    // With no rungs at all, 0 >= 0 also counts as done, which keeps the index below from reaching
    // into an empty list.
    const bool allDone = currProgress >= static_cast<int>(dailyCells.size());
    if (Engine::SceneObject* done = complete.Get())
        done->SetActive(allDone);
    if (!allDone)
        if (DailyRVObject* open = dailyCells[static_cast<std::size_t>(currProgress)].Get())
            open->SetInteractability(GameManager().CanShowVideoReward(Placement));
}

void DailyRVMenu::Update() {
    if (!HasGameManager())
        return;
    // A ladder left open while the day ends gives way to the new day's, as opening it again would show.
    if (GameManager().GetDailyDaySaved() != GameManager().DayOfYear())
        Refresh();
    if (!timeLeft)
        return;
    const Engine::LocalDateTime now = App().GetClock().LocalTime();
    // Seconds until local midnight: at 22:30:15, 81015 have passed and 5385 are left, shown as "1h
    // 29m".
    const int left = 86400 - (now.hour * 3600 + now.minute * 60 + now.second);
    timeLeft->SetText(fmt::format("{}h {}m", left / 3600, left % 3600 / 60));
}

void DailyRVMenu::UpdateDailyCells() {
    for (const auto& cell : dailyCells)
        if (DailyRVObject* live = cell.Get())
            live->SetClaimed(currProgress);
}

void DailyRVMenu::WatchVideo(int index) {
    // Only the open rung may start a video, so taps on claimed or locked rungs end here.
    if (index != currProgress || index >= static_cast<int>(dailyCells.size()))
        return;
    DailyRVObject* cell = dailyCells[static_cast<std::size_t>(index)].Get();
    if (!cell)
        return;
    // The video finishes later, when the menu or the rung may be gone, so the callback holds Refs
    // and tests them instead of capturing `this`.
    const Engine::Ref<DailyRVMenu> self(*this);
    const Engine::Ref<DailyRVObject> rung(cell);
    GameManager().ShowVideoReward(
        Template::AdvertServedReason::Bonus,
        [self, rung, index] {
            DailyRVMenu* live = self.Get();
            // A rung is paid once: a second completion, or one for a ladder redrawn meanwhile, pays nothing.
            if (!live || live->currProgress != index || !rung)
                return;
            // The count is raised before the payment, so a repeated completion for this index
            // fails the test above. The redraw activates the next rung's button, and
            // UpdateVideoButton then sets whether it can be pressed.
            live->IncreaseReward();
            live->UpdateDailyCells();
            live->UpdateVideoButton();
            rung->ReleaseReward();
        },
        nullptr, nullptr, cell->GetCellType() == DailyCellType::Chest ? ChestPlacement : Placement);
}

void DailyRVMenu::IncreaseReward() {
    ++currProgress;
    // The manager receives the new count because BuildCells reads it back from there. The
    // analytics event carries the raised count too, so the first rung is logged as 1.
    GameManager().SetDailyVideosWatched(currProgress);
    GameManager().LogDesignAnalytics(
        {std::string("DailyRV"), std::string("Video"), std::to_string(currProgress)});
}

void DailyRVMenu::ShowPopup(const std::string& text) {
    if (popUpReward)
        popUpReward->SetText(text);
    if (Engine::SceneObject* shown = popup.Get())
        shown->SetActive(true);
}

void DailyRVMenu::HidePopup() {
    if (Engine::SceneObject* shown = popup.Get())
        if (shown->ActiveSelf()) {
            shown->SetActive(false);
            Torvane::HapticFeedback::ImpactVibrate(Torvane::HapticFeedback::ImpactStyle::Heavy);
        }
}

// The two chest pictures exclude each other: one call switches one on and the other off.
void DailyRVMenu::SetUltraChest(bool active) {
    if (Engine::SceneObject* big = chest10.Get())
        big->SetActive(active);
    if (Engine::SceneObject* small = chest5.Get())
        small->SetActive(!active);
}

} // namespace Game
