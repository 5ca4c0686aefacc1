#pragma once

#include "core/logging/Logger.h"
#include "engine/object/DataAsset.h"

#include <filesystem>
#include <memory>
#include <string>

namespace Torvane {

/// The folders of one run of the game, given by whoever starts it.
struct ApplicationFolders {
    /// Where the game keeps what must last: the data folder of the player's account.
    std::filesystem::path persistentData;
    /// The game's own read-only data: the content folder.
    std::filesystem::path data;
    /// Read-only files shipped beside the content; the content folder when empty.
    std::filesystem::path streamingAssets;
    /// Files that may be lost without harm.
    std::filesystem::path temporaryCache;
};

/// What the framework needs to know about the running program: its folders, its package identifier and
/// version, and its logger. The program's entry point (or a test) owns one for the run; the one alive is
/// `Current()`.
class ApplicationContext {
public:
    explicit ApplicationContext(ApplicationFolders folders);
    ~ApplicationContext();
    ApplicationContext(const ApplicationContext&) = delete;
    ApplicationContext& operator=(const ApplicationContext&) = delete;

    /// Throws InvalidOperationError when no context is alive.
    [[nodiscard]] static ApplicationContext& Current();
    [[nodiscard]] static bool Exists() { return current != nullptr; }

    [[nodiscard]] const ApplicationFolders& Folders() const { return folders; }
    [[nodiscard]] Logger& GetLogger() { return logger; }

    /// The package identifier, "org.vantrel.game" unless set.
    [[nodiscard]] const std::string& BundleIdentifier() const { return bundleIdentifier; }
    void SetBundleIdentifier(std::string value) { bundleIdentifier = std::move(value); }
    /// The game's name as players see it, "Vantrel" unless set.
    [[nodiscard]] const std::string& ProductName() const { return productName; }
    void SetProductName(std::string value) { productName = std::move(value); }
    /// The version the build was given.
    [[nodiscard]] const std::string& BundleVersion() const { return bundleVersion; }
    void SetBundleVersion(std::string value) { bundleVersion = std::move(value); }

private:
    friend class ApplicationHelper;

    static inline ApplicationContext* current = nullptr;

    ApplicationFolders folders;
    Logger logger;
    std::string bundleIdentifier = "org.vantrel.game";
    std::string bundleVersion;
    std::string productName = "Vantrel";
    /// The configuration asset once loaded; null again if the engine destroys it.
    Engine::Ref<Engine::DataAsset> configuration;
    ApplicationContext* previous = nullptr;
};

} // namespace Torvane
