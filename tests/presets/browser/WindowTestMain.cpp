#include "TemporaryAppData.h"

#include <gtest/gtest.h>
#include <juce_events/juce_events.h>

#include <X11/Xlib.h>

#include <cstdio>
#include <dlfcn.h>

namespace
{
// Xlib's default handler ends the process on the first error. A host installs a handler of its
// own before it opens a plug-in's window; this one reports and carries on, as hosts do. Xvfb
// without a window manager lacks atoms that JUCE asks for, which raises such errors.
int reportXError(Display*, XErrorEvent* event)
{
    static int reported = 0;

    if (++reported <= 3)
        std::fprintf(stderr, "X error %d (request %d) ignored\n", event->error_code, event->request_code);

    return 0;
}

void installHostLikeXErrorHandler()
{
    // The same library JUCE loads, so the handler is the one its requests meet.
    if (auto* x11 = dlopen("libX11.so.6", RTLD_LAZY | RTLD_GLOBAL))
        if (auto* setHandler =
                reinterpret_cast<XErrorHandler (*)(XErrorHandler)>(dlsym(x11, "XSetErrorHandler")))
            setHandler(reportXError);
}
} // namespace

int main(int argc, char** argv)
{
    installHostLikeXErrorHandler();
    TemporaryAppData appData;
    juce::ScopedJuceInitialiser_GUI juceInitialiser;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
