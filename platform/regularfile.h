#pragma once
// Opening a file that a project, a script or the author names, for
// reading. A stranger's project may name any path: the open of a FIFO
// waits for a writer that never comes, and a device such as /dev/zero never
// ends. Only a regular file is opened; the check is made on the file
// opened, so nothing put in its place after the check gets through.

#include <QFile>
#include <QIODevice>

namespace platform {

// Opens the file (its name already set) read-only, with the extra flags
// given (Unbuffered, say), when it is a regular file; false, and the file
// left closed, otherwise. A FIFO never blocks the open.
[[nodiscard]] bool openRegularFile(QFile& file, QIODevice::OpenMode extra = {});

}  // namespace platform
