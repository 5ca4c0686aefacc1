/*
 * Builds HTTP requests, runs them through libcurl on a worker thread and hands the outcome back
 * through the execution queue. A client creates requests and keeps them in a list until they are
 * reported, cancelled or shut down. Sending copies the request's settings into a shared
 * `HttpExchange`, which the worker fills while the request keeps a pointer to it for cancelling.
 * The worker then queues a delivery that wraps the exchange in a `RestResponse`, decodes it for a
 * typed send and calls either the response action or the cancel action. Requests refer to their
 * client weakly, so a transfer under way does not keep the client alive.
 */
#include "services/networking/RestHttpClient.h"

#include "core/execution/ExecutionManager.h"
#include "engine/base/Errors.h"
#include "engine/text/Hex.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <curl/curl.h>

namespace Torvane::Networking {

namespace {

using Method = RestManager::RequestMethod;
using ResponseStatus = RestManager::ResponseStatus;

const char* MethodName(Method method) {
    switch (method) {
    case Method::Get:
        return "GET";
    case Method::Post:
        return "POST";
    case Method::Put:
        return "PUT";
    case Method::Delete:
        return "DELETE";
    case Method::Head:
        return "HEAD";
    case Method::Options:
        return "OPTIONS";
    case Method::Patch:
        return "PATCH";
    case Method::Merge:
        return "MERGE";
    }
    return "GET";
}

std::string Lower(std::string text) {
    // The lambda takes an unsigned char because `std::tolower` is undefined for negative values,
    // which a plain char can hold for bytes above 127.
    std::ranges::transform(text, text.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    // Blank text has no first character to keep, and `substr` would throw if it were given `npos`
    // as its start.
    if (first == std::string::npos)
        return {};
    // For " a b " the first kept index is 1 and the last is 3, so the length is 3 - 1 + 1 = 3 and
    // the result is "a b".
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

/// The media type without its parameters, lower-cased.
std::string MediaType(const std::string& contentType) {
    // "Application/JSON; charset=utf-8" becomes "application/json". Without a semicolon `find`
    // gives `npos` and the whole text is kept.
    return Lower(Trim(contentType.substr(0, contentType.find(';'))));
}

// A leading star stands for any beginning: "*+json" matches "application/problem+json", and "*"
// alone matches everything, even an empty type. A star elsewhere is compared literally. Both
// arguments must already be lower-cased, because the comparison respects case.
bool ContentTypeMatches(const std::string& pattern, const std::string& mediaType) {
    if (pattern.starts_with('*'))
        return mediaType.ends_with(pattern.substr(1));
    return pattern == mediaType;
}

bool HoldsLineBreak(const std::string& text) { return text.find_first_of("\r\n") != std::string::npos; }

void InitialiseCurlOnce() {
    // Several workers may start their first exchange at the same moment, and curl's global set-up
    // must not be run concurrently. `call_once` makes the others wait until it has finished.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct Transfer {
    HttpExchange* exchange;
};

// Curl calls this repeatedly as parts of the body arrive, so the limit applies to the running
// total. With a limit of 10 and 8 bytes stored, a part of 2 still fits, while a part of 3 is
// refused whole and the first 8 bytes stay.
std::size_t TakeBody(char* data, std::size_t size, std::size_t count, void* target) {
    auto& exchange = *static_cast<HttpExchange*>(target);
    const std::size_t bytes = size * count;
    if (exchange.replyBody.size() + bytes > exchange.maximumBytes) {
        exchange.oversized = true;
        return 0; // ends the transfer as a write error
    }
    exchange.replyBody.insert(exchange.replyBody.end(), data, data + bytes);
    return bytes;
}

// Curl passes one complete header line per call. The status line starts a fresh list, and the
// blank line that ends the headers has no colon and is ignored. Repeated names are kept in order
// of arrival, so the readers of the list decide which one counts.
std::size_t TakeHeader(char* data, std::size_t size, std::size_t count, void* target) {
    auto& exchange = *static_cast<HttpExchange*>(target);
    const std::string line(data, size * count);
    if (line.starts_with("HTTP/"))
        exchange.replyHeaders.clear(); // a new reply after a redirect or a "100 Continue"
    else if (const auto colon = line.find(':'); colon != std::string::npos)
        exchange.replyHeaders.emplace_back(Trim(line.substr(0, colon)), Trim(line.substr(colon + 1)));
    return size * count;
}

// Curl polls this during the transfer, and a non-zero result makes it stop with an error. This is
// how a flag set on another thread ends a running exchange, and why `aborted` is atomic.
int WatchAbort(void* target, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<HttpExchange*>(target)->aborted.load() ? 1 : 0;
}

} // namespace

// Blocks until the transfer ends, so it belongs on a worker. It expects a fresh exchange, because
// the result fields are not reset first. Failures are left in `resultCode` and `errorMessage` and
// are not thrown.
void HttpExchange::Run() {
    InitialiseCurlOnce();
    CURL* curl = curl_easy_init();
    if (!curl) {
        resultCode = CURLE_FAILED_INIT;
        errorMessage = curl_easy_strerror(CURLE_FAILED_INIT);
        return;
    }
    curl_slist* headerList = nullptr;
    for (const auto& [name, value] : headers)
        headerList = curl_slist_append(headerList, (name + ": " + value).c_str());
    // Without a header of its own, a body set through `CURLOPT_POSTFIELDS` would be announced with
    // curl's default form type.
    if (body && !bodyContentType.empty())
        headerList = curl_slist_append(headerList, ("Content-Type: " + bodyContentType).c_str());
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    // Only the web: an address must not reach files or other services of this device.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    // Keeps curl from using signals for its timeouts, which does not suit a process that runs
    // transfers on several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Setting a body makes curl choose POST, so the verb is given by name. This lets PUT, PATCH or
    // MERGE carry a body under their own verb.
    curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, method.c_str());
    // The verb alone would leave curl waiting for a body that a HEAD reply never sends.
    if (method == "HEAD")
        curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
    if (body) {
        // Curl keeps this pointer and does not copy the text, so `body` must stay unchanged until
        // the transfer is over. The explicit size lets the body hold zero bytes.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body->data());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body->size()));
    }
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headerList);
    // Zero means no limit on the whole transfer.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
    if (readWriteTimeoutSeconds > 0) {
        // A connection that moves less than a byte a second for that long has stalled.
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, readWriteTimeoutSeconds);
    }
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &TakeBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, &TakeHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, this);
    // Curl calls the progress function only when progress is switched on, so without this line an
    // abort would go unnoticed during the transfer.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &WatchAbort);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);
    const CURLcode result = curl_easy_perform(curl);
    // Must be read before the handle is cleaned up. It stays 0 if no reply arrived.
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(curl);
    // The handle uses this list without copying it, so it may be freed only once the transfer is
    // done.
    curl_slist_free_all(headerList);
    resultCode = result;
    // The total limit and the stall limit both end with this code, so they cannot be told apart
    // afterwards.
    timedOut = result == CURLE_OPERATION_TIMEDOUT;
    // Checked first because curl reports an oversized reply as a mere write error, which would
    // hide the real reason.
    if (oversized)
        errorMessage = "The reply is longer than " + std::to_string(maximumBytes) + " bytes";
    else if (result != CURLE_OK)
        errorMessage = curl_easy_strerror(result);
}

/// One response record: the exchange, the request and a header map made on first use.
class RestResponse final : public RestManager::IResponse, public ITransportResponse {
public:
    RestResponse(std::shared_ptr<HttpExchange> exchange, std::shared_ptr<RestManager::IRequest> request)
        : exchange(std::move(exchange)), request(std::move(request)) {}

    [[nodiscard]] RestManager::IRequest& Request() const override { return *request; }
    // Tells how the exchange went, not what the server thought of it: a 404 or 500 is still
    // `Completed`. A decoding failure is tested first because it happens on an exchange that did
    // complete.
    [[nodiscard]] ResponseStatus Status() const override {
        if (exception)
            return ResponseStatus::Exception;
        if (exchange->timedOut)
            return ResponseStatus::TimedOut;
        if (exchange->resultCode != CURLE_OK)
            return ResponseStatus::Error;
        return ResponseStatus::Completed;
    }
    [[nodiscard]] std::exception_ptr Exception() const override {
        if (!exception)
            throw Engine::InvalidOperationError(
                "Exception has not been set. Check Status for 'Exception' before calling");
        return exception;
    }
    // Holds for `Error` alone. A timeout has its own status, so asking for its error throws.
    [[nodiscard]] RestManager::Error GetError() const override {
        if (Status() != ResponseStatus::Error)
            throw Engine::InvalidOperationError(
                "Error has not been set. Check Status for 'Error' before calling");
        return RestManager::Error(exchange->errorMessage);
    }
    [[nodiscard]] const std::vector<std::uint8_t>& RawBytes() const override {
        RequireCompleted();
        return exchange->replyBody;
    }
    [[nodiscard]] std::string Content() const override {
        RequireCompleted();
        return {exchange->replyBody.begin(), exchange->replyBody.end()};
    }
    [[nodiscard]] std::string ContentType() const override {
        RequireCompleted();
        return HeaderValue("content-type");
    }
    // Counts the bytes received and ignores the Content-Length header, so the reply to a HEAD
    // request gives 0 whatever length the server announced.
    [[nodiscard]] std::int64_t ContentLength() const override {
        RequireCompleted();
        return static_cast<std::int64_t>(exchange->replyBody.size());
    }
    [[nodiscard]] std::string ContentEncoding() const override {
        RequireCompleted();
        return HeaderValue("content-encoding");
    }
    [[nodiscard]] int StatusCode() const override {
        RequireCompleted();
        return static_cast<int>(exchange->status);
    }
    // Names are stored as received and differ by case. When a name repeats, the last value wins.
    [[nodiscard]] const std::map<std::string, std::string>& Headers() const override {
        RequireCompleted();
        if (!headerMap) {
            headerMap.emplace();
            for (const auto& [name, value] : exchange->replyHeaders)
                (*headerMap)[name] = value;
        }
        return *headerMap;
    }
    [[nodiscard]] const std::any& DataValue() const override {
        RequireCompleted();
        return data;
    }
    [[nodiscard]] int StatusCodeValue() const override { return StatusCode(); }
    // Unlike the other readers this does not throw when the exchange failed. The name is compared
    // without case, and the first match is returned.
    [[nodiscard]] std::optional<std::string> ErrorCode() const override {
        if (Status() != ResponseStatus::Completed)
            return std::nullopt;
        for (const auto& [name, value] : exchange->replyHeaders)
            if (Lower(name) == "ec")
                return value;
        return std::nullopt;
    }

    /// Decodes a successful reply for a typed send; a reply that does not decode makes the
    /// response an `Exception`.
    void Decode(std::type_index type, const RestHttpSerialiser* serialiser) {
        // Replies outside 200 to 299 are left undecoded, so their data value stays empty while
        // status and content remain readable.
        if (Status() != ResponseStatus::Completed || exchange->status < 200 || exchange->status >= 300)
            return;
        try {
            if (!serialiser)
                throw Engine::InvalidOperationError("No serialiser reads content type '" +
                                                    HeaderValue("content-type") + "'");
            data = serialiser->Deserialise(Content(), type);
        } catch (...) {
            // From here on `Status` is `Exception`, so the readers that require completion throw,
            // even though the bytes did arrive.
            exception = std::current_exception();
        }
    }

private:
    void RequireCompleted() const {
        if (Status() != ResponseStatus::Completed)
            throw Engine::InvalidOperationError(
                "The request did not complete. Check Status for 'Completed' before calling");
    }
    // Expects a lower-case name. The last match wins, and a missing header gives an empty string.
    [[nodiscard]] std::string HeaderValue(const std::string& lowerName) const {
        std::string found;
        for (const auto& [name, value] : exchange->replyHeaders)
            if (Lower(name) == lowerName)
                found = value;
        return found;
    }

    std::shared_ptr<HttpExchange> exchange;
    std::shared_ptr<RestManager::IRequest> request;
    std::exception_ptr exception;
    std::any data;
    // Mutable so that the const `Headers` can fill it on first use and return a reference that
    // lives as long as the response.
    mutable std::optional<std::map<std::string, std::string>> headerMap;
};

class RestHttpClient::Request final : public RestManager::IRequest,
                                      public ITransportRequest,
                                      public IHandle,
                                      public std::enable_shared_from_this<Request> {
public:
    Request(std::weak_ptr<RestHttpClient> owner, std::string resource, Method method)
        : client(std::move(owner)), resource(std::move(resource)), method(method) {}

    void SetFormat(RestManager::RequestFormat value) override { format = value; }
    void SetJsonSerialiser(std::shared_ptr<RestManager::IJsonSerialiser> serialiser) override {
        jsonSerialiser = RestHttpSerialiser{std::move(serialiser)};
    }
    void SetXmlSerialiser(std::shared_ptr<RestManager::IXmlSerialiser> serialiser) override {
        xmlSerialiser = RestHttpSerialiser{std::move(serialiser)};
    }
    // The format and its serialiser are looked up at this moment, so both must be set before the
    // body is added. Without a serialiser only a `std::string` is accepted, and it is sent as it
    // is. A later body replaces an earlier one.
    void AddBody(const std::any& value) override {
        const std::optional<RestHttpSerialiser>& serialiser =
            format == RestManager::RequestFormat::Json ? jsonSerialiser : xmlSerialiser;
        if (serialiser && serialiser->restSerialiser) {
            SetBody(serialiser->ContentType(), serialiser->Serialise(value));
        } else if (const auto* text = std::any_cast<std::string>(&value)) {
            SetBody(format == RestManager::RequestFormat::Json ? "application/json" : "application/xml",
                    *text);
        } else {
            throw Engine::InvalidOperationError(
                "A body of this class needs a serialiser for the request's format");
        }
    }
    void AddJsonBody(std::string json) override { SetBody("application/json", std::move(json)); }
    void AddHeader(const std::string& name, const std::string& value) override {
        // A line break would let one value add further header lines to the request, and a colon in
        // the name would move the border between name and value.
        if (name.empty() || name.find(':') != std::string::npos || HoldsLineBreak(name) ||
            HoldsLineBreak(value))
            throw Engine::ArgumentError(
                "A header name must be a single word and no header may hold a line break");
        headers.emplace_back(name, value);
    }
    void AddQueryParameter(const std::string& name, const std::string& value) override {
        query.emplace_back(name, value);
    }
    void AddUrlSegmentParameter(const std::string& name, const std::string& value) override {
        segments[name] = value;
    }
    // Puts the address together anew on each call from the client's base, the resource, the
    // segments and the query. If the client is gone, the base is empty.
    [[nodiscard]] std::string Uri() const override {
        std::string path = resource;
        for (const auto& [name, value] : segments) {
            const std::string token = "{" + name + "}";
            const std::string encoded = Engine::Hex::PercentEncode(value);
            // Replaces every occurrence: "users/{id}/{id}" with id 42 becomes "users/42/42". The
            // search resumes behind the inserted text, so a value is not scanned for its own
            // token.
            for (std::size_t at = path.find(token); at != std::string::npos; at = path.find(token, at)) {
                path.replace(at, token.size(), encoded);
                at += encoded.size();
            }
        }
        std::string base;
        if (const auto owner = client.lock())
            base = owner->BaseUrl();
        std::string uri = base;
        if (!path.empty()) {
            // Leaves exactly one slash at the joint: "/v1" and "users", or "/v1/" and "/users",
            // both give "/v1/users". With an empty path the base is used unchanged.
            if (!uri.ends_with('/') && !path.starts_with('/'))
                uri += '/';
            else if (uri.ends_with('/') && path.starts_with('/'))
                uri.pop_back();
            uri += path;
        }
        // The resource may bring its own query: "list?x=1" with y = 2 becomes "list?x=1&y=2".
        char separator = uri.find('?') == std::string::npos ? '?' : '&';
        for (const auto& [name, value] : query) {
            uri += separator + Engine::Hex::PercentEncode(name) + "=" + Engine::Hex::PercentEncode(value);
            separator = '&';
        }
        return uri;
    }
    // A readable summary, not what goes over the wire: the parts are joined by spaces and nothing
    // is encoded, as in "id=42 page=2".
    [[nodiscard]] std::string Content() const override {
        std::string text;
        const auto add = [&text](const std::string& part) { text += (text.empty() ? "" : " ") + part; };
        for (const auto& [name, value] : segments)
            add(name + "=" + value);
        for (const auto& [name, value] : query)
            add(name + "=" + value);
        for (const auto& [name, value] : headers)
            add(name + "=" + value);
        if (body)
            add(bodyContentType + "=" + *body);
        return text;
    }
    // Holds one value per name, although a header added twice is also sent twice.
    [[nodiscard]] std::map<std::string, std::string> Headers() const override {
        return {headers.begin(), headers.end()};
    }
    [[nodiscard]] float Timeout() const override { return static_cast<float>(timeoutMs) / 1000.0f; }
    void SetTimeout(float seconds) override { timeoutMs = ToMilliseconds(seconds); }
    [[nodiscard]] float ReadWriteTimeout() const override {
        return static_cast<float>(readWriteTimeoutMs) / 1000.0f;
    }
    void SetReadWriteTimeout(float seconds) override { readWriteTimeoutMs = ToMilliseconds(seconds); }

    std::shared_ptr<IHandle> Send(RestManager::ResponseAction responseAction,
                                  std::function<void()> cancelAction) override {
        return Start(std::nullopt, std::move(responseAction), std::move(cancelAction));
    }

    // Returns true when the request is or will be cancelled. For a sent request this only raises
    // the flag, and the cancel action follows with the delivery. It returns false once the outcome
    // is being reported, and also for an unsent request that nobody has aborted.
    bool Cancel() override {
        if (handle) {
            if (reported)
                return false;
            handle->aborted = true;
            return true;
        }
        if (aborted) {
            if (const auto owner = client.lock())
                owner->Forget(*this);
            return true;
        }
        return false;
    }

    /// Marks an unsent request aborted, or aborts the exchange of a sent one.
    void Abort() {
        if (handle)
            handle->aborted = true;
        else
            aborted = true;
    }

protected:
    std::shared_ptr<IHandle> SendForData(std::type_index type, RestManager::ResponseAction responseAction,
                                         std::function<void()> cancelAction) override {
        return Start(type, std::move(responseAction), std::move(cancelAction));
    }

private:
    void SetBody(std::string contentType, std::string text) {
        bodyContentType = std::move(contentType);
        body = std::move(text);
    }

    static long ToCurlMilliseconds(std::int32_t ms) { return ms <= 0 ? 0L : static_cast<long>(ms); }

    std::shared_ptr<IHandle> Start(std::optional<std::type_index> dataType,
                                   RestManager::ResponseAction responseAction,
                                   std::function<void()> cancelAction) {
        if (!responseAction)
            throw Engine::InvalidOperationError("Responses with no action are not supported");
        // Needs the request to be owned by a `shared_ptr`, as `CreateRequest` arranges. The
        // delivery captures this pointer, so the request outlives the client's list if necessary.
        auto self = shared_from_this();
        const auto owner = client.lock();
        RestManager* manager = owner ? owner->Manager() : nullptr;
        if (handle)
            throw Engine::InvalidOperationError("A request can be sent only once");
        // With no way to run, the cancel action is called at once, inside the send call and not
        // through the queue. `handle` stays null in this case.
        if (aborted || !manager || !manager->Execution()) {
            if (cancelAction)
                cancelAction();
            if (owner)
                owner->Forget(*this);
            return self;
        }
        // The worker gets copies, so changes made to the request after sending neither reach the
        // transfer nor race with it.
        auto exchange = std::make_shared<HttpExchange>();
        exchange->method = MethodName(method);
        exchange->url = Uri();
        exchange->headers = headers;
        exchange->body = body;
        exchange->bodyContentType = bodyContentType;
        // Zero on the request means the client's value applies. `owner` cannot be null here, since
        // `manager` was obtained from it and has been checked.
        const std::int32_t total = timeoutMs != 0 ? timeoutMs : owner->timeoutMs;
        const std::int32_t readWrite =
            readWriteTimeoutMs != 0 ? readWriteTimeoutMs : owner->readWriteTimeoutMs;
        exchange->timeoutMs = ToCurlMilliseconds(total);
        // Curl takes whole seconds here, so the value is rounded up: 1500 ms gives 2499 / 1000 =
        // 2. Rounding down would turn 500 ms into 0, which means no limit.
        exchange->readWriteTimeoutSeconds = readWrite <= 0 ? 0L : static_cast<long>((readWrite + 999) / 1000);
        exchange->maximumBytes = manager->MaximumReplyBytes();
        // Marks the request as sent: a second send now throws, and `Cancel` and `Abort` act on the
        // exchange.
        handle = exchange;
        std::weak_ptr<RestHttpClient> weakClient = owner;
        auto queue = manager->Execution()->SharedQueue();
        auto deliver = [self, exchange, weakClient, dataType, responseAction = std::move(responseAction),
                        cancelAction = std::move(cancelAction)] {
            // Set before either action runs, so a `Cancel` called from inside one returns false.
            self->reported = true;
            const auto forget = [&] {
                if (const auto owner = weakClient.lock())
                    owner->Forget(*self);
            };
            // An abort wins even if the whole reply has arrived, because the flag is read again at
            // delivery. The response action is not called then.
            if (exchange->aborted) {
                if (cancelAction)
                    cancelAction();
                forget();
                return;
            }
            // Lives on the stack of this delivery, so the response action must not keep a
            // reference to it.
            RestResponse response(exchange, self);
            if (dataType) {
                // Held until decoding is done, because the serialiser pointer may point into the
                // client's own list.
                const auto owner = weakClient.lock();
                const RestHttpSerialiser* serialiser = nullptr;
                // The request's JSON serialiser takes precedence whatever content type the reply
                // names. Otherwise the client's list is searched, and only for a completed
                // exchange, since `ContentType` would throw for others.
                if (self->jsonSerialiser && self->jsonSerialiser->restSerialiser)
                    serialiser = &*self->jsonSerialiser;
                else if (owner && response.Status() == ResponseStatus::Completed)
                    serialiser = owner->SerialiserFor(response.ContentType());
                response.Decode(*dataType, serialiser);
            }
            try {
                responseAction(response);
            } catch (...) {
                // The request leaves the client's list even when the action throws, and the
                // exception then travels on to the queue.
                forget();
                throw;
            }
            forget();
        };
        manager->RunOnWorker([exchange, queue, deliver = std::move(deliver)]() mutable {
            // An exchange aborted before its turn skips the network but is still delivered, so
            // that its cancel action runs.
            if (!exchange->aborted)
                exchange->Run();
            try {
                queue->Enqueue(std::make_shared<ExecutionManager::ExecutableAction>(std::move(deliver)));
            } catch (const std::exception&) {
                // The main thread has shut its queue: nobody is left to tell.
            }
        });
        return self;
    }

    std::weak_ptr<RestHttpClient> client;
    std::string resource;
    Method method;
    RestManager::RequestFormat format = RestManager::RequestFormat::Json;
    std::optional<RestHttpSerialiser> jsonSerialiser;
    std::optional<RestHttpSerialiser> xmlSerialiser;
    std::vector<std::pair<std::string, std::string>> headers;
    std::vector<std::pair<std::string, std::string>> query;
    std::map<std::string, std::string> segments;
    std::optional<std::string> body;
    std::string bodyContentType;
    std::int32_t timeoutMs = 0;
    std::int32_t readWriteTimeoutMs = 0;
    // Null until the request is sent; shared with the worker and the delivery.
    std::shared_ptr<HttpExchange> handle;
    // Concerns a request that has not been sent. After sending, the flag in the exchange is used
    // instead.
    bool aborted = false;
    bool reported = false;
};

RestHttpClient::RestHttpClient(std::string baseUrl) : baseUrl(std::move(baseUrl)) {}

std::int32_t RestHttpClient::ToMilliseconds(float seconds) {
    // Infinity becomes a negative number, which differs from the 0 that means "not set" on a
    // request and is later passed to curl as no limit.
    if (std::isinf(seconds) && seconds > 0)
        return INT32_MIN;
    // 1.5 seconds give 1500, and 1.2345 seconds give 1234. Clamping comes before the cast because
    // converting a double outside the 32-bit range is undefined: 3,000,000 seconds end up as
    // 2,147,483,647 ms.
    const double ms = std::trunc(static_cast<double>(seconds) * 1000.0);
    return static_cast<std::int32_t>(
        std::clamp(ms, static_cast<double>(INT32_MIN), static_cast<double>(INT32_MAX)));
}

std::shared_ptr<RestManager::IRequest> RestHttpClient::CreateRequest(RestManager::RequestMethod method) {
    return CreateRequest({}, method);
}

std::shared_ptr<RestManager::IRequest> RestHttpClient::CreateRequest(const std::string& resource,
                                                                     RestManager::RequestMethod method) {
    // The client must already be owned by a `shared_ptr`. The request stores the pointer weakly,
    // which avoids a cycle with the list below.
    auto self = std::static_pointer_cast<RestHttpClient>(
        std::static_pointer_cast<ManagedObjectBase>(shared_from_this()));
    auto request = std::make_shared<Request>(self, resource, method);
    // The list keeps the request alive even if the caller drops it unsent, until it is forgotten
    // or the client shuts down.
    requestList.push_back(request);
    return request;
}

void RestHttpClient::AddResponseSerialiser(std::shared_ptr<RestManager::ISerialiser> serialiser) {
    for (const std::string& type : serialiser->ReponseContentTypeList()) {
        // Registering a type again replaces the earlier entry and moves it to the end, which
        // matters because lookups go in order.
        std::erase_if(responseSerialisers, [&type](const auto& each) { return each.first == Lower(type); });
        responseSerialisers.emplace_back(Lower(type), RestHttpSerialiser{serialiser});
    }
}

// The first match wins, so a "*" registered early hides more specific types added after it. The
// pointer refers into the list and is valid only until the list changes.
const RestHttpSerialiser* RestHttpClient::SerialiserFor(const std::string& contentType) const {
    const std::string media = MediaType(contentType);
    for (const auto& [pattern, serialiser] : responseSerialisers)
        if (ContentTypeMatches(pattern, media))
            return &serialiser;
    return nullptr;
}

// Read when a request is sent, so it also affects requests already created, but not those under
// way.
void RestHttpClient::SetTimeout(float seconds) { timeoutMs = ToMilliseconds(seconds); }
void RestHttpClient::SetReadWriteTimeout(float seconds) { readWriteTimeoutMs = ToMilliseconds(seconds); }

// A client without a manager has nobody to shut it down, so it does so itself.
void RestHttpClient::Release() {
    if (RestManager* manager = Manager())
        manager->ReleaseManagedObject(*this);
    else
        OnShutdown();
}

// Compares addresses, so equal-looking requests are not confused. Forgetting a request that is no
// longer listed does nothing.
void RestHttpClient::Forget(const Request& request) {
    std::erase_if(requestList,
                  [&request](const std::shared_ptr<Request>& each) { return each.get() == &request; });
}

void RestHttpClient::OnShutdown() {
    // The list is emptied before the loop, so the loop walks its own copy and `requestList` is
    // already clear. Sent requests stop at curl's next poll and still deliver their cancel action.
    for (const std::shared_ptr<Request>& each : std::exchange(requestList, {}))
        each->Abort();
    ManagedObject<RestManager>::OnShutdown();
}

} // namespace Torvane::Networking
