/*
 * Downloads from a small web server that runs on its own thread inside the test, and checks which
 * callback each kind of answer leads to. Any complete HTTP reply counts as completion, whatever
 * its status; a missing, cut off, late or oversized reply is a failure. The server handles one
 * connection at a time, so a path that stalls holds up the requests behind it. Tests wait on the
 * recorded events or on the server's connection count before they act, and the atomics are shared
 * between the two threads.
 */
#include "data/files/HttpDownloader.h"

#include "../DataTestInitialiser.h"

#include <arpa/inet.h>
#include <atomic>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace Torvane {
namespace {

/// A web server on 127.0.0.1 that answers "/ok" with 200, "/missing" with 404, "/broken" with 500,
/// "/moved" with a redirect to "/ok" and "/hold" only once it is released; "/slow" answers late,
/// "/cut" ends before its length and "/large" sends 5000 bytes.
class LocalServer {
public:
    LocalServer() {
        listener = ::socket(AF_INET, SOCK_STREAM, 0);
        // Zeroed, so the port is 0 and the system picks a free one; getsockname then reads back
        // which it was.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        socklen_t length = sizeof address;
        ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
        ::listen(listener, 8);
        // Started last, because the thread uses the listener at once and must find it bound and
        // listening.
        thread = std::thread([this] { Serve(); });
    }
    ~LocalServer() {
        // Both flags are set first so that a handler waiting in "/slow" or "/hold" leaves its
        // loop; shutting the listener then ends a blocked accept. Only after that can the join
        // return, and it must happen, since destroying a joinable thread ends the program.
        stopping = true;
        released = true;
        ::shutdown(listener, SHUT_RDWR);
        ::close(listener);
        thread.join();
    }
    [[nodiscard]] std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port) + path;
    }
    std::atomic<bool> released = false;
    // Counts accepted connections rather than valid requests, so even a client that sends no HTTP
    // is noticed.
    std::atomic<int> requests = 0;
    int port = 0;

private:
    void Serve() {
        while (!stopping) {
            const int client = ::accept(listener, nullptr, nullptr);
            // Reached when the destructor shuts the listener; this is the usual way out of the
            // loop.
            if (client < 0)
                return;
            ++requests;
            Answer(client, ReadRequestLine(client));
            ::close(client);
        }
    }
    // Collects data until the blank line that ends the headers, since one recv may return only
    // part of them, and returns the first line.
    static std::string ReadRequestLine(int client) {
        std::string request;
        char buffer[512];
        // A secure greeting (a TLS record starts with 22) is no request: it gets no reply.
        while (request.find("\r\n\r\n") == std::string::npos && !request.starts_with('\x16')) {
            const ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
            // Zero means the client closed the connection and a negative value is an error; either
            // way, what has arrived so far is used.
            if (got <= 0)
                break;
            // The buffer is not null-terminated, so the received length has to be passed along.
            request.append(buffer, static_cast<std::size_t>(got));
        }
        return request.substr(0, request.find("\r\n"));
    }
    // The space after each path makes the match exact, so "/okay" is not taken for "/ok". Replies
    // are sent with MSG_NOSIGNAL because a client that has timed out or cancelled may be gone, and
    // a plain send could then kill the process with SIGPIPE.
    void Answer(int client, const std::string& line) {
        std::string reply;
        if (line.starts_with("GET /ok "))
            reply = Reply("200 OK", "hello");
        else if (line.starts_with("GET /missing "))
            reply = Reply("404 Not Found", "no such page");
        else if (line.starts_with("GET /broken "))
            reply = Reply("500 Internal Server Error", "");
        else if (line.starts_with("GET /moved "))
            reply = "HTTP/1.1 302 Found\r\nLocation: /ok\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
        else if (line.starts_with("GET /cut "))
            reply = "HTTP/1.1 200 OK\r\nContent-Length: 100\r\nConnection: close\r\n\r\nstart";
        else if (line.starts_with("GET /large "))
            reply = Reply("200 OK", std::string(5000, 'x'));
        else if (line.starts_with("GET /slow ")) {
            // Waits about 600 ms in 5 ms steps, so that destruction of the server is noticed
            // quickly instead of after the whole delay.
            for (int waited = 0; waited < 600 && !stopping; waited += 5)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            reply = Reply("200 OK", "late");
        } else if (line.starts_with("GET /hold ")) {
            ::send(client, "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nstart", 43, MSG_NOSIGNAL);
            // The headers promise 100 bytes and only the beginning of the body was sent, so the
            // client stays in mid-transfer until release.
            while (!released)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            return;
        } else
            reply = Reply("400 Bad Request", "");
        ::send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
    }
    // Takes the length from the body, so these replies are always whole; the broken ones above are
    // written out by hand.
    static std::string Reply(const std::string& status, const std::string& body) {
        return "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size()) +
               "\r\nConnection: close\r\n\r\n" + body;
    }

    int listener = -1;
    std::atomic<bool> stopping = false;
    std::thread thread;
};

struct Outcome {
    std::vector<std::string> events;
    HttpResponse response;
    std::string error;
};

DefaultAsynchronousOperationOf<HttpResponse> Receiver(Outcome& outcome) {
    DefaultAsynchronousOperationOf<HttpResponse> receiver([&outcome](HttpResponse response) {
        outcome.events.push_back("complete " + std::to_string(response.status));
        outcome.response = std::move(response);
    });
    receiver.failedAction.Add([&outcome](const IError& error) {
        outcome.events.push_back("failed");
        // The reference form of dynamic_cast throws if the error is of another type, so this also
        // asserts that failures are LogError objects.
        outcome.error = dynamic_cast<const LogError&>(error).message;
    });
    receiver.exceptionAction.Add([&outcome](std::exception_ptr) { outcome.events.push_back("exception"); });
    receiver.cancelAction.Add([&outcome] { outcome.events.push_back("cancelled"); });
    return receiver;
}

class HttpDownloaderTest : public DataTest::ManagerTest {
protected:
    HttpDownloaderTest() {
        downloader = Start([](DataTest::TestInitialiser& i) {
                         i.AcquireManager<HttpDownloader>();
                     }).GetManager<HttpDownloader>();
    }
    HttpDownloader* downloader = nullptr;
    // Destroyed before the base fixture, so a connection still open at the end of a test is closed
    // from the server's side first.
    LocalServer server;
};

TEST_F(HttpDownloaderTest, EveryReplyCompletesWithItsStatusOnALaterFrame) {
    // 404 and 500 belong here too: a reply with an error status completes, and only Succeeded()
    // tells it from a good one.
    const struct {
        std::string path;
        long status;
        std::string body;
    } cases[] = {
        {"/ok", 200, "hello"},
        {"/missing", 404, "no such page"},
        {"/broken", 500, ""},
        {"/moved", 200, "hello"}, // redirects are followed
    };
    for (const auto& each : cases) {
        Outcome outcome;
        downloader->Download(server.Url(each.path), Receiver(outcome));
        EXPECT_TRUE(outcome.events.empty()) << "never inside the call";
        ASSERT_TRUE(RunUntil([&] { return !outcome.events.empty(); })) << each.path;
        EXPECT_EQ(outcome.events, std::vector<std::string>{"complete " + std::to_string(each.status)});
        EXPECT_EQ(ToText(outcome.response.body), each.body) << each.path;
        EXPECT_EQ(outcome.response.Succeeded(), each.status == 200);
    }
}

TEST_F(HttpDownloaderTest, NoReplyFailsAndOnlyTheWebIsReached) {
    // The temporary server is destroyed when the lambda returns, which leaves a port number on
    // which nothing listens any more.
    const int closedPort = [&] {
        LocalServer gone;
        return gone.port;
    }();
    const struct {
        std::string url;
        std::string reason;
    } cases[] = {
        {"http://127.0.0.1:" + std::to_string(closedPort) + "/ok", "no server"},
        {"file:///etc/hostname", "a file of this device"},
        {"ftp://127.0.0.1:" + std::to_string(server.port) + "/ok", "another service"},
        {"https://127.0.0.1:" + std::to_string(server.port) + "/ok", "no secure connection"},
        {"not an address", "malformed"},
    };
    for (const auto& each : cases) {
        Outcome outcome;
        downloader->Download(each.url, Receiver(outcome));
        ASSERT_TRUE(RunUntil([&] { return !outcome.events.empty(); })) << each.reason;
        EXPECT_EQ(outcome.events, std::vector<std::string>{"failed"}) << each.reason;
        EXPECT_TRUE(outcome.error.starts_with("Could not fetch " + each.url + ": ")) << outcome.error;
    }
    // The ftp and https addresses both point at this server, and an ftp connection would have
    // raised the count to 2.
    EXPECT_EQ(server.requests, 1)
        << "only the secure attempt reached the server, and got no reply it accepted";
}

TEST_F(HttpDownloaderTest, ATimeOutACutOffOrAnOversizedReplyFails) {
    // Below the 5000 bytes of "/large" but far above the other bodies, so only that path runs into
    // the limit.
    downloader->SetMaximumBytes(4000);
    const struct {
        std::string path;
        std::string reason;
    } cases[] = {
        {"/cut", "partial"},
        {"/large", "longer than 4000 bytes"},
        {"/slow", "Timeout"}, // last: the server is busy with it for a while
    };
    for (const auto& each : cases) {
        // 0.2 seconds is well under the 600 ms that "/slow" takes, while the other cases get ample
        // time and must fail for their own reason.
        downloader->SetTimeoutSeconds(each.path == "/slow" ? 0.2 : 60);
        Outcome outcome;
        downloader->Download(server.Url(each.path), Receiver(outcome));
        ASSERT_TRUE(RunUntil([&] { return !outcome.events.empty(); })) << each.path;
        EXPECT_EQ(outcome.events, std::vector<std::string>{"failed"}) << each.path;
        EXPECT_NE(outcome.error.find(each.reason), std::string::npos) << outcome.error;
    }
    // The server may still be busy with "/slow" and takes the next connection only afterwards, so
    // the short limit would expire here as well.
    downloader->SetTimeoutSeconds(60);
    // Exactly the size of the body: the limit is inclusive.
    downloader->SetMaximumBytes(5000);
    Outcome fits;
    downloader->Download(server.Url("/large"), Receiver(fits));
    ASSERT_TRUE(RunUntil([&] { return !fits.events.empty(); }));
    EXPECT_EQ(fits.events, std::vector<std::string>{"complete 200"}) << "a reply of just the limit is whole";
    EXPECT_EQ(fits.response.body.size(), 5000u);
}

TEST_F(HttpDownloaderTest, ACancelledFetchIsToldOnceAndNeverCompletes) {
    Outcome outcome;
    const std::shared_ptr<IHandle> handle = downloader->Download(server.Url("/hold"), Receiver(outcome));
    // Waits until the server has accepted the connection, so the cancellation hits a running fetch
    // and not one that has yet to start.
    ASSERT_TRUE(RunUntil([&] { return server.requests == 1; }));
    EXPECT_TRUE(handle->Cancel());
    EXPECT_FALSE(handle->Cancel());
    // Frees the server thread, which would otherwise stay in "/hold" and not get to the "/ok"
    // request below.
    server.released = true;
    for (int frame = 0; frame < 10; ++frame)
        Frame();
    EXPECT_EQ(outcome.events, std::vector<std::string>{"cancelled"});

    Outcome late;
    const std::shared_ptr<IHandle> done = downloader->Download(server.Url("/ok"), Receiver(late));
    ASSERT_TRUE(RunUntil([&] { return !late.events.empty(); }));
    EXPECT_FALSE(done->Cancel()) << "a fetch that has been told cannot be cancelled";
    EXPECT_EQ(late.events, std::vector<std::string>{"complete 200"});
}

TEST_F(HttpDownloaderTest, ShuttingDownCancelsWhatIsStillRunning) {
    Outcome outcome;
    downloader->Download(server.Url("/hold"), Receiver(outcome));
    ASSERT_TRUE(RunUntil([&] { return server.requests == 1; }));
    downloader->OnShutdown();
    // No frame runs in between, so OnShutdown() itself has to deliver the cancellation.
    EXPECT_EQ(outcome.events, std::vector<std::string>{"cancelled"});
}

} // namespace
} // namespace Torvane
