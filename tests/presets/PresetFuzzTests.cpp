// Random and mutated input for the two readers of outside bytes: the asset archive and the
// preset validity rule. Fixed seeds keep every run identical.

#include "PresetTestTree.h"

#include "AssetArchiveWriter.h"
#include "presets/AssetArchive.h"
#include "presets/LittleEndianWords.h"
#include "presets/PresetLibrary.h"

#include <optional>
#include <random>

namespace
{
using Bytes = std::vector<unsigned char>;

juce::uint32 wordAt(const Bytes& bytes, size_t position)
{
    return LittleEndianWords::read(bytes.data() + position);
}

// What a careful reader must answer for a name: the entry's bytes exactly as they stand in the
// file at the first entry of that name, or nothing when that entry does not lie inside the file.
std::optional<Bytes> expectedAsset(const Bytes& file, const std::string& name)
{
    if (file.size() < 8 || wordAt(file, 0) != 0x62686172u)
        return std::nullopt;

    const juce::uint64 count = wordAt(file, 4);

    if (32 + 72 * count > file.size())
        return std::nullopt;

    for (size_t i = 0; i < count; ++i)
    {
        const auto* field = file.data() + 32 + 64 * i;
        const auto* end = std::find(field, field + 64, 0);

        if (end == field + 64 || std::string(field, end) != name)
            continue;

        const auto offset =
            static_cast<juce::int64>(static_cast<juce::int32>(wordAt(file, 32 + 64 * count + 4 * i)));
        const auto size =
            static_cast<juce::int64>(static_cast<juce::int32>(wordAt(file, 32 + 68 * count + 4 * i)));

        if (offset < 0 || size < 0 || offset + size > static_cast<juce::int64>(file.size()))
            return std::nullopt;

        return Bytes(file.begin() + offset, file.begin() + offset + size);
    }

    return std::nullopt;
}

std::optional<Bytes> actualAsset(AssetArchive& archive, const std::string& name)
{
    int size = -1;
    const auto* data = static_cast<const unsigned char*>(archive.getAsset(name.c_str(), size));

    if (data == nullptr)
        return size == 0 ? std::nullopt : std::optional<Bytes>(Bytes{});

    return Bytes(data, data + size);
}

class Mutator
{
public:
    explicit Mutator(unsigned seed)
        : random(seed)
    {
    }

    size_t below(size_t limit)
    {
        return limit == 0 ? 0 : std::uniform_int_distribution<size_t>(0, limit - 1)(random);
    }
    unsigned char byte() { return static_cast<unsigned char>(below(256)); }

    Bytes randomBytes(size_t maximumLength)
    {
        Bytes bytes(below(maximumLength + 1));
        std::generate(bytes.begin(), bytes.end(), [this] { return byte(); });
        return bytes;
    }

    void flipBytes(Bytes& bytes)
    {
        for (auto flips = 1 + below(8); flips > 0 && !bytes.empty(); --flips)
            bytes[below(bytes.size())] = byte();
    }

    // Words near the edges of their ranges find the overflow and sign mistakes.
    juce::uint32 interestingWord()
    {
        const juce::uint32 edges[] = {0, 1, 0x7fffffff, 0x80000000, 0xffffffff, 0x3b8e38e, 100, 1000000};
        return below(3) == 0 ? static_cast<juce::uint32>(random()) : edges[below(std::size(edges))];
    }

    // One of four mutations: fresh random bytes, a few changed bytes, a new length (cut short
    // or grown with zeros), or an edge-case word written at `wordPosition`.
    void mutate(Bytes& bytes, int kind, size_t maximumLength, size_t wordPosition)
    {
        switch (kind % 4)
        {
            case 0:
                bytes = randomBytes(maximumLength);
                break;
            case 1:
                flipBytes(bytes);
                break;
            case 2:
                bytes.resize(below(maximumLength + 1));
                break;
            default:
                if (wordPosition + 4 <= bytes.size())
                    LittleEndianWords::write(bytes.data() + wordPosition, interestingWord());
                break;
        }
    }

    std::mt19937 random;
};

Bytes sampleArchive(Mutator& mutator, const std::vector<std::string>& names)
{
    std::vector<AssetArchiveEntry> entries;

    for (size_t i = 0; i < 1 + mutator.below(5); ++i)
        entries.push_back({names[mutator.below(names.size())], mutator.randomBytes(40)});

    Bytes archive;
    std::string error;
    buildAssetArchive(entries, archive, error);
    return archive;
}
} // namespace

using PresetFuzzTest = PresetTestTree;

TEST_F(PresetFuzzTest, AssetArchiveHandsOutOnlyBytesThatAreInTheFile)
{
    const std::vector<std::string> names{"a", "Tick.png", "presets/x.png", "RobotoCondensed-Regular.ttf"};
    const auto file = productFolder().getChildFile("appdata/Assets.bha");
    file.getParentDirectory().createDirectory();
    Mutator mutator(5102);
    int handedOut = 0;

    for (int run = 0; run < 3000; ++run)
    {
        auto bytes = sampleArchive(mutator, names);

        // Any word of the directory: the entry count, an offset or a size.
        mutator.mutate(bytes, run, 400, 4 * (1 + mutator.below(bytes.size() / 4 - 1)));

        file.replaceWithData(bytes.data(), bytes.size());
        AssetArchive archive(file);

        for (int pass = 0; pass < 2; ++pass)
        {
            for (const auto& name : names)
            {
                const auto expected = expectedAsset(bytes, name);

                if (actualAsset(archive, name) != expected)
                    FAIL() << "run " << run << ", pass " << pass << ", entry " << name;

                handedOut += expected.has_value() ? 1 : 0;

                if (pass == 1)
                    archive.releaseAsset(name.c_str());
            }
        }
    }

    // Most mutations keep some entries readable; without them the comparison above proves little.
    EXPECT_GT(handedOut, 2000);
}

TEST_F(PresetFuzzTest, PresetValidityRuleAcceptsOnlyWholePresets)
{
    Mutator mutator(2103);
    const auto validFile = testPresetFile();

    for (int run = 0; run < 20000; ++run)
    {
        Bytes bytes(static_cast<const unsigned char*>(validFile.getData()),
                    static_cast<const unsigned char*>(validFile.getData()) + validFile.getSize());

        mutator.mutate(bytes, run, 120, 12);

        // An exactly sized copy, so a read past the end is a read outside the allocation.
        const juce::MemoryBlock block(bytes.data(), bytes.size());
        const auto length = bytes.size();
        const auto headered = length >= 4 && wordAt(bytes, 0) == 0x42726e68u;
        const auto expectedValid =
            headered ? length > 16 && wordAt(bytes, 4) == 0x4f727670u && wordAt(bytes, 12) == length
                     : length == 76;

        if (PresetLibrary::isValidPresetData(&block) != expectedValid)
            FAIL() << "run " << run << ", length " << length;

        const auto payload = PresetLibrary::validateAndStrip(bytes.data(), static_cast<int>(length));

        if ((payload != nullptr) != expectedValid)
            FAIL() << "run " << run << ": validateAndStrip disagrees with the rule";

        if (payload != nullptr)
        {
            const auto skipped = headered ? 16u : 0u;
            const juce::MemoryBlock tail(bytes.data() + skipped, length - skipped);
            EXPECT_EQ(*payload, tail) << "run " << run;
        }
    }
}
