#include "presets/PresetLibrary.h"

#include "presets/PresetFileHeader.h"

namespace
{
const unsigned char* bytesOf(const juce::MemoryBlock& block)
{
    return static_cast<const unsigned char*>(block.getData());
}

bool startsWithManufacturerCode(const juce::MemoryBlock& block)
{
    return block.getSize() >= 4 &&
           LittleEndianWords::read(bytesOf(block)) == PresetFileHeader::brennholtManufacturerCode;
}
} // namespace

bool PresetLibrary::isValidPresetData(const juce::MemoryBlock* data)
{
    if (data == nullptr || data->getSize() < 4 || data->getSize() > static_cast<size_t>(largestFileSize))
        return false;

    const auto length = data->getSize();

    // Files from before the header existed are recognised by their length alone.
    if (!startsWithManufacturerCode(*data))
        return length == static_cast<size_t>(legacySize);

    if (length <= static_cast<size_t>(PresetFileHeader::size))
        return false;

    // The version word is deliberately not compared, so later header versions still load.
    const auto header = PresetFileHeader::readFrom(bytesOf(*data));
    return header.pluginCode == PresetFileHeader::orvoPluginCode && header.totalSize == length;
}

void PresetLibrary::addPresetHeader(juce::MemoryBlock& payload)
{
    unsigned char bytes[PresetFileHeader::size];
    PresetFileHeader::forPayload(headerVersion, payload.getSize()).writeTo(bytes);
    payload.insert(bytes, sizeof(bytes), 0);
}

void PresetLibrary::stripPresetHeader(juce::MemoryBlock& data)
{
    if (!startsWithManufacturerCode(data))
        return;

    if (data.getSize() > static_cast<size_t>(PresetFileHeader::size))
        data.removeSection(0, PresetFileHeader::size);
    else
        data.setSize(0);
}

std::unique_ptr<juce::MemoryBlock> PresetLibrary::validateAndStrip(const void* data, int length)
{
    if (length < 0 || (data == nullptr && length > 0))
        return nullptr;

    auto block = std::make_unique<juce::MemoryBlock>(data, static_cast<size_t>(length));

    if (!isValidPresetData(block.get()))
        return nullptr;

    stripPresetHeader(*block);
    return block;
}
