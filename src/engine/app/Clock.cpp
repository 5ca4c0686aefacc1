#include "engine/app/Clock.h"

#include <chrono>
#include <ctime>
#include <fstream>
#include <time.h>

namespace Engine {

namespace {

double MonotonicNow() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

std::string ReadBootId() {
    std::ifstream file("/proc/sys/kernel/random/boot_id");
    std::string id;
    std::getline(file, id);
    return id.empty() ? std::string("unknown") : id;
}

} // namespace

SystemClock::SystemClock() : start(MonotonicNow()), bootId(ReadBootId()) {}

double SystemClock::RealSeconds() const { return MonotonicNow() - start; }

double SystemClock::EpochSeconds() const {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

int SystemClock::UtcOffsetSeconds() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return static_cast<int>(local.tm_gmtoff);
}

double SystemClock::BootSeconds() const {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

std::string SystemClock::BootId() const { return bootId; }

} // namespace Engine
