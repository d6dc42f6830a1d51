/*
 * Tests the app-data folder helpers against the temporary tree that the PresetTestTree fixture
 * provides. The checks cover where the base and product folders resolve, how relative and absolute
 * names are looked up, how child entries are listed and sorted, and how whole files are read and
 * written. Two scope guards change state for the whole process: one changes an environment
 * variable, the other changes the file-size limit and the SIGXFSZ handler. Both put the old state
 * back in their destructors, so each must live only as long as the checks that need it. Results
 * are compared with the fixture's productFolder() and everythingInTree().
 */
#include "PresetTestTree.h"

#include "presets/AppDataBaseFolder.h"
#include "presets/AppDataFolders.h"

#include <csignal>
#include <cstdlib>

#include <sys/resource.h>

namespace
{
// Keeps the listing order, so a comparison against a StringArray also checks the sort.
juce::StringArray namesOf(const juce::Array<juce::File>& files)
{
    juce::StringArray names;

    for (const auto& file : files)
        names.add(file.getFileName());

    return names;
}

// Copies the bytes without the terminating NUL, so textBlock("x") is one byte long.
juce::MemoryBlock textBlock(const char* text)
{
    return juce::MemoryBlock(text, std::strlen(text));
}

// Sets an environment variable for one scope and puts the old value back afterwards.
class ScopedEnvironmentVariable
{
public:
    // A null value unsets the variable, which lets one loop check the unset, empty and relative
    // cases together.
    ScopedEnvironmentVariable(const char* variableName, const char* value)
        : name(variableName)
    {
        // Copies the old value into a std::string, because the setenv or unsetenv below may
        // overwrite the storage that getenv pointed to.
        if (const char* old = std::getenv(name))
            previous = old, hadPrevious = true;

        if (value != nullptr)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }

    // Puts back the earlier state: the old value if there was one, otherwise the variable is
    // removed again.
    ~ScopedEnvironmentVariable()
    {
        if (hadPrevious)
            setenv(name, previous.c_str(), 1);
        else
            unsetenv(name);
    }

private:
    // Keeps the caller's pointer as it is, so the string must outlive the guard; every use here
    // passes a string literal.
    const char* name;
    std::string previous;
    bool hadPrevious = false;
};

// Lets no file of this process grow beyond a size for one scope: a write past it fails (EFBIG)
// rather than raising SIGXFSZ. File permissions do not stop root, this limit does.
class ScopedFileSizeLimit
{
public:
    // Lowers only the soft limit and keeps the hard limit. SIGXFSZ is ignored before the limit
    // drops, so a write can fail with an error instead of ending the process.
    explicit ScopedFileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &previous);
        auto limited = previous;
        limited.rlim_cur = bytes;
        previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &limited);
    }

    // Restores the limit before the handler, the reverse of the constructor, so SIGXFSZ stays
    // ignored until writes are unlimited again.
    ~ScopedFileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, previousHandler);
    }

private:
    rlimit previous{};
    void (*previousHandler)(int) = nullptr;
};
} // namespace

using AppDataFoldersTest = PresetTestTree;

// Constructing the folders only computes paths: both the user root and the factory root equal the
// product root, and no folder is made on disk.
TEST_F(AppDataFoldersTest, RootsLieBelowTheDataHomeWithoutCreatingAnything)
{
    const AppDataFolders folders("Orvo");

    EXPECT_EQ(folders.root, productFolder());
    EXPECT_EQ(folders.userRoot, folders.root);
    EXPECT_EQ(folders.factoryRoot, folders.root);
    EXPECT_EQ(folders.productName, "Orvo");
    EXPECT_TRUE(everythingInTree().isEmpty());
}

// HOME points into the temporary tree, so the ".local/share" fallback lands there. The inner guard
// restores XDG_DATA_HOME at the end of each pass.
TEST_F(AppDataFoldersTest, BaseFallsBackToLocalShareWhenDataHomeIsUnsetOrRelative)
{
    const ScopedEnvironmentVariable home("HOME", appData.path().c_str());
    const auto expected = juce::File(appData.path()).getChildFile(".local/share");

    for (const char* dataHome : {static_cast<const char*>(nullptr), "", "relative/data"})
    {
        const ScopedEnvironmentVariable xdg("XDG_DATA_HOME", dataHome);
        EXPECT_EQ(getAppDataBaseFolder(), expected) << (dataHome != nullptr ? dataHome : "(unset)");
    }
}

// Traced step by step: with nothing on disk, and again with only the "appdata" folder, the result
// is the default File. An empty name gives the product folder itself, a doubled slash still
// reaches the archive, and another product name finds nothing.
TEST_F(AppDataFoldersTest, FindAppDataFileNeedsEveryStepToExist)
{
    EXPECT_EQ(findAppDataFile("Orvo", "appdata/Assets.bha"), juce::File());

    productFolder().getChildFile("appdata").createDirectory();
    EXPECT_EQ(findAppDataFile("Orvo", "appdata/Assets.bha"), juce::File());
    EXPECT_EQ(findAppDataFile("Orvo", ""), productFolder());

    const auto archive = writeTreeFile("appdata/Assets.bha", textBlock("x"));
    EXPECT_EQ(findAppDataFile("Orvo", "appdata/Assets.bha"), archive);
    EXPECT_EQ(findAppDataFile("Orvo", "appdata//Assets.bha"), archive);
    EXPECT_EQ(findAppDataFile("Other", "appdata/Assets.bha"), juce::File());
}

// A missing absolute file makes the lookup return false, yet `found` still receives the resolved
// path.
TEST_F(AppDataFoldersTest, FindUserFileResolvesBelowTheRootAndTakesAbsolutePathsUnchanged)
{
    const AppDataFolders folders("Orvo");
    const auto preset = addUserPreset("A.orvopreset");
    juce::File found;

    EXPECT_TRUE(folders.findUserFile("User Presets/A.orvopreset", found));
    EXPECT_EQ(found, preset);

    EXPECT_TRUE(folders.findUserFile(preset.getFullPathName(), found));
    EXPECT_EQ(found, preset);

    const auto elsewhere = juce::File(appData.path()).getChildFile("elsewhere.txt");
    EXPECT_FALSE(folders.findFactoryFile(elsewhere.getFullPathName(), found));
    EXPECT_EQ(found, elsewhere);
}

// A zero-length file gives a non-null empty block; a folder or a missing file gives null.
TEST_F(AppDataFoldersTest, ReadWholeFileReadsFilesButNotFolders)
{
    const AppDataFolders folders("Orvo");
    const auto content = textBlock("preset bytes");
    writeTreeFile("User Presets/A.orvopreset", content);
    writeTreeFile("User Presets/Empty.orvopreset", {});

    const auto relative = folders.readWholeFile("User Presets/A.orvopreset");
    ASSERT_NE(relative, nullptr);
    EXPECT_EQ(*relative, content);

    const auto empty = folders.readWholeFile(
        productFolder().getChildFile("User Presets/Empty.orvopreset").getFullPathName());
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getSize(), 0u);

    EXPECT_EQ(folders.readWholeFile("User Presets"), nullptr);
    EXPECT_EQ(folders.readWholeFile("User Presets/Missing.orvopreset"), nullptr);
}

// The expected order matches a comparison of upper-cased characters without natural number order.
// "10_Choirs" comes before "9_Keys" because '1' < '9', ".hidden" comes first, and '_' sorts after
// letters, giving AB, ab_c, A_B. The loose file is left out because only folders are requested.
TEST_F(AppDataFoldersTest, ChildFilesSortWithoutCaseAndWithoutNaturalNumbers)
{
    for (const auto* name : {"02_Bass", "01_Arps", "10_Choirs", "9_Keys", "A_B", "AB", "ab_c", ".hidden"})
        productFolder().getChildFile(name).createDirectory();

    writeTreeFile("loose.orvopreset", textBlock("x"));

    const auto folders = findChildFiles(productFolder(), juce::File::findDirectories, "*");
    EXPECT_EQ(namesOf(folders), juce::StringArray({".hidden", "01_Arps", "02_Bass", "10_Choirs", "9_Keys",
                                                   "AB", "ab_c", "A_B"}));
}

// Only direct children of the requested kind that match the wildcard are listed: the folder named
// like a preset is not a file, and its nested file is not listed. A file or a missing folder used
// as the parent gives an empty list.
TEST_F(AppDataFoldersTest, ChildFilesListOneKindMatchingTheWildcard)
{
    productFolder().getChildFile("Sub.orvopreset").createDirectory();
    const auto file = writeTreeFile("B.orvopreset", textBlock("x"));
    writeTreeFile("A.orvopreset", textBlock("x"));
    writeTreeFile("A.txt", textBlock("x"));
    writeTreeFile("Sub.orvopreset/Nested.orvopreset", textBlock("x"));

    EXPECT_EQ(namesOf(findChildFiles(productFolder(), juce::File::findFiles, "*.orvopreset")),
              juce::StringArray({"A.orvopreset", "B.orvopreset"}));
    EXPECT_EQ(namesOf(findChildFiles(productFolder(), juce::File::findDirectories, "*")),
              juce::StringArray({"Sub.orvopreset"}));
    EXPECT_TRUE(findChildFiles(file, juce::File::findFiles, "*").isEmpty());
    EXPECT_TRUE(
        findChildFiles(productFolder().getChildFile("missing"), juce::File::findFiles, "*").isEmpty());
}

// The second content is shorter than the first, so reading back exactly "short" shows that the
// whole file was replaced and no tail of the old bytes is left.
TEST_F(AppDataFoldersTest, WriteCreatesTheMissingFoldersAndReplacesAnExistingFile)
{
    const AppDataFolders folders("Orvo");
    const auto target = productFolder().getChildFile("User Presets/A.orvopreset");

    EXPECT_TRUE(folders.writeFileCreatingFolders("User Presets", "A.orvopreset",
                                                 textBlock("a longer first content")));
    EXPECT_EQ(target.loadFileAsString(), "a longer first content");

    EXPECT_TRUE(folders.writeFileCreatingFolders("User Presets", "A.orvopreset", textBlock("short")));
    EXPECT_EQ(target.loadFileAsString(), "short");
}

// A file standing where the "User Presets" folder should be makes the write fail, prints exactly
// one line to stdout, and adds nothing to the tree.
TEST_F(AppDataFoldersTest, WriteFailsWithOneMessageWhenAFolderStepIsAFile)
{
    const AppDataFolders folders("Orvo");
    writeTreeFile("User Presets", textBlock("not a folder"));

    testing::internal::CaptureStdout();
    const auto written = folders.writeFileCreatingFolders("User Presets", "A.orvopreset", textBlock("x"));
    const auto output = testing::internal::GetCapturedStdout();

    EXPECT_FALSE(written);
    EXPECT_EQ(output, "Invalid path (pathname is file)\n");
    EXPECT_EQ(everythingInTree(),
              juce::StringArray({"Brennholt", "Brennholt/Orvo", "Brennholt/Orvo/User Presets"}));
}

// The old content fits under the 40-byte limit, but the new one does not. The failed write must
// keep the old file and leave no extra entry; afterwards an unlimited write succeeds with the tree
// still at four entries.
TEST_F(AppDataFoldersTest, AWriteThatFailsPartWayLeavesTheOldFileAsItWas)
{
    const AppDataFolders folders("Orvo");
    const auto target = writeTreeFile("User Presets/A.orvopreset", textBlock("the preset saved before"));
    const auto newContent = textBlock("a new content, longer than the forty bytes the file system takes now");
    bool written = true;

    {
        // Scoped to this block, so the later write and the checks run without the limit.
        const ScopedFileSizeLimit limit(40);
        written = folders.writeFileCreatingFolders("User Presets", "A.orvopreset", newContent);
    }

    EXPECT_FALSE(written);
    EXPECT_EQ(target.loadFileAsString(), "the preset saved before");
    EXPECT_EQ(everythingInTree(),
              juce::StringArray({"Brennholt", "Brennholt/Orvo", "Brennholt/Orvo/User Presets",
                                 "Brennholt/Orvo/User Presets/A.orvopreset"}))
        << "no temporary file is left behind";

    EXPECT_TRUE(folders.writeFileCreatingFolders("User Presets", "A.orvopreset", newContent));
    EXPECT_EQ(target.loadFileAsString(), newContent.toString());
    EXPECT_EQ(everythingInTree().size(), 4);
}

// A folder at the target name is neither deleted nor replaced: the write returns false and the
// tree keeps its four entries.
TEST_F(AppDataFoldersTest, AFolderInPlaceOfTheFileIsNotReplaced)
{
    const AppDataFolders folders("Orvo");
    const auto folder = productFolder().getChildFile("User Presets/A.orvopreset");
    folder.createDirectory();

    EXPECT_FALSE(folders.writeFileCreatingFolders("User Presets", "A.orvopreset", textBlock("x")));
    EXPECT_TRUE(folder.isDirectory());
    EXPECT_EQ(everythingInTree().size(), 4);
}
