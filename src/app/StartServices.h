#pragma once

#include "app/AppOptions.h"
#include "services/Services.h"

#include <memory>

namespace numbleap {

// Builds the game's services over the data folder that the options name (or the per-user
// one), with the options' seed, and starts them: the savegame is read or created.
std::unique_ptr<Services> startServices(const AppOptions& options, AdsPlugin* adsPlugin = nullptr);

} // namespace numbleap
