// The install puts the plug-ins and the data tree where the plug-in and the hosts of the user
// who runs it look: it reads HOME and XDG_DATA_HOME when it runs, not when the build was
// configured. Without HOME it finds the home folder as the plug-in does, and a folder it
// cannot find stops it before it installs anything.

#include "ProjectInstall.h"
#include "TemporaryAppData.h"

#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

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

// The home folder the plug-in finds when HOME is not set: the user's account entry.
juce::String accountHomeFolder()
{
    const auto* account = getpwuid(getuid());
    return account != nullptr ? juce::String(account->pw_dir) : juce::String();
}

// An install run without HOME, staged below `destination` (DESTDIR) so that it never writes
// into the account's real home folder.
ProjectInstall installWithoutHome(const juce::File& destination)
{
    ProjectInstall install;
    install.unset.add("HOME");
    install.environment.set("DESTDIR", destination.getFullPathName());
    return install;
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

TEST(InstallFolders, WithoutHomeInstallsUnderTheAccountsHomeFolder)
{
    if (ProjectInstall::hasConfiguredFolders())
        GTEST_SKIP() << "the build installs into folders fixed at configure time";

    const auto home = accountHomeFolder();

    if (!home.startsWithChar('/'))
        GTEST_SKIP() << "the user's account entry gives no home folder";

    const TemporaryAppData root;
    const juce::File rootFolder(root.path());
    const auto dataHome = rootFolder.getChildFile("data").getFullPathName();

    // With the data folder given, and found from the home folder too.
    for (const bool dataHomeGiven : {true, false})
    {
        const auto destination = rootFolder.getChildFile(dataHomeGiven ? "given" : "from-home");
        auto install = installWithoutHome(destination);

        if (dataHomeGiven)
            install.environment.set("XDG_DATA_HOME", dataHome);
        else
            install.unset.add("XDG_DATA_HOME");

        juce::String output;
        ASSERT_TRUE(install.run(output)) << output;

        const auto staged = [&destination](const juce::String& path)
        { return juce::File(destination.getFullPathName() + path); };
        const auto product = staged((dataHomeGiven ? dataHome : home + "/.local/share") + "/Brennholt/Orvo");

        EXPECT_TRUE(staged(home + "/.vst3/Orvo.vst3/Contents/x86_64-linux/Orvo.so").existsAsFile()) << output;
        EXPECT_TRUE(staged(home + "/.vst/Orvo.so").existsAsFile()) << output;
        EXPECT_TRUE(product.getChildFile("appdata/Assets.bha").existsAsFile()) << output;
        EXPECT_TRUE(product.getChildFile("Factory Presets").isDirectory()) << output;
    }
}

TEST(InstallFolders, NoHomeFolderFoundInstallsNothing)
{
    if (ProjectInstall::hasConfiguredFolders())
        GTEST_SKIP() << "the build installs into folders fixed at configure time";

    const TemporaryAppData root;
    const juce::File rootFolder(root.path());
    const auto destination = rootFolder.getChildFile("stage");
    const auto noTools = rootFolder.getChildFile("no-tools");
    ASSERT_TRUE(noTools.createDirectory());

    // The data folder is known, but no home folder for the plug-ins: without HOME, and with no
    // program on the PATH to read the account entry with.
    auto install = installWithoutHome(destination);
    install.environment.set("XDG_DATA_HOME", rootFolder.getChildFile("data").getFullPathName());
    install.environment.set("PATH", noTools.getFullPathName());

    juce::String output;
    EXPECT_FALSE(install.run(output));
    EXPECT_TRUE(destination.findChildFiles(juce::File::findFiles, true).isEmpty()) << output;
}
