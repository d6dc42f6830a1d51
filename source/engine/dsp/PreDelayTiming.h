#pragma once

// How long the wet path waits before the room: a free time in milliseconds, or a note
// value at the host's tempo.

constexpr int numPreDelayNotes = 6;

// Quarter notes per Pre Delay Note choice: "1/4", "1/8d", "1/8", "1/16d", "1/16", "1/32".
extern const double preDelayNoteBeats[numPreDelayNotes];

// The pre-delay line holds a little more than this.
constexpr float maximumPreDelaySeconds = 2.0f;

// The tempo assumed when the host reports none.
constexpr double fallbackTempoBpm = 120.0;

// The length of a note value at a tempo, in seconds (not yet limited).
float syncedPreDelaySeconds(int noteIndex, double beatsPerMinute) noexcept;

// Slots of the pre-delay line at an internal rate: enough for the longest pre-delay.
int preDelayLineLength(float sampleRate) noexcept;
