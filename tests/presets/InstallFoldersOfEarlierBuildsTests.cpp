// A build folder first configured when the install folders were fixed at configure time holds
// the folders that configure computed. They were not the user's choice: once the build is
// configured again, the install finds them from its own environment, as for a new build, and
// only the folders the user gave stay fixed.
//
// The install rules run in a scratch project built on the project's CMake modules, so that
// the earlier configure can be played without touching this build's cache.

#include "ProjectInstall.h"
#include "TemporaryAppData.h"

#include <gtest/gtest.h>

namespace
{
// What the configure of that time did with the three folders.
const char* const earlierProject = R"cmake(cmake_minimum_required(VERSION 3.22)
project(OrvoInstallRules LANGUAGES NONE)
if("$ENV{XDG_DATA_HOME}" MATCHES "^/")
    set(dataHome "$ENV{XDG_DATA_HOME}")
else()
    set(dataHome "$ENV{HOME}/.local/share")
endif()
set(ORVO_VST3_INSTALL_DIR "$ENV{HOME}/.vst3" CACHE PATH "Folder the VST3 bundle is installed into")
set(ORVO_VST2_INSTALL_DIR "$ENV{HOME}/.vst" CACHE PATH "Folder the VST 2.4 library is installed into")
set(ORVO_APPDATA_INSTALL_DIR "${dataHome}/Brennholt/Orvo" CACHE PATH
    "The product's app-data tree (factory presets, asset archive)")
)cmake";

// Today's rules, installing one file into each folder.
const char* const currentProject = R"cmake(cmake_minimum_required(VERSION 3.22)
project(OrvoInstallRules LANGUAGES NONE)
list(APPEND CMAKE_MODULE_PATH "@MODULES@")
include(OrvoInstall)
orvo_install_into(VST3 TYPE FILE FILES "${CMAKE_CURRENT_SOURCE_DIR}/payload")
orvo_install_into(VST2 TYPE FILE FILES "${CMAKE_CURRENT_SOURCE_DIR}/payload")
orvo_install_into(APPDATA TYPE FILE FILES "${CMAKE_CURRENT_SOURCE_DIR}/payload")
)cmake";

struct EarlierBuildCase
{
    const char* name;
    // An argument given to the earlier configure and one given to today's, or empty; "@" stands
    // for the case's folder.
    const char* earlierArgument;
    const char* argument;
    // Whether the earlier configure ran with XDG_DATA_HOME set.
    bool earlierDataHome;
    // The folder each file lands in, below the case's folder. The install runs with the home
    // folder "home" and the data folder "data".
    const char* vst3;
    const char* vst2;
    const char* appdata;
};

const EarlierBuildCase earlierBuildCases[] = {
    {"computed", "", "", false, "home/.vst3", "home/.vst", "data/Brennholt/Orvo"},
    {"computed from data home", "", "", true, "home/.vst3", "home/.vst", "data/Brennholt/Orvo"},
    {"given to earlier", "-DORVO_VST2_INSTALL_DIR=@/fixed/vst", "", false, "home/.vst3", "fixed/vst",
     "data/Brennholt/Orvo"},
    {"given with type to earlier", "-DORVO_VST3_INSTALL_DIR:PATH=@/fixed/.vst3", "", false, "fixed/.vst3",
     "home/.vst", "data/Brennholt/Orvo"},
    {"given to today's", "", "-DORVO_APPDATA_INSTALL_DIR=@/fixed/Brennholt/Orvo", false, "home/.vst3",
     "home/.vst", "fixed/Brennholt/Orvo"},
};

::testing::AssertionResult configure(const ProjectInstall& environment, const juce::File& caseFolder,
                                     const char* argument)
{
    juce::StringArray arguments{"-S", caseFolder.getChildFile("project").getFullPathName(), "-B",
                                caseFolder.getChildFile("build").getFullPathName()};

    if (*argument != 0)
        arguments.add(juce::String(argument).replace("@", caseFolder.getFullPathName()));

    juce::String output;

    if (environment.runCMake(arguments, output))
        return ::testing::AssertionSuccess();

    return ::testing::AssertionFailure() << output;
}

// Configures the case's scratch project as an earlier configure did, then as today's does (twice:
// given an argument, and again without, as scripts/install.sh does), and installs it.
::testing::AssertionResult configureAndInstall(const juce::File& caseFolder,
                                               const EarlierBuildCase& earlierBuild)
{
    const auto project = caseFolder.getChildFile("project");

    if (!project.createDirectory() || !project.getChildFile("payload").replaceWithText("payload") ||
        !project.getChildFile("CMakeLists.txt").replaceWithText(earlierProject))
        return ::testing::AssertionFailure() << "cannot write the scratch project";

    ProjectInstall earlier;
    earlier.environment.set("HOME", caseFolder.getChildFile("earlier-home").getFullPathName());

    if (earlierBuild.earlierDataHome)
        earlier.environment.set("XDG_DATA_HOME", caseFolder.getChildFile("earlier-data").getFullPathName());
    else
        earlier.unset.add("XDG_DATA_HOME");

    if (auto result = configure(earlier, caseFolder, earlierBuild.earlierArgument); !result)
        return result;

    const auto current = juce::String(currentProject)
                             .replace("@MODULES@", ProjectInstall::cmakeModuleFolder().getFullPathName());

    if (!project.getChildFile("CMakeLists.txt").replaceWithText(current))
        return ::testing::AssertionFailure() << "cannot write the scratch project";

    ProjectInstall install;
    install.environment.set("HOME", caseFolder.getChildFile("home").getFullPathName());
    install.environment.set("XDG_DATA_HOME", caseFolder.getChildFile("data").getFullPathName());
    install.buildFolder = caseFolder.getChildFile("build").getFullPathName();

    if (auto result = configure(install, caseFolder, earlierBuild.argument); !result)
        return result;

    if (auto result = configure(install, caseFolder, ""); !result)
        return result;

    juce::String output;

    if (install.run(output))
        return ::testing::AssertionSuccess();

    return ::testing::AssertionFailure() << output;
}
} // namespace

TEST(InstallFoldersOfEarlierBuilds, OnlyTheFoldersTheUserGaveStayFixed)
{
    const TemporaryAppData root;
    const juce::File rootFolder(root.path());

    for (const auto& earlierBuild : earlierBuildCases)
    {
        const auto caseFolder = rootFolder.getChildFile(juce::String(earlierBuild.name).replace(" ", "-"));
        ASSERT_TRUE(configureAndInstall(caseFolder, earlierBuild)) << earlierBuild.name;

        for (const auto* folder : {earlierBuild.vst3, earlierBuild.vst2, earlierBuild.appdata})
            EXPECT_TRUE(caseFolder.getChildFile(folder).getChildFile("payload").existsAsFile())
                << earlierBuild.name << ": " << folder;

        EXPECT_FALSE(caseFolder.getChildFile("earlier-home").exists()) << earlierBuild.name;
        EXPECT_FALSE(caseFolder.getChildFile("earlier-data").exists()) << earlierBuild.name;
    }
}
