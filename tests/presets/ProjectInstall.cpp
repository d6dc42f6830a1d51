#include "ProjectInstall.h"

bool ProjectInstall::run(juce::String& output) const
{
    juce::StringArray command{ORVO_CMAKE_COMMAND, "-E", "env"};

    for (const auto& name : unset)
        command.add("--unset=" + name);

    for (const auto& name : environment.getAllKeys())
        command.add(name + "=" + environment[name]);

    command.addArray({ORVO_CMAKE_COMMAND, "--install", ORVO_BUILD_DIR});

    if (component.isNotEmpty())
        command.addArray({"--component", component});

    juce::ChildProcess install;

    if (!install.start(command))
        return false;

    output = install.readAllProcessOutput();
    return install.waitForProcessToFinish(120000) && install.getExitCode() == 0;
}

bool ProjectInstall::hasConfiguredFolders()
{
    return juce::String(ORVO_CONFIGURED_INSTALL_FOLDERS).isNotEmpty();
}
