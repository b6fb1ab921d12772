/*
 * Turns RTF into a QTextDocument on a new low-priority thread for each request, moves the document
 * to the GUI thread and queues its delivery back to this object. A counter stamps each request,
 * and Deliver drops any result whose stamp is no longer current. Cancel only bumps that counter.
 * The destructor cancels and then waits for every worker.
 */
#include "ui/generate/OutputPreview.h"

#include "richtext/RichTextImport.h"

#include <QTextDocument>
#include <QThread>

#include <memory>

OutputPreview::OutputPreview(QObject* parent) : QObject(parent) {}

OutputPreview::~OutputPreview() {
    // Cancel marks any result still on its way as stale; Wait then blocks until no worker can
    // still call back into this object.
    Cancel();
    Wait();
}

void OutputPreview::Request(const QByteArray& rtf) {
    // The stamp this result carries; a later Request or Cancel raises m_request, so Deliver drops
    // it.
    const int request = ++m_request;
    m_pending = true;
    QThread* guiThread = thread();
    QThread* worker = QThread::create([this, rtf, request, guiThread] {
        // Held so that a result whose delivery is dropped (the receiver gone) is still freed.
        auto document = std::make_shared<std::unique_ptr<QTextDocument>>(RichTextImport::Read(rtf));
        (*document)->moveToThread(guiThread);
        // Queued to this object, so Deliver runs on the GUI thread.
        QMetaObject::invokeMethod(
            this, [this, document, request] { Deliver(document->release(), request); },
            Qt::QueuedConnection);
    });
    connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    // Finished workers delete themselves, which nulls their QPointer; pruning keeps the list from
    // growing with each request.
    m_threads.removeAll(nullptr);
    m_threads.append(worker);
    worker->start(QThread::LowPriority);
}

void OutputPreview::Cancel() {
    ++m_request;
    m_pending = false;
}

void OutputPreview::Wait() {
    for (const QPointer<QThread>& worker : std::as_const(m_threads))
        if (worker)
            worker->wait();
}

void OutputPreview::Deliver(QTextDocument* document, int request) {
    if (request != m_request) {
        delete document;
        return;
    }
    m_pending = false;
    Q_EMIT Ready(document);
}
