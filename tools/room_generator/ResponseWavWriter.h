#pragma once

#include "ResponseCatalogue.h"
#include "ResponseRenderer.h"

#include <juce_core/juce_core.h>

/** Encodes a rendered response as the WAV file the plug-in embeds: PCM, 2 channels, 44100 Hz, 24 bits,
    written by JUCE's WAV writer with broadcast-wave ("bext") and INFO ("LIST") metadata. The writer's own
    "JUNK" chunk is then widened so that the file has exactly the catalogue's size. Samples are rounded to
    24 bits without dither, so the faded end is exact digital silence. Returns an empty block when the
    response cannot be encoded at its catalogue size. */
juce::MemoryBlock encodeResponseWav(const roommodel::ResponseEntry& entry,
                                    const roommodel::StereoResponse& response);
