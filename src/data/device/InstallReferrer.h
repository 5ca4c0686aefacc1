#pragma once

#include "data/device/PluginMessenger.h"
#include "data/json/JsonContract.h"
#include "engine/base/Event.h"
#include "engine/object/Component.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace Torvane {

/// Which campaign brought the player: read from the device once per installation, kept in the
/// preference store and delivered from there at every later launch.
class InstallReferrer : public Engine::Component, public IPluginMessageReceiver {
    VANTREL_TYPE(InstallReferrer, Engine::Component)
public:
    enum class Response { Ok = 0, Unavailable = 1, NotSupported = 2 };

    struct Result {
        /// The advertising network's encrypted campaign record, carried in the referrer.
        struct FacebookData {
            struct SourceData {
                std::string Data;  // the cipher text with its tag, in hexadecimal
                std::string Nonce; // in hexadecimal
                static void DescribeJson(JsonClass<SourceData>& json);
            };
            struct DecodedData {
                std::string AdId, AdObjectiveName, AdGroupId, AdGroupName, CampaignId, CampaignName,
                    CampaignGroupId, CampaignGroupName, AccountId;
                static void DescribeJson(JsonClass<DecodedData>& json);
            };

            /// Decrypts the record under the key (hexadecimal); any failure leaves `Decoded` as it was.
            void Decode(const std::string& hexKey);

            SourceData Source;
            std::optional<DecodedData> Decoded; // not serialised
            static void DescribeJson(JsonClass<FacebookData>& json);
        };

        Result() = default;
        Result(std::string referrerUrl, std::int64_t referrerClickTime)
            : ReferrerUrl(std::move(referrerUrl)), ReferrerClickTime(referrerClickTime) {}

        /// Fills `ParameterMap` from the referrer text, and `Facebook` from its "utm_content".
        void Decode();
        /// "a=1&b=%3D" gives {a: 1, b: =}; pieces without exactly one "=" or with an empty name are
        /// skipped, and a later name wins.
        void DecodeReferrerUrl(const std::string& text);
        /// Its JSON.
        [[nodiscard]] std::string ToString() const;

        std::string ReferrerUrl;
        std::int64_t ReferrerClickTime = 0;
        std::int64_t AppInstallTime = 0;
        bool InstantExperienceLaunched = false;
        std::map<std::string, std::string> ParameterMap;
        std::optional<FacebookData> Facebook;
        static void DescribeJson(JsonClass<Result>& json);
    };

    using Callback = std::function<void(const std::optional<Result>&)>;

    static constexpr const char* ResultKey = "InstallReferrer_Result";
    static constexpr const char* ObjectName = "TorvaneInstallReferrer";

    /// Makes the object "TorvaneInstallReferrer" with this component, which delivers the result once
    /// it has one; a failure of the device delivers nothing.
    static InstallReferrer& Activate(Callback completion);

    void OnStarted() override;
    void OnPluginMessage(std::string_view message, const std::string& text) override;

    Engine::Event<const std::optional<Result>&> HasCompleted;

private:
    void OnSetup(const std::string& text);
    void OnGet(const std::string& text);
};

/// The device's advertising id and whether the player allows tracking.
class AdvertisingIdentifier : public Engine::Component, public IPluginMessageReceiver {
    VANTREL_TYPE(AdvertisingIdentifier, Engine::Component)
public:
    using Callback =
        std::function<void(const std::string& identifier, bool trackingAllowed, const std::string& error)>;
    static constexpr const char* ObjectName = "AdvertisingIdentifier";

    /// Makes a new object "AdvertisingIdentifier", kept across scene changes, that asks the device
    /// and completes once; always true.
    static bool Request(Callback callback);

    void OnStarted() override;
    void OnPluginMessage(std::string_view message, const std::string& text) override;

    Engine::Event<const std::string&, bool, const std::string&> HasCompleted;

private:
    void Complete(const std::string& identifier, bool trackingAllowed, const std::string& error);
};

} // namespace Torvane
