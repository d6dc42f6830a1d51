// Packs files into an asset archive:
//   orvo_make_asset_archive OUTPUT.bha NAME FILE [NAME FILE ...]
// Each NAME is the entry name the plug-in asks for (for example "presets/btn.png").

#include "AssetArchiveWriter.h"

#include <fstream>
#include <iostream>
#include <iterator>

namespace
{
bool readFile(const char* path, std::vector<unsigned char>& data)
{
    std::ifstream in(path, std::ios::binary);

    if (!in)
        return false;

    // Reads the whole file byte for byte; stopping at end of file is normal, and only a bad stream
    // counts as a failed read.
    data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}
} // namespace

int main(int argc, char** argv)
{
    // Arguments are the output path followed by name/file pairs, so argc must be even: 2 gives an
    // empty archive, 4 gives one entry. Usage errors exit with 2, other failures with 1.
    if (argc < 2 || argc % 2 != 0)
    {
        std::cerr << "usage: " << argv[0] << " OUTPUT.bha NAME FILE [NAME FILE ...]\n";
        return 2;
    }

    std::vector<AssetArchiveEntry> entries;

    for (int i = 2; i + 1 < argc; i += 2)
    {
        AssetArchiveEntry entry{argv[i], {}};

        if (!readFile(argv[i + 1], entry.data))
        {
            std::cerr << "cannot read " << argv[i + 1] << "\n";
            return 1;
        }

        entries.push_back(std::move(entry));
    }

    std::vector<unsigned char> archive;
    std::string error;

    if (!buildAssetArchive(entries, archive, error))
    {
        std::cerr << error << "\n";
        return 1;
    }

    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(archive.data()), static_cast<std::streamsize>(archive.size()));

    // A failed open leaves the stream in a failed state, so this single check after the write also
    // reports an output path that cannot be opened.
    if (!out.flush())
    {
        std::cerr << "cannot write " << argv[1] << "\n";
        return 1;
    }

    return 0;
}
