#include <cstdio>

int main() {
    std::puts("The panel is being built; only the tests run for now.");
    return 0;
}
