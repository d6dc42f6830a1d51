#pragma once

/** Nanoseconds per stereo sample of each own stage and of all of them in a row. */
struct OwnChainFigures
{
    double preDelay = 0.0;
    double fatness = 0.0;
    double spread = 0.0;
    double ducker = 0.0;
    double wholeChain = 0.0;
};

OwnChainFigures measureOwnChain();
