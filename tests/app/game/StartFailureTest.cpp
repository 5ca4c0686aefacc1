// A start that fails late in the game scene's set-up, long after the splash appeared, still ends on the
// boot error with its report button, rather than on a splash that never goes away.

#include "app/game/GameSession.h"
#include "engine/object/SceneObject.h"
#include "template/initialiser/BaseTemplateInitialiser.h"
#include "template/splash/LogoSplash.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace {

struct DamagedTables {
    const char* what;
    const char* prestigeRows; // the prestige table after its header
    const char* error;        // a part of the error the start stops with
};

Template::LogoSplash* Splash(Engine::Application& app) {
    for (Template::BaseTemplateInitialiser* initialiser :
         app.FindAll<Template::BaseTemplateInitialiser>(true))
        if (Template::LogoSplash* splash = initialiser->LogoSplash())
            return splash;
    return nullptr;
}

TEST(StartFailure, ADamagedPrestigeTableStopsTheStartOnTheBootError) {
    for (const DamagedTables& each : {
             DamagedTables{"no prestige rows", "", "no prestige data for state on_1st"},
             DamagedTables{"no row for the first run", "after_1st,Area_HelicopterRappel,war_09_capital,120\n",
                           "no prestige data for state on_1st"},
             DamagedTables{"a prestige row's war is missing",
                           "on_1st,Area_HelicopterRappel,war_00_nowhere,120\n"
                           "after_1st,Area_HelicopterRappel,war_09_capital,120\n",
                           "No war with id war_00_nowhere"},
         }) {
        SCOPED_TRACE(each.what);
        TestSupport::TempFolder folder;
        const std::filesystem::path content = folder.Path() / "content";
        std::filesystem::copy(std::filesystem::path(VANTREL_SOURCE_DIR) / "content", content,
                              std::filesystem::copy_options::recursive);
        std::ofstream(content / "tables" / "idle" / "Prestige.csv", std::ios::trunc)
            << "runId,areaId,warId,opportunityDelay\n"
            << each.prestigeRows;

        GameTests::GameSession session(content, folder.Path() / "data");
        EXPECT_FALSE(session.Launch()) << "the game cannot be played without its prestige rows";
        Engine::Application& app = session.App();
        bool reported = false;
        for (const auto& error : app.Errors())
            reported = reported || error.message.find(each.error) != std::string::npos;
        EXPECT_TRUE(reported) << GameTests::FirstError(app);
        Template::LogoSplash* splash = Splash(app);
        ASSERT_NE(splash, nullptr) << "the splash stays where the start stopped";
        ASSERT_TRUE(splash->bootError);
        EXPECT_TRUE(splash->bootError->ActiveInHierarchy());
        app.ClearErrors();
    }
}

} // namespace
