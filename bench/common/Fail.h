#pragma once
// Ends a benchmark that cannot go on: which one and why on stderr, exit status 2.
#include <cstdio>
#include <cstdlib>

[[noreturn]] inline void BenchFail(const char* bench, const char* what) {
    std::fprintf(stderr, "%s: %s\n", bench, what);
    std::exit(2);
}
