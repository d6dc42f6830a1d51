#include "ProjectInstall.h"

bool ProjectInstall::run(juce::String& output) const
{
    juce::StringArray arguments{"--install",
                                buildFolder.isNotEmpty() ? buildFolder : juce::String(ORVO_BUILD_DIR)};

    if (component.isNotEmpty())
        arguments.addArray({"--component", component});

    return runCMake(arguments, output);
}

bool ProjectInstall::runCMake(const juce::StringArray& arguments, juce::String& output) const
{
    juce::StringArray command{ORVO_CMAKE_COMMAND, "-E", "env"};

    for (const auto& name : unset)
        command.add("--unset=" + name);

    for (const auto& name : environment.getAllKeys())
        command.add(name + "=" + environment[name]);

    command.add(ORVO_CMAKE_COMMAND);
    command.addArray(arguments);

    juce::ChildProcess process;

    if (!process.start(command))
        return false;

    output = process.readAllProcessOutput();
    return process.waitForProcessToFinish(120000) && process.getExitCode() == 0;
}

bool ProjectInstall::hasConfiguredFolders()
{
    return juce::String(ORVO_CONFIGURED_INSTALL_FOLDERS).isNotEmpty();
}

juce::File ProjectInstall::cmakeModuleFolder()
{
    return juce::File(ORVO_CMAKE_MODULE_DIR);
}
