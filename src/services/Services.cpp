#include "services/Services.h"

namespace numbleap {

Services::Services(const ServicesOptions& options)
    : database(options.dataDirectory),
      global(history, database, random, options.seed, options.adsPlugin) {}

void Services::start() {
    if (started_) {
        return;
    }
    started_ = true;
    // History, Database and Session are ready once built. Global seeds the random source and
    // loads the savegame, whose profile index the profile-dependent services read.
    global.start();
}

} // namespace numbleap
