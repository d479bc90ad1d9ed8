#include "app/AppOptions.h"
#include "app/CommandLine.h"
#include "app/Game.h"

#include <CLI/CLI.hpp>
#include <iostream>

int main(int argc, char** argv) {
    CLI::App parser{"Numbleap: drag through the wheel's numbers to make the equation true."};
    numbleap::AppOptions options;
    numbleap::addGameFlags(parser, options);
    CLI11_PARSE(parser, argc, argv);

    const auto game = numbleap::Game::open(options);
    if (!game) {
        return 1;
    }
    game->run();
    return 0;
}
