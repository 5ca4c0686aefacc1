#pragma once

#include "platform/analytics/JsonLinesFile.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Template {

/// A link the attribution service resolved: the deep link and the data passed through with it.
struct AttributionLinkParams {
    std::string deeplink;
    std::string passthrough;
};

/// Told of the links the attribution service attributes to the install or resolves.
class IAttributionLinkHandler {
public:
    virtual ~IAttributionLinkHandler() = default;
    virtual void OnDeferredDeepLink(const std::string& deepLink) = 0;
    virtual void OnLinkResolved(const AttributionLinkParams& linkParams) = 0;
};

/// The revenue of one advert impression as the attribution service takes it.
struct AttributionAdRevenue {
    std::string adPlatform;
    std::string currency;
    double revenue = 0;
    std::optional<std::string> adGroupId, adGroupName, adGroupType, placementName, adType, adUnitId,
        adUnitName, impressionId, networkName, placementId, precision;
};

/// The install-attribution service. Its key and secret are settings; it never shows or writes them.
class IAttributionService {
public:
    virtual ~IAttributionService() = default;
    virtual void Configure(const std::string& apiKey, const std::string& apiSecret, int sessionTimeout) = 0;
    virtual void Initialise() = 0;
    [[nodiscard]] virtual bool Initialised() const = 0;
    virtual void TrackingOptIn() = 0;
    virtual void ResumeAllTracking() = 0;
    virtual void StopAllTracking() = 0;
    /// Null stops the reports; the handler must outlive its registration.
    virtual void SetLinkHandler(IAttributionLinkHandler* handler) = 0;
    virtual void SetCustomUserId(const std::string& id) = 0;
    virtual void Event(const std::string& name) = 0;
    virtual void Event(const std::string& name,
                       const std::vector<std::pair<std::string, std::string>>& values) = 0;
    virtual void AdRevenue(const AttributionAdRevenue& record) = 0;
};

/// Writes what it is told as JSON lines into a bounded file of the state folder, while tracking is
/// on; attributes no install and resolves no link.
class LocalAttributionService final : public IAttributionService {
public:
    LocalAttributionService(Platform::JsonLinesFile file, std::function<double()> utcSeconds);

    void Configure(const std::string& apiKey, const std::string& apiSecret, int sessionTimeout) override;
    void Initialise() override;
    [[nodiscard]] bool Initialised() const override { return initialised; }
    void TrackingOptIn() override { Write("opt_in", {}); }
    void ResumeAllTracking() override;
    void StopAllTracking() override;
    void SetLinkHandler(IAttributionLinkHandler* handler) override { linkHandler = handler; }
    void SetCustomUserId(const std::string& id) override;
    void Event(const std::string& name) override { Event(name, {}); }
    void Event(const std::string& name,
               const std::vector<std::pair<std::string, std::string>>& values) override;
    void AdRevenue(const AttributionAdRevenue& record) override;

    [[nodiscard]] bool Tracking() const { return tracking; }
    [[nodiscard]] bool Configured() const { return configured; }

private:
    /// One line: the time, what happened and its values; nothing before initialisation or while stopped.
    void Write(const std::string& kind, const std::vector<std::pair<std::string, std::string>>& values);

    Platform::JsonLinesFile file;
    std::function<double()> utcSeconds;
    IAttributionLinkHandler* linkHandler = nullptr;
    bool configured = false; // a key was given; it is kept by nobody here
    bool initialised = false;
    bool tracking = false;
    int sessionTimeout = 0;
    std::string userId;
};

} // namespace Template
