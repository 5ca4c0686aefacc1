/*
 * Tests command sessions, the manager that keeps them, and the operations that carry responses
 * back. The manager creates a session around a sender; the session processes a command locally and
 * passes messages on to that sender. The test doubles and callbacks write to one shared journal,
 * so a single comparison proves both which calls happened and in what order. The last two tests
 * drive the operation objects directly, without a session.
 */
#include "services/networking/CommandSession.h"

#include "services/ServicesTestApp.h"

namespace Torvane::Networking {
namespace {

// Shared by the classes below, which have no link to the fixture. It outlives a single test, so
// the fixture empties it first.
std::vector<std::string> journal;

class RecordingSender final : public ISessionSender {
public:
    void SendMessage(ISessionMessage&) override { journal.push_back("sent"); }
    void SendMessage(ISessionMessage&, SessionResponseOperation&) override {
        journal.push_back("sent with operation");
    }
    void SendMessageReceiveResponse(ISessionMessage&, SessionResponseOperation&) override {
        journal.push_back("sent for response");
    }
};

// Two empty classes are enough, because the manager tells sessions apart by their class.
class ScoreSession final : public CommandSession {};
class ChatSession final : public CommandSession {};

class SubmitScore final : public CommandSession::Command {
public:
    void Process() override { journal.push_back("processed"); }
};
// A plain message has nothing to process, so sending it leaves just the sender's entry in the
// journal.
class Ping final : public ISessionMessage {};

class Reply final : public ITransportResponse {
public:
    [[nodiscard]] int StatusCodeValue() const override { return 503; }
    [[nodiscard]] std::optional<std::string> ErrorCode() const override { return "busy"; }
};

class Saved final : public CommandSession::ActionNotification {};

class CommandSessionTest : public ServicesTest::AppTest {
protected:
    CommandSessionTest() {
        journal.clear();
        // The manager is acquired while the initialiser starts and then fetched from what Start
        // returns, so it is ready before a test body runs.
        manager = Start([](ServicesTest::TestInitialiser& i) {
                      i.AcquireManager<CommandSessionManager>();
                  }).GetManager<CommandSessionManager>();
    }
    CommandSessionManager* manager = nullptr;
    std::shared_ptr<RecordingSender> sender = std::make_shared<RecordingSender>();
};

TEST_F(CommandSessionTest, ASessionIsKeptPerClassUntilUnregistered) {
    ScoreSession* first = manager->AcquireSession<ScoreSession>(sender);
    ASSERT_NE(first, nullptr);
    // A class that already has a session gets the same one back. The null sender is not an error
    // here and does not replace the first sender.
    EXPECT_EQ(manager->AcquireSession<ScoreSession>(nullptr), first);
    EXPECT_EQ(first->Sender, sender);
    // The two classes are unrelated, so both pointers are cast to the common base before they are
    // compared.
    EXPECT_NE(static_cast<CommandSession*>(manager->AcquireSession<ChatSession>(sender)),
              static_cast<CommandSession*>(first));
    EXPECT_EQ(manager->SessionCount(), 2u);

    // A session can be unregistered through either of its views. Afterwards the class has none, so
    // the next request creates a new one.
    manager->UnregisterSession(static_cast<IApplicationCommandSession&>(*first));
    ScoreSession* second = manager->AcquireSession<ScoreSession>(sender);
    EXPECT_NE(second, first);
    manager->UnregisterSession(static_cast<ISessionAccessor&>(*second));
    try {
        manager->UnregisterSession(static_cast<ISessionAccessor&>(*second));
        ADD_FAILURE() << "unregistered twice";
    } catch (const Engine::InvalidOperationError& error) {
        EXPECT_STREQ(error.what(), "Cannot unregister session - not registered");
    }
}

TEST_F(CommandSessionTest, TheFormWithTwoViewsNeedsASenderAndAnswersBothViews) {
    IApplicationCommandSession* application = nullptr;
    ISessionAccessor* game = nullptr;
    // The request fails before it leaves a session behind that would get in the way of the next
    // call, which passes a sender.
    EXPECT_THROW(manager->AcquireSession<ChatSession>(nullptr, application, game),
                 Engine::NullReferenceError);
    manager->AcquireSession<ChatSession>(sender, application, game);
    ASSERT_NE(application, nullptr);
    // The views are pointers of different interface types, so both are cast back to the concrete
    // class to show that they belong to one object.
    EXPECT_EQ(dynamic_cast<ChatSession*>(game), dynamic_cast<ChatSession*>(application));
    IApplicationCommandSession* again = nullptr;
    ISessionAccessor* gameAgain = nullptr;
    manager->AcquireSession<ChatSession>(sender, again, gameAgain);
    EXPECT_EQ(again, application);
    EXPECT_EQ(gameAgain, game);
    // Registered through its views, the session is not answered as a command session.
    EXPECT_EQ(manager->AcquireSession<ChatSession>(sender), nullptr);
}

TEST_F(CommandSessionTest, CommandsAreProcessedLocallyBeforeTheSenderSeesThem) {
    ScoreSession* session = manager->AcquireSession<ScoreSession>(sender);
    auto command = static_cast<IApplicationCommandSession*>(session)->CreateCommand<SubmitScore>();
    // A command belongs to the session that created it.
    EXPECT_EQ(command->Session(), session);
    SessionResponseOperation operation;
    Ping ping;
    session->SendMessage(*command);
    session->SendMessage(ping);
    // The same command is sent a second time and is processed again, so "processed" appears twice
    // in the journal.
    session->SendMessage(*command, operation);
    session->SendMessageReceiveResponse(ping, operation);
    EXPECT_EQ(journal, (std::vector<std::string>{"processed", "sent", "sent", "processed",
                                                 "sent with operation", "sent for response"}));
}

TEST_F(CommandSessionTest, ActionNotificationsAreRaisedBeforeAndAfterTheAction) {
    ScoreSession* session = manager->AcquireSession<ScoreSession>(sender);
    struct Listener final : INotificationListener {
    } listener;
    session->Listen<Saved>(&listener, [](const Saved& saved) {
        // Any mode other than Before is written as "after", so the expected order also shows that
        // the listener is called exactly twice.
        journal.push_back(saved.mode == Saved::Mode::Before ? "before" : "after");
    });
    Saved saved;
    session->InvokeAction(saved, [] { journal.push_back("action"); });
    EXPECT_EQ(journal, (std::vector<std::string>{"before", "action", "after"}));
    // One notification object serves both calls with its mode changed in between, and it is set
    // back to Invalid once the action is over.
    EXPECT_EQ(saved.mode, Saved::Mode::Invalid);
    // The listener is a local object registered by its address, so it is removed while it still
    // exists.
    session->StopListener(&listener);
}

TEST_F(CommandSessionTest, ResponseOperationsCallTheirCallbacksAndErrorHandler) {
    SessionResponseOperation operation;
    Ping ping;
    Reply reply;
    ISessionMessageResponse response;
    operation.Begin(ping);
    // Without a handler the error counts as not handled, and nothing is written to the journal.
    EXPECT_FALSE(operation.OnError(ping, reply)); // no handler
    operation.responseAction.Add([](const ISessionMessage&, const ITransportResponse&,
                                    const ISessionMessageResponse&) { journal.push_back("response"); });
    operation.completeAction.Add([](const ISessionMessage&, const ITransportResponse& transport) {
        journal.push_back("complete " + std::to_string(transport.StatusCodeValue()));
    });
    operation.errorHandler = [](const ISessionMessage&, const ITransportResponse& transport) {
        // The error code is optional; an absent one compares unequal to the text, so the handler
        // would answer false.
        return transport.ErrorCode() == "busy";
    };
    // One response runs the response callbacks first and the completion callbacks after them. The
    // 503 in the journal is the status of the reply passed in.
    operation.OnResponse(ping, reply, response);
    // The handler's answer is returned as it is. The journal stays at two entries, so an error
    // does not run the completion callbacks.
    EXPECT_TRUE(operation.OnError(ping, reply));
    EXPECT_EQ(journal, (std::vector<std::string>{"response", "complete 503"}));
}

TEST_F(CommandSessionTest, NetworkOperationsCallOnlyTheListsTheyHave) {
    DefaultNetworkOperation<int, std::string> operation;
    // With no callbacks added yet, both calls do nothing: "1ignored" is missing from the journal
    // below.
    operation.OnComplete(1, "ignored");
    operation.OnTimeout();
    operation.completeAction.Add(
        [](int status, std::string data) { journal.push_back(std::to_string(status) + data); });
    // This handler throws a type unrelated to the logic_error it is given, so the check below can
    // tell that its own exception reaches the caller.
    operation.exceptionAction.Add([](std::exception_ptr) { throw std::runtime_error("handler failed"); });
    operation.cancelAction.Add([] { journal.push_back("cancel"); });
    operation.OnComplete(2, "ok");
    operation.OnCancel();
    EXPECT_THROW(operation.OnException(std::make_exception_ptr(std::logic_error("x"))), std::runtime_error);
    EXPECT_EQ(journal, (std::vector<std::string>{"2ok", "cancel"}));
}

} // namespace
} // namespace Torvane::Networking
