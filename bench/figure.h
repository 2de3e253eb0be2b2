// A figure is the cost of our code over the cost of the bare work beneath it. A ratio of two runs made
// back to back says about the same on any machine, which a time does not.
#pragma once

#include <functional>
#include <string>

namespace vq::bench {

// Each benchmark program defines this, and calls AddFigure from it. The program prints a line for each
// figure, "NAME: RATIO (limit LIMIT)", and fails when one is over its limit.
void AddFigures();

// `measurePair` runs both sides once and answers their ratio. The figure is the median of `pairs` calls.
void AddFigure(const std::string& name, double limit, int pairs, std::function<double()> measurePair);

// Seconds that `work` takes: of this process's CPU time, and by the clock.
double CpuSeconds(const std::function<void()>& work);
double WallSeconds(const std::function<void()>& work);

// The highest resident size of the process while `work` ran, and its size just before, in bytes.
struct MemoryUse {
    double before;
    double peak;
};
MemoryUse MeasureMemory(const std::function<void()>& work);

}  // namespace vq::bench
