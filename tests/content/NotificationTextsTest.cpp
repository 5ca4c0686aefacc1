// Every notice the game can put on the device, and every request to switch notices on, has its
// text in English and German: a player never reads a bare key outside the game.

#include "data/localisation/LocalisationDataStorage.h"
#include "engine/app/Application.h"
#include "engine/app/ManualClock.h"
#include "engine/content/Resources.h"

#include <gtest/gtest.h>

namespace {

TEST(NotificationTexts, EveryKeyTheGameSendsHasAnEnglishAndAGermanText) {
    Engine::Application app{std::make_unique<Engine::ManualClock>()};
    app.UseContent(std::filesystem::path(VANTREL_SOURCE_DIR) / "content");
    std::unordered_map<std::string, Torvane::LanguageMap> texts;
    for (const char* table : {"texts/template", "texts/game"}) {
        auto* asset = app.GetResources().Load<Torvane::LocalisationDataStorageAsset>(table);
        ASSERT_NE(asset, nullptr) << table;
        for (auto* row : asset->GetDataStorage<Torvane::LocalisationDataStorageNode>())
            texts[row->Key()] = row->Map();
    }
    // Channels (name and description), scheduled notices (title and body), and the requests that
    // ask the player to switch notices on (title, body and button).
    const char* keys[] = {"offline_name",
                          "offline_description",
                          "offline_title",
                          "offline_body",
                          "offline_suggestion_title",
                          "offline_suggestion_body",
                          "spin_name",
                          "spin_description",
                          "spin_title",
                          "spin_body",
                          "spin_suggestion_title",
                          "spin_suggestion_body",
                          "construction_name",
                          "construction_description",
                          "construction_hangar_description",
                          "construction_title",
                          "construction_body",
                          "construction_hangar_body",
                          "enable_notifications_title",
                          "enable_construction_notifications",
                          "enable_button",
                          "reminder_name",
                          "reminder_description",
                          "reminder_24h_title",
                          "reminder_96h_body_04"};
    for (const char* key : keys) {
        const auto found = texts.find(std::string("loc_notifications_") + key);
        ASSERT_NE(found, texts.end()) << key;
        for (const char* language : {"en-us", "de"}) {
            const auto text = found->second.find(language);
            EXPECT_TRUE(text != found->second.end() && !text->second.empty()) << key << " in " << language;
        }
    }
    for (const auto& error : app.Errors())
        ADD_FAILURE() << error.where << ": " << error.message;
}

} // namespace
