#pragma once

#include "host/Fst.h"

#include <string>
#include <vector>

// The built VST 2.4 library, opened on first use and kept open for the
// whole test run, as a host keeps a plug-in library loaded while it has instances.
class Vst2Library
{
public:
    static Vst2Library& get();

    // Closes the library; every instance must be closed before.
    static void unload();

    bool isLoaded() const { return entryPoint != nullptr; }
    const std::string& loadError() const { return error; }

    // Calls VSTPluginMain with the test host's callback.
    AEffect* createEffect() const;

private:
    Vst2Library();
    ~Vst2Library();

    using EntryPoint = AEffect* (*) (audioMasterCallback);

    void* handle = nullptr;
    EntryPoint entryPoint = nullptr;
    std::string error;
};

// One plug-in instance, driven as a host drives it: created and opened by the
// constructor, suspended if need be and closed by the destructor.
class Vst2Instance
{
public:
    Vst2Instance();
    ~Vst2Instance();

    Vst2Instance(const Vst2Instance&) = delete;
    Vst2Instance& operator=(const Vst2Instance&) = delete;

    AEffect* effect() const { return aeffect; }
    bool isValid() const { return aeffect != nullptr; }

    VstIntPtr dispatch(int opcode, int index = 0, VstIntPtr value = 0, void* ptr = nullptr,
                       float opt = 0.0f) const;

    // The text an opcode writes into the host's buffer.
    std::string text(int opcode, int index = 0) const;

    float parameter(int index) const;
    void setParameter(int index, float value) const;

    // The state as one chunk: the whole plug-in's, or the current program's.
    std::vector<char> chunk(bool currentProgramOnly = false) const;
    void setChunk(const std::vector<char>& data) const;

    // Sets the rate and block size and switches processing on.
    void resume(float sampleRate, int blockSize);
    void suspend();

    void processReplacing(float** inputs, float** outputs, int frames) const;

private:
    AEffect* aeffect = nullptr;
    bool resumed = false;
};
