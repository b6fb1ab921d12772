#pragma once

#include "services/AtomicTarget.h"
#include "services/FileErrorText.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <algorithm>
#include <cerrno>
#include <utility>

// A disk that fails where it is told to. Its commit really replaces the file with what it
// took, so a write that commits after a failure shows in the file.
class FailingTarget : public AtomicTarget {
public:
    struct Plan {
        qint64 acceptBytes = -1;     // the device fails once it has taken this many (-1 never)
        qint64 chunk = 1 << 30;      // the most it takes in one call
        bool failOpen = false;       //
        bool failFlush = false;      // fails when the data is flushed to the disk
        bool acceptsNothing = false; // takes 0 bytes and says nothing is wrong
        int systemError = ENOSPC;    // what the failures are
    };

    FailingTarget(QString path, Plan plan) : m_path(std::move(path)), m_plan(plan) {}

    bool Open() override { return !m_plan.failOpen; }
    qint64 Write(const char* data, qint64 size) override {
        if (m_plan.acceptsNothing)
            return 0;
        qint64 take = std::min(size, m_plan.chunk);
        if (m_plan.acceptBytes >= 0)
            take = std::min(take, m_plan.acceptBytes - m_taken.size());
        if (take <= 0)
            return -1;
        m_taken.append(data, take);
        return take;
    }
    bool Flush() override { return !m_plan.failFlush; }
    bool Commit() override {
        ++commits;
        QFile file(m_path);
        return file.open(QIODevice::WriteOnly) && file.write(m_taken) == m_taken.size();
    }
    void Cancel() override { ++cancels; }
    QString Reason() const override { return FileErrorText::OfSystemError(m_plan.systemError); }

    int commits = 0;
    int cancels = 0;

private:
    QString m_path;
    Plan m_plan;
    QByteArray m_taken;
};
