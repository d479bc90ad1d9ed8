/*
 * Adds the --open option, whose callback turns one or two command line words into a route request.
 * The path is checked against the game's screens first, then the data are parsed, then both go
 * together to refusalOfRoute. Each failure is thrown as a validation error, so options.open is set
 * only by a request that passed every check.
 */
#include "app/OpenFlag.h"

#include "app/RouteDataCheck.h"
#include "core/Route.h"
#include "screens/shell/ScreenFactory.h"

#include <algorithm>
#include <string>
#include <vector>

namespace numbleap {

namespace {

bool isRouteOfTheGame(const std::string& path) {
    const Route route(path);
    const auto& table = screen_factory::routes();
    // The profile creation route is compared on its own, beside the table of routes.
    return route.isMatch(screen_factory::CREATE_PROFILE_ROUTE) ||
           std::any_of(table.begin(), table.end(),
                       [&route](const screen_factory::ScreenRoute& entry) {
                           return route.isMatch(entry.pattern);
                       });
}

} // namespace

// The callback keeps a reference to options, which must therefore outlive the parse.
void addOpenFlag(CLI::App& parser, AppOptions& options) {
    parser
        .add_option_function<std::vector<std::string>>(
            "--open",
            [&options](const std::vector<std::string>& values) {
                const std::string& path = values.front();
                if (!isRouteOfTheGame(path)) {
                    throw CLI::ValidationError("--open",
                                               "no screen of the game has the route " + path);
                }
                // Without DATA the route carries null, which refusalOfRoute turns down for /level.
                Json data = nullptr;
                if (values.size() > 1) {
                    // With exceptions off, malformed text gives a discarded value, which is no
                    // object either, so it meets the same refusal as a list or a number.
                    data = Json::parse(values[1], nullptr, false);
                    if (!data.is_object()) {
                        throw CLI::ValidationError(
                            "--open", "the route's data must be a JSON dictionary, such as "
                                      "'{\"level\":0,\"mode\":\"journey\"}'");
                    }
                }
                if (const auto refusal = refusalOfRoute(path, data)) {
                    throw CLI::ValidationError("--open", *refusal);
                }
                options.open = RouteRequest{path, std::move(data)};
            },
            "Open this route once a profile is chosen, with DATA as its JSON dictionary")
        ->expected(1, 2)
        // Data such as [1, 2] is refused whole, not taken as a list of values.
        ->allow_extra_args(false)
        ->type_name("ROUTE [DATA]");
}

} // namespace numbleap
