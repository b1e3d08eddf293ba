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
}

}  // namespace platform
