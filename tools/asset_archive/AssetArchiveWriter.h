#pragma once

#include <string>
#include <vector>

/** One named file to be packed into an asset archive. */
struct AssetArchiveEntry
{
    std::string name;
    std::vector<unsigned char> data;
};

/** Packs the entries, in the given order, into the bytes of an "Assets.bha" archive.

    Entries keep their order and their data follows the directory in the same order. Duplicate
    names are packed as given (a reader only ever finds the first). Fails with a message when a
    name is empty, longer than 63 bytes or holds a NUL, or when the archive would exceed the
    format's 32-bit positions.
*/
bool buildAssetArchive(const std::vector<AssetArchiveEntry>& entries, std::vector<unsigned char>& archive,
                       std::string& error);
