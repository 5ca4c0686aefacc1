/*
 * Builds the test's advert manager over the local mediation and brings it to a chosen stage.
 * StartManager acquires it without activating it, StartReady adds activation and consent, and Load
 * then needs a ready manager, since requests are refused before that.
 */
#include "services/adverts/AdvertTest.h"

#include "engine/types/Register.h"

VANTREL_REGISTER(ServicesTest::TestAdvertManager)

namespace ServicesTest {

bool TestAdvertManager::Activate(
    std::function<void(bool)> onActivated,
    std::unique_ptr<Torvane::Utilities::Adverts::IAdvertPlatform>& advertPlatform) {
    if (!createPlatform)
        return false;
    auto made = std::make_unique<Torvane::Utilities::Adverts::MediationAdvertPlatform>(mediation, "test-key");
    if (!made->Initialise(*this, "", "", bannerUnits, interstitialUnits, rewardedUnits,
                          std::move(onActivated)))
        return false;
    // Handed over only after Initialise has succeeded, so on failure the caller's pointer is left
    // as it was.
    advertPlatform = std::move(made);
    return true;
}

AdvertTest::AdvertTest() {
    app.GetServices().Set(mediation);
    app.GetServices().Set<Platform::IAdvertisingIdentifierService>(identifiers);
}

TestAdvertManager& AdvertTest::StartManager() {
    Start([&](TestInitialiser& initialiser) {
        save = &initialiser.AcquireManager<Torvane::SaveGameManager>();
        manager = &initialiser.AcquireManager<TestAdvertManager>();
        // Activate builds the platform from this, so it must be set first.
        manager->mediation = mediation;
    });
    return *manager;
}

TestAdvertManager& AdvertTest::StartReady() {
    StartManager();
    EXPECT_TRUE(manager->Activate({}, {}));
    // UpdateConsent throws before Activate, so this order is fixed.
    manager->UpdateConsent(true, true);
    EXPECT_TRUE(RunUntil([&] { return manager->Ready(); }, 1));
    return *manager;
}

void AdvertTest::Load(AdType type) {
    EXPECT_TRUE(manager->RequestAdvert(type));
    EXPECT_TRUE(RunUntil([&] { return manager->HasAdvert(type); }, 1));
}

} // namespace ServicesTest
