#pragma once

#include "host/Fst.h"

#include <mutex>
#include <vector>

// One call a plug-in made to its host.
struct HostCall
{
    AEffect* effect;
    int opcode;
    int index;
    VstIntPtr value;
    float opt;
};

// Every call the plug-ins of the test run made to the host, in order. The plug-in's
// message thread may call in too, so the log is locked.
class HostCallLog
{
public:
    void record(const HostCall& call);
    std::vector<HostCall> callsFrom(const AEffect* effect, int opcode) const;

private:
    mutable std::mutex mutex;
    std::vector<HostCall> calls;
};

HostCallLog& hostCallLog();

// The host callback handed to VSTPluginMain: records the call and answers what a
// plain host answers (its interface version, a playing transport at 48 kHz, 120 bpm
// and 4/4, a real-time process level), and 0 to everything else.
VstIntPtr hostCallback(AEffect* effect, int opcode, int index, VstIntPtr value, void* ptr, float opt);
