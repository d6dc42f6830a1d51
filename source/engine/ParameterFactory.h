#pragma once

#include "engine/ParameterTable.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>

// The identifier hosts store automation under: the name without its spaces.
juce::String parameterIdentifier(const ParameterDescriptor& descriptor);

// The host-visible JUCE parameter for one table record, or null for a record of no
// known type. Float records are exposed as plain 0..1 values; the processor maps them
// to real units itself.
std::unique_ptr<juce::RangedAudioParameter> createParameter(const ParameterDescriptor& descriptor);
