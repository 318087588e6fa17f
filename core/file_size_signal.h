// The system ends a process that writes past its file-size limit (ulimit -f) with the signal
// SIGXFSZ, before any message or clean-up. The program and its print viewer ignore it from their
// start: such a write then fails as a write (EFBIG), and the writer's own failure (error 61, its
// temporary file removed, the message its caller gives) follows as on a full disk.
#pragma once

void IgnoreFileSizeSignal();
