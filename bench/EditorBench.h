#pragma once

// Figures of the editor: building it, painting all of it at display size, and one quiet tick of its
// 16 ms timer with the meters moving, including the painting that tick asks for.
void printEditorFigures();
