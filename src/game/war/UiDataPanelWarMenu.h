/*
 * Gathers the nodes of the war screen into one panel type that screen code can use by field. The
 * fields follow the screen's parts: the states, the war list, the map, the battle dialog with its
 * result pages, and the dispatches. There is no behaviour here; the rules about when a dialog may
 * open or a flight may be aborted are kept by WarManager.
 */
#pragma once

#include "game/war/WarSelectors.h"
#include "ui/binding/core/UiDataStorageNode.h"
#include "ui/binding/nodes/UiDataStorageNodeAnimator.h"
#include "ui/binding/nodes/UiDataStorageNodeButton.h"
#include "ui/binding/nodes/UiDataStorageNodeImage.h"
#include "ui/binding/nodes/UiDataStorageNodeList.h"
#include "ui/binding/nodes/UiDataStorageNodeText.h"
#include "ui/binding/populators/UiCanvasGroupPopulator.h"
#include "ui/binding/selectors/UiDataStorageNodeSelector.h"
#include "ui/binding/text/UiDataStorageNodeProgress.h"

namespace Game {

/// The nodes of the war screen, "uiscene_war". Each field names the node of the same name; the
/// cell nodes are the templates whose copies each row finds.
class UiDataPanelWarMenu : public Torvane::Ui::UiDataStorageNodePanel {
    VANTREL_TYPE(UiDataPanelWarMenu, Torvane::Ui::UiDataStorageNodePanel)
public:
    // The alias chosen for a field fixes the class of node it can refer to, so it has to agree
    // with the node in the scene.
    template <typename T>
    using NodeRef = Engine::Ref<T>;
    using Button = NodeRef<Torvane::Ui::UiDataStorageNodeButton>;
    using Toggle = NodeRef<Torvane::Ui::UiDataStorageNodeSelectorToggle>;
    using Text = NodeRef<Torvane::Ui::UiDataStorageNodeText>;
    using RawText = NodeRef<Torvane::Ui::UiDataStorageNodeRawText>;
    using List = NodeRef<Torvane::Ui::UiDataStorageNodeList>;
    using Image = NodeRef<Torvane::Ui::UiDataStorageNodeImage>;
    using Progress = NodeRef<Torvane::Ui::UiDataStorageNodeProgress>;

    // States and the two close controls.
    NodeRef<UiDataStorageNodeSelectorWarMenuState> menuState;
    // WarManager offers the next waiting battle only once the screen reports the dialog state
    // None, so a dialog left in another state holds back the battles queued behind it.
    NodeRef<UiDataStorageNodeSelectorWarMenuDialogState> dialogState;
    NodeRef<UiDataStorageNodeSelectorBattleDialogState> battleState;
    Button closeMenuButton, closeDialogButton, openDispatchButton;

    // The war list.
    List warList;
    // These cell fields refer to the template, so a text for one war belongs on that row's copy
    // and not on the node named here.
    Text warCellName;
    RawText warCellReward;
    Text warCellEarned;
    // The tutorial does not use this field: it finds the rows' start buttons by their tag and an
    // index, so the copies must keep the tag.
    Button warCellStart;
    Toggle warCellLocked, warCellComplete;
    RawText battlesWonText, battlesLostText, incomeMultiplierText;

    // The map.
    Text mapTitleText;
    RawText mapProgressText, mapObjectivesText;
    Button objectivesButton;
    List objectiveList;
    // Templates again: one copy of these nodes serves one objective of the current war.
    Text objectiveCellName, objectiveCellBody;
    RawText objectiveCellCount;
    Toggle objectiveCellDone;
    Image objectiveCellIcon;
    Progress objectiveCellProgress;
    RawText objectiveRewardText;

    // The battle dialog and its rackups.
    Text battleTitle, defenderTitle, attackerTitle, dependenciesText;
    RawText defenderCount, attackerCount, reinforcementCount, winChance, countdownText, missionRewardText;
    Progress countdownFill; // the flight's progress, eased
    Toggle dependenciesToggle, rewardToggle, reinforcementsToggle;
    // An abort can be refused. WarManager::AbortMission returns false while the mission's own
    // battle is running, so a handler must look at the result before it treats the flight as gone.
    Button plusButton, minusButton, launchButton, abortOpenButton, abortButton, speedupButton;
    RawText battleLog;
    NodeRef<Torvane::Ui::UiDataStorageNodeAnimator> battleDialogAnimator, battleAnimator;
    NodeRef<Torvane::Ui::UiDataStorageNodeCanvasGroup> battleDialogCanvasGroup; // shown while it is up
    NodeRef<Torvane::Ui::UiDataStorageNodeImage> attackerImage, defenderImage, reinforcementImage;
    Text rackupTitle, rackupContinueText, rackupTip, rackupSurvivorsLabel;
    RawText rackupSurvivors;
    Button rackupContinueButton;
    Toggle warRackupToggle;
    Text warRackupName;
    RawText warRackupReward;
    Button warRackupContinueButton;

    // Dispatches.
    List dispatchList;
    Text dispatchCellTitle, dispatchCellDescription, dispatchCellButtonText;
    RawText dispatchCellInfo, dispatchCellChance;
    Button dispatchCellButton;
    // Takes the three values of WarDispatch::CellState: Available, OnMission and MissionComplete.
    NodeRef<UiDataStorageNodeSelectorDispatchCellState> dispatchCellState;
    Progress dispatchCellSlider; // how far the errand has come
    RawText dispatchRefreshText;
    Text currentDispatchTitle, currentDispatchDescription;
    RawText currentDispatchInfo, currentDispatchPower, currentDispatchReward, currentDispatchHardReward;
    Toggle currentDispatchHardToggle;
    List dispatchPlaneList;
    Text dispatchPlaneName;
    RawText dispatchPlaneCount;
    Button dispatchPlanePlus, dispatchPlaneMinus, dispatchSendButton, dispatchCancelButton;
    // A DispatchResult carries its own amounts, so what these nodes show need not change when the
    // offer behind it does.
    Text dispatchRackupTitle;
    // The reward as paid without and with a great success; the video doubles both.
    RawText dispatchRackupReward, dispatchRackupHardReward, dispatchRackupCritReward,
        dispatchRackupCritHardReward;
    Toggle dispatchRackupCrit, dispatchRackupHardToggle, dispatchRackupVideoToggle;
    Button dispatchRackupCollect, dispatchRackupDouble;

private:
    static void Describe(Engine::TypeBuilder<UiDataPanelWarMenu>& type);
};

} // namespace Game
