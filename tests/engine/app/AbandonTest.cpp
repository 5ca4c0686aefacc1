#include "engine/app/Application.h"
#include "engine/app/ManualClock.h"
#include "engine/object/Scene.h"
#include "engine/types/Register.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

/// A service of the host, as the adverts' mediation is: it says whether it is still there.
struct Mediation {
    bool* gone = nullptr;
    ~Mediation() { *gone = true; }
};

bool serviceGone = false;
bool goneBeforeHolder = false;

/// Holds the service by its raw pointer, as managers do, and uses it as it is destroyed.
class ServiceHolder : public Engine::Component {
    VANTREL_TYPE(ServiceHolder, Engine::Component)
public:
    ~ServiceHolder() override { goneBeforeHolder = serviceGone; }

private:
    static void Describe(Engine::TypeBuilder<ServiceHolder>&) {}
};

} // namespace

VANTREL_REGISTER(ServiceHolder)

// A run killed as a crash would skips every hook, but its objects still go before the services they
// hold: a kill and relaunch in one process must not touch a freed service.
TEST(AbandonedApplication, FreesItsObjectsWhileTheServicesStillExist) {
    for (const bool abandon : {false, true}) {
        serviceGone = goneBeforeHolder = false;
        {
            Engine::Application app{std::make_unique<Engine::ManualClock>()};
            auto mediation = std::make_shared<Mediation>();
            mediation->gone = &serviceGone;
            app.GetServices().Set(std::move(mediation));
            Engine::SceneObject::Create("manager").AddComponent<ServiceHolder>();
            app.RunFrame(1.0 / 60);
            if (abandon)
                app.Abandon();
        }
        EXPECT_TRUE(serviceGone) << abandon;
        EXPECT_FALSE(goneBeforeHolder) << "abandoned: " << abandon;
    }
}
