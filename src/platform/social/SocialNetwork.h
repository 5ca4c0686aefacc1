#pragma once

#include "engine/base/Event.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Engine {
class Application;
struct Image;
} // namespace Engine

namespace Platform {

struct SocialField;

/// One value of a social network's reply: nothing, a text, a number, a flag, a list or an object.
struct SocialValue {
    using List = std::vector<SocialValue>;
    // A field is a type of its own rather than a pair, which could not hold this type before it is
    // complete.
    using Fields = std::vector<SocialField>;

    std::variant<std::monostate, std::string, double, bool, List, Fields> value;

    /// The field of that name of an object, or null (also when this is not an object).
    [[nodiscard]] const SocialValue* Find(std::string_view key) const;
    [[nodiscard]] const std::string* Text() const { return std::get_if<std::string>(&value); }
    [[nodiscard]] const List* Items() const { return std::get_if<List>(&value); }
    [[nodiscard]] const Fields* Object() const { return std::get_if<Fields>(&value); }
};

/// One named field of an object of a reply.
struct SocialField {
    std::string name;
    SocialValue value;
};

/// What a request to the social network answers.
struct SocialResult {
    std::string error; // empty on success
    bool cancelled = false;
    SocialValue::Fields result;
    std::shared_ptr<const Engine::Image> picture; // for picture requests

    /// The top-level field of that name, or null.
    [[nodiscard]] const SocialValue* Find(std::string_view key) const;
};

/// The social network the game may sign the player in to. Every answer comes on a later frame,
/// never inside the call, on the main thread.
class ISocialNetwork {
public:
    using ResultCallback = std::function<void(const SocialResult&)>;

    virtual ~ISocialNetwork() = default;
    [[nodiscard]] virtual bool IsInitialised() const = 0;
    [[nodiscard]] virtual bool IsLoggedIn() const = 0;
    /// The signed-in player's access token; empty when signed out. Never log it.
    [[nodiscard]] virtual std::string AccessToken() const = 0;
    /// `onHideGame` is told when the network's own screens cover the game and uncover it again.
    virtual void Initialise(std::function<void()> onInitComplete,
                            std::function<void(bool shown)> onHideGame) = 0;
    /// A GET request of `path` ("/me", "/me/friends").
    virtual void Get(const std::string& path, ResultCallback callback) = 0;
    virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                          ResultCallback callback) = 0;
    virtual void SetAdvertiserTracking(bool enabled) = 0;
    /// Options such as "LDU" (limited data use); `country` and `state` 0 let the network decide.
    virtual void SetDataProcessingOptions(const std::vector<std::string>& options, int country,
                                          int state) = 0;
    virtual void FetchDeferredAppLink(ResultCallback callback) = 0;
};

/// The network of this build: nobody is ever signed in. It initialises on the next frame; signing
/// in and every request fail there; it sends nothing anywhere.
class LocalSocialNetwork final : public ISocialNetwork {
public:
    static constexpr const char* SignedOutError = "Nobody is signed in to a social network";

    explicit LocalSocialNetwork(Engine::Application& app);

    [[nodiscard]] bool IsInitialised() const override { return initialised; }
    [[nodiscard]] bool IsLoggedIn() const override { return false; }
    [[nodiscard]] std::string AccessToken() const override { return {}; }
    void Initialise(std::function<void()> onInitComplete,
                    std::function<void(bool shown)> onHideGame) override;
    void Get(const std::string& path, ResultCallback callback) override;
    void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                  ResultCallback callback) override;
    void SetAdvertiserTracking(bool enabled) override { advertiserTracking = enabled; }
    void SetDataProcessingOptions(const std::vector<std::string>& options, int country, int state) override;
    void FetchDeferredAppLink(ResultCallback callback) override;

    /// What the game last handed over, for the settings screens and tests.
    [[nodiscard]] std::optional<bool> AdvertiserTracking() const { return advertiserTracking; }
    [[nodiscard]] const std::vector<std::string>& DataProcessingOptions() const {
        return dataProcessingOptions;
    }

private:
    struct Pending {
        std::uint64_t frame;
        std::function<void()> answer;
    };

    void Later(std::function<void()> answer);
    void AnswerDue();

    Engine::Application& app;
    std::vector<Pending> pending;
    bool initialised = false;
    std::optional<bool> advertiserTracking;
    std::vector<std::string> dataProcessingOptions;
    Engine::Lifetime lifetime;
};

} // namespace Platform
