// Speed of counting the other right answers of a solved equation: every ordered choice of four
// numbers from a seven-number wheel, judged by the evaluator, as the solved-equation list does
// after each right answer. Target: under 2 ms, so that the next equation is not held up.
#include "puzzle/GlobalMath.h"
#include "puzzle/RightChoices.h"

#include <benchmark/benchmark.h>

namespace numbleap {
namespace {

void rightChoicesOf(benchmark::State& state, const Json& tokens, const Json& wheel) {
    GlobalMath math;
    RightChoices choices(math);
    for (auto _ : state) {
        benchmark::DoNotOptimize(choices.of(tokens, wheel));
    }
}

// Few right answers among the 840 ordered choices.
BENCHMARK_CAPTURE(rightChoicesOf, fourBlanksOnSevenDistinctNumbers,
                  Json{"", "*", "", "-", "", "/", "", "=", "10"}, Json{12, 7, 3, 9, 4, 2, 6})
    ->Unit(benchmark::kMicrosecond);
// Many right answers: every order of every four numbers that sum right.
BENCHMARK_CAPTURE(rightChoicesOf, fourBlanksOfSumsOnSevenNumbers,
                  Json{"", "+", "", "+", "", "+", "", "=", "20"}, Json{2, 3, 4, 5, 6, 7, 8})
    ->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace numbleap
