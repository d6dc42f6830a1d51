#include "PresetTestTree.h"

#include "presets/PresetLibrary.h"

#include <filesystem>

juce::File PresetTestTree::productFolder() const
{
    return juce::File(appData.path()).getChildFile("Brennholt/Orvo");
}

juce::File PresetTestTree::writeTreeFile(const juce::String& relativePath,
                                         const juce::MemoryBlock& bytes) const
{
    const auto file = productFolder().getChildFile(relativePath);
    file.getParentDirectory().createDirectory();

    // replaceWithData deletes the file when given no bytes.
    if (bytes.isEmpty())
        file.deleteFile(), file.create();
    else
        file.replaceWithData(bytes.getData(), bytes.getSize());

    return file;
}

juce::File PresetTestTree::addFactoryPreset(const juce::String& categoryFolder, const juce::String& fileName,
                                            const juce::MemoryBlock& bytes) const
{
    return writeTreeFile("Factory Presets/" + categoryFolder + "/" + fileName, bytes);
}

juce::File PresetTestTree::addUserPreset(const juce::String& fileName, const juce::MemoryBlock& bytes) const
{
    return writeTreeFile("User Presets/" + fileName, bytes);
}

PresetLibrary& PresetTestTree::library()
{
    if (builtLibrary == nullptr)
        builtLibrary = std::make_unique<PresetLibrary>("Factory Presets", "User Presets");

    return *builtLibrary;
}

juce::StringArray PresetTestTree::everythingInTree() const
{
    const juce::File home(appData.path());
    juce::StringArray paths;

    for (const auto& entry :
         juce::RangedDirectoryIterator(home, true, "*", juce::File::findFilesAndDirectories))
        paths.add(entry.getFile().getRelativePathFrom(home));

    paths.sort(false);
    return paths;
}

juce::MemoryBlock testPayload(float value)
{
    juce::MemoryOutputStream stream;

    for (int i = 0; i < 19; ++i)
        stream.writeFloat(value);

    stream.writeByte(0);
    return stream.getMemoryBlock();
}

juce::MemoryBlock testPresetFile(float value)
{
    auto block = testPayload(value);
    PresetLibrary::addPresetHeader(block);
    return block;
}

juce::MemoryBlock fileBytes(const juce::File& file)
{
    juce::MemoryBlock block;
    file.loadFileAsData(block);
    return block;
}

juce::MemoryBlock byteBlock(std::initializer_list<int> bytes)
{
    juce::MemoryBlock block;

    for (auto byte : bytes)
    {
        const auto value = static_cast<char>(byte);
        block.append(&value, 1);
    }

    return block;
}

void makeSparsePresetFile(const juce::File& file, juce::int64 totalSize)
{
    const auto header = PresetFileHeader::forPayload(PresetFileHeader::currentVersion,
                                                     static_cast<size_t>(totalSize - PresetFileHeader::size));
    juce::MemoryBlock start(PresetFileHeader::size);
    header.writeTo(static_cast<unsigned char*>(start.getData()));
    start.append(testPayload().getData(), testPayload().getSize());

    ASSERT_TRUE(file.replaceWithData(start.getData(), start.getSize()));
    std::filesystem::resize_file(std::filesystem::u8path(file.getFullPathName().toStdString()),
                                 static_cast<std::uintmax_t>(totalSize));
    ASSERT_EQ(file.getSize(), totalSize);
}
