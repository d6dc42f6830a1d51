#pragma once

/** Announcements about the preset collection from elsewhere: "r" asks for the user presets to be
    rescanned; any other text is a preset in Base64 to be applied. */
class PresetChangeObserver
{
public:
    class Delegate
    {
    public:
        virtual ~Delegate() = default;
        virtual void presetsChanged(const char* message) = 0;
    };
};
