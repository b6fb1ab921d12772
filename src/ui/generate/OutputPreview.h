#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>

class QTextDocument;
class QThread;

// Reads an output document for the preview off the GUI thread, so a run of a thousand letters
// does not hold the window while its RTF is turned into a QTextDocument. Only the last request
// counts: a result that arrives after a newer request, or after Cancel, is thrown away.
class OutputPreview : public QObject {
    Q_OBJECT

public:
    explicit OutputPreview(QObject* parent = nullptr);
    ~OutputPreview() override;

    void Request(const QByteArray& rtf);
    void Cancel();
    bool IsPending() const { return m_pending; }
    // Waits for every reading still running; only the last request's result is delivered.
    void Wait();

Q_SIGNALS:
    // The document has no parent and lives in the GUI thread; the receiver takes it.
    void Ready(QTextDocument* document);

private:
    void Deliver(QTextDocument* document, int request);

    QList<QPointer<QThread>> m_threads;
    int m_request = 0;
    bool m_pending = false;
};
