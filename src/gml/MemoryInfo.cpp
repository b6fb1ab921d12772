/*
 * Estimates how much memory the process can still take. On Linux it sums MemAvailable and SwapFree
 * from /proc/meminfo, capped by the room under a cgroup v2 limit. On Windows it takes the smaller
 * of the available page file and available virtual memory; on other systems it gives -1. A
 * non-negative test figure replaces the system figure.
 */
#include "gml/MemoryInfo.h"

#include <QFile>

#include <algorithm>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

// Negative means no test figure is set.
qint64 g_testFigure = -1;

#ifdef Q_OS_LINUX
// A "Name:   1234 kB" line of /proc/meminfo, in bytes; -1 when missing.
qint64 MeminfoField(const QByteArray& meminfo, const QByteArray& name) {
    for (const QByteArray& line : meminfo.split('\n')) {
        if (!line.startsWith(name + ':'))
            continue;
        bool ok = false;
        const qint64 kilobytes =
            line.mid(name.size() + 1).simplified().split(' ').value(0).toLongLong(&ok);
        return ok ? kilobytes * 1024 : -1;
    }
    return -1;
}

QByteArray ReadSmallFile(const char* path) {
    QFile file(QString::fromLatin1(path));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // At most 64 KiB are read.
    return file.read(1 << 16);
}

// The room left under a cgroup v2 memory limit; -1 without a limit.
qint64 CgroupRoom() {
    const QByteArray limit = ReadSmallFile("/sys/fs/cgroup/memory.max").trimmed();
    bool limited = false;
    // memory.max holds "max" when unlimited, and an absent file reads as empty; both fail to parse
    // and mean no limit.
    const qint64 max = limit.toLongLong(&limited);
    if (!limited)
        return -1;
    bool ok = false;
    const qint64 used = ReadSmallFile("/sys/fs/cgroup/memory.current").trimmed().toLongLong(&ok);
    // Usage above the limit is clamped to zero room.
    return ok ? std::max<qint64>(0, max - used) : -1;
}

qint64 SystemFigure() {
    const QByteArray meminfo = ReadSmallFile("/proc/meminfo");
    const qint64 available = MeminfoField(meminfo, "MemAvailable");
    if (available < 0)
        return -1;
    // A missing SwapFree line counts as zero instead of failing the whole figure.
    const qint64 swap = std::max<qint64>(0, MeminfoField(meminfo, "SwapFree"));
    const qint64 room = CgroupRoom();
    return room < 0 ? available + swap : std::min(available + swap, room);
}
#elif defined(Q_OS_WIN)
qint64 SystemFigure() {
    MEMORYSTATUSEX status{};
    status.dwLength = sizeof(status);
    if (!GlobalMemoryStatusEx(&status))
        return -1;
    return qint64(std::min(status.ullAvailPageFile, status.ullAvailVirtual));
}
#else
qint64 SystemFigure() {
    return -1;
}
#endif

} // namespace

qint64 MemoryInfo::AvailableBytes() {
    return g_testFigure >= 0 ? g_testFigure : SystemFigure();
}

void MemoryInfo::SetAvailableBytesForTests(qint64 bytes) {
    g_testFigure = bytes;
}
