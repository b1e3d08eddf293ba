#pragma once
// How the process's heap behaves, set once at start-up by each program.

namespace platform {

// The programs load and drop whole projects (the player jumping between
// projects, the editor opening one or reverting it), each tens of MB of
// small strings. Freed memory is kept for the next load instead of going
// back to the kernel, which would only fault it in again page by page at a
// cost above the load's own work; the price is that the process keeps its
// peak heap until handFreedMemoryBack. Every thread allocates from that one
// heap, so what one thread freed is there for the next to take. Call before
// anything large is allocated and before the first thread starts.
void keepFreedMemoryForReuse();

// Hands the free pages of the heap back to the kernel, wherever they lie
// among the blocks still in use, keeping up to 16 MiB of its free top: for
// when a burst of large blocks is gone that nothing soon makes again (a
// video's pictures, once the video is closed).
void handFreedMemoryBack();

}  // namespace platform
