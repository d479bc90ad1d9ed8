#include "app/StartServices.h"

#include "BuildSettings.h"
#include "platform/Assets.h"
#include "platform/DataDirectory.h"

namespace numbleap {

namespace {

// Debug builds read the difficulty data of the source tree, so that the difficulty editor's
// changes can be committed; a run given --assets, and every release build, reads the assets'.
std::filesystem::path difficultyDataFolder(const AppOptions& options) {
    if (build::IS_DEBUG_BUILD && options.assetsDir.empty()) {
        return {};
    }
    return Assets::givenOrBesideExecutable(options.assetsDir) / "data";
}

} // namespace

std::unique_ptr<Services> startServices(const AppOptions& options, AdsPlugin* adsPlugin) {
    auto services = std::make_unique<Services>(
        ServicesOptions{DataDirectory::resolve(options.dataDir), options.seed, adsPlugin,
                        difficultyDataFolder(options)});
    services->start();
    return services;
}

} // namespace numbleap
