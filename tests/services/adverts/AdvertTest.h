#pragma once

#include "data/save/SaveGameManager.h"
#include "platform/adverts/AdvertisingIdentifierService.h"
#include "platform/adverts/LocalAdvertMediation.h"
#include "services/ServicesTestApp.h"
#include "services/adverts/AdvertManager.h"
#include "services/adverts/MediationAdvertPlatform.h"

#include <memory>
#include <set>
#include <string>

namespace ServicesTest {

using Torvane::Utilities::Adverts::AdType;

/// The game's side of the advert manager: the mediation platform over the local advert cards.
class TestAdvertManager final : public Torvane::Utilities::Adverts::AdvertManager {
    VANTREL_TYPE(TestAdvertManager, Torvane::Utilities::Adverts::AdvertManager)
public:
    using AdvertManager::Activate;
    using AdvertManager::Platform;

    std::shared_ptr<Platform::IAdvertMediation> mediation;
    std::string bannerUnits = "banner-1";
    std::string interstitialUnits = "interstitial-1";
    std::string rewardedUnits = "rewarded-1";
    bool createPlatform = true;
    std::set<AdType> blocked;

    [[nodiscard]] Torvane::VersionNumber TransparencyTrackingVersion() const override {
        return Torvane::VersionNumber("14.5");
    }

protected:
    bool Activate(std::function<void(bool)> onActivated,
                  std::unique_ptr<Torvane::Utilities::Adverts::IAdvertPlatform>& advertPlatform) override;
    void Deactivate(Torvane::Utilities::Adverts::IAdvertPlatform&) override {}
    bool AdvertBlocked(AdType adType) override { return blocked.contains(adType); }
};

/// An application with the local advert cards and advertising id, and an initialiser holding a
/// save store and the test's advert manager.
class AdvertTest : public AppTest {
protected:
    AdvertTest();

    /// Starts the managers; the advert manager is not activated.
    TestAdvertManager& StartManager();
    /// Activates with consent settled and runs until the manager is ready.
    TestAdvertManager& StartReady();
    /// Requests the type and runs until it has loaded.
    void Load(AdType type);

    std::shared_ptr<Platform::LocalAdvertMediation> mediation =
        std::make_shared<Platform::LocalAdvertMediation>(app);
    std::string advertisingId = "3f1c2a8e-7b4d-4e2a-9c1f-5a6b7c8d9e0f";
    std::shared_ptr<Platform::LocalAdvertisingIdentifierService> identifiers =
        std::make_shared<Platform::LocalAdvertisingIdentifierService>(app, [this] { return advertisingId; });
    TestAdvertManager* manager = nullptr;
    Torvane::SaveGameManager* save = nullptr;
};

} // namespace ServicesTest
