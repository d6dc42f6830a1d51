// The core of the VST 2.4 plug-in binary interface, as far as JUCE's VST2 wrapper
// (juce_audio_plugin_client, format VST) needs it: the effect structure a host gets
// from VSTPluginMain, the callbacks it holds, its flags, the first block of dispatcher
// opcodes and the two host opcodes every plug-in calls.
//
// Written for this project from the published binary interface: the numeric values
// and the field order are fixed by the hosts that already exist, the names are the
// ones the wrapper's source spells. Nothing here is used directly by our own code.
//
// JUCE includes this file inside its own namespace (Vst2), after juce_core, so it
// can include no standard header itself and relies on <cstdint> being in place.
// Fields are naturally aligned on every 64-bit target, which is the layout hosts
// expect, so no packing pragma is needed.

#ifndef ORVO_VST2_AEFFECT_H
#define ORVO_VST2_AEFFECT_H

#ifndef INT32_MAX
#error "Include <cstdint> before the VST 2.4 interface headers"
#endif

// Interface version a plug-in reports for effGetVstVersion. JUCE spells it outside
// the namespace it includes these headers into, so it has to be a macro.
#define kVstVersion 2400

struct AEffect;

// Host callback handed to VSTPluginMain; also the dispatcher's signature.
typedef ::std::intptr_t (*audioMasterCallback)(AEffect* effect, ::std::int32_t opcode, ::std::int32_t index,
                                               ::std::intptr_t value, void* ptr, float opt);
typedef ::std::intptr_t (*AEffectDispatcherProc)(AEffect* effect, ::std::int32_t opcode, ::std::int32_t index,
                                                 ::std::intptr_t value, void* ptr, float opt);
typedef void (*AEffectProcessProc)(AEffect* effect, float** inputs, float** outputs,
                                   ::std::int32_t sampleFrames);
typedef void (*AEffectProcessDoubleProc)(AEffect* effect, double** inputs, double** outputs,
                                         ::std::int32_t sampleFrames);
typedef void (*AEffectSetParameterProc)(AEffect* effect, ::std::int32_t index, float value);
typedef float (*AEffectGetParameterProc)(AEffect* effect, ::std::int32_t index);

// What a host sees of a plug-in instance. Byte offsets on 64-bit targets are given
// because hosts read these fields at those offsets and nowhere else.
struct AEffect
{
    ::std::int32_t magic;                            //   0: 'VstP'
    AEffectDispatcherProc dispatcher;                //   8
    AEffectProcessProc process;                      //  16: accumulating process, unused since 2.4
    AEffectSetParameterProc setParameter;            //  24
    AEffectGetParameterProc getParameter;            //  32
    ::std::int32_t numPrograms;                      //  40
    ::std::int32_t numParams;                        //  44
    ::std::int32_t numInputs;                        //  48
    ::std::int32_t numOutputs;                       //  52
    ::std::int32_t flags;                            //  56: effFlags* bits
    ::std::intptr_t resvd1;                          //  64: host's own use
    ::std::intptr_t resvd2;                          //  72: host's own use
    ::std::int32_t initialDelay;                     //  80: latency in samples
    ::std::int32_t realQualities;                    //  84: unused
    ::std::int32_t offQualities;                     //  88: unused
    float ioRatio;                                   //  92: unused
    void* object;                                    //  96: the plug-in's own instance pointer
    void* user;                                      // 104: the host's own instance pointer
    ::std::int32_t uniqueID;                         // 112
    ::std::int32_t version;                          // 116
    AEffectProcessProc processReplacing;             // 120
    AEffectProcessDoubleProc processDoubleReplacing; // 128
    char future[56];                                 // 136: zero, 192 bytes in all
};

static_assert(sizeof(void*) != 8 || sizeof(AEffect) == 192, "AEffect must keep the 64-bit host layout");

// Bits of AEffect::flags.
enum
{
    effFlagsHasEditor = 1 << 0,
    effFlagsCanReplacing = 1 << 4,
    effFlagsProgramChunks = 1 << 5,
    effFlagsIsSynth = 1 << 8,
    effFlagsNoSoundInStop = 1 << 9,
    effFlagsCanDoubleReplacing = 1 << 12,
};

// Dispatcher opcodes of the original interface (0 to 24). The gaps are opcodes that
// the wrapper never answers.
enum
{
    effOpen = 0,
    effClose = 1,
    effSetProgram = 2,
    effGetProgram = 3,
    effSetProgramName = 4,
    effGetProgramName = 5,
    effGetParamLabel = 6,
    effGetParamDisplay = 7,
    effGetParamName = 8,
    effSetSampleRate = 10,
    effSetBlockSize = 11,
    effMainsChanged = 12,
    effEditGetRect = 13,
    effEditOpen = 14,
    effEditClose = 15,
    effEditIdle = 19,
    effIdentify = 22,
    effGetChunk = 23,
    effSetChunk = 24,
};

// Host opcodes of the original interface.
enum
{
    audioMasterAutomate = 0,
    audioMasterVersion = 1,
};

#endif
