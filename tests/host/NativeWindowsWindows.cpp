/*
 * Implements the window inspection for Windows with the Win32 API. Windows are found by walking
 * child handles and painted with RedrawWindow, and the host window is a plain visible top-level
 * window of a class registered on first use.
 */
#include "host/NativeWindows.h"

#include <windows.h>

namespace nativewindows
{
const bool canInspect = true;

namespace
{
// Walks depth-first, recording each child before its own children, so the list is in pre-order,
// with depth counted from the parent given.
void collect(HWND parent, int depth, std::vector<NestedWindow>& found)
{
    for (HWND child = GetWindow(parent, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
    {
        RECT area{};
        GetClientRect(child, &area);
        found.push_back({depth, area.right - area.left, area.bottom - area.top});
        collect(child, depth + 1, found);
    }
}

const wchar_t* hostWindowClass()
{
    // Registered once, by the first call, through the static local's initialiser; the class uses
    // the default window procedure and a black background.
    static const wchar_t* const name = []
    {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = DefWindowProcW;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
        windowClass.lpszClassName = L"OrvoTestHostWindow";
        RegisterClassW(&windowClass);
        return windowClass.lpszClassName;
    }();
    return name;
}
} // namespace

std::vector<NestedWindow> windowsInside(void* parent)
{
    std::vector<NestedWindow> found;
    // A null parent yields an empty list, so containsWindow then answers false.
    if (parent != nullptr)
        collect(static_cast<HWND>(parent), 1, found);
    return found;
}

bool containsWindow(void* parent, int minimumDepth, int width, int height)
{
    for (const auto& window : windowsInside(parent))
        if (window.depth >= minimumDepth && window.width == width && window.height == height)
            return true;
    return false;
}

void paintNow(void* window)
{
    RedrawWindow(static_cast<HWND>(window), nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

void dispatchPendingEvents()
{
    // Bounded: a window that never validates its area would be sent WM_PAINT forever.
    MSG message;
    for (int handled = 0; handled < 10000 && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE); ++handled)
    {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

HostWindow::HostWindow()
{
    // 1000 x 500 leaves room for the 895 x 335 editor; if creation fails, window stays null and
    // isOpen reports false.
    window = CreateWindowExW(0, hostWindowClass(), L"Orvo test host", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                             CW_USEDEFAULT, CW_USEDEFAULT, 1000, 500, nullptr, nullptr,
                             GetModuleHandleW(nullptr), nullptr);
}

HostWindow::~HostWindow()
{
    if (window != nullptr)
        DestroyWindow(static_cast<HWND>(window));
}
} // namespace nativewindows
