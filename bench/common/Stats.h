#pragma once
// Order statistics of a set of samples.
#include <cstddef>
#include <vector>

struct Summary {
    double median = 0;
    double p99 = 0;
    double mean = 0;
    size_t count = 0;
};

// The q-quantile (0..1) by the nearest-rank rule; 0 for no samples.
double Quantile(std::vector<double> samples, double q);
Summary Summarise(const std::vector<double>& samples);
