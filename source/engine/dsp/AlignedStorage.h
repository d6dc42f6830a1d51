#pragma once

#include <cstddef>

struct Float4;

// Heap blocks aligned to 16 bytes, so that every Float4 slot is loaded and
// stored in one access. A null result means the allocation failed; freeing a
// null block does nothing.

void* allocateAligned(std::size_t byteCount);
Float4* allocateFloat4Array(std::size_t count);
void freeAligned(void* block);
