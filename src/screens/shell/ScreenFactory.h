#pragma once

#include "screens/shell/Screen.h"

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace numbleap {

class Route;

// The game's routes and the screen each one shows, in one place.
namespace screen_factory {

using Builder = std::function<std::unique_ptr<Node>(ScreenContext&)>;

struct ScreenRoute {
    std::string_view pattern;
    Builder build;
};

inline constexpr std::string_view CREATE_PROFILE_ROUTE = "/createProfile";

// The routes in the order they are tried, each matched exactly.
const std::vector<ScreenRoute>& routes();

// The profile creation screen, which the profile gate shows whatever the route.
std::unique_ptr<Node> buildProfileCreation(ScreenContext& context);

// The screen of the first pattern that the route matches; null when none does.
std::unique_ptr<Node> buildFor(const Route& route, ScreenContext& context);

} // namespace screen_factory

} // namespace numbleap
