/*
 * Computes nearest-rank quantiles and a mean, with zeros for an empty set.
 */
#include "common/Stats.h"

#include <algorithm>
#include <cmath>
#include <numeric>

// Taken by value because nth_element reorders the samples.
double Quantile(std::vector<double> samples, double q) {
    if (samples.empty()) return 0;
    // Ranks count from 1: for 10 samples, q 0.5 gives rank 5 and index 4, and q 0.99 gives rank 10
    // and index 9.
    const auto rank = static_cast<size_t>(std::ceil(q * static_cast<double>(samples.size())));
    const size_t index = rank == 0 ? 0 : std::min(rank, samples.size()) - 1;
    std::nth_element(samples.begin(), samples.begin() + static_cast<long>(index), samples.end());
    return samples[index];
}

Summary Summarise(const std::vector<double>& samples) {
    Summary summary;
    summary.count = samples.size();
    if (samples.empty()) return summary;
    summary.median = Quantile(samples, 0.5);
    summary.p99 = Quantile(samples, 0.99);
    summary.mean =
        std::accumulate(samples.begin(), samples.end(), 0.0) / static_cast<double>(samples.size());
    return summary;
}
