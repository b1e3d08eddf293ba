#pragma once
// How the process's heap behaves, set once at start-up by each program.

namespace platform {

// The programs load and drop whole projects (the player jumping between
// projects, the editor opening one or reverting it), each tens of MB of
// small strings. Freed memory is kept for the next load instead of going
// back to the kernel, which would only fault it in again page by page at a
// cost above the load's own work; the price is that the process keeps its
// peak heap. Call before anything large is allocated.
void keepFreedMemoryForReuse();

}  // namespace platform
