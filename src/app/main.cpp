#include "app/AppOptions.h"
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <iostream>

int main(int argc, char** argv) {
    CLI::App parser{"Numbleap: drag through the wheel's numbers to make the equation true."};
    numbleap::AppOptions options;
    numbleap::addGameFlags(parser, options);
    CLI11_PARSE(parser, argc, argv);

    std::cout << "Numbleap: the game window is not built yet; nothing to show." << std::endl;
    return 0;
}
