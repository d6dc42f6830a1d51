// Draws the plug-in's editor into PNG files without a window: a processor and its editor are built
// as a host builds them, parameters and meter values are set, the editor's timer is ticked by hand,
// and the editor is rendered at display size and at twice that.

#include "SnapshotOptions.h"

#include "engine/OrvoAudioProcessor.h"

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <iostream>

namespace
{
// The processor finds its data under $XDG_DATA_HOME/Brennholt/Orvo; a private copy of the tree keeps
// the user's own folders out of the picture.
class PrivateDataTree
{
public:
    // Must run before the processor is constructed, because the processor resolves its data folder
    // from this variable; run builds this object first for that reason.
    explicit PrivateDataTree(const SnapshotOptions& options)
    {
        // With assets, the tree is copied under the folder, so the processor reads a private copy
        // and never touches the user's own folders.
        if (options.withAssets)
            options.appDataTree.copyDirectoryTo(folder.getFile().getChildFile("Brennholt/Orvo"));

        // Without assets nothing is copied, so the folder is created here; the variable then
        // points at an existing, empty tree.
        folder.getFile().createDirectory();
        setenv("XDG_DATA_HOME", folder.getFile().getFullPathName().toRawUTF8(), 1);
    }

private:
    juce::TemporaryFile folder;
};

bool setParameters(juce::AudioProcessor& processor, const juce::StringPairArray& values)
{
    // Identifiers are matched against each parameter's paramID by a linear search, so the order of
    // --set arguments has no bearing on which parameter receives a value.
    for (const auto& identifier : values.getAllKeys())
    {
        auto* found = [&]() -> juce::AudioProcessorParameter*
        {
            for (auto* parameter : processor.getParameters())
                if (auto* withId = dynamic_cast<juce::AudioProcessorParameterWithID*>(parameter))
                    if (withId->paramID == identifier)
                        return parameter;
            return nullptr;
        }();

        // One unknown identifier stops the whole run before any editor is drawn.
        if (found == nullptr)
        {
            std::cerr << "no parameter " << identifier << "\n";
            return false;
        }

        // The value is normalised and clamped: "1.5" sets 1.0, and text that is not a number gives
        // 0.
        found->setValueNotifyingHost(juce::jlimit(0.0f, 1.0f, values[identifier].getFloatValue()));
    }

    return true;
}

bool writePng(const juce::Image& image, const juce::File& file)
{
    // FileOutputStream appends to an existing file, so an old snapshot is removed first.
    file.deleteFile();
    juce::FileOutputStream stream(file);
    juce::PNGImageFormat png;
    return stream.openedOk() && png.writeImageToStream(image, stream);
}

int run(const SnapshotOptions& options)
{
    const PrivateDataTree dataTree(options);
    OrvoAudioProcessor processor;

    if (options.monoOutput)
    {
        juce::AudioProcessor::BusesLayout mono;
        mono.inputBuses.add(juce::AudioChannelSet::mono());
        mono.outputBuses.add(juce::AudioChannelSet::mono());
        processor.setBusesLayout(mono);
    }

    if (!setParameters(processor, options.parameterValues))
        return 1;

    std::unique_ptr<juce::AudioProcessorEditor> editor(processor.createEditorIfNeeded());
    // An editor that is not a Timer gets no ticks and is drawn as constructed.
    auto* timer = dynamic_cast<juce::Timer*>(editor.get());

    for (int tick = 0; timer != nullptr && tick < options.ticks; ++tick)
    {
        // The meters are rewritten before every tick, as the audio thread would keep refreshing
        // them, so whatever the editor does with them on a tick cannot change the next one's
        // input.
        if (options.meters.has_value())
        {
            const auto& meters = *options.meters;
            processor.outputPeakLeft = meters[0];
            processor.outputPeakRight = meters[1];
            processor.inputPeak = meters[2];
            processor.duckerGain = meters[3];
        }

        timer->timerCallback();
    }

    const auto bounds = editor->getLocalBounds();
    const auto output = juce::File::getCurrentWorkingDirectory().getChildFile(options.outputPrefix);
    const auto oneX = output.withFileExtension("png");
    const auto twoX = output.getSiblingFile(output.getFileName() + "@2x.png");

    // The same bounds are rendered at scale 1 and scale 2, so the second image has twice the
    // pixels in each direction.
    if (!writePng(editor->createComponentSnapshot(bounds, true, 1.0f), oneX) ||
        !writePng(editor->createComponentSnapshot(bounds, true, 2.0f), twoX))
    {
        std::cerr << "cannot write " << oneX.getFullPathName() << "\n";
        return 1;
    }

    std::cout << oneX.getFullPathName() << "\n" << twoX.getFullPathName() << "\n";
    return 0;
}
} // namespace

int main(int argc, char** argv)
{
    // Sets up JUCE's message manager and GUI subsystems, which the editor and snapshot rendering
    // use.
    juce::ScopedJuceInitialiser_GUI juce;

    juce::String error;
    const auto options = parseSnapshotOptions(juce::StringArray(argv + 1, argc - 1), error);

    if (!options.has_value())
    {
        // Exit code 2 marks bad arguments; 1, returned from run, marks a failure while drawing or
        // writing.
        std::cerr << error << "\n" << snapshotUsage;
        return 2;
    }

    auto withDefaults = *options;

    // An empty File means --appdata was not given; the tree staged by the build is used instead.
    if (withDefaults.appDataTree == juce::File())
        withDefaults.appDataTree = juce::File(ORVO_STAGED_APPDATA);

    return run(withDefaults);
}
