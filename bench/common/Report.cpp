/*
 * Formats benchmark results as tab-separated rows on stdout. PrintMedianAndP99 turns two summaries
 * into two rows and judges only the median; PrintRow adds the ratio and formats the figures.
 */
#include "common/Report.h"

#include <cmath>
#include <cstdio>
#include <sstream>

#include "common/Stats.h"

namespace {
// Three significant digits, without an exponent for the sizes we print.
std::string Figure(double value, const std::string& unit) {
    char text[64];
    // 123.4 prints as "123", 12.34 as "12.3" and 1.234 as "1.23"; a whole number such as 5 prints
    // without decimals.
    const double magnitude = std::fabs(value);
    const int decimals = magnitude >= 100 || value == std::floor(value) ? 0
                         : magnitude >= 10                              ? 1
                                                                        : 2;
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return unit.empty() ? text : std::string(text) + " " + unit;
}

const char* VerdictText(Verdict verdict) {
    switch (verdict) {
        case Verdict::Met: return "yes";
        case Verdict::Missed: return "NO";
        case Verdict::Info: return "-";
    }
    return "-";
}
}  // namespace

std::optional<double> Ratio(const Row& row) {
    if (row.baseline == 0) return std::nullopt;
    return row.ours / row.baseline;
}

Verdict MetIf(bool condition) { return condition ? Verdict::Met : Verdict::Missed; }

void PrintMedianAndP99(const std::string& measure, const Summary& ours, const Summary& baseline,
                       const std::string& unit, double maxRatio) {
    // A stream drops trailing zeros, so 3 reads "<= 3x", where std::to_string would give
    // "3.000000".
    std::ostringstream target;
    target << "<= " << maxRatio << "x";
    PrintRow({measure + ", median", ours.median, baseline.median, unit, target.str(),
              MetIf(ours.median <= maxRatio * baseline.median)});
    PrintRow({measure + ", p99", ours.p99, baseline.p99, unit, "-", Verdict::Info});
}

void PrintRow(const Row& row) {
    const std::optional<double> ratio = Ratio(row);
    char ratioText[32] = "-";
    if (ratio) std::snprintf(ratioText, sizeof ratioText, "%.2fx", *ratio);
    std::printf("%s\t%s\t%s\t%s\t%s\t%s\n", row.measure.c_str(), Figure(row.ours, row.unit).c_str(),
                Figure(row.baseline, row.unit).c_str(), ratioText, row.target.c_str(),
                VerdictText(row.verdict));
    // Stdout is fully buffered when it is a pipe; flushing passes each row on at once.
    std::fflush(stdout);
}
