#pragma once

// Figures of the whole processor: its cost per rate and block size against the cost of
// its convolution engine alone, and what one instance costs to build, prepare and keep.
void printProcessorFigures();
