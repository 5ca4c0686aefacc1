/*
 * Finds the application's shared screen metrics, creating them if none are installed.
 */
#include "data/device/ScreenMetrics.h"

#include "engine/app/Application.h"

namespace Torvane {

ScreenMetrics& ScreenMetrics::Current() {
    return Engine::Application::Current().GetServices().FindOrCreate<ScreenMetrics>();
}

} // namespace Torvane
