#include "heap.h"

#include <cstdint>
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

// The books become some tens of thousands of small objects and strings, made
// one after another on the heap while the window is built. On 4 KB pages each
// new page of them costs the kernel a fault, and the faults are a large part
// of the start-up on machines where they are dear. The heap is grown once by
// more than the whole dictionary needs, and that stretch is marked for huge
// pages, which the kernel fills on first touch 2 MB at a time.
void reserveHeap()
{
    constexpr std::size_t Reserve = std::size_t(64) << 20;
    constexpr std::uintptr_t HugePage = std::uintptr_t(2) << 20;
    // Every growth of the heap takes the pad on top, and a trim leaves it.
    mallopt(M_TOP_PAD, int(Reserve));
    // A block below the mmap threshold comes from the heap; with the free top
    // trimmed first, it makes the heap grow by the pad.
    malloc_trim(0);
    void *block = std::malloc(64 << 10);
    const std::uintptr_t end = std::uintptr_t(block) + malloc_usable_size(block);
    const std::uintptr_t start = (end + HugePage - 1) & ~(HugePage - 1);
    const std::uintptr_t top = std::uintptr_t(sbrk(0));
    // Where the block did not come from the heap (another allocator, a heap
    // that could not grow), the stretch ends before it starts, and the kernel
    // refuses it.
    madvise(reinterpret_cast<void *>(start), top - start, MADV_HUGEPAGE);
    std::free(block);
}
#else
void reserveHeap() {}
#endif
