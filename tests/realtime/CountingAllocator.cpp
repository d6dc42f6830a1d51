/*
 * Counts heap calls per thread by defining the C allocation and release functions so that, when
 * the calling thread's flag is on, they bump one shared atomic counter and then forward to glibc's
 * __libc_ functions. Every operator new and delete form goes through those C functions, so a C++
 * allocation is counted once, at the C layer. Scope switches the thread's flag on and off, and
 * heapCalls and resetHeapCalls read and zero the counter, which sums every thread that had
 * counting on.
 */
#include "CountingAllocator.h"

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <new>

// glibc's own entry points, which the replacements below forward to.
extern "C"
{
    void* __libc_malloc(std::size_t size);
    void* __libc_calloc(std::size_t count, std::size_t size);
    void* __libc_realloc(void* block, std::size_t size);
    void* __libc_memalign(std::size_t alignment, std::size_t size);
    void __libc_free(void* block);
}

namespace
{
// Plain and constant-initialised, so reading them never allocates.
thread_local bool countingOnThisThread = false;
// One total shared by all threads; increments are relaxed because only the count matters, not its
// ordering with other memory.
std::atomic<long> counted{0};

void noteHeapCall() noexcept
{
    if (countingOnThisThread)
        counted.fetch_add(1, std::memory_order_relaxed);
}

void* allocateOrThrow(std::size_t size)
{
    // A request of 0 bytes becomes 1 so new still returns a distinct, non-null block; it calls the
    // counting malloc, so the allocation is counted there.
    if (void* block = malloc(size == 0 ? 1 : size))
        return block;
    // Throwing bad_alloc is what plain new must do when memory runs out.
    throw std::bad_alloc();
}

void* allocateAlignedOrThrow(std::size_t size, std::align_val_t alignment)
{
    if (void* block = aligned_alloc(static_cast<std::size_t>(alignment), size == 0 ? 1 : size))
        return block;
    throw std::bad_alloc();
}
} // namespace

namespace CountingAllocator
{
Scope::Scope()
{
    // Scopes don't nest: destroying an inner one switches counting off while an outer one still
    // lives.
    countingOnThisThread = true;
}

Scope::~Scope()
{
    countingOnThisThread = false;
}

long heapCalls()
{
    return counted.load();
}

void resetHeapCalls()
{
    counted.store(0);
}
} // namespace CountingAllocator

extern "C"
{
    void* malloc(std::size_t size) noexcept
    {
        noteHeapCall();
        return __libc_malloc(size);
    }

    void* calloc(std::size_t count, std::size_t size) noexcept
    {
        noteHeapCall();
        return __libc_calloc(count, size);
    }

    void* realloc(void* block, std::size_t size) noexcept
    {
        noteHeapCall();
        return __libc_realloc(block, size);
    }

    void* memalign(std::size_t alignment, std::size_t size) noexcept
    {
        noteHeapCall();
        return __libc_memalign(alignment, size);
    }

    void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept
    {
        noteHeapCall();
        // Forwards to memalign, which takes the same alignment-then-size arguments.
        return __libc_memalign(alignment, size);
    }

    int posix_memalign(void** result, std::size_t alignment, std::size_t size) noexcept
    {
        noteHeapCall();
        *result = __libc_memalign(alignment, size);
        // Failure is reported as ENOMEM through the return value, as posix_memalign's contract
        // requires.
        return *result != nullptr ? 0 : ENOMEM;
    }

    void free(void* block) noexcept
    {
        // free(nullptr) does nothing, so it is not counted as a heap call.
        if (block != nullptr)
            noteHeapCall();
        __libc_free(block);
    }
}

void* operator new(std::size_t size)
{
    return allocateOrThrow(size);
}

void* operator new[](std::size_t size)
{
    return allocateOrThrow(size);
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    // The nothrow forms return null on failure instead of throwing.
    return malloc(size == 0 ? 1 : size);
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    return malloc(size == 0 ? 1 : size);
}

void* operator new(std::size_t size, std::align_val_t alignment)
{
    return allocateAlignedOrThrow(size, alignment);
}

void* operator new[](std::size_t size, std::align_val_t alignment)
{
    return allocateAlignedOrThrow(size, alignment);
}

void operator delete(void* block) noexcept
{
    // Every delete form ends in free, ignoring size and alignment, since every new form allocated
    // through malloc or aligned_alloc.
    free(block);
}

void operator delete[](void* block) noexcept
{
    free(block);
}

void operator delete(void* block, std::size_t) noexcept
{
    free(block);
}

void operator delete[](void* block, std::size_t) noexcept
{
    free(block);
}

void operator delete(void* block, std::align_val_t) noexcept
{
    free(block);
}

void operator delete[](void* block, std::align_val_t) noexcept
{
    free(block);
}

void operator delete(void* block, std::size_t, std::align_val_t) noexcept
{
    free(block);
}

void operator delete[](void* block, std::size_t, std::align_val_t) noexcept
{
    free(block);
}
