/*
 * Serves HTTPS on the loopback address from a QSslServer loaded with a certificate and an
 * elliptic-curve key read from the tests' tls data folder. Start listens on a port the system
 * picks, and Url builds addresses on that port. Each accepted socket buffers its input until a
 * blank line ends the headers, records that request, and then, unless the server is silent, writes
 * the one preset reply and disconnects. Reply composes such replies with a Content-Length that
 * matches the body.
 */
#include "LocalHttpsServer.h"

#include "support/TestPaths.h"

#include <QFile>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>

#include <memory>

namespace {
// An unreadable file gives an empty array, so a certificate or key that is not found ends up null
// instead of failing here.
QByteArray ReadTls(const QByteArray& name) {
    QFile file(TestPaths::Data() + QStringLiteral("tls/") + QString::fromLatin1(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

LocalHttpsServer::LocalHttpsServer(const char* certificate) {
    const QByteArray name(certificate);
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(QSslCertificate(ReadTls(name + ".pem"), QSsl::Pem));
    tls.setPrivateKey(QSslKey(ReadTls(name + ".key"), QSsl::Ec, QSsl::Pem));
    // Clients are not asked for certificates of their own.
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);
    m_server.setSslConfiguration(tls);
    connect(&m_server, &QTcpServer::pendingConnectionAvailable, this, &LocalHttpsServer::Accept);
}

bool LocalHttpsServer::Start() {
    if (!QSslSocket::supportsSsl()) {
        m_error = QStringLiteral("no TLS backend");
        return false;
    }
    // Port 0 lets the system choose a free port; Url reads the chosen one back through serverPort.
    if (!m_server.listen(QHostAddress::LocalHost, 0)) {
        m_error = m_server.errorString();
        return false;
    }
    return true;
}

QUrl LocalHttpsServer::Url(const QString& path) const {
    return QUrl(QStringLiteral("https://127.0.0.1:%1/%2").arg(m_server.serverPort()).arg(path));
}

QByteArray LocalHttpsServer::Reply(int status, const QByteArray& reason, const QByteArray& body,
                                   const QByteArray& extraHeaders) {
    // Only one CRLF follows extraHeaders, and it forms the blank line that ends the headers, so
    // each extra header must end in its own CRLF. Connection: close matches the disconnect after
    // the reply is written.
    return "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason +
           "\r\nContent-Type: text/plain\r\nContent-Length: " + QByteArray::number(body.size()) +
           "\r\nConnection: close\r\n" + extraHeaders + "\r\n" + body;
}

QList<QSslCertificate> LocalHttpsServer::TestCa() {
    return Certificates("ca.pem");
}

QList<QSslCertificate> LocalHttpsServer::Certificates(const char* name) {
    return QSslCertificate::fromData(ReadTls(name), QSsl::Pem);
}

void LocalHttpsServer::Accept() {
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        // Shared with the lambda so that partial reads of this socket build up across readyRead
        // calls.
        auto received = std::make_shared<QByteArray>();
        // The socket is freed once either side closes the connection.
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, received] {
            *received += socket->readAll();
            // A request counts as soon as its headers end with a blank line; a body sent after
            // that is not waited for.
            if (!received->contains("\r\n\r\n"))
                return;
            m_requests.append(*received);
            received->clear();
            // A silent server records the request but neither answers nor closes, so a client
            // stays busy.
            if (m_silent)
                return;
            socket->write(m_reply);
            socket->disconnectFromHost();
        });
    }
}
