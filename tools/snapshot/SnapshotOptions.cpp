/*
 * Parses the tool's arguments from left to right into SnapshotOptions, reporting the first problem
 * through error and returning nothing. Later values of a single-valued option override earlier
 * ones, while --set gathers one value per identifier.
 */
#include "SnapshotOptions.h"

const char* const snapshotUsage =
    "usage: orvo_snapshot [--out PREFIX] [--appdata TREE | --no-assets] [--mono]\n"
    "                     [--set IDENTIFIER=VALUE ...] [--meters L,R,IN,DUCKER] [--ticks N]\n"
    "Writes PREFIX.png (1x) and PREFIX@2x.png (2x) of the plug-in's editor.\n"
    "  --appdata TREE  the data tree to read (its appdata/Assets.bha); default: the build's\n"
    "  --no-assets     an empty data tree: the editor draws without images and font\n"
    "  --mono          a processor with one output channel\n"
    "  --set           a parameter's normalised value (0 to 1) by identifier, e.g. Room=0.3333\n"
    "  --meters        linear peaks of the left and right output and the input, and the\n"
    "                  ducker's gain, as the audio thread would leave them\n"
    "  --ticks         editor timer ticks to run before drawing (default 2)\n";

std::optional<SnapshotOptions> parseSnapshotOptions(const juce::StringArray& arguments, juce::String& error)
{
    SnapshotOptions options;

    for (int i = 0; i < arguments.size(); ++i)
    {
        const auto& argument = arguments[i];
        const bool hasValue = i + 1 < arguments.size();

        if (argument == "--mono")
        {
            options.monoOutput = true;
        }
        else if (argument == "--no-assets")
        {
            options.withAssets = false;
        }
        else if (!hasValue)
        {
            error = "missing value or unknown option: " + argument;
            return std::nullopt;
        }
        else if (argument == "--out")
        {
            options.outputPrefix = arguments[++i];
        }
        else if (argument == "--appdata")
        {
            options.appDataTree = juce::File::getCurrentWorkingDirectory().getChildFile(arguments[++i]);
        }
        else if (argument == "--ticks")
        {
            // Negative or non-numeric counts become 0, which draws the editor without ticking it.
            options.ticks = juce::jmax(0, arguments[++i].getIntValue());
        }
        else if (argument == "--set")
        {
            const auto assignment = arguments[++i];

            if (!assignment.containsChar('='))
            {
                error = "--set wants IDENTIFIER=VALUE, not " + assignment;
                return std::nullopt;
            }

            // Splits at the first '=', so "Room=0.3333" sets Room to "0.3333", and any later '='
            // stays in the value.
            options.parameterValues.set(assignment.upToFirstOccurrenceOf("=", false, false),
                                        assignment.fromFirstOccurrenceOf("=", false, false));
        }
        else if (argument == "--meters")
        {
            juce::Array<float> values;

            // "1,0.5,0.2,1" gives four peaks. Non-numeric tokens read as 0, and empty tokens also
            // count towards the four.
            for (const auto& value : juce::StringArray::fromTokens(arguments[++i], ",", {}))
                values.add(value.getFloatValue());

            if (values.size() != 4)
            {
                error = "--meters wants four values";
                return std::nullopt;
            }

            options.meters = values;
        }
        else
        {
            error = "unknown option: " + argument;
            return std::nullopt;
        }
    }

    return options;
}
