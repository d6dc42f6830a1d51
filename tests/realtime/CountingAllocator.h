#pragma once

// Replaces the global allocator (malloc and friends, operator new and delete) with one
// that counts the calls a thread makes while it has counting switched on. Linked into an
// executable of its own, since it changes the allocator of the whole program.
namespace CountingAllocator
{
// Counts heap calls of the constructing thread until destroyed.
class Scope
{
public:
    Scope();
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
};

// Allocations and releases counted so far, on any thread, while counting was on.
long heapCalls();
void resetHeapCalls();
} // namespace CountingAllocator
