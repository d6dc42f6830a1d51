/*
 * Records every call a plug-in makes to the host in one process-wide log, and answers the few
 * opcodes the tests need.
 */
#include "host/Vst2HostCallback.h"

void HostCallLog::record(const HostCall& call)
{
    const std::lock_guard<std::mutex> lock(mutex);
    calls.push_back(call);
}

// Returns a copy of the matching calls, taken under the lock in recorded order, so callers can
// read it while plug-in threads keep calling in.
std::vector<HostCall> HostCallLog::callsFrom(const AEffect* effect, int opcode) const
{
    const std::lock_guard<std::mutex> lock(mutex);
    std::vector<HostCall> matching;
    for (const auto& call : calls)
        if (call.effect == effect && call.opcode == opcode)
            matching.push_back(call);
    return matching;
}

HostCallLog& hostCallLog()
{
    static HostCallLog log;
    return log;
}

namespace
{
// What the host's transport answers to audioMasterGetTime: playing from the start at
// 120 bpm in 4/4, at the rate the tests run at.
VstTimeInfo* transport()
{
    // Built once on the first request and returned by address, so the plug-in can still read it
    // after the callback returns.
    static VstTimeInfo info = []
    {
        VstTimeInfo playing{};
        playing.sampleRate = 48000.0;
        playing.tempo = 120.0;
        playing.timeSigNumerator = 4;
        playing.timeSigDenominator = 4;
        playing.flags = kVstTransportPlaying | kVstPpqPosValid | kVstTempoValid | kVstTimeSigValid;
        return playing;
    }();
    return &info;
}
} // namespace

// Recording happens before the switch, so calls answered with 0 are logged too.
VstIntPtr hostCallback(AEffect* effect, int opcode, int index, VstIntPtr value, void*, float opt)
{
    hostCallLog().record({effect, opcode, index, value, opt});

    switch (opcode)
    {
        case audioMasterVersion:
            return kVstVersion;
        case audioMasterGetTime:
            return reinterpret_cast<VstIntPtr>(transport());
        case audioMasterGetCurrentProcessLevel:
            return kVstProcessLevelRealtime;
        default:
            return 0;
    }
}
