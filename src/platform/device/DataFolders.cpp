/*
 * Works out the data and state folders from an injected environment lookup and creates them on
 * request. Resolve only computes paths and leaves the disk alone; Create does the disk work and
 * turns error codes into exceptions. HOME is read only when a fallback needs it, so a missing HOME
 * matters only then.
 */
#include "platform/device/DataFolders.h"

#include "engine/base/Errors.h"

#include <cstdlib>
#include <system_error>

namespace Platform {
namespace {

constexpr const char* AppFolder = "vantrel";

std::filesystem::path Home(const EnvironmentLookup& environment) {
    auto home = environment("HOME");
    if (!home || home->empty())
        throw Engine::InvalidOperationError("HOME is not set, so there is no data folder; pass --data-dir");
    return *home;
}

/// An XDG base folder: the variable when it holds an absolute path, else `~/<fallback>`.
std::filesystem::path BaseFolder(const EnvironmentLookup& environment, std::string_view variable,
                                 std::string_view fallback) {
    auto value = environment(variable);
    // An empty or relative value fails this test: "data" with HOME=/home/u gives
    // /home/u/.local/share.
    if (value && std::filesystem::path(*value).is_absolute())
        return *value;
    return Home(environment) / fallback;
}

void CreatePrivateFolder(const std::filesystem::path& folder) {
    std::error_code error;
    // True only when the folder was newly made, so an existing folder keeps its permissions. The
    // check below covers both calls.
    if (std::filesystem::create_directories(folder, error))
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, error);
    if (error)
        throw Engine::IoError("cannot create the folder " + folder.string() + ": " + error.message());
}

} // namespace

std::optional<std::string> ProcessEnvironment(std::string_view name) {
    // The copy supplies the terminating null that a string_view may lack.
    const char* value = std::getenv(std::string(name).c_str());
    return value ? std::optional<std::string>(value) : std::nullopt;
}

DataFolders DataFolders::Resolve(const EnvironmentLookup& environment,
                                 const std::optional<std::filesystem::path>& dataFolder) {
    if (dataFolder)
        return {*dataFolder, *dataFolder / "state"};
    return {BaseFolder(environment, "XDG_DATA_HOME", ".local/share") / AppFolder,
            BaseFolder(environment, "XDG_STATE_HOME", ".local/state") / AppFolder};
}

void DataFolders::Create() const {
    CreatePrivateFolder(data);
    CreatePrivateFolder(state);
}

} // namespace Platform
