#pragma once

#include "core/execution/AsynchronousOperation.h"
#include "core/managers/ManagedObject.h"
#include "core/managers/Manager.h"
#include "engine/object/Ref.h"

#include <any>
#include <cstdint>
#include <exception>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

namespace Torvane {
class ExecutionManager;
class FileWorkers;
} // namespace Torvane

namespace Torvane::Networking {

/// A request as a transport sees it.
class ITransportRequest {
public:
    virtual ~ITransportRequest() = default;
};

/// What every transport's reply tells a session: its status code and the server's error code.
class ITransportResponse {
public:
    virtual ~ITransportResponse() = default;
    [[nodiscard]] virtual int StatusCodeValue() const = 0;
    /// The reply's "EC" header, when it has one.
    [[nodiscard]] virtual std::optional<std::string> ErrorCode() const = 0;
};

class RestHttpClient;

/// Talks to HTTP and HTTPS servers: clients bound to one base address, and queues that send one
/// request at a time. Exchanges run on worker threads; every response and every cancellation
/// reaches caller code on the main thread, through the execution queue.
class RestManager : public Manager {
    VANTREL_TYPE(RestManager, Manager)
public:
    enum class SubSystem { HttpClient = 0 };
    enum class RequestMethod {
        Get = 0,
        Post = 1,
        Put = 2,
        Delete = 3,
        Head = 4,
        Options = 5,
        Patch = 6,
        Merge = 7
    };
    enum class RequestFormat { Json = 0, XML = 1 };
    enum class ResponseStatus { Completed = 0, Exception = 1, Error = 2, TimedOut = 3 };

    static constexpr const char* LogCategory = "Torvane.Networking.RestManager";

    class Error final : public IError {
    public:
        explicit Error(std::string message) : Message(std::move(message)) {}
        void Log() const override {}
        std::string Message;
    };

    /// Turns request bodies into text and response text into data of a requested class.
    class ISerialiser {
    public:
        virtual ~ISerialiser() = default;
        [[nodiscard]] virtual std::string Serialise(const std::any& requestObject) = 0;
        /// Answers a value of `type`; throws when the text does not decode to one.
        [[nodiscard]] virtual std::any Deserialise(const std::string& responseData, std::type_index type) = 0;
        [[nodiscard]] virtual std::string RootElement() const = 0;
        virtual void SetRootElement(std::string value) = 0;
        [[nodiscard]] virtual std::string Namespace() const = 0;
        virtual void SetNamespace(std::string value) = 0;
        [[nodiscard]] virtual std::string DateFormat() const = 0;
        virtual void SetDateFormat(std::string value) = 0;
        [[nodiscard]] virtual std::string RequestContentType() const = 0;
        /// The content types of the responses it reads; "*+json" stands for any "...+json".
        [[nodiscard]] virtual std::vector<std::string> ReponseContentTypeList() const = 0;
    };
    class IJsonSerialiser : public ISerialiser {};
    class IXmlSerialiser : public ISerialiser {};

    /// The common part of JSON serialisers: stored texts and the JSON content types.
    class JsonSerialiserCommon : public IJsonSerialiser {
    public:
        [[nodiscard]] std::string RootElement() const override { return rootElement; }
        void SetRootElement(std::string value) override { rootElement = std::move(value); }
        [[nodiscard]] std::string Namespace() const override { return nameSpace; }
        void SetNamespace(std::string value) override { nameSpace = std::move(value); }
        [[nodiscard]] std::string DateFormat() const override { return dateFormat; }
        void SetDateFormat(std::string value) override { dateFormat = std::move(value); }
        [[nodiscard]] std::string RequestContentType() const override { return "application/json"; }
        [[nodiscard]] std::vector<std::string> ReponseContentTypeList() const override {
            return {"application/json", "text/json", "text/x-json", "text/javascript", "*+json"};
        }

    private:
        std::string rootElement;
        std::string nameSpace;
        std::string dateFormat;
    };

    class IRequest;

    /// One finished exchange. Members other than `Request` and `Status` belong to one status: reading
    /// them under another fails with an InvalidOperationError that names the status to check.
    class IResponse {
    public:
        virtual ~IResponse() = default;
        [[nodiscard]] virtual IRequest& Request() const = 0;
        [[nodiscard]] virtual ResponseStatus Status() const = 0;
        [[nodiscard]] virtual std::exception_ptr Exception() const = 0;
        [[nodiscard]] virtual Error GetError() const = 0;
        [[nodiscard]] virtual const std::vector<std::uint8_t>& RawBytes() const = 0;
        [[nodiscard]] virtual std::string Content() const = 0;
        [[nodiscard]] virtual std::string ContentType() const = 0;
        [[nodiscard]] virtual std::int64_t ContentLength() const = 0;
        [[nodiscard]] virtual std::string ContentEncoding() const = 0;
        [[nodiscard]] virtual int StatusCode() const = 0;
        [[nodiscard]] virtual const std::map<std::string, std::string>& Headers() const = 0;
        /// The decoded body of a typed send; empty for an untyped one or a reply outside 200..299.
        [[nodiscard]] virtual const std::any& DataValue() const = 0;
    };

    /// A response seen with the class of its data.
    template <typename T>
    class IResponseOf {
    public:
        explicit IResponseOf(IResponse& response) : response(response) {}
        [[nodiscard]] IResponse& Untyped() const { return response; }
        [[nodiscard]] ResponseStatus Status() const { return response.Status(); }
        [[nodiscard]] int StatusCode() const { return response.StatusCode(); }
        [[nodiscard]] std::string Content() const { return response.Content(); }
        /// Fails like `Content` unless completed, and with an InvalidOperationError when the reply
        /// carried no data (a status outside 200..299).
        [[nodiscard]] const T& Data() const {
            const std::any& value = response.DataValue();
            if (!value.has_value())
                throw Engine::InvalidOperationError("The response carries no data: status code " +
                                                    std::to_string(response.StatusCode()));
            return std::any_cast<const T&>(value);
        }

    private:
        IResponse& response;
    };

    using ResponseAction = std::function<void(IResponse&)>;
    template <typename T>
    using DataResponseAction = std::function<void(IResponseOf<T>&)>;

    class IRequest {
    public:
        virtual ~IRequest() = default;
        virtual void SetFormat(RequestFormat format) = 0;
        virtual void SetJsonSerialiser(std::shared_ptr<IJsonSerialiser> serialiser) = 0;
        virtual void SetXmlSerialiser(std::shared_ptr<IXmlSerialiser> serialiser) = 0;
        /// Serialises the body at once with the serialiser of the request's format; a text without
        /// a serialiser is sent as it is.
        virtual void AddBody(const std::any& body) = 0;
        virtual void AddJsonBody(std::string json) = 0;
        /// A name or value holding a line break, or a name that is empty or holds ':', is refused.
        virtual void AddHeader(const std::string& name, const std::string& value) = 0;
        virtual void AddQueryParameter(const std::string& name, const std::string& value) = 0;
        virtual void AddUrlSegmentParameter(const std::string& name, const std::string& value) = 0;
        [[nodiscard]] virtual std::string Uri() const = 0;
        [[nodiscard]] virtual std::string Content() const = 0;
        [[nodiscard]] virtual std::map<std::string, std::string> Headers() const = 0;
        [[nodiscard]] virtual float Timeout() const = 0;
        virtual void SetTimeout(float seconds) = 0;
        [[nodiscard]] virtual float ReadWriteTimeout() const = 0;
        virtual void SetReadWriteTimeout(float seconds) = 0;
        /// Answers the request itself as the handle whose `Cancel` ends it.
        virtual std::shared_ptr<IHandle> Send(ResponseAction responseAction,
                                              std::function<void()> cancelAction) = 0;
        template <typename T>
        std::shared_ptr<IHandle> Send(DataResponseAction<T> responseAction,
                                      std::function<void()> cancelAction) {
            return SendForData(
                typeid(T),
                [action = std::move(responseAction)](IResponse& response) {
                    IResponseOf<T> typed(response);
                    action(typed);
                },
                std::move(cancelAction));
        }

    protected:
        virtual std::shared_ptr<IHandle> SendForData(std::type_index type, ResponseAction responseAction,
                                                     std::function<void()> cancelAction) = 0;
    };

    class IClient {
    public:
        virtual ~IClient() = default;
        virtual std::shared_ptr<IRequest> CreateRequest(RequestMethod method) = 0;
        virtual std::shared_ptr<IRequest> CreateRequest(const std::string& resource,
                                                        RequestMethod method) = 0;
        virtual void AddResponseSerialiser(std::shared_ptr<ISerialiser> serialiser) = 0;
        [[nodiscard]] virtual float Timeout() const = 0;
        virtual void SetTimeout(float seconds) = 0;
        [[nodiscard]] virtual float ReadWriteTimeout() const = 0;
        virtual void SetReadWriteTimeout(float seconds) = 0;
        virtual void Release() = 0;
    };

    /// Sends its requests strictly one after the other: the next one starts only once the
    /// previous one's response or cancel action has run.
    class RequestQueue final : public ManagedObject<RestManager> {
    public:
        class Request : public IHandle, public std::enable_shared_from_this<Request> {
        public:
            Request(std::shared_ptr<IRequest> request, ResponseAction response, std::function<void()> cancel)
                : ResponseAction(std::move(response)), CancelAction(std::move(cancel)),
                  SendRequest(std::move(request)) {}
            /// Sent: cancels the request. Waiting: runs the cancel action and leaves the queue.
            bool Cancel() override;
            virtual void Send(std::function<void()> completedAction);

            RestManager::ResponseAction ResponseAction;
            std::function<void()> CancelAction;
            std::shared_ptr<IRequest> SendRequest;

        protected:
            friend class RequestQueue;
            std::weak_ptr<RequestQueue> queue;
            std::list<std::shared_ptr<Request>>::iterator queueNode;
            bool queued = false;
            std::shared_ptr<IHandle> sendHandle;
        };
        template <typename T>
        class DataRequest final : public Request {
        public:
            DataRequest(std::shared_ptr<IRequest> request, DataResponseAction<T> response,
                        std::function<void()> cancel)
                : Request(std::move(request), nullptr, std::move(cancel)),
                  dataResponseAction(std::move(response)) {}
            void Send(std::function<void()> completedAction) override {
                sendHandle = SendRequest->template Send<T>(
                    [this, completedAction](IResponseOf<T>& response) {
                        dataResponseAction(response);
                        completedAction();
                    },
                    [this, completedAction] {
                        if (CancelAction)
                            CancelAction();
                        completedAction();
                    });
            }

        private:
            DataResponseAction<T> dataResponseAction;
        };

        /// `responseAction` is required.
        std::shared_ptr<IHandle> QueueRequest(std::shared_ptr<IRequest> request,
                                              ResponseAction responseAction,
                                              std::function<void()> cancelAction = {});
        template <typename T>
        std::shared_ptr<IHandle> QueueRequest(std::shared_ptr<IRequest> request,
                                              DataResponseAction<T> responseAction,
                                              std::function<void()> cancelAction = {}) {
            if (!responseAction)
                throw Engine::ArgumentError("A queued request needs a response action");
            return Enqueue(std::make_shared<DataRequest<T>>(std::move(request), std::move(responseAction),
                                                            std::move(cancelAction)));
        }
        [[nodiscard]] std::size_t Count() const { return queue.size(); }
        void OnShutdown() override;
        [[nodiscard]] std::string ToString() const override { return "RequestQueue"; }

    private:
        std::shared_ptr<IHandle> Enqueue(std::shared_ptr<Request> entry);
        void SendHead();
        void Remove(Request& entry);

        std::list<std::shared_ptr<Request>> queue;
    };

    /// A `subSystem` other than `HttpClient` is not implemented. Only http and https addresses are
    /// accepted. A persisted client survives the manager's deactivation.
    std::shared_ptr<IClient> CreateClient(const std::string& url, SubSystem subSystem = SubSystem::HttpClient,
                                          bool persistDeactivate = false);
    std::shared_ptr<RequestQueue> CreateQueue();

    /// The largest reply body accepted, in bytes; a longer reply ends as an `Error`.
    [[nodiscard]] std::size_t MaximumReplyBytes() const { return maximumReplyBytes; }
    void SetMaximumReplyBytes(std::size_t bytes) { maximumReplyBytes = bytes; }

    void OnRegister() override;
    /// Ends every client's requests, then waits for the exchanges still running.
    void OnShutdown() override;
    void OnDestroyed() override;
    ~RestManager() override;

private:
    friend class RestHttpClient;
    void RunOnWorker(std::function<void()> work);
    [[nodiscard]] ExecutionManager* Execution() const;

    Engine::Ref<ExecutionManager> executionManager;
    std::unique_ptr<FileWorkers> workers;
    std::size_t maximumReplyBytes = 16u << 20;
};

} // namespace Torvane::Networking
