/*
 * Drives the plug-in through the VST 2.4 interface as a host would: identity and flags, the host's
 * queries and capability questions, parameter names and defaults, pins and speaker arrangements,
 * audio processing, chunks, choice texts and the editor. Tests that only read share one instance
 * created for the Vst2Host suite. Tests that change state create their own, so their changes
 * cannot reach later reads of the shared one. Pin descriptions and speaker arrangements are given
 * storage sized as hosts allocate it, larger than FST's declarations. The data-tree and lifecycle
 * tests run outside the fixture, with their own instances.
 */
#include "TemporaryAppData.h"
#include "host/ExpectedParameters.h"
#include "host/NativeWindows.h"
#include "host/Vst2HostCallback.h"
#include "host/Vst2Plugin.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace
{
class Vst2Host : public ::testing::Test
{
protected:
    // Constructing an instance can take a while (the processor builds all its
    // convolution engines), so the checks that change nothing share one.
    static void SetUpTestSuite() { shared = std::make_unique<Vst2Instance>(); }
    // Releasing the shared instance here closes it before main unloads the library.
    static void TearDownTestSuite() { shared.reset(); }

    // Each test first checks that the library loaded, reporting why not, and that the shared
    // instance is valid; a failed ASSERT in SetUp keeps the test body from running.
    void SetUp() override
    {
        ASSERT_TRUE(Vst2Library::get().isLoaded()) << Vst2Library::get().loadError();
        ASSERT_TRUE(shared->isValid());
    }

    static std::unique_ptr<Vst2Instance> shared;
};

std::unique_ptr<Vst2Instance> Vst2Host::shared;

// Audio buffers for one block, channel by channel, as the host hands them over.
class Block
{
public:
    // Each channel gets its own zeroed vector, and pointers holds their data addresses. The
    // vectors are never resized afterwards, so those addresses stay valid for channels().
    Block(int channels, int frames)
        : samples(static_cast<size_t>(channels), std::vector<float>(static_cast<size_t>(frames), 0.0f))
    {
        for (auto& channel : samples)
            pointers.push_back(channel.data());
    }

    float** channels() { return pointers.data(); }
    std::vector<float>& operator[](int channel) { return samples[static_cast<size_t>(channel)]; }

private:
    std::vector<std::vector<float>> samples;
    std::vector<float*> pointers;
};

bool allFinite(const std::vector<float>& samples)
{
    for (float sample : samples)
        if (!std::isfinite(sample))
            return false;
    return true;
}

// Largest absolute sample, 0 for an empty or silent buffer; fmax passes over a NaN, which is why
// allFinite is checked as well.
float peak(const std::vector<float>& samples)
{
    float result = 0.0f;
    for (float sample : samples)
        result = std::fmax(result, std::fabs(sample));
    return result;
}

// Room for a speaker arrangement of up to eight speakers: FST declares the speaker
// array without a length, so its own size leaves no room for any.
struct SpeakerArrangementStorage
{
    // Adds room for eight speakers past the structure's own size, zero-initialised and aligned
    // like the structure so get() can view the bytes as one.
    alignas(VstSpeakerArrangement) unsigned char bytes[sizeof(VstSpeakerArrangement) +
                                                       8 * sizeof(VstSpeakerProperties)] = {};

    VstSpeakerArrangement* get() { return reinterpret_cast<VstSpeakerArrangement*>(bytes); }
};

// A pin description as hosts allocate it: the interface's structure is 128 bytes, of
// which FST declares the first 80, and a plug-in may write its short label's zero
// just past those.
struct PinPropertiesStorage
{
    VstPinProperties properties{};
    // 48 spare bytes bring FST's 80 up to the 128 the interface defines.
    char spare[48] = {};
};

std::string shortLabelOf(const VstPinProperties& properties)
{
    // The short label need not be zero-terminated within its array, so its length is searched only
    // up to the array's size.
    return std::string(properties.shortLabel, strnlen(properties.shortLabel, sizeof(properties.shortLabel)));
}

TEST_F(Vst2Host, ShowsItsIdentityInTheEffectStructure)
{
    const AEffect& effect = *shared->effect();
    EXPECT_EQ(effect.magic, kEffectMagic);
    // CCONST packs four characters into a 32-bit identifier.
    EXPECT_EQ(effect.uniqueID, static_cast<int>(CCONST('O', 'r', 'v', 'p')));
    EXPECT_EQ(effect.version, 0x010002);
    EXPECT_EQ(effect.numPrograms, 1);
    EXPECT_EQ(effect.numParams, expectedParameterCount);
    EXPECT_EQ(effect.numInputs, 2);
    EXPECT_EQ(effect.numOutputs, 2);
    EXPECT_EQ(effect.initialDelay, 0);
    EXPECT_NE(effect.processReplacing, nullptr);

    struct Flag
    {
        VstIntPtr bit;
        bool set;
    };
    // Each flag is checked on its own, so a failure names the bit.
    const Flag flags[] = {
        {effFlagsHasEditor, true}, {effFlagsCanReplacing, true},        {effFlagsProgramChunks, true},
        {effFlagsIsSynth, false},  {effFlagsCanDoubleReplacing, false}, {effFlagsNoSoundInStop, false},
    };
    for (const auto& flag : flags)
        EXPECT_EQ((effect.flags & flag.bit) != 0, flag.set) << "flag " << flag.bit;
}

TEST_F(Vst2Host, NamesItselfAndItsVendor)
{
    EXPECT_EQ(shared->text(effGetEffectName), "Orvo");
    EXPECT_EQ(shared->text(effGetProductString), "Orvo");
    EXPECT_EQ(shared->text(effGetVendorString), "Brennholt");
}

TEST_F(Vst2Host, AnswersTheHostsQueries)
{
    struct Query
    {
        const char* what;
        int opcode;
        VstIntPtr value;
        VstIntPtr answer;
    };
    // Each query is dispatched with index 0 and the listed value; effSetTotalSampleToProcess
    // answers with the value it was given, here 4096.
    const Query queries[] = {
        {"category", effGetPlugCategory, 0, kPlugCategEffect},
        {"interface version", effGetVstVersion, 0, kVstVersion},
        {"vendor version 1.0.2", effGetVendorVersion, 0, 0x010002},
        {"identify", effIdentify, 0, static_cast<VstIntPtr>(CCONST('N', 'v', 'E', 'f'))},
        {"current program", effGetProgram, 0, 0},
        {"current MIDI program", effGetCurrentMidiProgram, 0, -1},
        {"total samples to process", effSetTotalSampleToProcess, 4096, 4096},
        {"process precision while suspended", effSetProcessPrecision, kVstProcessPrecision32, 1},
    };
    for (const auto& query : queries)
        EXPECT_EQ(shared->dispatch(query.opcode, 0, query.value), query.answer) << query.what;

    struct Capability
    {
        const char* name;
        VstIntPtr answer;
    };
    // effCanDo answers 1 for yes, -1 for no and 0 for a capability it does not know.
    const Capability capabilities[] = {
        {"receiveVstTimeInfo", 1},   {"bypass", 1},
        {"receiveVstMidiEvent", -1}, {"sendVstMidiEvent", -1},
        {"receiveVstEvents", -1},    {"somethingNoHostAsks", 0},
    };
    for (const auto& capability : capabilities)
    {
        // Copied with its terminating zero into a writable buffer, because the dispatcher takes a
        // non-const pointer.
        std::vector<char> name(capability.name, capability.name + std::strlen(capability.name) + 1);
        EXPECT_EQ(shared->dispatch(effCanDo, 0, 0, name.data()), capability.answer) << capability.name;
    }
}

TEST_F(Vst2Host, NamesTheNineteenParametersWithTheirDefaults)
{
    for (int i = 0; i < expectedParameterCount; ++i)
    {
        const auto& expected = expectedParameters[i];
        EXPECT_EQ(shared->text(effGetParamName, i), expected.name) << i;
        EXPECT_EQ(shared->text(effGetParamLabel, i), "") << expected.name;
        EXPECT_NEAR(shared->parameter(i), expected.normalisedDefault, 1e-5f) << expected.name;
        EXPECT_EQ(shared->dispatch(effCanBeAutomated, i), 1) << expected.name;
    }
}

TEST_F(Vst2Host, HasOneUnnamedProgram)
{
    std::vector<char> name(64, '\0');
    // Index 0 is the one program and answers 1 with an empty name; index 1 is past numPrograms and
    // answers 0.
    EXPECT_EQ(shared->dispatch(effGetProgramNameIndexed, 0, 0, name.data()), 1);
    EXPECT_STREQ(name.data(), "");
    EXPECT_EQ(shared->dispatch(effGetProgramNameIndexed, 1, 0, name.data()), 0);
    EXPECT_EQ(shared->text(effGetProgramName), "");
}

TEST_F(Vst2Host, DescribesItsStereoPins)
{
    struct Pin
    {
        int opcode;
        int index;
        const char* label;
    };
    const Pin pins[] = {
        {effGetInputProperties, 0, "Input L"},
        {effGetInputProperties, 1, "Input R"},
        {effGetOutputProperties, 0, "Output L"},
        {effGetOutputProperties, 1, "Output R"},
    };
    for (const auto& pin : pins)
    {
        PinPropertiesStorage storage;
        // Passes storage.properties, whose trailing spare bytes take any write just past FST's
        // fields.
        ASSERT_EQ(shared->dispatch(pin.opcode, pin.index, 0, &storage.properties), 1) << pin.label;
        EXPECT_STREQ(storage.properties.label, pin.label);
        EXPECT_EQ(shortLabelOf(storage.properties), pin.label);
        EXPECT_EQ(storage.properties.arrangementType, kSpeakerArrStereo) << pin.label;
    }

    // Index 2 is past the two channels on each side, so both queries answer 0.
    PinPropertiesStorage beyond;
    EXPECT_EQ(shared->dispatch(effGetInputProperties, 2, 0, &beyond.properties), 0);
    EXPECT_EQ(shared->dispatch(effGetOutputProperties, 2, 0, &beyond.properties), 0);
}

TEST_F(Vst2Host, ReportsStereoSpeakerArrangements)
{
    VstSpeakerArrangement* input = nullptr;
    VstSpeakerArrangement* output = nullptr;
    // The plug-in writes the address of its input arrangement through the value argument and of
    // its output arrangement through ptr; both point into the plug-in's memory.
    ASSERT_EQ(shared->dispatch(effGetSpeakerArrangement, 0, reinterpret_cast<VstIntPtr>(&input), &output), 1);
    ASSERT_NE(input, nullptr);
    ASSERT_NE(output, nullptr);
    for (const auto* arrangement : {input, output})
    {
        EXPECT_EQ(arrangement->type, kSpeakerArrStereo);
        ASSERT_EQ(arrangement->numChannels, 2);
        EXPECT_EQ(arrangement->speakers[0].type, kSpeakerL);
        EXPECT_EQ(arrangement->speakers[1].type, kSpeakerR);
    }
}

TEST_F(Vst2Host, AcceptsOnlyTheThreeSpeakerLayouts)
{
    struct Layout
    {
        int inputType, inputChannels, outputType, outputChannels;
        bool accepted;
    };
    // Mono to mono, mono to stereo and stereo to stereo are accepted; stereo to mono is refused.
    const Layout layouts[] = {
        {kSpeakerArrMono, 1, kSpeakerArrMono, 1, true},
        {kSpeakerArrStereo, 2, kSpeakerArrMono, 1, false},
        {kSpeakerArrMono, 1, kSpeakerArrStereo, 2, true},
        {kSpeakerArrStereo, 2, kSpeakerArrStereo, 2, true},
    };

    // A separate instance, because each accepted layout changes state the shared instance must
    // keep.
    Vst2Instance plugin;
    ASSERT_TRUE(plugin.isValid());
    for (const auto& layout : layouts)
    {
        SpeakerArrangementStorage input, output;
        input.get()->type = layout.inputType;
        input.get()->numChannels = layout.inputChannels;
        output.get()->type = layout.outputType;
        output.get()->numChannels = layout.outputChannels;
        const auto accepted = plugin.dispatch(effSetSpeakerArrangement, 0,
                                              reinterpret_cast<VstIntPtr>(input.get()), output.get());
        EXPECT_EQ(accepted, layout.accepted ? 1 : 0)
            << layout.inputChannels << " -> " << layout.outputChannels;
        // A refused layout has nothing to read back.
        if (!layout.accepted)
            continue;

        VstSpeakerArrangement* current[2] = {};
        plugin.dispatch(effGetSpeakerArrangement, 0, reinterpret_cast<VstIntPtr>(&current[0]), &current[1]);
        ASSERT_NE(current[0], nullptr);
        ASSERT_NE(current[1], nullptr);
        EXPECT_EQ(current[0]->type, layout.inputType);
        EXPECT_EQ(current[0]->numChannels, layout.inputChannels);
        EXPECT_EQ(current[1]->type, layout.outputType);
        EXPECT_EQ(current[1]->numChannels, layout.outputChannels);
    }
}

TEST_F(Vst2Host, ProcessesAStereoBlockAndAsksForTheTransport)
{
    constexpr int frames = 256;
    Vst2Instance plugin;
    ASSERT_TRUE(plugin.isValid());
    // Resuming before processing sets 48 kHz and blocks of 256 frames.
    plugin.resume(48000.0f, frames);

    Block input(2, frames), output(2, frames);
    for (int block = 0; block < 4; ++block)
    {
        // An impulse goes on both channels in the first block only; the later blocks carry silence
        // and check that the tail stays finite.
        input[0][0] = input[1][0] = block == 0 ? 1.0f : 0.0f;
        plugin.processReplacing(input.channels(), output.channels(), frames);
        for (int channel = 0; channel < 2; ++channel)
        {
            ASSERT_TRUE(allFinite(output[channel])) << "block " << block << " channel " << channel;
            if (block == 0)
            {
                EXPECT_GT(peak(output[channel]), 0.0f) << "channel " << channel;
            }
        }
    }

    // The log holds calls from every instance of the run, so it is filtered by this instance's
    // effect.
    const auto timeRequests = hostCallLog().callsFrom(plugin.effect(), audioMasterGetTime);
    ASSERT_FALSE(timeRequests.empty());
    // The value of a time request is the mask of fields the plug-in asks for; the first request
    // must name all eight.
    const VstIntPtr everythingValid = kVstNanosValid | kVstPpqPosValid | kVstTempoValid | kVstBarsValid |
                                      kVstCyclePosValid | kVstTimeSigValid | kVstSmpteValid | kVstClockValid;
    EXPECT_EQ(timeRequests.front().value, everythingValid);
    EXPECT_FALSE(hostCallLog().callsFrom(plugin.effect(), audioMasterGetCurrentProcessLevel).empty());
}

TEST_F(Vst2Host, SendsAMonoInputToBothOutputs)
{
    constexpr int frames = 128;
    Vst2Instance plugin;
    ASSERT_TRUE(plugin.isValid());
    SpeakerArrangementStorage mono, stereo;
    mono.get()->type = kSpeakerArrMono;
    mono.get()->numChannels = 1;
    stereo.get()->type = kSpeakerArrStereo;
    stereo.get()->numChannels = 2;
    ASSERT_EQ(
        plugin.dispatch(effSetSpeakerArrangement, 0, reinterpret_cast<VstIntPtr>(mono.get()), stereo.get()),
        1);
    plugin.resume(48000.0f, frames);

    // The effect still shows two inputs, so the host passes two buffers.
    Block input(2, frames), output(2, frames);
    // Only the left input carries the impulse, yet both outputs must show it.
    input[0][0] = 1.0f;
    plugin.processReplacing(input.channels(), output.channels(), frames);
    for (int channel = 0; channel < 2; ++channel)
    {
        EXPECT_TRUE(allFinite(output[channel])) << channel;
        EXPECT_GT(peak(output[channel]), 0.0f) << channel;
    }
}

TEST_F(Vst2Host, RestoresItsChunkIntoASecondInstance)
{
    Vst2Instance first, second;
    ASSERT_TRUE(first.isValid());
    ASSERT_TRUE(second.isValid());

    // Move every parameter well away from its default; switches and choices snap
    // to their steps, so the values to compare are read back.
    std::vector<float> values;
    for (int i = 0; i < expectedParameterCount; ++i)
    {
        // A value below 0.5 goes to 0.9 and any other to 0.1, so before switches snap each value
        // moves at least 0.4; the fresh second instance still holds the defaults.
        first.setParameter(i, first.parameter(i) < 0.5f ? 0.9f : 0.1f);
        values.push_back(first.parameter(i));
        ASSERT_GT(std::fabs(values.back() - second.parameter(i)), 0.05f) << expectedParameters[i].name;
    }

    const auto chunk = first.chunk();
    ASSERT_FALSE(chunk.empty());
    EXPECT_EQ(first.chunk(true), chunk) << "the program's chunk is the whole state";

    // Restoring must set each parameter and also report it to the host through
    // audioMasterAutomate, which the log lets the loop check.
    second.setChunk(chunk);
    const auto automated = hostCallLog().callsFrom(second.effect(), audioMasterAutomate);
    for (int i = 0; i < expectedParameterCount; ++i)
    {
        EXPECT_NEAR(second.parameter(i), values[static_cast<size_t>(i)], 1e-6f) << expectedParameters[i].name;
        bool toldTheHost = false;
        for (const auto& call : automated)
            toldTheHost |= call.index == i && std::fabs(call.opt - values[static_cast<size_t>(i)]) < 1e-6f;
        EXPECT_TRUE(toldTheHost) << expectedParameters[i].name;
    }
}

TEST_F(Vst2Host, ShowsAndParsesChoiceTexts)
{
    struct Choice
    {
        int index;
        const char* text;
        float normalised;
    };
    // Parsing each text must give the normalised value, and displaying that value must give the
    // same text back; for example, parameter 8's 1/16 is 0.8.
    const Choice choices[] = {
        {3, "9", 1.0f},  {4, "Cardioid", 1.0f}, {5, "Type C", 1.0f},
        {7, "On", 1.0f}, {8, "1/16", 0.8f},     {15, "Type B", 0.5f},
    };

    Vst2Instance plugin;
    ASSERT_TRUE(plugin.isValid());
    for (const auto& choice : choices)
    {
        std::vector<char> text(choice.text, choice.text + std::strlen(choice.text) + 1);
        EXPECT_EQ(plugin.dispatch(effString2Parameter, choice.index, 0, text.data()), 1) << choice.text;
        EXPECT_NEAR(plugin.parameter(choice.index), choice.normalised, 1e-6f) << choice.text;
        EXPECT_EQ(plugin.text(effGetParamDisplay, choice.index), choice.text);
    }
}

TEST_F(Vst2Host, GivesItsEditorSizeAndClosesIt)
{
    Vst2Instance plugin;
    ASSERT_TRUE(plugin.isValid());
    ERect* rect = nullptr;
    ASSERT_NE(plugin.dispatch(effEditGetRect, 0, 0, &rect), 0);
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->right - rect->left, 895);
    EXPECT_EQ(rect->bottom - rect->top, 335);
    plugin.dispatch(effEditIdle);
    plugin.dispatch(effEditClose);
}

// JUCE's String hash of a name: h = 31 h + code point, in 32 bits.
std::int32_t nameHash(const char* name)
{
    // Unsigned arithmetic wraps modulo 2^32, as the 32-bit hash does; for "AB" the hash is 31 × 65
    // + 66 = 2081.
    std::uint32_t hash = 0;
    for (const char* c = name; *c != '\0'; ++c)
        hash = 31u * hash + static_cast<unsigned char>(*c);
    return static_cast<std::int32_t>(hash);
}

std::int32_t littleEndianInt(const std::vector<char>& bytes, size_t offset)
{
    std::uint32_t value = 0;
    // Byte i supplies bits 8i to 8i + 7, so the bytes 01 02 00 00 read as 0x0201, that is 513.
    for (size_t i = 0; i < 4; ++i)
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[offset + i])) << (8 * i);
    return static_cast<std::int32_t>(value);
}

// The data tree the build stages, put where this platform's plug-ins look for it (the XDG
// data folder, or the common application-data folder on Windows) for the object's life.
class InstalledDataTree
{
public:
    // appData is declared before folder, so it already exists when folder's path is built from it.
    InstalledDataTree()
        : folder(std::filesystem::path(appData.path()) / "Brennholt" / "Orvo")
    {
        std::filesystem::create_directories(folder);
        // Copies the staged tree into the vendor and product folders inside the temporary app
        // data.
        std::filesystem::copy(ORVO_APPDATA_STAGE, folder, std::filesystem::copy_options::recursive);
    }

    ~InstalledDataTree()
    {
        std::error_code ignored;
        // Removes the vendor folder and the product folder with it, ignoring errors so the
        // destructor does not throw.
        std::filesystem::remove_all(folder.parent_path(), ignored);
    }

private:
    TemporaryAppData appData;
    std::filesystem::path folder;
};

// The editor opens inside a window of the host's own, as a child window of the editor's
// size, drawn from the installed asset archive, and goes again when the host closes it.
TEST_F(Vst2Host, OpensItsEditorInTheHostsWindowAndClosesIt)
{
    nativewindows::HostWindow window;
    // The host window opens only where canInspect holds; elsewhere the editor is tested by the X11
    // window test.
    if (!window.isOpen())
        GTEST_SKIP() << "on Linux the editor opens in orvo_vst2_window_tests";

    InstalledDataTree tree;
    Vst2Instance plugin;
    ASSERT_TRUE(plugin.isValid());
    EXPECT_NE(plugin.dispatch(effEditOpen, 0, 0, window.handle()), 0);
    // Painting and dispatching before idling gives the editor the events a shown window receives.
    nativewindows::paintNow(window.handle());
    nativewindows::dispatchPendingEvents();
    plugin.dispatch(effEditIdle);
    // Any depth from 1 down counts, as long as the window has the editor's size of 895 x 335.
    EXPECT_TRUE(nativewindows::containsWindow(window.handle(), 1, 895, 335));

    plugin.dispatch(effEditClose);
    nativewindows::dispatchPendingEvents();
    // After the close and the queued messages are handled, no child window remains.
    EXPECT_TRUE(nativewindows::windowsInside(window.handle()).empty());
}

// With the tree installed, a new instance has found the factory presets there and starts on
// "INIT" in "INIT", so its host state carries the two names' hashes after the 77 bytes of
// parameters and mix lock.
TEST(Vst2DataTree, ANewInstanceFindsTheInstalledTree)
{
    ASSERT_TRUE(Vst2Library::get().isLoaded()) << Vst2Library::get().loadError();
    InstalledDataTree tree;

    Vst2Instance plugin;
    ASSERT_TRUE(plugin.isValid());
    const auto state = plugin.chunk();
    // The hashes are stored little-endian in the last eight bytes: 77 + 4 + 4 = 85.
    ASSERT_EQ(state.size(), 85u);
    EXPECT_EQ(littleEndianInt(state, 77), nameHash("INIT"));
    EXPECT_EQ(littleEndianInt(state, 81), nameHash("INIT"));
}

// No instance is open when this suite starts, so each round also starts and shuts
// down the plug-in's framework, as a host does that scans and later loads a plug-in.
TEST(Vst2Lifecycle, OpensAndClosesInstancesOneAfterAnotherAndSideBySide)
{
    ASSERT_TRUE(Vst2Library::get().isLoaded()) << Vst2Library::get().loadError();
    for (int round = 0; round < 2; ++round)
    {
        // Each instance is destroyed at the end of its round before the next is created, so no two
        // exist at once.
        Vst2Instance alone;
        EXPECT_TRUE(alone.isValid()) << round;
    }
    auto left = std::make_unique<Vst2Instance>();
    auto right = std::make_unique<Vst2Instance>();
    EXPECT_TRUE(left->isValid());
    EXPECT_TRUE(right->isValid());
    // Two live instances must have distinct effect structures.
    EXPECT_NE(left->effect(), right->effect());
    // Closing one of two instances must leave the other answering.
    left.reset();
    EXPECT_EQ(right->text(effGetParamName, 0), expectedParameters[0].name);
}
} // namespace
