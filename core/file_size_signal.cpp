/*
 * Sets SIGXFSZ to be ignored for the whole process.
 */
#include "core/file_size_signal.h"

#include <signal.h>

void IgnoreFileSizeSignal() { ::signal(SIGXFSZ, SIG_IGN); }
