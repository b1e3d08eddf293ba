#include "platform/memory.h"

#include <malloc.h>

#include <climits>

namespace platform {

namespace {
constexpr size_t FreeTopKeptBytes = 16 * 1024 * 1024;
}  // namespace

void keepFreedMemoryForReuse() {
    // The free top of the heap is never handed back.
    mallopt(M_TRIM_THRESHOLD, INT_MAX);
    // Fixing the trim threshold stops the allocator from raising its mmap
    // threshold as large blocks are freed, which would leave every block
    // from 128 KiB up (a project's line list, the page bitmap) in a mapping
    // of its own, unmapped when freed and faulted in afresh when made again.
    // The threshold is fixed instead at the most it would have risen to.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    // With a heap per thread, and nothing handed back, each heap would keep
    // the peak of every thread that ever used it. The threads a presentation
    // starts (the media's streaming threads, the web engine's) end with it,
    // and the next presentation's threads are handed other heaps: each of
    // those came to keep the megabytes of a video's pictures, so each
    // preview from a video into a web page left the editor larger. In one
    // heap the next presentation takes what the last one freed.
    mallopt(M_ARENA_MAX, 1);
}

// Measured with 38 pictures of 1920 x 1080 (300 MiB) made on one thread and
// freed on another, which made and kept a 300-byte block after each: the
// process went from 6 to 299 MiB and stayed there, under these settings and
// under a trim threshold of 32, 64 or 128 MiB alike (117 MiB at best); only
// a trim of the whole heap brought it back to 6 MiB. A trim threshold of
// 64 MiB made loading a project of 10,000 pages some 20 % slower (270
// against 212 ms), since the dropped project went back and the next load
// faulted it in again; an mmap threshold of 4 MiB spares only pictures from
// that size up, not those of a 1280 x 720 video. So the settings stay, and
// the free pages among the heap's blocks go back where a video has gone.
// The free top of the heap stays, up to 16 MiB, for the next page: cut to
// nothing, the next blocks were laid out around the ones left and ten
// previews from a video into a web page grew the heap by 4 to 11 MiB. With
// 16 MiB kept, the player that showed a 1080p film for six seconds went
// from 5 MiB of anonymous memory to 370-400 while it played and back to
// 95 once its page was left (131 with 64 MiB kept, 377 before).
void handFreedMemoryBack() { malloc_trim(FreeTopKeptBytes); }

}  // namespace platform
