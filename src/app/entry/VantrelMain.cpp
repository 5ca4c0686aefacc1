#include "engine/base/Version.h"

#include <cstdio>

int main() {
    std::printf("Vantrel %s\n", Engine::Version);
    return 0;
}
