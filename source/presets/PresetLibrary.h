#pragma once

#include "presets/AppDataFolders.h"
#include "presets/PresetEntry.h"
#include "presets/PresetFileHeader.h"

#include <juce_core/juce_core.h>

#include <memory>

/** The store of factory and user presets and the current preset.

    Construction scans the whole tree: one category per factory category folder, in folder
    order, then the user category, always last. Selecting only moves `current`; loading a preset
    is the caller's work (readPresetData, then validateAndStrip).
*/
class PresetLibrary
{
public:
    static constexpr juce::uint32 headerVersion = PresetFileHeader::currentVersion;
    static constexpr const char* extension = presetFileExtension;
    static constexpr int legacySize = 76;

    /** Larger files are no presets and are never read: a stray large file named like a preset
        would otherwise be read whole at every scan, that is at every construction. */
    static constexpr juce::int64 largestFileSize = 1 << 20;

    PresetLibrary(const juce::String& factoryFolderName, const juce::String& userFolderName);

    // Scanning
    void rescanAll();
    bool scanCategory(int categoryIndex);
    static juce::String displayNameForFile(const juce::String& text, bool keepWhole);

    // Preset file format
    static bool isValidPresetData(const juce::MemoryBlock* data);
    static void addPresetHeader(juce::MemoryBlock& payload);
    static void stripPresetHeader(juce::MemoryBlock& data);
    static std::unique_ptr<juce::MemoryBlock> validateAndStrip(const void* data, int length);

    // Copies and lookups
    juce::Array<PresetCategory> getCategories() const;
    PresetEntry getCurrentPreset() const;
    juce::String presetNameAt(int categoryIndex, int presetIndex) const;
    PresetEntry findPresetByName(const juce::String& name, int categoryIndex) const;
    /** The preset of a category listed under exactly this path, or a not-valid entry. A path, not
        the file it leads to: two names of one file (links) are two presets. */
    PresetEntry findPresetByPath(const juce::String& path, int categoryIndex) const;

    /** Whether a save under `name` would replace a file: one answers to the name in the user
        folder by the storage's own rules of letter case, or exactly one preset differs from the
        name in the letter case of A to Z alone (the letter-case rule of the save replaces it). */
    bool saveWouldReplace(const juce::String& name, int categoryIndex) const;

    // Selection and navigation
    bool selectPreset(int categoryIndex, int presetIndex);
    bool selectPresetByNames(const juce::String& categoryName, const juce::String& presetName);
    bool selectPresetByHashes(int categoryHash, int presetHash);
    bool hasNextPreset() const;
    PresetEntry selectNextPreset();
    PresetEntry selectPreviousPreset();
    void setCurrentName(const juce::String& fileName);

    /** Keeps the current preset's name but marks it not valid: for a selection whose file did
        not load, so that the preset is not saved over with a sound it does not hold. */
    void markCurrentNotValid();

    // Files
    bool deleteUserPreset(int categoryIndex, int presetIndex);
    /** Returns whether the file was written; when it was not, the current preset stays. */
    bool saveUserPreset(juce::MemoryBlock& payload, const juce::String& name, int categoryIndex);
    std::unique_ptr<juce::MemoryBlock> readPresetData(int categoryIndex, int presetIndex) const;

    /** The current preset. Public because the host-state reader marks it not valid directly when
        a restored state names no preset of the library. */
    PresetEntry current;

private:
    bool findCategoryFolder(const PresetCategory& category, juce::File& folder) const;
    juce::File userPresetFile(const juce::String& name) const;
    PresetEntry findSavedPreset(const juce::File& target, int categoryIndex) const;
    bool namesPreset(int categoryIndex, int presetIndex) const;

    juce::Array<PresetCategory> categories;
    const AppDataFolders folders{"Orvo"};
    const juce::String factoryFolderName;
    const juce::String userFolderName;
};
