#pragma once

#include <juce_core/juce_core.h>

#include <limits>
#include <memory>

/** The product's folder set in the application-data tree.

    All three roots point at "<base>/Brennholt/<product>"; user presets are looked up and
    written below `userRoot`, factory presets are looked up below `factoryRoot`. The roots are
    fixed at construction and nothing is created on disk until a write asks for it.
*/
class AppDataFolders
{
public:
    explicit AppDataFolders(const juce::String& productName);

    /** Resolves a path below `userRoot` (JUCE's getChildFile rules, so an absolute path is
        taken unchanged) and reports whether anything exists there. */
    bool findUserFile(const juce::String& relativePath, juce::File& result) const;

    /** The same below `factoryRoot`. */
    bool findFactoryFile(const juce::String& relativePath, juce::File& result) const;

    /** The whole content of a file, or null when it is missing, a folder, larger than `largest`
        bytes (then it is not read at all), or could not be read to the end of the size the file
        system reports. An empty file gives an empty block. */
    std::unique_ptr<juce::MemoryBlock>
    readWholeFile(const juce::String& path,
                  juce::int64 largest = std::numeric_limits<juce::int64>::max()) const;

    /** Writes `data` as userRoot/folderPath/fileName, creating missing folders and replacing
        an existing file. folderPath uses "/" between steps. A step that exists as a file makes
        the write fail (with a line on standard output). An existing file is replaced only once
        the new content is completely written, so a failed write leaves it as it was. Returns
        whether every byte was written. */
    bool writeFileCreatingFolders(const juce::String& folderPath, const juce::String& fileName,
                                  const juce::MemoryBlock& data) const;

    const juce::File root;
    const juce::File userRoot;
    const juce::File factoryRoot;
    const juce::String productName;
};

/** The file named by a "/"-separated path below "<base>/Brennholt/<product>", when the product
    folder and every step of the path exist; otherwise an empty File. Nothing is created. */
juce::File findAppDataFile(const juce::String& productName, const juce::String& relativePath);

/** The entries of one folder (not recursive) of the given File::TypesOfFileToFind that match
    the wildcard, sorted by full path without regard to case; empty when the folder is not an
    existing folder. Hidden entries are included. */
juce::Array<juce::File> findChildFiles(const juce::File& folder, int typesToFind,
                                       const juce::String& wildcard);
