// Composes the game's theme song into a WAV file, or its sounds into a folder of WAV files:
//   musicgen OUTPUT.wav
//   musicgen --sounds FOLDER     FOLDER/NAME.wav for each of the game's sounds
#include "SoundEffects.h"
#include "ThemeSong.h"
#include "WavFile.h"

#include <filesystem>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    using namespace numbleap::musicgen;
    if (argc == 3 && std::string(argv[1]) == "--sounds") {
        const std::filesystem::path folder = argv[2];
        for (const SoundEffect& effect : composeSoundEffects()) {
            if (!writeWav(effect.sound, folder / (effect.name + ".wav"))) {
                return 1;
            }
        }
        return 0;
    }
    if (argc != 2) {
        std::cerr << "usage: musicgen OUTPUT.wav\n       musicgen --sounds FOLDER\n";
        return 2;
    }
    return writeWav(composeTheme(), argv[1]) ? 0 : 1;
}
