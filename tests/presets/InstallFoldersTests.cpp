// The install puts the plug-ins and the data tree where the plug-in and the hosts of the user
// who runs it look: it reads HOME and XDG_DATA_HOME when it runs, not when the build was
// configured.

#include "ProjectInstall.h"
#include "TemporaryAppData.h"

#include <gtest/gtest.h>

namespace
{
enum class DataHome
{
    absolute,
    unset,
    relative
};

struct InstallCase
{
    const char* name;
    DataHome dataHome;
    // Where the data tree's base lands, below the case's folder.
    const char* expectedDataBase;
};

// Relative XDG_DATA_HOME values are ignored by the XDG rules, as by the plug-in.
const InstallCase installCases[] = {
    {"data", DataHome::absolute, "data"},
    {"unset", DataHome::unset, "home/.local/share"},
    {"relative", DataHome::relative, "home/.local/share"},
};

::testing::AssertionResult install(const juce::File& caseFolder, DataHome dataHome)
{
    ProjectInstall install;
    install.environment.set("HOME", caseFolder.getChildFile("home").getFullPathName());

    if (dataHome == DataHome::absolute)
        install.environment.set("XDG_DATA_HOME", caseFolder.getChildFile("data").getFullPathName());
    else if (dataHome == DataHome::relative)
        install.environment.set("XDG_DATA_HOME", "relative/data");
    else
        install.unset.add("XDG_DATA_HOME");

    juce::String output;

    if (install.run(output))
        return ::testing::AssertionSuccess();

    return ::testing::AssertionFailure() << output;
}
} // namespace

TEST(InstallFolders, OneBuildInstallsWhereEachEnvironmentPoints)
{
    if (ProjectInstall::hasConfiguredFolders())
        GTEST_SKIP() << "the build installs into folders fixed at configure time";

    const TemporaryAppData root;
    const juce::File rootFolder(root.path());

    // The same configured build, installed once for each environment in turn.
    for (const auto& installCase : installCases)
        ASSERT_TRUE(install(rootFolder.getChildFile(installCase.name), installCase.dataHome))
            << installCase.name;

    for (const auto& installCase : installCases)
    {
        const auto caseFolder = rootFolder.getChildFile(installCase.name);
        const auto product =
            caseFolder.getChildFile(installCase.expectedDataBase).getChildFile("Brennholt/Orvo");

        EXPECT_TRUE(
            caseFolder.getChildFile("home/.vst3/Orvo.vst3/Contents/x86_64-linux/Orvo.so").existsAsFile())
            << installCase.name;
        EXPECT_TRUE(caseFolder.getChildFile("home/.vst/Orvo.so").existsAsFile()) << installCase.name;
        EXPECT_TRUE(product.getChildFile("appdata/Assets.bha").existsAsFile()) << installCase.name;
        EXPECT_TRUE(product.getChildFile("Factory Presets").isDirectory()) << installCase.name;
    }

    // Nothing went where the relative data home would point from the test's working folder.
    EXPECT_FALSE(juce::File::getCurrentWorkingDirectory().getChildFile("relative").exists());
}
