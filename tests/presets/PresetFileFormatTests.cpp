#include "PresetTestTree.h"

#include "presets/LittleEndianWords.h"
#include "presets/PresetLibrary.h"

namespace
{
juce::MemoryBlock withWord(juce::MemoryBlock block, size_t position, juce::uint32 value)
{
    LittleEndianWords::write(static_cast<unsigned char*>(block.getData()) + position, value);
    return block;
}

juce::MemoryBlock headerOnly(juce::uint32 totalSize)
{
    auto block = withWord(juce::MemoryBlock(16, true), 0, 0x42726e68);
    block = withWord(block, 4, 0x4f727670);
    return withWord(block, 12, totalSize);
}

juce::MemoryBlock headerless(size_t size)
{
    return juce::MemoryBlock(size, true);
}

juce::MemoryBlock firstBytes(const juce::MemoryBlock& block, size_t count)
{
    return juce::MemoryBlock(block.getData(), count);
}
} // namespace

TEST(PresetFileFormat, ValidityRuleAcceptsWholePresetsOnly)
{
    struct Case
    {
        const char* what;
        juce::MemoryBlock data;
        bool valid;
        size_t strippedSize;
    };

    auto legacyPayloadWithHeader = testPayload();
    legacyPayloadWithHeader.setSize(76);
    PresetLibrary::addPresetHeader(legacyPayloadWithHeader);

    juce::MemoryBlock oneBytePayloadWithHeader(1, true);
    PresetLibrary::addPresetHeader(oneBytePayloadWithHeader);

    const Case cases[] = {
        {"93-byte file as written", testPresetFile(), true, 77},
        {"76-byte legacy file", headerless(76), true, 76},
        {"77-byte payload without header", headerless(77), false, 0},
        {"92-byte file with a 76-byte payload", legacyPayloadWithHeader, true, 76},
        {"total size one byte too large", withWord(testPresetFile(), 12, 94), false, 0},
        {"total size one byte too small", withWord(testPresetFile(), 12, 92), false, 0},
        {"another header version", withWord(testPresetFile(), 8, 0xdeadbeef), true, 77},
        {"foreign plug-in code", withWord(testPresetFile(), 4, 0x4f727671), false, 0},
        {"16-byte header only", headerOnly(16), false, 0},
        {"header with a one-byte payload", oneBytePayloadWithHeader, true, 1},
        {"first three bytes of a file", firstBytes(testPresetFile(), 3), false, 0},
        {"empty", juce::MemoryBlock(), false, 0},
    };

    for (const auto& c : cases)
    {
        EXPECT_EQ(PresetLibrary::isValidPresetData(&c.data), c.valid) << c.what;

        const auto stripped =
            PresetLibrary::validateAndStrip(c.data.getData(), static_cast<int>(c.data.getSize()));
        EXPECT_EQ(stripped != nullptr, c.valid) << c.what;

        if (stripped != nullptr)
        {
            EXPECT_EQ(stripped->getSize(), c.strippedSize) << c.what;
        }
    }
}

TEST(PresetFileFormat, HeaderGoesInFrontOfThePayload)
{
    auto block = testPayload(0.25f);
    const auto original = block;

    PresetLibrary::addPresetHeader(block);

    ASSERT_EQ(block.getSize(), 93u);
    EXPECT_EQ(firstBytes(block, 16), byteBlock({0x68, 0x6E, 0x72, 0x42, 0x70, 0x76, 0x72, 0x4F, 0x00, 0x00,
                                                0x00, 0x01, 0x5D, 0x00, 0x00, 0x00}));
    EXPECT_EQ(juce::MemoryBlock(static_cast<const char*>(block.getData()) + 16, 77), original);

    PresetLibrary::stripPresetHeader(block);
    EXPECT_EQ(block, original);
}

TEST(PresetFileFormat, StrippingLeavesHeaderlessDataAndEmptiesABareHeader)
{
    auto legacy = headerless(76);
    PresetLibrary::stripPresetHeader(legacy);
    EXPECT_EQ(legacy.getSize(), 76u);

    auto bareHeader = headerOnly(16);
    PresetLibrary::stripPresetHeader(bareHeader);
    EXPECT_EQ(bareHeader.getSize(), 0u);

    auto shortHeader = firstBytes(headerOnly(16), 4);
    PresetLibrary::stripPresetHeader(shortHeader);
    EXPECT_EQ(shortHeader.getSize(), 0u);
}

TEST(PresetFileFormat, NoDataIsNotAValidPreset)
{
    EXPECT_FALSE(PresetLibrary::isValidPresetData(nullptr));
    EXPECT_EQ(PresetLibrary::validateAndStrip(nullptr, 0), nullptr);
    EXPECT_EQ(PresetLibrary::validateAndStrip(nullptr, 93), nullptr);
}
