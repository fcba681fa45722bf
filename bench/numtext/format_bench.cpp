// SPDX-License-Identifier: GPL-3.0-or-later
// Cost of one display format, the work done on every keystroke and clock tick.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "core/numtext/number_format.h"
#include "core/numtext/number_input.h"

namespace tolvan {
namespace {

// One case for Run: a value with the two format settings passed along with it to FormatNumber.
struct Input {
  Extended value;
  int decimals;
  int cutZeros;
};

const std::vector<Input>& PlainValues() {
  static const std::vector<Input> v = {{1234.5L, 10, 1},        {0.125L, 2, 0},
                                       {-9.96875L, 1, 0},       {100, 2, 0},
                                       {999.9990234375L, 2, 0}, {12345678901.125L, 10, 1},
                                       {1.0L / 3, 10, 1},       {0.0000152587890625L, 10, 1}};
  return v;
}

const std::vector<Input>& ExponentValues() {
  static const std::vector<Input> v = {{1e20L, 10, 1},
                                       {1.5e20L, 10, 1},
                                       {1234567890123456789.0L, 10, 1},
                                       {std::ldexp(1.0L, -60), 10, 1},
                                       {6.02214076e23L, 17, 0},
                                       {1e-300L, 2, 0},
                                       {1.2345678901234567e-10L, 17, 0},
                                       {-7.25e-7L, 10, 1}};
  return v;
}

// Each iteration formats one input, so the reported time is an average over the table. The table
// must not be empty, as the index is taken modulo its size.
void Run(benchmark::State& state, const std::vector<Input>& inputs, bool commas) {
  std::size_t i = 0;
  for (auto _ : state) {
    const Input& in = inputs[i];
    // With eight inputs the index goes from 7 back to 0.
    i = (i + 1) % inputs.size();
    std::string text = FormatNumber(in.value, in.decimals, in.cutZeros, commas);
    // The comma variants time this second pass too.
    if (commas) text = InsertThousandsSeparators(text);
    benchmark::DoNotOptimize(text);
  }
}

void BM_FormatPlain(benchmark::State& state) { Run(state, PlainValues(), false); }
void BM_FormatPlainCommas(benchmark::State& state) { Run(state, PlainValues(), true); }
void BM_FormatExponent(benchmark::State& state) { Run(state, ExponentValues(), false); }
void BM_FormatExponentCommas(benchmark::State& state) { Run(state, ExponentValues(), true); }

// The far end of the range: the C library's conversion itself is slow here.
void BM_FormatHuge(benchmark::State& state) {
  // 1e4000 is far beyond a double's range (about 1.8e308), so the literal needs a wider long
  // double.
  for (auto _ : state) benchmark::DoNotOptimize(FormatNumber(1e4000L, 10, 1, true));
}

void BM_ValidateAndStrip(benchmark::State& state) {
  for (auto _ : state) {
    // Stripping stays inside the loop so that its cost is counted with the validation.
    const std::string plain = StripThousandsSeparators("-12,345,678.25e-12");
    benchmark::DoNotOptimize(ValidateNumberText(plain, 5));
  }
}

void BM_Step(benchmark::State& state) {
  for (auto _ : state) {
    // Every iteration steps from the same text, so the work doesn't drift.
    benchmark::DoNotOptimize(StepNumberText("1.2345", 25, StepDirection::Up, true));
  }
}

// With no unit set, these report in nanoseconds, the library's default.
BENCHMARK(BM_FormatPlain);
BENCHMARK(BM_FormatPlainCommas);
BENCHMARK(BM_FormatExponent);
BENCHMARK(BM_FormatExponentCommas);
BENCHMARK(BM_FormatHuge);
BENCHMARK(BM_ValidateAndStrip);
BENCHMARK(BM_Step);

}  // namespace
}  // namespace tolvan
