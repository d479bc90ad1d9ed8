/*
 * Turns a route into a newly built screen by walking a fixed table of patterns and calling the
 * builder stored beside the first match. Every row's builder is an instance of one template, so a
 * new screen needs a constructor taking a ScreenContext and one more row. The caller owns the node
 * it gets back.
 */
#include "screens/shell/ScreenFactory.h"

#include "core/Route.h"
#include "screens/arcade/ModeWrapper.h"
#include "screens/journey/WorldMapScreen.h"
#include "screens/journey/WorldsScreen.h"
#include "screens/level/LevelScreen.h"
#include "screens/menus/OptionsScreen.h"
#include "screens/menus/PauseScreen.h"
#include "screens/menus/SettingsScreen.h"
#include "screens/menus/TitleScreen.h"
#include "screens/profiles/CreateProfileScreen.h"
#include "screens/profiles/SelectProfileScreen.h"
#include "screens/records/AchievementsScreen.h"
#include "screens/records/StatsScreen.h"
#include "screens/store/StoreScreen.h"

namespace numbleap::screen_factory {

namespace {

template <typename ScreenType> std::unique_ptr<Node> make(ScreenContext& context) {
    return std::make_unique<ScreenType>(context);
}

} // namespace

// The profile creation route has no row here: Wrapper::setScene compares it itself and calls
// buildProfileCreation.
const std::vector<ScreenRoute>& routes() {
    static const std::vector<ScreenRoute> table{
        {"/", make<TitleScreen>},
        {"/journey", make<WorldsScreen>},
        {"/journey/:world", make<WorldMapScreen>},
        {"/store", make<StoreScreen>},
        {"/achievements", make<AchievementsScreen>},
        {"/stats", make<StatsScreen>},
        {"/arcade/:mode", make<ModeWrapper>},
        {"/level", make<LevelScreen>},
        {"/pause", make<PauseScreen>},
        {"/selectProfile", make<SelectProfileScreen>},
        {"/settings", make<SettingsScreen>},
        {"/options", make<OptionsScreen>},
    };
    return table;
}

std::unique_ptr<Node> buildProfileCreation(ScreenContext& context) {
    return make<CreateProfileScreen>(context);
}

std::unique_ptr<Node> buildFor(const Route& route, ScreenContext& context) {
    for (const ScreenRoute& entry : routes()) {
        if (route.isMatch(entry.pattern)) {
            return entry.build(context);
        }
    }
    // Wrapper::setScene takes null as no screen and leaves the page area empty.
    return nullptr;
}

} // namespace numbleap::screen_factory
