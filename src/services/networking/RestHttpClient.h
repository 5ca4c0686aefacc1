#pragma once

#include "services/networking/RestManager.h"

#include <atomic>
#include <mutex>

namespace Torvane::Networking {

/// Adapts a serialiser to the client's reading and writing of bodies. Its content type is the
/// serialiser's and cannot be set.
struct RestHttpSerialiser {
    std::shared_ptr<RestManager::ISerialiser> restSerialiser;

    [[nodiscard]] std::string Serialise(const std::any& object) const {
        return restSerialiser->Serialise(object);
    }
    [[nodiscard]] std::any Deserialise(const std::string& content, std::type_index type) const {
        return restSerialiser->Deserialise(content, type);
    }
    [[nodiscard]] std::string ContentType() const { return restSerialiser->RequestContentType(); }
    static void SetContentType(const std::string&) {
        throw Engine::InvalidOperationError("The content type of a serialiser cannot be set");
    }
};

/// What a worker thread needs for one exchange and what it brings back.
struct HttpExchange {
    std::string method;
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::optional<std::string> body;
    std::string bodyContentType;
    long timeoutMs = 0;
    long readWriteTimeoutSeconds = 0;
    std::size_t maximumBytes = 0;
    std::atomic<bool> aborted = false;

    // Results, written by the worker before it hands the exchange back.
    int resultCode = 0;
    bool timedOut = false;
    bool oversized = false;
    std::string errorMessage;
    long status = 0;
    std::vector<std::pair<std::string, std::string>> replyHeaders;
    std::vector<std::uint8_t> replyBody;

    void Run();
};

/// A client bound to one base address.
class RestHttpClient final : public RestManager::IClient, public ManagedObject<RestManager> {
public:
    class Request;

    explicit RestHttpClient(std::string baseUrl);

    std::shared_ptr<RestManager::IRequest> CreateRequest(RestManager::RequestMethod method) override;
    std::shared_ptr<RestManager::IRequest> CreateRequest(const std::string& resource,
                                                         RestManager::RequestMethod method) override;
    void AddResponseSerialiser(std::shared_ptr<RestManager::ISerialiser> serialiser) override;
    [[nodiscard]] float Timeout() const override { return static_cast<float>(timeoutMs) / 1000.0f; }
    void SetTimeout(float seconds) override;
    [[nodiscard]] float ReadWriteTimeout() const override {
        return static_cast<float>(readWriteTimeoutMs) / 1000.0f;
    }
    void SetReadWriteTimeout(float seconds) override;
    void Release() override;

    /// Aborts every request it still holds: unsent ones report cancellation when sent.
    void OnShutdown() override;
    [[nodiscard]] std::string ToString() const override { return "RestHttpClient(" + baseUrl + ")"; }
    [[nodiscard]] const std::string& BaseUrl() const { return baseUrl; }
    [[nodiscard]] std::size_t PendingCount() const { return requestList.size(); }

    /// Seconds as whole milliseconds, truncated; positive infinity is the lowest 32-bit value.
    static std::int32_t ToMilliseconds(float seconds);

private:
    friend class Request;
    void Forget(const Request& request);
    [[nodiscard]] const RestHttpSerialiser* SerialiserFor(const std::string& contentType) const;

    std::string baseUrl;
    std::int32_t timeoutMs = 100000;
    std::int32_t readWriteTimeoutMs = 300000;
    std::vector<std::pair<std::string, RestHttpSerialiser>> responseSerialisers;
    std::vector<std::shared_ptr<Request>> requestList;
};

} // namespace Torvane::Networking
