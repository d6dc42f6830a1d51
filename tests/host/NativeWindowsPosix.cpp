#include "host/NativeWindows.h"

// On X11 the tests would need a display connection of their own; the editor checks that
// look inside windows run on Windows.
namespace nativewindows
{
const bool canInspect = false;

std::vector<NestedWindow> windowsInside(void*)
{
    return {};
}

bool containsWindow(void*, int, int, int)
{
    return false;
}

void paintNow(void*) {}

void dispatchPendingEvents() {}

HostWindow::HostWindow() = default;
HostWindow::~HostWindow() = default;
} // namespace nativewindows
