#pragma once

#include <string>
#include <vector>

namespace roommodel
{

enum class MicPattern
{
    cardioid,
    omni
};

/** One of the sixty responses: which room, microphones and placement it captures, its length and the
    size of its file. */
struct ResponseEntry
{
    std::string fileName; // "00_Hallway_njure_li.wav"
    int roomIndex;
    MicPattern pattern;
    int placement; // 0 near ("li"), 1 middle ("mi"), 2 far ("si")
    int numFrames;
    int fileSizeBytes;
};

constexpr int numResponses = 60;

/** Every response in impulse-response index order: per room njure li, mi, si, then omni li, mi, si. */
const std::vector<ResponseEntry>& responseCatalogue();

} // namespace roommodel
