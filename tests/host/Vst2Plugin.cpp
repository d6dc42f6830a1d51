/*
 * Loads the built plug-in once per process and drives instances through their AEffect. get creates
 * the shared library object lazily; each Vst2Instance takes a fresh AEffect from it, opens it, and
 * on destruction suspends it if resumed, then closes it, so unload must follow every instance.
 */
#include "host/Vst2Plugin.h"

#include "host/Vst2HostCallback.h"
#include "host/Vst2Platform.h"

#include <array>
#include <cstring>

namespace
{
Vst2Library* loadedLibrary = nullptr;
}

Vst2Library& Vst2Library::get()
{
    // Created on the first call and kept until unload, after which the next get opens the library
    // again.
    if (loadedLibrary == nullptr)
        loadedLibrary = new Vst2Library();
    return *loadedLibrary;
}

void Vst2Library::unload()
{
    delete loadedLibrary;
    loadedLibrary = nullptr;
}

Vst2Library::Vst2Library()
{
    handle = vst2platform::openLibrary(ORVO_VST2_BINARY, error);
    if (handle == nullptr)
        return;
    entryPoint = reinterpret_cast<EntryPoint>(vst2platform::findSymbol(handle, "VSTPluginMain"));
    // The handle stays open even without an entry point; isLoaded then reports false and the
    // destructor closes it.
    if (entryPoint == nullptr)
        error = "no VSTPluginMain in " ORVO_VST2_BINARY;
}

Vst2Library::~Vst2Library()
{
    if (handle != nullptr)
        vst2platform::closeLibrary(handle);
}

AEffect* Vst2Library::createEffect() const
{
    return entryPoint != nullptr ? entryPoint(hostCallback) : nullptr;
}

Vst2Instance::Vst2Instance()
    : aeffect(Vst2Library::get().createEffect())
{
    if (aeffect != nullptr)
        dispatch(effOpen);
}

Vst2Instance::~Vst2Instance()
{
    if (aeffect == nullptr)
        return;
    // A resumed instance is switched off before effClose, so the plug-in is never closed while
    // processing.
    if (resumed)
        suspend();
    dispatch(effClose);
}

VstIntPtr Vst2Instance::dispatch(int opcode, int index, VstIntPtr value, void* ptr, float opt) const
{
    return aeffect->dispatcher(aeffect, opcode, index, value, ptr, opt);
}

std::string Vst2Instance::text(int opcode, int index) const
{
    // Hosts hand out generous buffers: plug-ins write past the interface's nominal
    // string lengths.
    std::array<char, 256> buffer{};
    dispatch(opcode, index, 0, buffer.data());
    // strnlen stops at the buffer's end when the plug-in leaves no terminator.
    return std::string(buffer.data(), strnlen(buffer.data(), buffer.size()));
}

float Vst2Instance::parameter(int index) const
{
    return aeffect->getParameter(aeffect, index);
}

void Vst2Instance::setParameter(int index, float value) const
{
    aeffect->setParameter(aeffect, index, value);
}

std::vector<char> Vst2Instance::chunk(bool currentProgramOnly) const
{
    void* data = nullptr;
    // The bytes are copied out straight away; a null pointer or a size of zero or less gives an
    // empty vector.
    const auto size = dispatch(effGetChunk, currentProgramOnly ? 1 : 0, 0, &data);
    if (data == nullptr || size <= 0)
        return {};
    const auto* bytes = static_cast<const char*>(data);
    return std::vector<char>(bytes, bytes + size);
}

void Vst2Instance::setChunk(const std::vector<char>& data) const
{
    std::vector<char> copy(data);
    dispatch(effSetChunk, 0, static_cast<VstIntPtr>(copy.size()), copy.data());
}

void Vst2Instance::resume(float sampleRate, int blockSize)
{
    dispatch(effSetSampleRate, 0, 0, nullptr, sampleRate);
    dispatch(effSetBlockSize, 0, blockSize);
    // Rate and block size go first, since mains-on with value 1 starts processing with them.
    dispatch(effMainsChanged, 0, 1);
    resumed = true;
}

void Vst2Instance::suspend()
{
    dispatch(effMainsChanged, 0, 0);
    resumed = false;
}

void Vst2Instance::processReplacing(float** inputs, float** outputs, int frames) const
{
    aeffect->processReplacing(aeffect, inputs, outputs, frames);
}
