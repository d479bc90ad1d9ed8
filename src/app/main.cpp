#include "app/AppOptions.h"
#include "app/CommandLine.h"
#include "app/GenCommand.h"
#include "app/LintDataCommand.h"
#include "app/StartServices.h"

#include <CLI/CLI.hpp>
#include <iostream>

int main(int argc, char** argv) {
    CLI::App parser{"Numbleap: drag through the wheel's numbers to make the equation true."};
    numbleap::AppOptions options;
    numbleap::addGameFlags(parser, options);
    const numbleap::GenCommand gen(parser, options);
    const numbleap::LintDataCommand lintData(parser, options);
    CLI11_PARSE(parser, argc, argv);
    if (gen.chosen()) {
        return gen.run(std::cout);
    }
    if (lintData.chosen()) {
        return lintData.run(std::cout, std::cerr);
    }

    const auto services = numbleap::startServices(options);
    std::cout << "Numbleap: services started, saves in "
              << services->database.dataDirectory().string()
              << "; the game window comes with a later build." << std::endl;
    return 0;
}
