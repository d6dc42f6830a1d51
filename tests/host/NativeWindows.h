#pragma once

#include <vector>

// What the host tests see of the window system when they open a plug-in's editor: a window
// of the host's own to open it in, and the windows the plug-in put inside. Implemented for
// Windows; elsewhere canInspect is false, no host window opens and nothing is found.
namespace nativewindows
{
extern const bool canInspect;

struct NestedWindow
{
    int depth; // 1 for a child of the parent, 2 for a grandchild, ...
    int width;
    int height;
};

// Every window inside `parent`, at any depth, with the size of its client area.
std::vector<NestedWindow> windowsInside(void* parent);

// Whether some window inside `parent`, at least `minimumDepth` levels down, has this size.
bool containsWindow(void* parent, int minimumDepth, int width, int height);

// Paints `window` and every window inside it now, as the window system would once they show.
void paintNow(void* window);

// Handles what waits in this thread's event queue, as a host's event loop does, without
// waiting for more.
void dispatchPendingEvents();

// A visible top-level window such as a host hands to a VST 2.4 editor (effEditOpen).
class HostWindow
{
public:
    HostWindow();
    ~HostWindow();

    HostWindow(const HostWindow&) = delete;
    HostWindow& operator=(const HostWindow&) = delete;

    bool isOpen() const { return window != nullptr; }
    void* handle() const { return window; }

private:
    void* window = nullptr;
};
} // namespace nativewindows
