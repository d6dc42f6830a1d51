#pragma once

#include "TemporaryAppData.h"

#include "presets/PresetLibrary.h"

#include <gtest/gtest.h>
#include <juce_core/juce_core.h>

/** A 77-byte preset payload: 19 floats of `value` and a clear mix-lock byte. */
juce::MemoryBlock testPayload(float value = 0.5f);

/** A 93-byte preset file holding testPayload(value). */
juce::MemoryBlock testPresetFile(float value = 0.5f);

juce::MemoryBlock byteBlock(std::initializer_list<int> bytes);

/** A file's whole content; empty when it is missing. */
juce::MemoryBlock fileBytes(const juce::File& file);

/** Turns `file` into a well-formed preset file of `totalSize` bytes: a header that states that
    size and a test payload, then a hole up to the end, so that nothing big is written. */
void makeSparsePresetFile(const juce::File& file, juce::int64 totalSize);

/** A test with its own empty app-data tree: XDG_DATA_HOME points at a fresh temporary folder
    for the test's life, and helpers put files into "Brennholt/Orvo" below it. */
class PresetTestTree : public ::testing::Test
{
protected:
    /** The product folder, "<temporary data home>/Brennholt/Orvo" (not created). */
    juce::File productFolder() const;

    /** Writes bytes to a path below the product folder, creating the folders above it. */
    juce::File writeTreeFile(const juce::String& relativePath, const juce::MemoryBlock& bytes) const;

    juce::File addFactoryPreset(const juce::String& categoryFolder, const juce::String& fileName,
                                const juce::MemoryBlock& bytes = testPresetFile()) const;
    juce::File addUserPreset(const juce::String& fileName,
                             const juce::MemoryBlock& bytes = testPresetFile()) const;

    /** Every file and folder below the temporary data home, as relative paths. */
    juce::StringArray everythingInTree() const;

    /** A library built, on first use, over the files added so far. */
    PresetLibrary& library();

    TemporaryAppData appData;

private:
    std::unique_ptr<PresetLibrary> builtLibrary;
};
