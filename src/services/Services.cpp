#include "services/Services.h"

#include "BuildSettings.h"

namespace numbleap {

namespace {

std::filesystem::path difficultyFolder(const ServicesOptions& options) {
    if (!options.difficultyDataFolder.empty()) {
        return options.difficultyDataFolder;
    }
    return std::filesystem::path(build::SOURCE_ASSET_DIR) / "data";
}

} // namespace

Services::Services(const ServicesOptions& options)
    : database(options.dataDirectory),
      global(history, database, random, options.seed, options.adsPlugin),
      difficultyFiles(database, difficultyFolder(options)), functions(random, difficultyFiles),
      eg(functions, globalMath), lg(eg, functions), levelRecipe(functions, eg, lg),
      worldStore(data, history, random),
      profileStore(database, functions, global, data, worldStore, random),
      modeStore(data, profileStore, worldStore),
      levelStore(history, database, global, functions, globalMath, levelRecipe, worldStore,
                 profileStore, modeStore) {}

void Services::start() {
    if (started_) {
        return;
    }
    started_ = true;
    // History, Database, Session, Data and the puzzle services are ready once built. Global
    // seeds the random source and loads the savegame, whose profile index the profiles read;
    // the mode worlds then draw their looks from the seeded source.
    global.start(&profileCheats_);
    functions.start(profileStore);
    profileStore.start(levelStore);
    worldStore.start(profileStore);
    modeStore.start(levelStore);
    // Last: its handler loads levels, which reads all of the above.
    levelStore.start();
}

} // namespace numbleap
