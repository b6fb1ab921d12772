#pragma once

#include <QtGlobal>

// How much memory the process may still take before the system runs out.
class MemoryInfo {
public:
    // Bytes of memory still available (free RAM and swap, within the process's memory limit),
    // or -1 when the system does not say.
    static qint64 AvailableBytes();

    // Tests make the machine look smaller: a non-negative figure is returned from now on
    // instead of asking the system; a negative one asks the system again.
    static void SetAvailableBytesForTests(qint64 bytes);
};
