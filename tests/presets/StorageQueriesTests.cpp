#include "PresetTestTree.h"
#include "StorageTestSupport.h"

#include "presets/StorageQueries.h"

class StorageQueriesTest : public PresetTestTree
{
protected:
    juce::File fileNamed(const juce::String& name) const
    {
        return juce::File(appData.path()).getChildFile(name);
    }

    juce::File presetFileNamed(const juce::String& name) const
    {
        const auto file = fileNamed(name);
        EXPECT_TRUE(file.replaceWithData(testPresetFile().getData(), testPresetFile().getSize()));
        return file;
    }
};

namespace
{
// The Linux SMB client without server inode numbers: a number for each spelling of a name.
FileIdentity identityOfTheSpelling(const juce::File& file)
{
    if (!answersIgnoringLatinCase(file))
        return {};

    return {1, static_cast<juce::uint64>(file.getFullPathName().hashCode64()) | 1u};
}
} // namespace

TEST_F(StorageQueriesTest, TwoNamesOfOneFileAreTheSameFile)
{
    const auto original = presetFileNamed("Foo.orvopreset");
    const auto otherName = fileNamed("foo.orvopreset");
    linkFile(LinkKind::hard, original, otherName);

    EXPECT_TRUE(isSameFile(original, otherName));
    EXPECT_TRUE(isSameFile(otherName, original));
    EXPECT_TRUE(isSameFile(original, original));
}

TEST_F(StorageQueriesTest, FilesWithEqualContentOrMissingFilesAreNot)
{
    const auto first = presetFileNamed("First.orvopreset");
    const auto second = presetFileNamed("Second.orvopreset");
    const auto missing = fileNamed("Missing.orvopreset");

    EXPECT_FALSE(isSameFile(first, second));
    EXPECT_FALSE(isSameFile(first, missing));
    EXPECT_FALSE(isSameFile(missing, first));
    EXPECT_FALSE(isSameFile(missing, missing));
    EXPECT_FALSE(isSameFile(juce::File(), juce::File()));
}

TEST_F(StorageQueriesTest, FilesWithoutAnIdentityAreNeverTheSameFile)
{
    const auto first = presetFileNamed("First.orvopreset");
    const auto second = presetFileNamed("Second.orvopreset");
    const ScopedStorageQueries storage({noFileIdentity, nullptr});

    EXPECT_FALSE(identifyFile(first).isKnown());
    EXPECT_FALSE(isSameFile(first, second));
    EXPECT_FALSE(isSameFile(first, first));
    EXPECT_FALSE(isCertainlyAnotherFile(first, second));
}

TEST_F(StorageQueriesTest, AnotherFileForCertainOnlyWhenKnownDifferentAndListedApart)
{
    const auto foo = presetFileNamed("Foo.orvopreset");
    const auto bar = presetFileNamed("Bar.orvopreset");
    const auto link = fileNamed("foo.orvopreset");
    linkFile(LinkKind::hard, foo, link);

    EXPECT_TRUE(isCertainlyAnotherFile(foo, bar));
    EXPECT_FALSE(isCertainlyAnotherFile(foo, link)) << "one file under two names";
    EXPECT_FALSE(isCertainlyAnotherFile(foo, foo));

    // Two spellings of one listed name, each given a number of its own.
    ASSERT_TRUE(link.deleteFile());
    const ScopedStorageQueries storage({identityOfTheSpelling, answersIgnoringLatinCase});
    ASSERT_TRUE(identifyFile(link).isKnown());
    EXPECT_FALSE(isSameFile(foo, link));
    EXPECT_FALSE(isCertainlyAnotherFile(foo, link)) << "the folder lists it once";
    EXPECT_TRUE(entryAnswersTo(link));
}
