// Writes the factory preset files from their text table:
//   orvo_make_factory_presets TABLE.txt OUTPUT_FOLDER
// OUTPUT_FOLDER receives one sub-folder per category with one .orvopreset file per preset.

#include "FactoryPresetTable.h"

#include "presets/PresetFileHeader.h"

#include <filesystem>
#include <fstream>
#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::cerr << "usage: " << argv[0] << " TABLE.txt OUTPUT_FOLDER\n";
        // Exit code 2 marks a usage error, 1 a table or file failure and 0 success.
        return 2;
    }

    std::ifstream table(argv[1]);
    std::vector<FactoryPreset> presets;
    std::string error;

    if (!table)
    {
        std::cerr << "cannot read " << argv[1] << "\n";
        return 1;
    }

    // readFactoryPresetTable fills presets, or sets error on failure; a failed table stops the run
    // before any file is written.
    if (!readFactoryPresetTable(table, presets, error))
    {
        std::cerr << argv[1] << ": " << error << "\n";
        return 1;
    }

    const std::filesystem::path output(argv[2]);

    for (const auto& preset : presets)
    {
        // u8path reads the category folder and stem as UTF-8.
        const auto folder = output / std::filesystem::u8path(preset.categoryFolder);
        const auto file = folder / std::filesystem::u8path(preset.fileStem + "." + presetFileExtension);
        const auto bytes = presetFileBytes(preset);

        // A failed create_directories is not reported here; it shows up as a failed write below,
        // which ends the run.
        std::error_code ignored;
        std::filesystem::create_directories(folder, ignored);
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));

        // flush returns the stream, so this also catches a file that could not be opened or a
        // failed write; files already written stay in place.
        if (!out.flush())
        {
            std::cerr << "cannot write " << file.string() << "\n";
            return 1;
        }
    }

    return 0;
}
