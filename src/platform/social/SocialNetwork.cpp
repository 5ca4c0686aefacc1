/*
 * Queues an answer for each request and delivers it from the application's input stage on a later
 * frame. Every request that takes a callback goes through Later, which stamps the current frame;
 * AnswerDue then runs the entries from earlier frames in the order they were asked. The Find
 * methods look up fields in replies.
 */
#include "platform/social/SocialNetwork.h"

#include "engine/app/Application.h"

namespace Platform {

namespace {

// The first of several equal names wins. The pointer refers into `fields` and is valid only while
// that list is unchanged.
const SocialValue* FindIn(const SocialValue::Fields& fields, std::string_view key) {
    for (const auto& [name, value] : fields)
        if (name == key)
            return &value;
    return nullptr;
}

} // namespace

const SocialValue* SocialValue::Find(std::string_view key) const {
    const Fields* fields = Object();
    return fields ? FindIn(*fields, key) : nullptr;
}

const SocialValue* SocialResult::Find(std::string_view key) const { return FindIn(result, key); }

LocalSocialNetwork::LocalSocialNetwork(Engine::Application& application) : app(application) {
    app.AddFrameWork(Engine::FrameStage::Input, lifetime.Token(), [this] { AnswerDue(); });
}

void LocalSocialNetwork::Later(std::function<void()> answer) {
    pending.push_back({app.GetTime().frameCount, std::move(answer)});
}

void LocalSocialNetwork::AnswerDue() {
    const std::uint64_t now = app.GetTime().frameCount;
    // Due answers leave the queue before any runs, because an answer may make a new request and so
    // grow `pending`.
    std::vector<Pending> due;
    std::erase_if(pending, [&](Pending& each) {
        // A request made in frame 10 is held back in frame 10 and answered in frame 11.
        if (each.frame >= now)
            return false;
        due.push_back(std::move(each));
        return true;
    });
    for (Pending& each : due)
        app.Guard("social network answer", each.answer);
}

void LocalSocialNetwork::Initialise(std::function<void()> onInitComplete, std::function<void(bool)>) {
    Later([this, done = std::move(onInitComplete)] {
        // Set here rather than in the call, and before `done`, so the callback already sees the
        // network as initialised.
        initialised = true;
        if (done)
            done();
    });
}

void LocalSocialNetwork::Get(const std::string&, ResultCallback callback) {
    Later([callback = std::move(callback)] {
        if (callback)
            callback(SocialResult{SignedOutError});
    });
}

void LocalSocialNetwork::LogInWithReadPermissions(const std::vector<std::string>&, ResultCallback callback) {
    Later([callback = std::move(callback)] {
        // The second value marks the login as cancelled, besides the error text.
        if (callback)
            callback(SocialResult{SignedOutError, true});
    });
}

void LocalSocialNetwork::SetDataProcessingOptions(const std::vector<std::string>& options, int, int) {
    dataProcessingOptions = options;
}

void LocalSocialNetwork::FetchDeferredAppLink(ResultCallback callback) {
    Later([callback = std::move(callback)] {
        if (callback)
            callback(SocialResult{});
    });
}

} // namespace Platform
