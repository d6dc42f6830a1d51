/*
 * Tests the asset archive in both directions: buildAssetArchive produces the bytes, and
 * AssetArchive reads them back from a file in the temporary tree. As the tests use it, the layout
 * is a 32-byte header that opens with a fixed magic, then for n entries n 64-byte NUL-terminated
 * names, n 4-byte offsets and n 4-byte sizes, then the data. The reader must answer null with size
 * 0 for any name it cannot find or trust. It keeps a handed-out entry cached until that entry is
 * released.
 */
#include "PresetTestTree.h"

#include "AssetArchiveWriter.h"
#include "presets/AppDataFolders.h"
#include "presets/AssetArchive.h"

#include <cstring>
#include <fstream>

namespace
{
std::vector<unsigned char> bytes(const std::string& text)
{
    return {text.begin(), text.end()};
}

// A failed build is reported with the writer's message, but whatever bytes were produced are still
// returned, so the test goes on.
std::vector<unsigned char> archiveBytes(const std::vector<AssetArchiveEntry>& entries)
{
    std::vector<unsigned char> archive;
    std::string error;
    EXPECT_TRUE(buildAssetArchive(entries, archive, error)) << error;
    return archive;
}

// The -1 start value lets a miss prove that getAsset set the size to 0.
std::string assetText(AssetArchive& archive, const char* name)
{
    int size = -1;
    const auto* data = archive.getAsset(name, size);

    if (data == nullptr)
    {
        EXPECT_EQ(size, 0);
        return "<missing>";
    }

    return std::string(static_cast<const char*>(data), static_cast<size_t>(size));
}

// Changes bytes of a file in place, as another writer would, without replacing the file.
void overwriteInPlace(const juce::File& file, size_t position, const std::string& text)
{
    // Opening for both reading and writing keeps the same file and its other bytes, unlike a
    // truncating rewrite, so the reader's cache can be checked against bytes changed underneath
    // it.
    std::fstream stream(file.getFullPathName().toStdString(),
                        std::ios::in | std::ios::out | std::ios::binary);
    stream.seekp(static_cast<std::streamoff>(position));
    stream.write(text.data(), static_cast<std::streamsize>(text.size()));
}

// "Tick.png" appears twice so the tests can check that only the first entry ("tick") is found.
const std::vector<AssetArchiveEntry> sampleEntries{
    {"Tick.png", bytes("tick")},
    {"presets/btn_presets_left_down.png", bytes("left")},
    {"Tick.png", bytes("second tick")},
    {"RobotoCondensed-Regular.ttf", bytes("font bytes")},
};
} // namespace

// Writes to the path that findAppDataFile resolves in IsFoundThroughTheAppDataTree.
class AssetArchiveTest : public PresetTestTree
{
protected:
    juce::File writeArchive(const std::vector<unsigned char>& archive) const
    {
        return writeTreeFile("appdata/Assets.bha", juce::MemoryBlock(archive.data(), archive.size()));
    }
};

// One entry with 3 data bytes gives 32 + 72 + 3 = 107 bytes. The name starts at 32, the offset
// field at 32 + 64 = 96 holds 104 (= 32 + 72, where the data begins), and the size field at 100
// holds 3, each in its low byte first.
TEST_F(AssetArchiveTest, WriterLaysOutTheDirectoryWithTheMagicFirst)
{
    const auto archive = archiveBytes({{"a", bytes("xyz")}});

    ASSERT_EQ(archive.size(), 32u + 72u + 3u);
    EXPECT_EQ(std::vector<unsigned char>(archive.begin(), archive.begin() + 8),
              std::vector<unsigned char>({0x72, 0x61, 0x68, 0x62, 1, 0, 0, 0}));
    EXPECT_EQ(archive[32], 'a');
    EXPECT_EQ(archive[33], 0);
    EXPECT_EQ(archive[96], 104); // offset of the data
    EXPECT_EQ(archive[100], 3);  // size of the data
}

// 63 characters plus the NUL fill the 64-byte field exactly; 64 characters, or an empty name, are
// refused.
TEST_F(AssetArchiveTest, WriterRefusesNamesThatDoNotFitTheirField)
{
    std::vector<unsigned char> archive;
    std::string error;

    EXPECT_TRUE(buildAssetArchive({{std::string(63, 'n'), {}}}, archive, error));
    EXPECT_FALSE(buildAssetArchive({{std::string(64, 'n'), {}}}, archive, error));
    EXPECT_FALSE(buildAssetArchive({{"", {}}}, archive, error));
}

// Lookup is exact: it is case-sensitive, does not trim trailing spaces, does not match on the part
// after a slash, and an empty name misses.
TEST_F(AssetArchiveTest, FindsEntriesByExactNameAndTheFirstOfDuplicates)
{
    AssetArchive archive(writeArchive(archiveBytes(sampleEntries)));

    EXPECT_EQ(assetText(archive, "Tick.png"), "tick");
    EXPECT_EQ(assetText(archive, "presets/btn_presets_left_down.png"), "left");
    EXPECT_EQ(assetText(archive, "RobotoCondensed-Regular.ttf"), "font bytes");

    for (const auto* miss : {"tick.png", "TICK.PNG", "Tick.pn", "Tick.png ", "btn_presets_left_down.png", ""})
        EXPECT_EQ(assetText(archive, miss), "<missing>") << miss;
}

// The data of the first "Tick.png" begins right after the directory, at 32 + 72 * 4 = 320, which
// is where "TOCK" is written.
TEST_F(AssetArchiveTest, CachesUntilReleasedAndThenReadsTheFileAgain)
{
    const auto file = writeArchive(archiveBytes(sampleEntries));
    AssetArchive archive(file);
    int size = 0;

    const auto* first = archive.getAsset("Tick.png", size);
    ASSERT_NE(first, nullptr);

    // Once cached, the entry is not read again: a change on disk does not show...
    overwriteInPlace(file, 32 + 72 * sampleEntries.size(), "TOCK");
    EXPECT_EQ(archive.getAsset("Tick.png", size), first);
    EXPECT_EQ(assetText(archive, "Tick.png"), "tick");

    // ...until the entry is released.
    archive.releaseAsset("Tick.png");
    // Releasing a name that was never handed out is allowed and does not disturb the next read.
    archive.releaseAsset("Never requested.png");
    EXPECT_EQ(assetText(archive, "Tick.png"), "TOCK");
}

// Each of these inputs yields no entries: a changed first magic byte, a zero-entry archive, an
// empty file, a three-byte file, a missing file, a default File and a folder.
TEST_F(AssetArchiveTest, HoldsNoEntriesWithoutAUsableFile)
{
    auto foreign = archiveBytes(sampleEntries);
    foreign[0] = 'b';
    const auto emptyArchive = archiveBytes({});

    for (const auto& content : {foreign, emptyArchive, std::vector<unsigned char>(), bytes("bha")})
    {
        AssetArchive archive(writeArchive(content));
        EXPECT_EQ(assetText(archive, "Tick.png"), "<missing>");
    }

    AssetArchive missing(productFolder().getChildFile("appdata/Missing.bha"));
    EXPECT_EQ(assetText(missing, "Tick.png"), "<missing>");

    AssetArchive unnamed{juce::File()};
    EXPECT_EQ(assetText(unnamed, "Tick.png"), "<missing>");

    AssetArchive folder(productFolder());
    EXPECT_EQ(assetText(folder, "Tick.png"), "<missing>");
}

TEST_F(AssetArchiveTest, IsFoundThroughTheAppDataTree)
{
    writeArchive(archiveBytes(sampleEntries));
    AssetArchive archive(findAppDataFile("Orvo", "appdata/Assets.bha"));

    EXPECT_EQ(assetText(archive, "RobotoCondensed-Regular.ttf"), "font bytes");
}

// With 5 + 6 data bytes the whole file is 176 + 11 = 187 bytes. Cutting one byte loses only "b",
// keeping 181 bytes still holds all of "a", and at 176 bytes or fewer no data lies inside the
// file.
TEST_F(AssetArchiveTest, NeverHandsOutBytesBeyondTheEndOfTheFile)
{
    const auto complete = archiveBytes({{"a", bytes("first")}, {"b", bytes("second")}});
    const auto directoryEnd = 32u + 2u * 72u;

    struct Case
    {
        const char* what;
        size_t keptBytes;
        const char* a;
        const char* b;
    };

    const Case cases[] = {
        {"whole file", complete.size(), "first", "second"},
        {"last entry cut by one byte", complete.size() - 1, "first", "<missing>"},
        {"last entry cut away", directoryEnd + 5, "first", "<missing>"},
        {"only the directory", directoryEnd, "<missing>", "<missing>"},
        {"directory cut short", directoryEnd - 1, "<missing>", "<missing>"},
        {"head only", 8, "<missing>", "<missing>"},
    };

    for (const auto& c : cases)
    {
        // The signed cast is needed for iterator arithmetic.
        AssetArchive archive(
            writeArchive({complete.begin(), complete.begin() + static_cast<long>(c.keptBytes)}));
        EXPECT_EQ(assetText(archive, "a"), c.a) << c.what;
        EXPECT_EQ(assetText(archive, "b"), c.b) << c.what;
    }
}

// The offsets start at 32 + 64 * 3 = 224 and the sizes at 32 + 68 * 3 = 236. Setting byte 224 + 3,
// the highest byte of entry 0's offset, to 0x80 makes that offset negative. Setting the low byte
// of entry 1's size, at 240, to 0xff points past the end of the file. Filling entry 2's name field
// at 160 with 'c' removes its NUL.
TEST_F(AssetArchiveTest, TreatsDamagedDirectoryEntriesAsMissing)
{
    auto archive = archiveBytes({{"a", bytes("first")}, {"b", bytes("second")}, {"c", bytes("third")}});
    const auto entryCount = 3u;
    const auto offsetOf = [&](unsigned entry) { return 32u + 64u * entryCount + 4u * entry; };
    const auto sizeOf = [&](unsigned entry) { return 32u + 68u * entryCount + 4u * entry; };

    archive[offsetOf(0) + 3] = 0x80;                    // negative offset
    archive[sizeOf(1)] = 0xff;                          // size past the end of the file
    std::memset(archive.data() + 32 + 64 * 2, 'c', 64); // name without its NUL

    AssetArchive reader(writeArchive(archive));
    EXPECT_EQ(assetText(reader, "a"), "<missing>");
    EXPECT_EQ(assetText(reader, "b"), "<missing>");
    EXPECT_EQ(assetText(reader, std::string(64, 'c').c_str()), "<missing>");
}

// An empty entry is returned as non-null, which tells it apart from a missing one even though both
// report size 0.
TEST_F(AssetArchiveTest, HandsOutAnEmptyEntryAsFoundWithSizeZero)
{
    AssetArchive archive(writeArchive(archiveBytes({{"empty", {}}})));
    int size = -1;

    EXPECT_NE(archive.getAsset("empty", size), nullptr);
    EXPECT_EQ(size, 0);
}
