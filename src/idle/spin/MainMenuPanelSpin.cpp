// The daily spin wheel's screen in the HUD: the button that opens it, one cell per segment around the
// wheel, the turn, and the prize with its collect and multiply buttons. The rules are `SpinWheel`'s.

#include "engine/app/Application.h"
#include "engine/base/Colour.h"
#include "engine/base/Errors.h"
#include "idle/hud/MainMenuPanel.h"
#include "idle/rows/MetaDataStorageIdleGlobals.h"
#include "idle/spin/SpinWheel.h"
#include "ui/binding/manager/UiManager.h"

#include <fmt/format.h>
#include <memory>

namespace Template {

using MenuPanel = IdleTemplateGameManager::MainMenuPanel;

// State of one wheel, held by the panel in a shared pointer. It exists only if SetupSpin found
// rows, so a null spin means that there is no wheel.
struct MenuPanel::SpinView {
    struct Cell {
        Engine::Ref<Torvane::Ui::UiDataStorageNodeRawText> value;
        Engine::Ref<Torvane::Ui::UiDataStorageNodeEnable> won;
    };
    std::unique_ptr<SpinWheel> wheel;
    std::vector<Cell> cells; // in table order, cell i for segment i
    // Set while a turn's routine runs; it keeps a second routine from starting beside it.
    std::optional<Engine::RoutineHandle> turning;
};

namespace {

using Row = MetaDataStorageIdleSpin;

/// What a segment, or a prize multiplied by `m`, is worth in words the wheel shows: coins and gems
/// as amounts, spins and recruits as counts, boosts as their minutes.
std::string PrizeLabel(SpinWheel& wheel, const Row& row, int m, const std::string& prefix) {
    // Without a default case, a value outside the enum falls through to the throw at the end.
    switch (row.type) {
    case Row::Prize::FreeSpin:
        return fmt::format("+{}", row.value * m);
    case Row::Prize::Reward:
        // Only this prize depends on the wheel's current reckoning and carries the world's
        // currency prefix; the others come straight from the row's value.
        return prefix + Torvane::Ui::UiManager::ShortValue(wheel.RewardNumber(row) * m, "0");
    case Row::Prize::HardCurrency:
    case Row::Prize::RecruitsCargo:
        return fmt::format("+{}", row.value * m);
    case Row::Prize::ActivitySpeedup:
    case Row::Prize::ExpressCheckIn:
    case Row::Prize::DeploymentSpeedup: {
        const int seconds = row.value * m;
        // Whole minutes are shown as minutes, anything else as seconds. A value of 90 reads "90s",
        // but multiplied by 2 it is 180 and reads "3m".
        return seconds % 60 == 0 ? fmt::format("{}m", seconds / 60) : fmt::format("{}s", seconds);
    }
    }
    throw Engine::NotSupportedError("No wheel prize of type " + std::to_string(static_cast<int>(row.type)));
}

Engine::Colour SegmentColour(const Row& row) {
    // A colour text that cannot be parsed gives a default Colour instead of an error.
    return Engine::Colour::Parse(row.backgroundColour).value_or(Engine::Colour{});
}

} // namespace

// Null until SetupSpin has built a wheel, so the button handlers ask again at each press.
SpinWheel* MenuPanel::Wheel() const { return spin ? spin->wheel.get() : nullptr; }

void MenuPanel::SetupSpin() {
    UiDataPanelIdleMainMenuSpin* data = SpinData;
    if (!data)
        return;
    IdleTemplateGameManager& manager = GameManager();
    const std::vector<Row*> rows = manager.SpinList();
    // Done before the early return, so that an empty table also switches the wheel's entry off.
    if (data->enabled)
        data->enabled->SetEnabled(!rows.empty());
    if (rows.empty())
        return;
    spin = std::make_shared<SpinView>();
    spin->wheel =
        std::make_unique<SpinWheel>(manager, [this](MenuState state) { SetCurrentMenuState(state); });
    SpinWheel& wheel = *spin->wheel;
    // Each curve is copied into its function, so the wheel does not depend on the panel data's
    // list. Empty curves are skipped, so positions in wheel.curves can differ from those in
    // curveList.
    for (const Engine::AnimationCurve& curve : data->curveList)
        if (!curve.Empty())
            wheel.curves.emplace_back([curve](float t) { return curve.Evaluate(t); });

    // The segments: cell i sits i segments clockwise from the pointer, so that turning the wheel by
    // i / n of a turn brings it under the pointer.
    const auto n = static_cast<float>(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& row = *rows[i];
        (void)SpinTextKey(row.type); // a type outside the table is refused here, at set-up
        auto& cell = Ui().CloneListElement<Torvane::Ui::UiDataStorageNodeCell>(
            *this, *data->list, "segment_" + std::to_string(i));
        // Nodes are looked up inside the cloned cell so that each segment gets its own values, and
        // a layout may leave any of them out. With 8 segments, cell 2 is set to -90 degrees.
        if (auto* angle = cell.FindNode<Torvane::Ui::UiDataStorageNodeFloatValue>(data->segmentAngle.Get()))
            angle->Override(-static_cast<float>(i) * 360.0f / n);
        if (auto* text = cell.FindNode<Torvane::Ui::UiDataStorageNodeRawText>(data->text.Get()))
            text->text.SetValue(IdleKey(SpinTextKey(row.type)));
        if (auto* icon = cell.FindNode<Torvane::Ui::UiDataStorageNodeImage>(data->icon.Get())) {
            icon->sprite.SetValue(row.icon);
            icon->disabled.SetValue(row.icon.empty());
        }
        if (auto* background = cell.FindNode<Torvane::Ui::UiDataStorageNodeImage>(data->background.Get()))
            background->colour.SetValue(SegmentColour(row));
        SpinView::Cell view;
        view.value = Engine::Ref<Torvane::Ui::UiDataStorageNodeRawText>(
            cell.FindNode<Torvane::Ui::UiDataStorageNodeRawText>(data->value.Get()));
        view.won = Engine::Ref<Torvane::Ui::UiDataStorageNodeEnable>(
            cell.FindNode<Torvane::Ui::UiDataStorageNodeEnable>(data->segmentWon.Get()));
        // Added even if its nodes were not found, because UpdateSpinViews and RefreshSpinRewards
        // rely on cell i belonging to row i.
        spin->cells.push_back(std::move(view));
    }

    // The view owns the wheel and the wheel owns this callback, so a shared pointer captured here
    // would form a cycle and the view would never be freed.
    const std::weak_ptr<SpinView> weak = spin;
    wheel.changed = [this, weak] {
        const std::shared_ptr<SpinView> view = weak.lock();
        if (!view)
            return;
        // The callback can come several times within one turn; only the first, with no routine
        // running, starts one.
        if (view->wheel->Spinning() && !view->turning) {
            // The turn runs on the interface's clock, so that it keeps going while the world is paused.
            view->turning =
                Ui().StartRoutine([](MenuPanel* panel, std::weak_ptr<SpinView> self) -> Engine::Routine {
                    // The panel and the view arrive as parameters because a coroutine copies those
                    // into its frame, whereas captures would die with the temporary lambda after
                    // the first suspension.
                    while (true) {
                        const std::shared_ptr<SpinView> live = self.lock();
                        if (!live)
                            co_return;
                        if (!live->wheel->Spinning())
                            break;
                        // Advances the wheel first and then shows its rotation, so the frame
                        // displays the new angle. The wheel receives both the interface's time
                        // step and the application's.
                        live->wheel->Update(
                            panel->Ui().DeltaTime(),
                            static_cast<float>(Engine::Application::Current().GetTime().deltaTime));
                        if (panel->SpinData && panel->SpinData->rotation)
                            panel->SpinData->rotation->Override(live->wheel->Rotation());
                        co_await Engine::NextFrame();
                    }
                    // Clearing the handle is what lets the next spin start a routine of its own.
                    if (const std::shared_ptr<SpinView> live = self.lock())
                        live->turning.reset();
                }(this, weak));
        }
        UpdateSpinViews();
    };

    // The handlers below capture this, so each subscription is tied to the panel's lifetime
    // through this token.
    const Engine::OwnerToken token = lifetime.Token();
    if (data->menuButton)
        data->menuButton->pressedAction.Subscribe(token, [this] {
            if (SpinWheel* live = Wheel()) {
                // Labels are worked out again at each opening, since a coin reward's worth may
                // have changed since the last one, and the wheel is put back to its starting
                // angle.
                RefreshSpinRewards();
                if (SpinData->rotation)
                    SpinData->rotation->Override(0);
                live->Open();
            }
        });
    if (data->button)
        data->button->pressedAction.Subscribe(token, [this] {
            if (SpinWheel* live = Wheel())
                live->PressSpin();
        });
    if (data->rewardedButton)
        data->rewardedButton->pressedAction.Subscribe(token, [this] {
            if (SpinWheel* live = Wheel())
                live->PressMultiply();
        });
    if (data->collectButton)
        data->collectButton->pressedAction.Subscribe(token, [this] {
            SpinWheel* live = Wheel();
            // Without a prize on show a press does nothing, so the collect effect cannot play for
            // nothing.
            if (!live || !live->Prize())
                return;
            DisplayEffect(SpinData->collectEffect.Get(), SpinData->collectEffectDelay.Get(), [] {});
            live->PressCollect();
            RefreshSpinRewards();
            if (SpinData->rotation)
                SpinData->rotation->Override(0);
        });
    // Both ways of closing share one handler. It tests for a turning wheel itself, in addition to
    // the pressEnabled value set in UpdateSpinViews.
    for (Torvane::Ui::UiDataStorageNodeButton* close : {data->closeButton.Get(), data->backdropButton.Get()})
        if (close)
            close->pressedAction.Subscribe(token, [this] {
                if (SpinWheel* live = Wheel(); live && live->Spinning())
                    return;
                OnCloseMenuButton();
            });
    // Passes on the panel's current state instead of the event's argument.
    MenuStateHasChanged.Subscribe(token, [this](MenuState) {
        if (SpinWheel* live = Wheel())
            live->OnMenuStateChanged(CurrentMenuState());
        UpdateSpinViews();
    });
    manager.VideoRewardAvailabilityHasChanged.Subscribe(token, [this](bool) { UpdateSpinViews(); });
    // A multiplier of 0 or less in the globals is shown as 1.
    if (data->rewardedMultiplier)
        data->rewardedMultiplier->SetNumber(std::max(manager.Globals().spinRewardMultiplier, 1));
    // The subscriptions only answer later changes, so the first labels and states are filled in
    // here.
    RefreshSpinRewards();
    UpdateSpinViews();
}

void MenuPanel::RefreshSpinRewards() {
    if (!spin)
        return;
    IdleTemplateGameManager& manager = GameManager();
    const std::vector<Row*> rows = manager.SpinList();
    const std::string prefix = manager.GetWorldCurrencyPrefix(manager.World());
    // The rows are fetched anew while the cells date from set-up, so the loop stops at the shorter
    // of the two.
    for (std::size_t i = 0; i < rows.size() && i < spin->cells.size(); ++i)
        if (auto* value = spin->cells[i].value.Get())
            value->text.SetValue(PrizeLabel(*spin->wheel, *rows[i], 1, prefix));
}

void MenuPanel::UpdateSpinViews() {
    UiDataPanelIdleMainMenuSpin* data = SpinData;
    if (!spin || !data)
        return;
    IdleTemplateGameManager& manager = GameManager();
    SpinWheel& wheel = *spin->wheel;
    // This read can refill the count when the day has changed, so it is taken once and used for
    // all the views below.
    const int n = manager.DailySpinCount();
    if (data->count)
        data->count->SetNumber(n);
    // Two or more, exactly one, and none each have their own text; a negative count would read as
    // none.
    if (data->infoText)
        data->infoText->text.SetValue(IdleKey(n >= 2   ? "spin_info_multiple"
                                              : n == 1 ? "spin_info_single"
                                                       : "spin_info_zero"));
    if (data->badgeEnabled)
        data->badgeEnabled->SetEnabled(n > 0);
    if (data->buttonSelector)
        data->buttonSelector->SetCurrentBooleanState(n > 0);
    if (data->button)
        data->button->pressEnabled.SetValue(wheel.SpinButtonEnabled());
    if (data->rewardedButton)
        data->rewardedButton->pressEnabled.SetValue(manager.SpinMultiplierAdvertAvailable());
    for (Torvane::Ui::UiDataStorageNodeButton* close : {data->closeButton.Get(), data->backdropButton.Get()})
        if (close)
            close->pressEnabled.SetValue(!wheel.Spinning());
    // Runs at every refresh while no spins are left, so the registration has to bear being
    // repeated.
    if (n <= 0)
        manager.RegisterSpinAdvertButton();

    // The prize on show, and the segment it came from.
    const Row* prize = wheel.Prize();
    // Runs before the return for a missing prize, so that the mark on the last winning segment is
    // cleared once the prize is gone.
    for (std::size_t i = 0; i < spin->cells.size(); ++i)
        if (auto* won = spin->cells[i].won.Get())
            won->SetEnabled(prize && static_cast<int>(i) == wheel.LastSegment());
    if (!prize)
        return;
    if (data->prizeIcon)
        data->prizeIcon->sprite.SetValue(prize->icon);
    if (data->prizeName)
        data->prizeName->text.SetValue(IdleKey(SpinTextKey(prize->type)));
    // Shows the prize with its multiplier applied: a free-spin row of value 2 at multiplier 2
    // reads "+4".
    if (data->reward)
        data->reward->text.SetValue(
            PrizeLabel(wheel, *prize, wheel.Multiplier(), manager.GetWorldCurrencyPrefix(manager.World())));
    if (data->multipliedSelector)
        data->multipliedSelector->SetCurrentBooleanState(wheel.Multiplier() > 1);
}

// Opens the wheel directly, without the label refresh and the reset of the angle that the menu
// button does first.
void MenuPanel::DebugSpin(bool) {
    if (SpinWheel* live = Wheel())
        live->Open();
}

} // namespace Template
