#pragma once
// One line of the benchmark table: what was measured, our figure, the baseline measured in the
// same run, their ratio, the target and whether it was met. Printed tab-separated on stdout;
// scripts/bench.sh gathers the lines of every benchmark into one table.
#include <optional>
#include <string>

enum class Verdict { Met, Missed, Info };

struct Row {
    std::string measure;
    double ours = 0;
    double baseline = 0;
    std::string unit;    // printed after both figures
    std::string target;  // as the reader should read it, e.g. "<= 3x"
    Verdict verdict = Verdict::Info;
};

// ours / baseline, or nothing when the baseline is 0.
std::optional<double> Ratio(const Row& row);
void PrintRow(const Row& row);
Verdict MetIf(bool condition);

struct Summary;
// Two rows: "<measure>, median", met when ours is at most maxRatio times the baseline (its
// target reads "<= <maxRatio>x"), and "<measure>, p99" for information.
void PrintMedianAndP99(const std::string& measure, const Summary& ours, const Summary& baseline,
                       const std::string& unit, double maxRatio);
