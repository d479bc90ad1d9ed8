#pragma once

#include "core/Database.h"
#include "core/Global.h"
#include "core/History.h"
#include "core/StorageFunctions.h"
#include "platform/RandomSource.h"
#include "progression/Data.h"
#include "progression/ProfileStore.h"
#include "progression/WorldStore.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace numbleap::test {

// The services the progression tables need, over a temporary data directory.
class ProgressionFixture : public ::testing::Test {
protected:
    void startAll() {
        global.start();
        profiles.start();
        worlds.start(profiles);
    }

    TempDir dir;
    RandomSource random{7};
    History history;
    Database database{dir.path()};
    StorageFunctions storage;
    Global global{history, database, random, 7, nullptr};
    Data data;
    WorldStore worlds{data, history, random};
    ProfileStore profiles{database, storage, global, data, worlds};
};

} // namespace numbleap::test
