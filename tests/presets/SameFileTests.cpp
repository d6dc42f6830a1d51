#include "PresetTestTree.h"

#include "presets/SameFile.h"

#include <filesystem>

namespace
{
std::filesystem::path nativePath(const juce::File& file)
{
    return std::filesystem::u8path(file.getFullPathName().toStdString());
}
} // namespace

class SameFileTest : public PresetTestTree
{
protected:
    juce::File fileNamed(const juce::String& name) const
    {
        return juce::File(appData.path()).getChildFile(name);
    }
};

TEST_F(SameFileTest, TwoNamesOfOneFileAreTheSameFile)
{
    const auto original = fileNamed("Foo.orvopreset");
    ASSERT_TRUE(original.replaceWithData(testPresetFile().getData(), testPresetFile().getSize()));
    const auto otherName = fileNamed("foo.orvopreset");
    std::filesystem::create_hard_link(nativePath(original), nativePath(otherName));

    EXPECT_TRUE(isSameFile(original, otherName));
    EXPECT_TRUE(isSameFile(otherName, original));
    EXPECT_TRUE(isSameFile(original, original));
}

TEST_F(SameFileTest, FilesWithEqualContentOrMissingFilesAreNot)
{
    const auto first = fileNamed("First.orvopreset");
    const auto second = fileNamed("Second.orvopreset");
    const auto missing = fileNamed("Missing.orvopreset");
    ASSERT_TRUE(first.replaceWithData(testPresetFile().getData(), testPresetFile().getSize()));
    ASSERT_TRUE(second.replaceWithData(testPresetFile().getData(), testPresetFile().getSize()));

    EXPECT_FALSE(isSameFile(first, second));
    EXPECT_FALSE(isSameFile(first, missing));
    EXPECT_FALSE(isSameFile(missing, first));
    EXPECT_FALSE(isSameFile(missing, missing));
    EXPECT_FALSE(isSameFile(juce::File(), juce::File()));
}
