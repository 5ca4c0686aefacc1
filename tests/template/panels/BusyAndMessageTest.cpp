/*
 * Checks the two panels that a running game shares among many callers. The busy panel stays up
 * while at least one request is alive, and the overlay's message box collects completions until it
 * is closed. Both tests turn on what happens when requests overlap: state must outlast the request
 * that set it, and a callback must not run twice.
 */
#include "template/panels/TemplatePanels.h"
#include "template/support/RunningGame.h"

#include <gtest/gtest.h>

namespace {

using TemplateSupport::RunningGame;

class BusyAndMessage : public RunningGame {
protected:
    // The files are written in the constructor, before SetUp starts the game that loads them.
    BusyAndMessage() {
        // The two panels the game manager keeps loaded, with their nodes and nothing to draw.
        WriteContent("panels/busy.yaml",
                     "nodes:\n  Data: UiDataPanelBusy\n  RootCanvas: UiDataStorageNodeCanvas\n"
                     "  BackgroundImage: UiDataStorageNodeImage\n"
                     "  MessageText: UiDataStorageNodeText\nobjects: []\n");
        WriteContent(
            "panels/overlay.yaml",
            "nodes:\n  Data: UiDataPanelOverlay\n  BannerEnable: UiDataStorageNodeEnable\n"
            "  BannerBackgroundImage: UiDataStorageNodeImage\n  DebugBannerEnable: UiDataStorageNodeEnable\n"
            "  MessageEnable: UiDataStorageNodeEnable\n  MessageTitleText: UiDataStorageNodeText\n"
            "  MessageBodyText: UiDataStorageNodeRawText\n  MessageButtonText: UiDataStorageNodeText\n"
            "  MessageButton: UiDataStorageNodeButton\nobjects: []\n");
    }
    // A failed ASSERT in SetUp keeps the test body from running, so the tests can use both panels
    // without a null check.
    void SetUp() override {
        ASSERT_TRUE(StartGame());
        busy = Game().GetBusyPanel();
        overlay = Game().GetOverlayPanel();
        ASSERT_NE(busy, nullptr);
        ASSERT_NE(overlay, nullptr);
    }
    // Tells a text that was never set, given as "(authored)", from one that was set to an empty
    // string.
    [[nodiscard]] std::string Message() const {
        const auto& text = busy->PanelData->messageText->text;
        return text.Assigned() ? text.Value() : "(authored)";
    }

    // Both pointers are borrowed from the game manager and serve only the session started in
    // SetUp.
    Template::BasicTemplateGameManager::BusyPanel* busy = nullptr;
    Template::BasicTemplateGameManager::OverlayPanel* overlay = nullptr;
};

TEST_F(BusyAndMessage, TheBusyPanelKeepsItsSolidityAndMessageUntilTheLastBlockerGoes) {
    ASSERT_FALSE(busy->Visible());
    auto withMessage = Game().SetBusy(true, "Saving");
    const std::string shown = Message();
    EXPECT_NE(shown, "(authored)");
    auto plain = Game().SetBusy(false, "");
    EXPECT_TRUE(busy->Solid()) << "a later request that is not solid leaves the panel solid";
    EXPECT_EQ(Message(), shown) << "a request without a message keeps the message";

    // The request that brought the solidity and the message goes first. Both must stay, because
    // they belong to the panel and not to that request.
    withMessage.reset();
    EXPECT_TRUE(Game().Busy());
    EXPECT_TRUE(busy->Visible());
    EXPECT_TRUE(busy->Solid());
    EXPECT_EQ(Message(), shown);

    plain->Dispose();
    // If this counted as a further release, the number of blockers would no longer match the
    // living requests.
    plain->Dispose(); // a second disposal removes nothing
    EXPECT_FALSE(Game().Busy());
    EXPECT_FALSE(busy->Visible());
    EXPECT_FALSE(busy->Solid());
    EXPECT_EQ(Message(), "");

    auto again = Game().SetBusy(false, "");
    EXPECT_TRUE(busy->Visible());
    EXPECT_FALSE(busy->Solid()) << "the last release made the panel see-through again";
}

TEST_F(BusyAndMessage, ClosingTheMessageBoxRunsEveryCompletionOnce) {
    int first = 0, second = 0, next = 0;
    // This message is replaced before it is closed, yet its completion stays pending and runs with
    // the second one.
    overlay->ShowMessage("loc_title", "Body", "loc_ok", [&] { ++first; });
    // The second completion shows the next message, whose completion belongs to that message.
    overlay->ShowMessage("loc_title", "Body", "loc_ok", [&] {
        ++second;
        overlay->ShowMessage("loc_title", "Next", "loc_ok", [&] { ++next; });
    });
    ASSERT_TRUE(overlay->MessageVisible());

    // The box has to be hidden and its completions set aside before they run. The second one opens
    // a new message, which must stay visible and keep its own completion for the next close.
    overlay->PanelData->messageButton->pressedAction.Invoke(); // the player closes it
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(next, 0) << "the next message is still on screen";
    EXPECT_TRUE(overlay->MessageVisible());

    overlay->SetMessageVisible(false);
    overlay->SetMessageVisible(false);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(next, 1);

    // A completion that closes the box itself still runs once.
    int closing = 0;
    overlay->ShowMessage("loc_title", "Body", "loc_ok", [&] {
        ++closing;
        // Closes the box from within its own completion. If that completion were still pending, it
        // would be called again from here without end.
        overlay->SetMessageVisible(false);
    });
    overlay->SetMessageVisible(false);
    EXPECT_EQ(closing, 1);
}

} // namespace
