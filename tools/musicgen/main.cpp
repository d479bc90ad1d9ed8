// Composes the game's theme song into a WAV file: musicgen OUTPUT.wav
#include "ThemeSong.h"
#include "WavFile.h"

#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: musicgen OUTPUT.wav\n";
        return 2;
    }
    return numbleap::musicgen::writeWav(numbleap::musicgen::composeTheme(), argv[1]) ? 0 : 1;
}
