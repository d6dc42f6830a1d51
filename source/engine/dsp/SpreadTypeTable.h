#pragma once

/**
    Per-band Spread settings, band 0 lowest, each between 0 and 1 with 0.5
    neutral. Only the side of 0.5 a value lies on reaches the sound.
*/
struct SpreadControls
{
    static constexpr int bandCount = 16;

    /** Above 0.5 delays the band's left side, below 0.5 its right side. */
    float delaySide[bandCount];
    /** Above 0.5 turns the band's left side down, below 0.5 its right side. */
    float levelSide[bandCount];
    /** Above 0.5 boosts the band on both sides, below 0.5 cuts it. */
    float gainSide[bandCount];
};

constexpr int spreadTypeCount = 3;

/** Rows "Type A", "Type B", "Type C", in choice-index order. */
extern const SpreadControls spreadTypeTable[spreadTypeCount];
