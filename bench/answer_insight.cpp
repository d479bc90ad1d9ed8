// Speed of counting the other right answers of a solved equation: every ordered choice of four
// numbers from a seven-number wheel, judged by the evaluator, as the solved-equation list does
// after each right answer. Target: under 2 ms, so that the next equation is not held up.
#include "puzzle/GlobalMath.h"
#include "puzzle/RightChoices.h"

#include <benchmark/benchmark.h>

namespace numbleap {
namespace {

void fourBlanksOnSevenDistinctNumbers(benchmark::State& state) {
    GlobalMath math;
    RightChoices choices(math);
    const Json tokens = {"", "*", "", "-", "", "/", "", "=", "10"};
    const Json wheel = {12, 7, 3, 9, 4, 2, 6};
    for (auto _ : state) {
        benchmark::DoNotOptimize(choices.of(tokens, wheel));
    }
}
BENCHMARK(fourBlanksOnSevenDistinctNumbers)->Unit(benchmark::kMicrosecond);

// Many right answers: every order of every four numbers that sum right.
void fourBlanksOfSumsOnSevenNumbers(benchmark::State& state) {
    GlobalMath math;
    RightChoices choices(math);
    const Json tokens = {"", "+", "", "+", "", "+", "", "=", "20"};
    const Json wheel = {2, 3, 4, 5, 6, 7, 8};
    for (auto _ : state) {
        benchmark::DoNotOptimize(choices.of(tokens, wheel));
    }
}
BENCHMARK(fourBlanksOfSumsOnSevenNumbers)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace numbleap
