// Runs the benchmarks, then prints each figure beside its limit. Fails on a miss or on a benchmark's error.

#include "benchmarks/support/Limit.h"
#include "platform/phone/MediaBackend.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>

namespace Quor::Tumbo::Testing {
namespace {

/// Prints the results as usual and keeps them for the limits.
class Results : public benchmark::ConsoleReporter {
public:
    Results() : ConsoleReporter(OO_None) {}

    // Aggregates such as a mean over repetitions are printed but not kept, since only single
    // iteration runs feed the limits. A run with an error leaves no reading, so a limit that
    // depends on it finds no figure.
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred)
                _hasErrors = true;
            else if (run.run_type == Run::RT_Iteration)
                Keep(run);
        }
    }

    bool HasErrors() const { return _hasErrors; }

    // Empty when the reading or its floor was not measured. With a floor the figure is a ratio: 30
    // ns over a floor of 2 ns gives 15.
    std::optional<double> FigureOf(const Limit& limit) const {
        if (!_values.contains(limit.reading) || (limit.floor && !_values.contains(*limit.floor)))
            return std::nullopt;
        return _values.at(limit.reading) / (limit.floor ? _values.at(*limit.floor) : 1);
    }

private:
    void Keep(const Run& run) {
        const std::string& name = run.run_name.function_name;
        // The accumulated time covers all iterations of a run, so 0.5 s over 1000 iterations is
        // kept as 0.0005.
        KeepLeast(TimeOf(name), run.real_accumulated_time / static_cast<double>(run.iterations));
        KeepLeast(ProcessorTimeOf(name), run.cpu_accumulated_time / static_cast<double>(run.iterations));
        for (const auto& [counter, value] : run.counters)
            KeepLeast(CounterOf(name, counter), value);
    }

    void KeepLeast(const Reading& reading, double value) {
        // The first value is inserted as it is; for a later repetition try_emplace leaves the old
        // one in place, and the smaller of the two stays.
        double& least = _values.try_emplace(reading, value).first->second;
        least = std::min(least, value);
    }

    std::map<Reading, double> _values;
    bool _hasErrors = false;
};

/// A figure that is missing counts as a miss, unless a filter may have left its benchmark out.
bool ReportLimits(const Results& results, bool isFiltered) {
    bool allMet = true;
    std::printf("\n%-6s %10s %10s\n", "", "figure", "limit");
    for (const Limit* limit : Limit::All()) {
        const std::optional<double> figure = results.FigureOf(*limit);
        if (!figure && isFiltered)
            continue;
        // A figure equal to its limit still passes, so a limit of 0 allocations can be met.
        const bool isMet = figure && *figure <= limit->atMost;
        allMet = allMet && isMet;
        if (figure)
            std::printf("%-6s %10.4g", isMet ? "ok" : "MISSED", *figure);
        else
            std::printf("%-6s %10s", "MISSED", "none");
        std::printf(" %10.4g  %s\n", limit->atMost, limit->description.c_str());
    }
    return allMet;
}

} // namespace
} // namespace Quor::Tumbo::Testing

int main(int argc, char** argv) {
    using namespace Quor::Tumbo::Testing;
    // Initialize takes the benchmark library's own flags out of argv; whatever is left over is an
    // error.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;

    // Qt reads the platform when the application object is constructed, so this has to come before
    // it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    Quor::Tumbo::MediaBackend::Choose();
    const QGuiApplication application(argc, argv);

    const bool isFiltered = !benchmark::GetBenchmarkFilter().empty();
    Results results;
    benchmark::RunSpecifiedBenchmarks(&results);
    benchmark::Shutdown();
    // The limits come first in the condition, so their table is printed even when a benchmark
    // failed.
    return ReportLimits(results, isFiltered) && !results.HasErrors() ? 0 : 1;
}
