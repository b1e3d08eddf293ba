#include "platform/memory.h"

#include <malloc.h>

#include <climits>

namespace platform {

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

}  // namespace platform
