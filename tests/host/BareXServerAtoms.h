#pragma once

// Xvfb runs without a window manager, so the atoms a window manager would create do not exist.
// JUCE looks some of them up only if they exist and then uses them in requests all the same,
// which the server answers with a fatal BadAtom error. Creating them first gives JUCE what any
// desktop has. The connection is held until destruction, because the server forgets its atoms
// when its last client leaves.
class BareXServerAtoms
{
public:
    BareXServerAtoms();
    ~BareXServerAtoms();

    BareXServerAtoms(const BareXServerAtoms&) = delete;
    BareXServerAtoms& operator=(const BareXServerAtoms&) = delete;

private:
    void* display = nullptr;
};
