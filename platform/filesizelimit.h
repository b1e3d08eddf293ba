#pragma once
// A file-size limit (ulimit -f, a quota set with prlimit) met by a write.
// By default the kernel kills the process with SIGXFSZ at the first byte
// past it, before the writer can say which file failed or the user can save
// elsewhere, and all unsaved work goes with it. Each program calls this
// first thing in main, so such a write fails with EFBIG instead, as a write
// to a full disk fails with ENOSPC, and the writer reports it as it reports
// every failed write.

namespace platform {

void failWritesPastFileSizeLimit();

}  // namespace platform
