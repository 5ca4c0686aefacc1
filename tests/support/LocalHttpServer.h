/*
 * Runs real HTTP exchanges over the loopback interface inside the test process. One thread accepts
 * connections and gives each a thread of its own, which parses one request, records it, passes it
 * to the handler and closes the socket. These threads and the test share the list of requests
 * under a mutex, and an atomic flag lets a test park a handler until it chooses to let it go on.
 * The destructor ends the accept loop first, then waits for the connection threads.
 */
#pragma once

#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace TestSupport {

/// A web server on 127.0.0.1 on a free port. Each connection is read up to the end of its body
/// (by Content-Length) and handed to the handler, which writes whatever it likes to the socket.
class LocalHttpServer {
public:
    struct Request {
        std::string method;
        std::string target; // path and query, as sent
        std::string head;   // the request line and headers
        std::string body;
    };
    using Handler = std::function<void(int socket, const Request& request)>;

    explicit LocalHttpServer(Handler handler) : handler(std::move(handler)) {
        listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        // The port was left at 0, which asks the system for a free one; getsockname reads back the
        // one it gave.
        socklen_t length = sizeof address;
        ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
        ::listen(listener, 16);
        // Started last, once the socket listens and every member exists: Serve uses the mutex and
        // the lists, which are declared after `thread`.
        thread = std::thread([this] { Serve(); });
    }
    ~LocalHttpServer() {
        // Both flags go up before the joins, or a handler parked in Hold would never return.
        // Shutting the listener down wakes the blocked accept, which fails and so ends Serve.
        stopping = true;
        released = true;
        ::shutdown(listener, SHUT_RDWR);
        ::close(listener);
        thread.join();
        // No lock here: with Serve finished nothing adds to `clients`, and a thread being joined
        // may still need the lock to record its request.
        for (std::thread& each : clients)
            each.join();
    }
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    [[nodiscard]] std::string Url(const std::string& path = {}) const {
        return "http://127.0.0.1:" + std::to_string(port) + path;
    }
    // Returns a copy, so the test can go through it while further requests arrive.
    [[nodiscard]] std::vector<Request> Received() {
        std::lock_guard guard(lock);
        return received;
    }

    // MSG_NOSIGNAL turns a write to a client that has gone into an error instead of a SIGPIPE,
    // which would end the test process.
    static void Send(int socket, const std::string& text) {
        ::send(socket, text.data(), text.size(), MSG_NOSIGNAL);
    }
    // Each line in `headers` must bring its own "\r\n", since the Connection line follows
    // directly. Reply("200 OK", "hi") announces a Content-Length of 2.
    static std::string Reply(const std::string& status, const std::string& body,
                             const std::string& headers = {}) {
        return "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n" +
               headers + "Connection: close\r\n\r\n" + body;
    }
    /// Waits until `released` is set or the server stops.
    void Hold() const {
        while (!released)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }

    // Set by the test to let held handlers go on. Nothing here sets it back to false, so later
    // calls to Hold return at once.
    std::atomic<bool> released = false;
    int port = 0;

private:
    void Serve() {
        while (!stopping) {
            const int client = ::accept(listener, nullptr, nullptr);
            if (client < 0)
                return;
            std::lock_guard guard(lock);
            clients.emplace_back([this, client] {
                const Request request = Read(client);
                if (request.target.empty()) { // the client went away before it asked for anything
                    ::close(client);
                    return;
                }
                {
                    // Recorded before the handler answers, so a test that has its reply also finds
                    // the request in Received. The lock is dropped before the handler runs, so one
                    // that waits does not stop other connections.
                    std::lock_guard inner(lock);
                    received.push_back(request);
                }
                handler(client, request);
                ::close(client);
            });
        }
    }
    static Request Read(int client) {
        std::string data;
        char buffer[4096];
        std::size_t headEnd = std::string::npos;
        std::size_t expected = 0;
        while (true) {
            // The head is searched for until its end is found, and its length header is then read
            // once. Without that header `expected` stays 0 and the request ends with its head.
            if (headEnd == std::string::npos && (headEnd = data.find("\r\n\r\n")) != std::string::npos) {
                const auto at = LowerCopy(data.substr(0, headEnd)).find("content-length:");
                if (at != std::string::npos)
                    expected = std::stoul(data.substr(at + 15));
            }
            // For "POST /a HTTP/1.1", "Content-Length: 5" and the body "hello", headEnd is 35, so
            // reading stops at 35 + 4 + 5 = 44 bytes.
            if (headEnd != std::string::npos && data.size() >= headEnd + 4 + expected)
                break;
            const ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
            if (got <= 0)
                break;
            data.append(buffer, static_cast<std::size_t>(got));
        }
        Request request;
        request.head = data.substr(0, headEnd);
        if (headEnd != std::string::npos)
            request.body = data.substr(headEnd + 4);
        const std::string line = request.head.substr(0, request.head.find("\r\n"));
        request.method = line.substr(0, line.find(' '));
        // In "GET /a HTTP/1.1" the target starts at 4 and ends before the space at 6. If nothing
        // was received, find gives npos, `start` wraps to 0 and the target is empty, which Serve
        // takes as no request.
        const auto start = line.find(' ') + 1;
        request.target = line.substr(start, line.find(' ', start) - start);
        return request;
    }
    static std::string LowerCopy(std::string text) {
        // The cast to unsigned char matters: tolower is undefined for negative values other than
        // EOF, which a plain char above 127 can be.
        for (char& c : text)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return text;
    }

    Handler handler;
    int listener = -1;
    std::atomic<bool> stopping = false;
    std::thread thread;
    std::mutex lock;
    std::vector<std::thread> clients;
    std::vector<Request> received;
};

} // namespace TestSupport
