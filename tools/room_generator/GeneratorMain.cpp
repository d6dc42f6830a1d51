/*
 * Renders every catalogue response and writes each one as a WAV file into the output folder, which
 * is resolved against the working directory. Any further arguments list the expected file names in
 * catalogue order, and a mismatch fails the run before any rendering. One renderer serves all
 * entries, and the first file that cannot be encoded or written ends the run with exit code 1.
 */
#include "ResponseCatalogue.h"
#include "ResponseRenderer.h"
#include "ResponseWavWriter.h"

#include <juce_core/juce_core.h>

#include <iostream>

namespace
{

/** The build names the files it expects; a list that has drifted from the catalogue is an error rather
    than a set of stale or missing resources. */
bool matchesCatalogue(const juce::StringArray& expectedNames)
{
    const auto& catalogue = roommodel::responseCatalogue();

    // Names must match in count and in order, not just as a set.
    if (expectedNames.size() != (int) catalogue.size())
        return false;

    for (size_t i = 0; i < catalogue.size(); ++i)
        if (expectedNames[(int) i] != juce::String(catalogue[i].fileName))
            return false;

    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 2)
    {
        std::cerr << "usage: orvo_room_generator <output folder> [expected file names in order]\n";
        return 2;
    }

    const juce::File outputFolder(juce::File::getCurrentWorkingDirectory().getChildFile(argv[1]));
    juce::StringArray expectedNames;

    for (int i = 2; i < argc; ++i)
        expectedNames.add(argv[i]);

    if (!expectedNames.isEmpty() && !matchesCatalogue(expectedNames))
    {
        std::cerr << "orvo_room_generator: the expected file names differ from the response catalogue\n";
        return 1;
    }

    if (!outputFolder.createDirectory())
    {
        std::cerr << "orvo_room_generator: cannot create " << outputFolder.getFullPathName() << "\n";
        return 1;
    }

    roommodel::ResponseRenderer renderer;

    for (const auto& entry : roommodel::responseCatalogue())
    {
        const auto wav = encodeResponseWav(entry, renderer.render(entry));
        const auto file = outputFolder.getChildFile(entry.fileName);

        // An empty buffer from encodeResponseWav counts as a failure, the same as a failed write.
        if (wav.isEmpty() || !file.replaceWithData(wav.getData(), wav.getSize()))
        {
            std::cerr << "orvo_room_generator: cannot write " << file.getFullPathName() << "\n";
            return 1;
        }
    }

    return 0;
}
