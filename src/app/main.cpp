/*
 * Parses the command line, then runs one mode: a console command, the gallery or the game. Console
 * commands return before the watchdog is made, while the gallery and the game both receive it.
 */
#include "app/AppOptions.h"
#include "app/BackupCommands.h"
#include "app/CommandLine.h"
#include "app/GalleryRun.h"
#include "app/Game.h"
#include "app/GenCommand.h"
#include "app/LintDataCommand.h"
#include "platform/QuitWatchdog.h"

#include <CLI/CLI.hpp>
#include <iostream>

int main(int argc, char** argv) {
    CLI::App parser{"Numbleap: drag through the wheel's numbers to make the equation true."};
    numbleap::AppOptions options;
    numbleap::addGameFlags(parser, options);
    numbleap::GenCommand gen(parser, options);
    numbleap::LintDataCommand lintData(parser, options);
    numbleap::BackupCommands backups(parser, options);
    // Returns from main by itself on a bad argument or on --help, so flags and commands have to be
    // registered above it.
    CLI11_PARSE(parser, argc, argv);
    if (gen.chosen()) {
        return gen.run(std::cout);
    }
    if (lintData.chosen()) {
        return lintData.run(std::cout, std::cerr);
    }
    if (backups.chosen()) {
        return backups.run(std::cout, std::cerr);
    }

    // Made before the window, so that even a start that hangs ends on a quit request.
    const numbleap::QuitWatchdog watchdog;
    if (options.gallery) {
        return numbleap::runGallery(options, &watchdog);
    }
    const auto game = numbleap::Game::open(options);
    if (!game) {
        return 1;
    }
    // The watchdog is declared before the game, so it is destroyed later and outlives it.
    game->loop().stopOnQuitRequest(watchdog);
    game->run();
    return 0;
}
