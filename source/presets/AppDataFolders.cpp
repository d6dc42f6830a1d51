#include "presets/AppDataFolders.h"

#include "presets/AppDataBaseFolder.h"
#include "presets/WholeFiles.h"

#include <algorithm>
#include <cstdio>

namespace
{
juce::File productFolder(const juce::String& productName)
{
    return getAppDataBaseFolder().getChildFile(appDataMakerFolderName).getChildFile(productName);
}

// Adjacent separators give an empty step, which getChildFile treats as "stay here".
juce::StringArray splitPathSteps(const juce::String& path)
{
    juce::StringArray steps;
    steps.addTokens(path, "/", "");
    return steps;
}

bool resolveBelow(const juce::File& base, const juce::String& relativePath, juce::File& result)
{
    result = base.getChildFile(relativePath);
    return result.exists();
}
} // namespace

AppDataFolders::AppDataFolders(const juce::String& name)
    : root(productFolder(name))
    , userRoot(root)
    , factoryRoot(root)
    , productName(name)
{
}

bool AppDataFolders::findUserFile(const juce::String& relativePath, juce::File& result) const
{
    return resolveBelow(userRoot, relativePath, result);
}

bool AppDataFolders::findFactoryFile(const juce::String& relativePath, juce::File& result) const
{
    return resolveBelow(factoryRoot, relativePath, result);
}

std::unique_ptr<juce::MemoryBlock> AppDataFolders::readWholeFile(const juce::String& path,
                                                                 juce::int64 largest) const
{
    juce::File file;

    if (!findUserFile(path, file) || file.isDirectory())
        return nullptr;

    return readEntireFile(file, largest);
}

bool AppDataFolders::writeFileCreatingFolders(const juce::String& folderPath, const juce::String& fileName,
                                              const juce::MemoryBlock& data) const
{
    auto folder = userRoot;

    for (const auto& step : splitPathSteps(folderPath))
    {
        folder = folder.getChildFile(step);

        if (folder.existsAsFile())
        {
            std::fputs("Invalid path (pathname is file)\n", stdout);
            std::fflush(stdout);
            return false;
        }

        // A failure here shows up as a failed open below.
        if (!folder.exists())
            folder.createDirectory();
    }

    // The old file stays in place until the new one is complete, so a failed save (a full
    // disk, a read-only folder) never loses the preset it was meant to replace.
    return replaceFileContent(folder.getChildFile(fileName), data.getData(), data.getSize());
}

juce::File findAppDataFile(const juce::String& productName, const juce::String& relativePath)
{
    auto file = productFolder(productName);

    if (file.getFullPathName().isEmpty() || !file.exists())
        return {};

    for (const auto& step : splitPathSteps(relativePath))
    {
        file = file.getChildFile(step);

        if (file.getFullPathName().isEmpty() || !file.exists())
            return {};
    }

    return file;
}

juce::Array<juce::File> findChildFiles(const juce::File& folder, int typesToFind,
                                       const juce::String& wildcard)
{
    juce::Array<juce::File> children;

    if (!folder.isDirectory())
        return children;

    for (const auto& entry : juce::RangedDirectoryIterator(folder, false, wildcard, typesToFind))
        children.add(entry.getFile());

    // Upper-case code-point order, as JUCE's compareIgnoreCase defines it: not a natural-number
    // order ("10_" before "9_"), and "_" sorts after every letter.
    std::sort(children.begin(), children.end(),
              [](const juce::File& a, const juce::File& b)
              { return a.getFullPathName().compareIgnoreCase(b.getFullPathName()) < 0; });

    return children;
}
