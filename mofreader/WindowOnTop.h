#pragma once

// Keeps the X11 window with that id above the other windows and maps it, without
// moving or resizing it. The result is non-zero when the X server took every
// request; 0 when there is no display or no such window. X errors are caught, so a
// stale id never ends the process that asked.
int keepWindowOnTop(unsigned long windowId);
