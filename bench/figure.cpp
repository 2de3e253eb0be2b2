/*
 * Registers each figure as a Google Benchmark benchmark, so that the library's median over the
 * repetitions is the figure's value. The reporter prints the medians and remembers whether one was
 * over its limit, and `main` makes the exit status from that. The functions that measure read a
 * process or monotonic clock, and the kernel's memory counts for this process.
 */
#include "bench/figure.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdio>
#include <ctime>
#include <fstream>
#include <stdexcept>

namespace vq::bench {
namespace {

class FigureReporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context& /*context*/) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // The single runs and the other aggregates are passed over. The library aggregates the
            // counters too, and the median of a limit that is the same in each run is the limit
            // itself.
            if (run.aggregate_name != "median") continue;
            const double ratio = run.counters.at("ratio");
            const double limit = run.counters.at("limit");
            std::printf("%s: %.2f (limit %g)\n", run.run_name.function_name.c_str(), ratio, limit);
            // A ratio equal to the limit passes. A NaN fails, since it compares false.
            withinLimits_ = withinLimits_ && ratio <= limit;
        }
    }

    bool WithinLimits() const { return withinLimits_; }

private:
    bool withinLimits_ = true;
};

double SecondsOn(clockid_t clock, const std::function<void()>& work) {
    const auto now = [clock] {
        timespec time{};
        clock_gettime(clock, &time);
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
    };
    const double start = now();
    work();
    return now() - start;
}

double StatusBytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    // For a line such as "VmRSS:    2048 kB", stod skips the blanks and stops at the unit, which
    // gives 2048 * 1024 = 2097152.
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field)) return std::stod(line.substr(field.size())) * 1024;
    throw std::runtime_error("/proc/self/status has no " + field);
}

}  // namespace

void AddFigure(const std::string& name, double limit, int pairs, std::function<double()> measurePair) {
    const auto run = [limit, measurePair = std::move(measurePair)](benchmark::State& state) {
        while (state.KeepRunning()) state.counters["ratio"] = measurePair();
        state.counters["limit"] = limit;
    };
    // One iteration makes each repetition a single call of `measurePair`, so `pairs` is the number
    // of values under the median.
    benchmark::RegisterBenchmark(name.c_str(), run)->Iterations(1)->Repetitions(pairs);
}

double CpuSeconds(const std::function<void()>& work) {
    return SecondsOn(CLOCK_PROCESS_CPUTIME_ID, work);
}

double WallSeconds(const std::function<void()>& work) {
    return SecondsOn(CLOCK_MONOTONIC, work);
}

MemoryUse MeasureMemory(const std::function<void()>& work) {
    // Give freed memory back to the system, and have the kernel start the peak again from what is left.
    constexpr char kResetPeak = '5';
    malloc_trim(0);
    if (!(std::ofstream("/proc/self/clear_refs") << kResetPeak << std::flush))
        throw std::runtime_error("cannot reset the peak resident size");

    // Read after the reset, so that the peak starts from about this size and the difference is
    // what `work` added.
    const double before = StatusBytes("VmRSS:");
    work();
    return {before, StatusBytes("VmHWM:")};
}

}  // namespace vq::bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    vq::bench::AddFigures();
    vq::bench::FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    return reporter.WithinLimits() ? 0 : 1;
}
