/*
 * Runs RestManager against a real HTTP server on the loopback interface, so encoding, timeouts,
 * size limits and thread hand-over are tested on the wire. The fixture starts an app that owns the
 * manager and makes a client for the server's URL. A test builds a request from that client, sends
 * it, then pumps frames until a response or cancel action has run. On the server side, Answer
 * picks a canned reply by request path, so each path name stands for one kind of outcome. The
 * typed tests add ScoreSerialiser, which turns JSON bodies into Score values and back.
 */
#include "services/networking/RestManager.h"

#include "services/ServicesTestApp.h"
#include "services/networking/RestHttpClient.h"
#include "support/LocalHttpServer.h"

#include <climits>
#include <nlohmann/json.hpp>

namespace Torvane::Networking {
namespace {

using Server = TestSupport::LocalHttpServer;
using Method = RestManager::RequestMethod;
using Status = RestManager::ResponseStatus;

// The value used by the typed tests: decoded from the /score reply as "ada" with 42, and encoded
// into a request body as "bo" with 7.
struct Score {
    std::string name;
    int points = 0;
};

/// Reads and writes `Score` as JSON.
class ScoreSerialiser final : public RestManager::JsonSerialiserCommon {
public:
    // The cast to a const reference avoids a copy and throws std::bad_any_cast if the any holds
    // something other than a Score.
    std::string Serialise(const std::any& object) override {
        const auto& score = std::any_cast<const Score&>(object);
        // nlohmann::json keeps object keys sorted by default, so the text is stable, for example
        // {"name":"bo","points":7}, and tests can compare it as a plain string.
        return nlohmann::json{{"name", score.name}, {"points", score.points}}.dump();
    }
    // Lets exceptions escape: parse throws on malformed text and at throws on a missing key. The
    // "garbled" case depends on this, because it expects the exception to surface as
    // Status::Exception.
    std::any Deserialise(const std::string& text, std::type_index type) override {
        EXPECT_EQ(type, std::type_index(typeid(Score)));
        const auto json = nlohmann::json::parse(text);
        return Score{json.at("name").get<std::string>(), json.at("points").get<int>()};
    }
};

// Maps a request target to a reply. The target includes the query string, so the exact comparisons
// match just a bare path, and anything unlisted gets a 400. The /cut reply announces 100 bytes but
// carries the five of "start", which makes it end early for the client.
void Answer(int socket, const Server::Request& request) {
    const std::string& target = request.target;
    // A prefix match, because the echo tests append segments and a query. The reply repeats method
    // and target on the first line, then the head, a blank line and the body, so a test can check
    // the start and the end separately. Its EC header is what ErrorCode() is expected to return,
    // and its text/plain type has no reader in the typed test.
    if (target.starts_with("/echo"))
        Server::Send(
            socket, Server::Reply("200 OK",
                                  request.method + " " + target + "\n" + request.head + "\n\n" + request.body,
                                  "Content-Type: text/plain\r\nEC: 17\r\n"));
    else if (target == "/missing")
        Server::Send(socket, Server::Reply("404 Not Found", "nothing here"));
    else if (target == "/broken")
        Server::Send(socket, Server::Reply("500 Internal Server Error", "oops"));
    else if (target == "/score")
        Server::Send(socket, Server::Reply("200 OK", R"({"name":"ada","points":42})",
                                           "Content-Type: application/json; charset=utf-8\r\n"));
    else if (target == "/garbled")
        Server::Send(socket, Server::Reply("200 OK", "{not json", "Content-Type: application/json\r\n"));
    else if (target == "/cut")
        Server::Send(socket, "HTTP/1.1 200 OK\r\nContent-Length: 100\r\nConnection: close\r\n\r\nstart");
    else if (target == "/large")
        Server::Send(socket, Server::Reply("200 OK", std::string(5000, 'x')));
    else if (target == "/slow") {
        // Longer than the 0.2 second timeout of the failure test, so the client gives up first. It
        // also keeps the request in flight while the cancellation test calls Cancel().
        std::this_thread::sleep_for(std::chrono::milliseconds(600));
        Server::Send(socket, Server::Reply("200 OK", "late"));
    } else
        Server::Send(socket, Server::Reply("400 Bad Request", ""));
}

class RestManagerTest : public ServicesTest::AppTest {
protected:
    // Member initialisers run before this body, so the server already exists when its URL is asked
    // for.
    RestManagerTest() {
        manager = Start([](ServicesTest::TestInitialiser& i) {
                      i.AcquireManager<RestManager>();
                  }).GetManager<RestManager>();
        client = manager->CreateClient(server.Url());
    }
    /// Runs frames against the wall clock: the exchanges run on real threads.
    bool Wait(const std::function<bool()>& done) {
        // The predicate is tested before the deadline and before the first frame, so a condition
        // that already holds costs no frame. The steady clock keeps the five seconds unaffected by
        // changes to the system time.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end)
                return false;
            // Response and cancel actions are delivered while frames run on this thread; sleeping
            // alone would not bring them in.
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    /// Sends and waits for the response; the checks run inside the response action.
    void SendAndWait(const std::shared_ptr<RestManager::IRequest>& request,
                     const std::function<void(RestManager::IResponse&)>& check) {
        // Set after check has returned, so the wait cannot end before the checks ran. A failing
        // ASSERT inside check leaves just check, so the flag is still set and the test does not
        // sit out the five seconds.
        bool answered = false;
        const auto mainThread = std::this_thread::get_id();
        request->Send(
            [&](RestManager::IResponse& response) {
                // The exchange happens on another thread, but callers may touch main-thread state
                // in their actions, so delivery must come back to the thread that sent the
                // request.
                EXPECT_EQ(std::this_thread::get_id(), mainThread);
                check(response);
                answered = true;
            },
            [] { ADD_FAILURE() << "cancelled"; });
        EXPECT_TRUE(Wait([&] { return answered; }));
    }

    // Declared before the client, so it is destroyed after the fixture's reference to the client
    // is released.
    Server server{&Answer};
    RestManager* manager = nullptr;
    std::shared_ptr<RestManager::IClient> client;
};

TEST_F(RestManagerTest, RequestsCarryEncodedSegmentsQueriesHeadersAndBodies) {
    auto request = client->CreateRequest("echo/{player}", Method::Post);
    // The slashes must become %2F, or the value would split into several path segments; the space
    // becomes %20, and the dots stay as they are.
    request->AddUrlSegmentParameter("player", "a b/../c");
    // An unencoded & or = would start another parameter or value. The é is two bytes in UTF-8,
    // hence %C3%A9.
    request->AddQueryParameter("q", "x&y=z é");
    request->AddHeader("X-Token", "secret");
    request->AddJsonBody(R"({"level":3})");
    // The full address can be read before sending. The echo below then shows that the server
    // received the same encoded target.
    EXPECT_EQ(request->Uri(), server.Url("/echo/a%20b%2F..%2Fc?q=x%26y%3Dz%20%C3%A9"));
    EXPECT_EQ(request->Headers().at("X-Token"), "secret");
    SendAndWait(request, [&](RestManager::IResponse& response) {
        ASSERT_EQ(response.Status(), Status::Completed);
        EXPECT_EQ(response.StatusCode(), 200);
        const std::string content = response.Content();
        EXPECT_TRUE(content.starts_with("POST /echo/a%20b%2F..%2Fc?q=x%26y%3Dz%20%C3%A9\n")) << content;
        EXPECT_NE(content.find("X-Token: secret"), std::string::npos);
        EXPECT_NE(content.find("Content-Type: application/json"), std::string::npos);
        EXPECT_TRUE(content.ends_with(R"({"level":3})"));
        EXPECT_EQ(response.ContentType(), "text/plain");
        // The reply's EC header is visible twice: as a plain header and, through the transport
        // interface, as the error code.
        EXPECT_EQ(response.Headers().at("EC"), "17");
        EXPECT_EQ(dynamic_cast<ITransportResponse&>(response).ErrorCode(), "17");
    });
    // By the time the response action has run and the wait is over, the client no longer counts
    // the request as pending.
    EXPECT_EQ(dynamic_cast<RestHttpClient&>(*client).PendingCount(), 0u);
}

TEST_F(RestManagerTest, ErrorStatusesAreCompletedResponses) {
    for (const auto& [path, code, body] :
         {std::tuple{"missing", 404, "nothing here"}, {"broken", 500, "oops"}}) {
        // A 404 or 500 is still a full HTTP answer, so the status is Completed and the body is
        // readable. Status::Error is left for exchanges that break before a whole reply arrives.
        SendAndWait(client->CreateRequest(path, Method::Get), [&](RestManager::IResponse& response) {
            EXPECT_EQ(response.Status(), Status::Completed) << path;
            EXPECT_EQ(response.StatusCode(), code);
            EXPECT_EQ(dynamic_cast<ITransportResponse&>(response).StatusCodeValue(), code);
            EXPECT_EQ(response.Content(), body);
            // These replies carry no EC header, which gives an empty optional rather than an empty
            // string.
            EXPECT_EQ(dynamic_cast<ITransportResponse&>(response).ErrorCode(), std::nullopt);
        });
    }
}

TEST_F(RestManagerTest, FailedExchangesReportTheirStatusAndGuardTheirReplies) {
    // The /large reply has 5000 bytes and so exceeds this limit; the bodies of /slow and /cut stay
    // far below it.
    manager->SetMaximumReplyBytes(1000);
    const std::string refusedUrl = [] {
        // A port that was free a moment ago and that nobody listens on.
        const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
        // Zeroing the address leaves the port at 0, which makes bind choose a free one.
        // getsockname then reads the chosen port back, and closing the socket leaves it without a
        // listener.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
        ::close(probe);
        // The port is stored in network byte order and must be converted before it is printed.
        return "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    }();
    const struct {
        std::string base;
        std::string path;
        Status status;
    } cases[] = {
        {server.Url(), "slow", Status::TimedOut},
        {server.Url(), "cut", Status::Error},   // the reply ends before its length
        {server.Url(), "large", Status::Error}, // longer than the limit
        {refusedUrl, "any", Status::Error},     // nobody listens
    };
    for (const auto& each : cases) {
        auto local = manager->CreateClient(each.base);
        auto request = local->CreateRequest(each.path, Method::Get);
        // 200 ms against the 600 ms of /slow gives TimedOut. The other cases are expected to fail
        // in their own way before this limit.
        request->SetTimeout(0.2f);
        SendAndWait(request, [&](RestManager::IResponse& response) {
            EXPECT_EQ(response.Status(), each.status) << each.path;
            // Caught by hand instead of with EXPECT_THROW, because the message text is checked
            // too.
            try {
                (void)response.Content();
                ADD_FAILURE() << each.path << ": content of a failed exchange";
            } catch (const Engine::InvalidOperationError& error) {
                EXPECT_STREQ(error.what(),
                             "The request did not complete. Check Status for 'Completed' before calling");
            }
            // Error details exist for Status::Error alone; asking for them after a timeout throws,
            // just as asking for the content does.
            if (each.status == Status::Error)
                EXPECT_FALSE(response.GetError().Message.empty());
            else
                EXPECT_THROW((void)response.GetError(), Engine::InvalidOperationError);
            // None of the four cases ends in Status::Exception, so this accessor throws in each of
            // them.
            EXPECT_THROW((void)response.Exception(), Engine::InvalidOperationError);
        });
    }
}

TEST_F(RestManagerTest, TypedResponsesDecodeThroughTheSerialiserOfTheirContentType) {
    // Must be registered before the typed sends below. The /score reply adds a charset parameter
    // to its content type, and the serialiser is still found.
    client->AddResponseSerialiser(std::make_shared<ScoreSerialiser>());
    bool answered = false;
    client->CreateRequest("score", Method::Get)
        ->Send<Score>(
            [&](RestManager::IResponseOf<Score>& response) {
                // Unlike in SendAndWait, a failing ASSERT here skips the line that sets answered,
                // so the wait then runs into its deadline and the test stops.
                ASSERT_EQ(response.Status(), Status::Completed);
                EXPECT_EQ(response.Data().name, "ada");
                EXPECT_EQ(response.Data().points, 42);
                answered = true;
            },
            {});
    ASSERT_TRUE(Wait([&] { return answered; }));

    // A body that does not decode, and a reply without a reader, reach the exception path.
    for (const std::string path : {"garbled", "echo"}) {
        // Without this reset the wait would succeed at once on the answer of the previous send.
        answered = false;
        client->CreateRequest(path, Method::Get)
            ->Send<Score>(
                [&](RestManager::IResponseOf<Score>& response) {
                    // "garbled" claims to be JSON but does not parse, while "echo" is text/plain,
                    // for which no serialiser was added. Both end the same way, with the exception
                    // kept in the untyped response.
                    EXPECT_EQ(response.Status(), Status::Exception) << path;
                    EXPECT_TRUE(response.Untyped().Exception());
                    EXPECT_THROW((void)response.Data(), Engine::InvalidOperationError);
                    answered = true;
                },
                {});
        ASSERT_TRUE(Wait([&] { return answered; }));
    }

    // An error reply carries no data but stays a completed response.
    answered = false;
    // The body "nothing here" is not JSON either, yet this is no Exception: callers tell the case
    // apart by the status code and must not call Data().
    client->CreateRequest("missing", Method::Get)
        ->Send<Score>(
            [&](RestManager::IResponseOf<Score>& response) {
                EXPECT_EQ(response.Status(), Status::Completed);
                EXPECT_EQ(response.StatusCode(), 404);
                EXPECT_THROW((void)response.Data(), Engine::InvalidOperationError);
                answered = true;
            },
            {});
    ASSERT_TRUE(Wait([&] { return answered; }));
}

TEST_F(RestManagerTest, BodiesAreSerialisedInTheRequestFormat) {
    auto request = client->CreateRequest("echo", Method::Put);
    // The serialiser has to be set before AddBody, which throws on a request that has none, as the
    // last line of this test shows.
    request->SetJsonSerialiser(std::make_shared<ScoreSerialiser>());
    request->AddBody(Score{"bo", 7});
    // Content() gives the content type and the body joined by "="; what travels to the server ends
    // with the JSON alone.
    EXPECT_EQ(request->Content(), R"(application/json={"name":"bo","points":7})");
    SendAndWait(request, [](RestManager::IResponse& response) {
        EXPECT_TRUE(response.Content().starts_with("PUT /echo\n"));
        EXPECT_TRUE(response.Content().ends_with(R"({"name":"bo","points":7})"));
    });
    EXPECT_THROW(client->CreateRequest(Method::Post)->AddBody(Score{}), Engine::InvalidOperationError);
}

TEST_F(RestManagerTest, UnsafeInputIsRefused) {
    auto request = client->CreateRequest("echo", Method::Get);
    // A line break in a name or value would end the header line and let the rest count as a
    // further header. An empty name or one with a colon cannot form a valid header line.
    for (const auto& [name, value] : {std::pair{"X-A", "one\r\nX-Injected: two"},
                                      {"X-A\n", "v"},
                                      {"", "v"},
                                      {"Bad:Name", "v"},
                                      {"X-B", "line\nbreak"}})
        EXPECT_THROW(request->AddHeader(name, value), Engine::ArgumentError) << name;
    // A refused header leaves nothing behind, so the request can still be used.
    EXPECT_TRUE(request->Headers().empty());
    // The scheme is checked when the client is made, before any request exists. The last entry has
    // no scheme at all.
    for (const std::string url : {"ftp://127.0.0.1/", "file:///etc/passwd", "127.0.0.1"})
        EXPECT_THROW(manager->CreateClient(url), Engine::ArgumentError) << url;
}

TEST_F(RestManagerTest, TimeoutsAreKeptInWholeMilliseconds) {
    client->SetTimeout(2.5f);
    EXPECT_EQ(client->Timeout(), 2.5f);
    // 1000.9 ms is cut to 1000 rather than rounded to 1001, so 1.0 comes back. Likewise 0.0015 s
    // is 1.5 ms and is kept as 1 ms.
    client->SetReadWriteTimeout(1.0009f);
    EXPECT_EQ(client->ReadWriteTimeout(), 1.0f);
    // Casting an infinite float straight to an integer is undefined in C++, so the conversion has
    // to give infinity a fixed result.
    EXPECT_EQ(RestHttpClient::ToMilliseconds(std::numeric_limits<float>::infinity()), INT32_MIN);
    auto request = client->CreateRequest(Method::Get);
    request->SetTimeout(0.0015f);
    EXPECT_EQ(request->Timeout(), 0.001f);
}

TEST_F(RestManagerTest, CancellationEndsARequestWithItsCancelActionOnly) {
    // A sent request that is cancelled reports through its cancel action on the main thread.
    int cancelled = 0;
    auto request = client->CreateRequest("slow", Method::Get);
    auto handle =
        request->Send([](RestManager::IResponse&) { ADD_FAILURE() << "answered"; }, [&] { ++cancelled; });
    EXPECT_TRUE(handle->Cancel());
    // Cancel() does not call the action itself; a later frame does. Code that cancels can
    // therefore finish its own work first.
    EXPECT_EQ(cancelled, 0);
    ASSERT_TRUE(Wait([&] { return cancelled == 1; }));
    // The request has already ended, so a second cancel reports false and does not run the action
    // again.
    EXPECT_FALSE(handle->Cancel());

    // A request made but not sent when its client goes reports cancellation when it is sent.
    auto unsent = client->CreateRequest("echo", Method::Get);
    // Releasing the client also affects requests it made that were not sent yet. The send below
    // runs the cancel action inside the call, which is why no wait stands before the count is
    // checked.
    client->Release();
    unsent->Send([](RestManager::IResponse&) { ADD_FAILURE() << "answered"; }, [&] { ++cancelled; });
    EXPECT_EQ(cancelled, 2);
}

TEST_F(RestManagerTest, AQueueSendsOneRequestAtATimeAndSkipsCancelledOnes) {
    auto queue = manager->CreateQueue();
    std::vector<std::string> log;
    const auto action = [&](const std::string& name) {
        // The name is captured by value because the parameter is gone once this lambda has been
        // returned. Each entry records how many requests the server had received when the action
        // ran.
        return [&log, name, this](RestManager::IResponse& response) {
            log.push_back(name + " " + std::to_string(response.StatusCode()) + " after " +
                          std::to_string(server.Received().size()));
        };
    };
    queue->QueueRequest(client->CreateRequest("echo/1", Method::Get), action("first"));
    auto second = queue->QueueRequest(client->CreateRequest("echo/2", Method::Get), action("second"),
                                      [&] { log.push_back("second cancelled"); });
    queue->QueueRequest(client->CreateRequest("missing", Method::Get), action("third"));
    // The second entry is still waiting behind the first, so it can be taken out before it reaches
    // the server.
    EXPECT_TRUE(second->Cancel());
    EXPECT_FALSE(second->Cancel());
    ASSERT_TRUE(Wait([&] { return log.size() == 3; }));
    // Each response action ran before the server saw the next request.
    EXPECT_EQ(log, (std::vector<std::string>{"second cancelled", "first 200 after 1", "third 404 after 2"}));
    EXPECT_EQ(queue->Count(), 0u);
    // An empty response action is refused when it is queued, not when the reply arrives.
    EXPECT_THROW(queue->QueueRequest(client->CreateRequest(Method::Get), RestManager::ResponseAction{}),
                 Engine::ArgumentError);
}

TEST_F(RestManagerTest, ATypedQueueEntryDeliversItsData) {
    client->AddResponseSerialiser(std::make_shared<ScoreSerialiser>());
    auto queue = manager->CreateQueue();
    // Starts at a value the server does not send, so the wait can end just when the decoded 42 has
    // been delivered.
    int points = 0;
    queue->QueueRequest<Score>(
        client->CreateRequest("score", Method::Get),
        [&](RestManager::IResponseOf<Score>& response) { points = response.Data().points; });
    ASSERT_TRUE(Wait([&] { return points == 42; }));
}

} // namespace
} // namespace Torvane::Networking
