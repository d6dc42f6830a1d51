// The browser with its user folder on a real FAT file system, mounted through FUSE: storage that
// ignores the letter case of A to Z and gives each spelling of a name a file number of its own,
// as the Linux SMB client without server inode numbers does. Skipped where FUSE is not to be had.

#include "PresetBrowserActionTest.h"

#include <unistd.h>

namespace
{
bool run(const juce::StringArray& command)
{
    juce::ChildProcess process;
    return process.start(command, 0) && process.waitForProcessToFinish(60000) && process.getExitCode() == 0;
}
} // namespace

/** The fixture's user presets, on a FAT image mounted as the user folder. */
class PresetBrowserFatFolderTest : public PresetBrowserActionTest
{
protected:
    void SetUp() override
    {
        PresetBrowserActionTest::SetUp();

        if (access("/dev/fuse", R_OK | W_OK) != 0 || !juce::File("/usr/bin/fusefat").existsAsFile() ||
            !juce::File("/sbin/mkfs.vfat").existsAsFile())
            GTEST_SKIP() << "needs /dev/fuse, fusefat and mkfs.vfat";

        const juce::StringArray presets{"Vocal Plate", "Warm Room"};
        juce::Array<juce::MemoryBlock> contents;

        for (const auto& name : presets)
            contents.add(fileBytes(userPresetFile(name)));

        ASSERT_TRUE(userFolder().deleteRecursively());
        ASSERT_TRUE(userFolder().createDirectory());
        ASSERT_TRUE(run({"/sbin/mkfs.vfat", "-C", image().getFullPathName(), "2048"}));
        // A machine may offer /dev/fuse and still refuse the mount (no right to mount in a
        // container): that is no fault of the presets.
        if (!mount("rw+"))
            GTEST_SKIP() << "fusefat could not mount the image here";

        for (int i = 0; i < presets.size(); ++i)
            ASSERT_TRUE(
                userPresetFile(presets[i]).replaceWithData(contents[i].getData(), contents[i].getSize()));
    }

    void TearDown() override
    {
        PresetBrowserActionTest::TearDown();
        unmount();
    }

    juce::File userFolder() const { return productFolder().getChildFile("User Presets"); }
    juce::File image() const { return juce::File(appData.path()).getChildFile("user-presets.img"); }

    bool mount(const char* mode)
    {
        mounted =
            run({"/usr/bin/fusefat", "-o", mode, image().getFullPathName(), userFolder().getFullPathName()});
        return mounted;
    }

    void unmount()
    {
        if (mounted)
            run({"/usr/bin/fusermount", "-u", userFolder().getFullPathName()});

        mounted = false;
    }

    bool mounted = false;
};

TEST_F(PresetBrowserFatFolderTest, OverwritingInOtherLetterCaseKeepsTheFileJustWritten)
{
    openEditor();
    openBrowser();
    setFirstParameter(0.9f);

    ASSERT_NO_FATAL_FAILURE(overwriteWarmRoomAs("warm room"));

    // One file answers to both spellings and holds what was saved.
    EXPECT_EQ(userFolderNames().size(), 2);
    EXPECT_EQ(fileBytes(userPresetFile("warm room")), presetFileOfCurrentState());
    EXPECT_EQ(fileBytes(userPresetFile("Vocal Plate")), testPresetFile(0.6f));
    EXPECT_TRUE(view().presetBar.getPreset().name.equalsIgnoreCase("warm room"));
    EXPECT_TRUE(view().presetBar.getPreset().valid);
    EXPECT_EQ(view().presetList.getNumItems(), 2);
}

TEST_F(PresetBrowserFatFolderTest, AReadOnlyFolderLeavesTheBoxOpenSayingNothingWasWritten)
{
    unmount();
    ASSERT_TRUE(mount("ro"));
    openEditor();
    openBrowser();

    click(view().panel.saveAsButton);
    typeName("Attic");
    click(view().saveAsOverlay.saveButton);

    EXPECT_EQ(view().saveAsOverlay.getParentComponent(), &view());
    EXPECT_TRUE(view().saveAsOverlay.showsWriteFailure());
    EXPECT_EQ(userFolderNames(), juce::StringArray({"Vocal Plate.orvopreset", "Warm Room.orvopreset"}));
    EXPECT_EQ(view().presetBar.getPreset().name, "INIT");
}
