/*
 * Creates a folder and, on Unix, a FIFO, a symlink to /dev/null and a bound Unix socket beside it.
 * Each one that could be made is recorded with its kind, file name, path and label. A watchdog
 * thread frees anything stuck on the FIFO after 30 s. The destructor stops that thread through the
 * shared mutex, flag and condition variable, then closes the socket.
 */
#include "support/SpecialFiles.h"

#include <QDir>
#include <QFile>

#include <chrono>
#include <cstring>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#endif

SpecialFiles::SpecialFiles(const QString& folder, const QString& extension) {
    QDir().mkpath(folder);
    const auto pathOf = [&](const char* kind) { return QDir(folder).filePath(kind + extension); };
    const QString directory = pathOf("folder");
    QDir().mkpath(directory);
    m_files.push_back({"folder", QFileInfo(directory).fileName(), directory, "folder"});
#ifdef Q_OS_UNIX
    const QString fifo = pathOf("potok");
    // A FIFO that cannot be made is left out, no watchdog starts, and the destructor finds nothing
    // to join.
    if (::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0) {
        m_files.push_back({"fifo", QFileInfo(fifo).fileName(), fifo, "potok (FIFO)"});
        m_watchdog = std::thread(&SpecialFiles::Watch, this, fifo);
    }
    const QString device = pathOf("urzadzenie");
    if (QFile::exists("/dev/null") && QFile::link("/dev/null", device))
        m_files.push_back({"device", QFileInfo(device).fileName(), device, "urządzenie"});
    const QString socketPath = pathOf("gniazdo");
    const QByteArray socketName = QFile::encodeName(socketPath);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The strict comparison leaves room for the terminating zero that the zeroed address supplies;
    // a longer path gets no socket.
    if (size_t(socketName.size()) < sizeof(address.sun_path)) {
        std::memcpy(address.sun_path, socketName.constData(), size_t(socketName.size()));
        m_socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (m_socket >= 0 &&
            ::bind(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0)
            m_files.push_back({"socket", QFileInfo(socketPath).fileName(), socketPath, "gniazdo"});
    }
#endif
}

SpecialFiles::~SpecialFiles() {
    {
        const std::lock_guard lock(m_mutex);
        // Setting the flag under the mutex before notifying means Watch cannot miss the stop
        // between testing the flag and waiting.
        m_stopping = true;
    }
    m_stop.notify_all();
    if (m_watchdog.joinable())
        m_watchdog.join();
#ifdef Q_OS_UNIX
    if (m_socket >= 0)
        ::close(m_socket);
#endif
}

void SpecialFiles::Watch(QString fifo) {
#ifdef Q_OS_UNIX
    std::unique_lock lock(m_mutex);
    if (m_stop.wait_for(lock, std::chrono::seconds(30), [this] { return m_stopping; }))
        return;
    // A reader is stuck in open() or read(): a writer that comes and goes lets it see the end
    // of the file; a read end kept open lets a stuck writer go on.
    const QByteArray name = QFile::encodeName(fifo);
    const int readEnd = ::open(name.constData(), O_RDONLY | O_NONBLOCK);
    // wait_for releases the mutex while it waits, so the destructor can set m_stopping; every 50
    // ms a write end is opened and closed at once.
    while (!m_stop.wait_for(lock, std::chrono::milliseconds(50), [this] { return m_stopping; })) {
        const int writeEnd = ::open(name.constData(), O_WRONLY | O_NONBLOCK);
        if (writeEnd >= 0)
            ::close(writeEnd);
    }
    if (readEnd >= 0)
        ::close(readEnd);
#else
    Q_UNUSED(fifo);
#endif
}
