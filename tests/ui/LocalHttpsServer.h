#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QSslCertificate>
#include <QSslServer>
#include <QUrl>

// An HTTPS server on 127.0.0.1 for the update check's tests, with the test certificate of
// tests/data/tls (signed by a CA that only the tests trust). It answers every request with
// one canned reply, or never (silent).
class LocalHttpsServer : public QObject {
    Q_OBJECT

public:
    // certificate: the base name of the server's .pem and .key in tests/data/tls.
    explicit LocalHttpsServer(const char* certificate = "server");

    // Listens on a free port of 127.0.0.1; false (with the reason in Error()) when it cannot.
    bool Start();
    QString Error() const { return m_error; }
    QUrl Url(const QString& path) const;

    void SetReply(const QByteArray& reply) { m_reply = reply; }
    void SetSilent(bool silent) { m_silent = silent; }

    // A whole HTTP/1.1 reply.
    static QByteArray Reply(int status, const QByteArray& reason, const QByteArray& body,
                            const QByteArray& extraHeaders = {});
    // The certificate of the CA that signed the server's certificate.
    static QList<QSslCertificate> TestCa();
    // The certificates of a .pem file of tests/data/tls.
    static QList<QSslCertificate> Certificates(const char* name);

    int RequestCount() const { return m_requests.size(); }
    QByteArray LastRequest() const {
        return m_requests.isEmpty() ? QByteArray() : m_requests.last();
    }

private:
    void Accept();

    QSslServer m_server;
    QByteArray m_reply;
    bool m_silent = false;
    QList<QByteArray> m_requests;
    QString m_error;
};
