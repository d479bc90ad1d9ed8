#include "app/StartServices.h"

#include "platform/DataDirectory.h"

namespace numbleap {

std::unique_ptr<Services> startServices(const AppOptions& options, AdsPlugin* adsPlugin) {
    auto services = std::make_unique<Services>(
        ServicesOptions{DataDirectory::resolve(options.dataDir), options.seed, adsPlugin});
    services->start();
    return services;
}

} // namespace numbleap
