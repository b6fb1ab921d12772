#pragma once

#include <QString>

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

// Paths that exist but are no regular file, for tests that a reader refuses them before it
// opens them: a named pipe (FIFO), a socket, a folder and a device (a link to /dev/null).
// Opening the FIFO would wait for a writer for ever, so should a reader open it after all, a
// watchdog plays the other end after a while: the test then fails instead of hanging.
class SpecialFiles {
public:
    struct File {
        const char* kind; // for SCOPED_TRACE
        QString name;     // the file name within the folder
        QString path;
        QString phrase; // what the refusal says the path is
    };

    // Makes the files in the folder, named after their kind with the extension (".gml").
    SpecialFiles(const QString& folder, const QString& extension);
    ~SpecialFiles();
    SpecialFiles(const SpecialFiles&) = delete;
    SpecialFiles& operator=(const SpecialFiles&) = delete;

    // The files this system could make (none where FIFOs and sockets do not exist).
    const std::vector<File>& Files() const { return m_files; }

private:
    void Watch(QString fifo);

    std::vector<File> m_files;
    int m_socket = -1;
    std::mutex m_mutex;
    std::condition_variable m_stop;
    bool m_stopping = false;
    std::thread m_watchdog;
};
