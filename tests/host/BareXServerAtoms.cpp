/*
 * Opens a display connection and interns the window-manager atoms JUCE expects. The connection is
 * kept until destruction, so the server keeps the atoms.
 */
#include "host/BareXServerAtoms.h"

#include <X11/Xlib.h>

BareXServerAtoms::BareXServerAtoms()
{
    auto* connection = XOpenDisplay(nullptr);

    if (connection == nullptr)
        return;

    const char* const names[] = {
        "WM_PROTOCOLS",
        "WM_TAKE_FOCUS",
        "WM_DELETE_WINDOW",
        "_NET_WM_PING",
        "WM_CHANGE_STATE",
        "WM_STATE",
        "_NET_WM_WINDOW_TYPE",
        "_NET_WM_WINDOW_TYPE_NORMAL",
        "_NET_WM_STATE",
        "_NET_WM_STATE_HIDDEN",
        "_NET_FRAME_EXTENTS",
        "_MOTIF_WM_HINTS",
        "_NET_WM_ALLOWED_ACTIONS",
    };

    for (const auto* name : names)
        XInternAtom(connection, name, False);

    XSync(connection, False);
    // Stored only after the atoms are interned and synced; with no display it stays null and the
    // destructor does nothing.
    display = connection;
}

BareXServerAtoms::~BareXServerAtoms()
{
    if (display != nullptr)
        XCloseDisplay(static_cast<Display*>(display));
}
