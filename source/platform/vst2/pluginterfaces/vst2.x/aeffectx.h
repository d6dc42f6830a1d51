// The 2.x extensions of the VST 2.4 plug-in binary interface that JUCE's VST2 wrapper
// uses: the later dispatcher and host opcodes, MIDI events, the host's time info,
// pin properties, speaker arrangements, the editor rectangle, the plug-in category
// and the processing precision. Same rules as aeffect.h: written for this project
// from the published binary interface, included by JUCE inside its Vst2 namespace.

#ifndef ORVO_VST2_AEFFECTX_H
#define ORVO_VST2_AEFFECTX_H

#include "aeffect.h"

// Dispatcher opcodes added by the 2.x interface (25 to 79).
enum
{
    effProcessEvents = 25,
    effCanBeAutomated = 26,
    effString2Parameter = 27,
    effGetProgramNameIndexed = 29,
    effGetInputProperties = 33,
    effGetOutputProperties = 34,
    effGetPlugCategory = 35,
    effSetSpeakerArrangement = 42,
    effSetBypass = 44,
    effGetEffectName = 45,
    effGetVendorString = 47,
    effGetProductString = 48,
    effGetVendorVersion = 49,
    effVendorSpecific = 50,
    effCanDo = 51,
    effGetTailSize = 52,
    effKeysRequired = 57,
    effGetVstVersion = 58,
    effGetCurrentMidiProgram = 63,
    effGetSpeakerArrangement = 69,
    effSetTotalSampleToProcess = 73,
    effSetProcessPrecision = 77,
    effGetNumMidiInputChannels = 78,
    effGetNumMidiOutputChannels = 79,
};

// Host opcodes added by the 2.x interface. The wrapper names this type when it keeps
// opcodes in a table.
enum AudioMasterOpcodesX
{
    audioMasterWantMidi = 6,
    audioMasterGetTime = 7,
    audioMasterProcessEvents = 8,
    audioMasterIOChanged = 13,
    audioMasterSizeWindow = 15,
    audioMasterGetCurrentProcessLevel = 23,
    audioMasterVendorSpecific = 35,
    audioMasterCanDo = 37,
    audioMasterUpdateDisplay = 42,
    audioMasterBeginEdit = 43,
    audioMasterEndEdit = 44,
};

// Answer to effGetPlugCategory for an audio effect.
enum
{
    kPlugCategEffect = 1,
};

// Argument of effSetProcessPrecision asking for double-precision processing.
enum
{
    kVstProcessPrecision64 = 1,
};

// Sizes of the pin label buffers, without their terminating zero.
enum
{
    kVstMaxLabelLen = 64,
    kVstMaxShortLabelLen = 8,
};

//------------------------------------------------------------------------------
// Events

// VstEvent::type values.
enum
{
    kVstMidiType = 1,
    kVstSysExType = 6,
};

// Common head of every event; the host casts it by its type.
struct VstEvent
{
    ::std::int32_t type;        //  0
    ::std::int32_t byteSize;    //  4: size of the whole event
    ::std::int32_t deltaFrames; //  8: offset into the block
    ::std::int32_t flags;       // 12
    char data[16];              // 16: 32 bytes in all
};

struct VstMidiEvent
{
    ::std::int32_t type;        //  0: kVstMidiType
    ::std::int32_t byteSize;    //  4
    ::std::int32_t deltaFrames; //  8
    ::std::int32_t flags;       // 12
    ::std::int32_t noteLength;  // 16
    ::std::int32_t noteOffset;  // 20
    char midiData[4];           // 24: up to three MIDI bytes and a zero
    char detune;                // 28
    char noteOffVelocity;       // 29
    char reserved1;             // 30
    char reserved2;             // 31: 32 bytes in all
};

struct VstMidiSysexEvent
{
    ::std::int32_t type;        //  0: kVstSysExType
    ::std::int32_t byteSize;    //  4
    ::std::int32_t deltaFrames; //  8
    ::std::int32_t flags;       // 12
    ::std::int32_t dumpBytes;   // 16
    ::std::intptr_t resvd1;     // 24
    char* sysexDump;            // 32
    ::std::intptr_t resvd2;     // 40: 48 bytes in all
};

// A block's events. The array really holds numEvents pointers; two are declared
// because that is the size hosts and plug-ins allocate around.
struct VstEvents
{
    ::std::int32_t numEvents; //  0
    ::std::intptr_t reserved; //  8
    VstEvent* events[2];      // 16
};

static_assert(sizeof(VstEvent) == 32 && sizeof(VstMidiEvent) == 32, "VST events are 32 bytes");
static_assert(sizeof(void*) != 8 || sizeof(VstMidiSysexEvent) == 48,
              "SysEx event must keep the 64-bit layout");

//------------------------------------------------------------------------------
// Time info, returned by the host for audioMasterGetTime

// Bits of VstTimeInfo::flags; the valid bits are also the request mask the plug-in
// passes as the callback's value.
enum
{
    kVstTransportPlaying = 1 << 1,
    kVstTransportCycleActive = 1 << 2,
    kVstTransportRecording = 1 << 3,
    kVstNanosValid = 1 << 8,
    kVstPpqPosValid = 1 << 9,
    kVstTempoValid = 1 << 10,
    kVstBarsValid = 1 << 11,
    kVstCyclePosValid = 1 << 12,
    kVstTimeSigValid = 1 << 13,
    kVstSmpteValid = 1 << 14,
    kVstClockValid = 1 << 15,
};

// VstTimeInfo::smpteFrameRate values; 8 and 9 are unassigned.
enum
{
    kVstSmpte24fps = 0,
    kVstSmpte25fps = 1,
    kVstSmpte2997fps = 2,
    kVstSmpte30fps = 3,
    kVstSmpte2997dfps = 4,
    kVstSmpte30dfps = 5,
    kVstSmpteFilm16mm = 6,
    kVstSmpteFilm35mm = 7,
    kVstSmpte239fps = 10,
    kVstSmpte249fps = 11,
    kVstSmpte599fps = 12,
    kVstSmpte60fps = 13,
};

struct VstTimeInfo
{
    double samplePos;                  //  0: position of the block's first sample
    double sampleRate;                 //  8
    double nanoSeconds;                // 16: system time
    double ppqPos;                     // 24: position in quarter notes
    double tempo;                      // 32: beats per minute
    double barStartPos;                // 40: quarter-note position of the last bar start
    double cycleStartPos;              // 48
    double cycleEndPos;                // 56
    ::std::int32_t timeSigNumerator;   // 64
    ::std::int32_t timeSigDenominator; // 68
    ::std::int32_t smpteOffset;        // 72: in 1/80 frames
    ::std::int32_t smpteFrameRate;     // 76
    ::std::int32_t samplesToNextClock; // 80: to the next 24-per-quarter MIDI clock
    ::std::int32_t flags;              // 84: 88 bytes in all
};

static_assert(sizeof(VstTimeInfo) == 88, "VstTimeInfo must keep the host layout");

//------------------------------------------------------------------------------
// Pins and speakers

// Bits of VstPinProperties::flags.
enum
{
    kVstPinIsActive = 1 << 0,
    kVstPinIsStereo = 1 << 1,
    kVstPinUseSpeaker = 1 << 2,
};

// Filled by the plug-in for effGetInputProperties and effGetOutputProperties.
struct VstPinProperties
{
    char label[kVstMaxLabelLen];           //   0
    ::std::int32_t flags;                  //  64
    ::std::int32_t arrangementType;        //  68: kSpeakerArr* of the pin's bus
    char shortLabel[kVstMaxShortLabelLen]; //  72
    char future[48];                       //  80: 128 bytes in all
};

static_assert(sizeof(VstPinProperties) == 128, "VstPinProperties must keep the host layout");

// VstSpeakerProperties::type values. 0 is mono; 9 is also the centre surround.
enum
{
    kSpeakerL = 1,
    kSpeakerR = 2,
    kSpeakerC = 3,
    kSpeakerLfe = 4,
    kSpeakerLs = 5,
    kSpeakerRs = 6,
    kSpeakerLc = 7,
    kSpeakerRc = 8,
    kSpeakerS = 9,
    kSpeakerSl = 10,
    kSpeakerSr = 11,
    kSpeakerTm = 12,
    kSpeakerTfl = 13,
    kSpeakerTfc = 14,
    kSpeakerTfr = 15,
    kSpeakerTrl = 16,
    kSpeakerTrc = 17,
    kSpeakerTrr = 18,
    kSpeakerLfe2 = 19,
};

// VstSpeakerArrangement::type values and VstPinProperties::arrangementType.
enum
{
    kSpeakerArrUserDefined = -2,
    kSpeakerArrEmpty = -1,
    kSpeakerArrMono = 0,
    kSpeakerArrStereo = 1,
    kSpeakerArrStereoSurround = 2,
    kSpeakerArrStereoCenter = 3,
    kSpeakerArrStereoSide = 4,
    kSpeakerArrStereoCLfe = 5,
    kSpeakerArr30Cine = 6,
    kSpeakerArr30Music = 7,
    kSpeakerArr31Cine = 8,
    kSpeakerArr31Music = 9,
    kSpeakerArr40Cine = 10,
    kSpeakerArr40Music = 11,
    kSpeakerArr41Cine = 12,
    kSpeakerArr41Music = 13,
    kSpeakerArr50 = 14,
    kSpeakerArr51 = 15,
    kSpeakerArr60Cine = 16,
    kSpeakerArr60Music = 17,
    kSpeakerArr61Cine = 18,
    kSpeakerArr61Music = 19,
    kSpeakerArr70Cine = 20,
    kSpeakerArr70Music = 21,
    kSpeakerArr71Cine = 22,
    kSpeakerArr71Music = 23,
    kSpeakerArr80Cine = 24,
    kSpeakerArr80Music = 25,
    kSpeakerArr81Cine = 26,
    kSpeakerArr81Music = 27,
    kSpeakerArr102 = 28,
};

struct VstSpeakerProperties
{
    float azimuth;       //   0: radians
    float elevation;     //   4: radians
    float radius;        //   8: metres
    float reserved;      //  12
    char name[64];       //  16
    ::std::int32_t type; //  80: kSpeaker*
    char future[28];     //  84: 112 bytes in all
};

// A bus's speakers. Eight entries are declared; an arrangement of more channels is
// allocated longer and indexed past the end.
struct VstSpeakerArrangement
{
    ::std::int32_t type;              // 0: kSpeakerArr*
    ::std::int32_t numChannels;       // 4
    VstSpeakerProperties speakers[8]; // 8: 904 bytes in all
};

static_assert(sizeof(VstSpeakerProperties) == 112 && sizeof(VstSpeakerArrangement) == 904,
              "speaker structures must keep the host layout");

//------------------------------------------------------------------------------
// Editor

// The editor's size for effEditGetRect, in pixels.
struct ERect
{
    ::std::int16_t top;
    ::std::int16_t left;
    ::std::int16_t bottom;
    ::std::int16_t right;
};

#endif
