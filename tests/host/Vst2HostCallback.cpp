#include "host/Vst2HostCallback.h"

void HostCallLog::record(const HostCall& call)
{
    const std::lock_guard<std::mutex> lock(mutex);
    calls.push_back(call);
}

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
VstTimeInfo* transportAt120Bpm(double sampleRate)
{
    thread_local VstTimeInfo info{};
    info.samplePos = 0.0;
    info.sampleRate = sampleRate;
    info.ppqPos = 0.0;
    info.tempo = 120.0;
    info.timeSigNumerator = 4;
    info.timeSigDenominator = 4;
    info.flags = kVstTransportPlaying | kVstPpqPosValid | kVstTempoValid | kVstTimeSigValid;
    return &info;
}
} // namespace

VstIntPtr hostCallback(AEffect* effect, int opcode, int index, VstIntPtr value, void*, float opt)
{
    hostCallLog().record({effect, opcode, index, value, opt});

    switch (opcode)
    {
        case audioMasterVersion:
            return kVstVersion;
        case audioMasterGetTime:
            return reinterpret_cast<VstIntPtr>(transportAt120Bpm(48000.0));
        case audioMasterGetCurrentProcessLevel:
            return kVstProcessLevelRealtime;
        default:
            return 0;
    }
}
