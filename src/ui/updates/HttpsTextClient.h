#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSslCertificate>
#include <QSslError>
#include <QString>

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;
class QUrl;

// Fetches one small text over HTTPS, in the background: the server's certificate and host
// name are verified against the system's trust store (plus any extra CA certificates given),
// TLS 1.2 or newer, no redirect followed (a redirect is a failure), a time limit, and a
// reply of at most UpdateCheck::kMaxReplySize bytes. Either Finished or Failed follows every
// Get, unless Abort comes first.
class HttpsTextClient : public QObject {
    Q_OBJECT

public:
    static constexpr int kDefaultTimeLimitMs = 15000;

    explicit HttpsTextClient(QObject* parent = nullptr);
    ~HttpsTextClient() override;

    // Certificates trusted beside the system's (a test server's CA, a company's own CA).
    void SetExtraCaCertificates(const QList<QSslCertificate>& certificates);
    void SetTimeLimit(int milliseconds);
    // The one-shot timer of the time limit, "TimerLimitCzasu"; firing it ends the request.
    QTimer* TimeLimitTimer() const { return m_limit; }

    // Starts a GET (ending any request still running, without a signal). A failure to even
    // start (an address that is no https address) is reported by Failed as well.
    void Get(const QUrl& url);
    void Abort();
    bool IsBusy() const { return !m_reply.isNull(); }

Q_SIGNALS:
    void Finished(const QByteArray& body);
    void Failed(const QString& message);

private:
    void ReplyReadyRead();
    void ReplyFinished();
    void ReplySslErrors(const QList<QSslError>& errors);
    void TimeLimitReached();
    void Fail(const QString& message);
    void DropReply();

    QNetworkAccessManager* m_manager;
    QTimer* m_limit;
    QPointer<QNetworkReply> m_reply;
    QList<QSslCertificate> m_extraCa;
    QByteArray m_body;
    QString m_sslErrors;
    // Counts the requests begun and ended, so a failure queued for an ended one is dropped.
    unsigned m_generation = 0;
};
