/*
 * Fetches one HTTPS resource at a time with Qt's network manager and reports its outcome as one
 * Finished or one Failed signal, unless an Abort or a new Get ends it first. Get clears the state,
 * builds a request with fixed headers, manual redirects, no cache and peer-verified TLS 1.2 or
 * newer, and then starts the single-shot time limit. The reply's readyRead, sslErrors and finished
 * slots and the timer share m_reply, m_body and m_sslErrors. Each ending goes through DropReply,
 * which bumps m_generation, stops the timer and detaches the reply, so later callbacks find
 * m_reply empty and return.
 */
#include "ui/updates/HttpsTextClient.h"

#include "core/UpdateCheck.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QStringList>
#include <QTimer>
#include <QUrl>

namespace {
// The two headers the maker's server has always been asked with.
const QByteArray kAccept = "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8";
const QByteArray kUserAgent = "Mozilla/3.0 (compatible; Indy Library)";
} // namespace

HttpsTextClient::HttpsTextClient(QObject* parent)
    : QObject(parent), m_manager(new QNetworkAccessManager(this)), m_limit(new QTimer(this)) {
    m_limit->setObjectName(QStringLiteral("TimerLimitCzasu"));
    m_limit->setSingleShot(true);
    // SetTimeLimit only changes this interval; each Get restarts the timer with whatever interval
    // is set at that moment.
    m_limit->setInterval(kDefaultTimeLimitMs);
    connect(m_limit, &QTimer::timeout, this, &HttpsTextClient::TimeLimitReached);
}

HttpsTextClient::~HttpsTextClient() {
    // The running reply is detached and aborted while this object is still whole, so none of its
    // signals reaches a slot during destruction.
    DropReply();
}

void HttpsTextClient::SetExtraCaCertificates(const QList<QSslCertificate>& certificates) {
    m_extraCa = certificates;
    // A kept connection or TLS session was verified against the old list.
    m_manager->clearConnectionCache();
}

void HttpsTextClient::SetTimeLimit(int milliseconds) {
    m_limit->setInterval(milliseconds);
}

void HttpsTextClient::Get(const QUrl& url) {
    DropReply();
    m_body.clear();
    m_sslErrors.clear();
    if (!url.isValid() || url.scheme().toLower() != u"https" || url.host().isEmpty()) {
        // Reported from the event loop, as every other outcome, so a caller sees one order.
        const QString message =
            QStringLiteral("Adres „%1” nie jest adresem https.").arg(url.toString());
        // The captured generation is the one DropReply has just set. A Get or Abort before this
        // zero-delay timer fires bumps m_generation, so the stale failure is dropped.
        QTimer::singleShot(0, this, [this, message, generation = m_generation] {
            if (generation == m_generation)
                Q_EMIT Failed(message);
        });
        return;
    }
    QNetworkRequest request(url);
    request.setRawHeader("Accept", kAccept);
    request.setRawHeader("User-Agent", kUserAgent);
    // A 3xx reply is not followed. It reaches ReplyFinished, which reports it as a failure naming
    // its Location target.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    // AlwaysNetwork keeps a cached copy from answering, so each check asks the server.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    // The configuration is rebuilt from the application default on each Get, so a change to
    // m_extraCa takes effect on the next request.
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setProtocol(QSsl::TlsV1_2OrLater);
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    // Given a list of its own, Qt stops loading the system's certificates on demand: the
    // system's are named too, so the extra ones are trusted beside them, not instead.
    if (!m_extraCa.isEmpty())
        tls.setCaCertificates(QSslConfiguration::systemCaCertificates() + m_extraCa);
    request.setSslConfiguration(tls);

    // m_reply is a QPointer, so it reads as null if the reply is deleted elsewhere. IsBusy and
    // each slot test it.
    m_reply = m_manager->get(request);
    connect(m_reply, &QNetworkReply::readyRead, this, &HttpsTextClient::ReplyReadyRead);
    connect(m_reply, &QNetworkReply::finished, this, &HttpsTextClient::ReplyFinished);
    connect(m_reply, &QNetworkReply::sslErrors, this, &HttpsTextClient::ReplySslErrors);
    // The limit counts from sending to finished, not between chunks, so a slow but steady reply
    // still fails once it runs past the interval.
    m_limit->start();
}

void HttpsTextClient::Abort() {
    DropReply();
}

void HttpsTextClient::DropReply() {
    // The generation is bumped even when no reply exists, which cancels a failure that Get has
    // queued.
    ++m_generation;
    m_limit->stop();
    if (QNetworkReply* reply = m_reply.data()) {
        m_reply.clear();
        // Disconnecting before abort() keeps the signals that abort may raise away from
        // ReplyFinished, so the caller gets no failure it did not ask for.
        reply->disconnect(this);
        reply->abort();
        // deleteLater rather than delete: DropReply can run inside a slot called by this same
        // reply.
        reply->deleteLater();
    }
}

// The request is dropped before the signal is emitted, so a Failed handler may call Get at once;
// that request starts clean and is not dropped afterwards.
void HttpsTextClient::Fail(const QString& message) {
    DropReply();
    Q_EMIT Failed(message);
}

void HttpsTextClient::ReplyReadyRead() {
    if (!m_reply)
        return;
    // The check runs before reading, so m_body never grows past kMaxReplySize. A body exactly at
    // the limit passes, because the test is strictly greater.
    if (m_body.size() + m_reply->bytesAvailable() > UpdateCheck::kMaxReplySize) {
        Fail(QStringLiteral("Odpowiedź serwera jest dłuższa niż %1 KB.")
                 .arg(UpdateCheck::kMaxReplySize / 1024));
        return;
    }
    m_body += m_reply->readAll();
}

// The errors are only collected: nothing here ignores them, so the handshake fails.
void HttpsTextClient::ReplySslErrors(const QList<QSslError>& errors) {
    QStringList texts;
    for (const QSslError& error : errors)
        texts.append(error.errorString());
    // Each call replaces the text, so only the last batch of errors is reported.
    m_sslErrors = texts.join(QStringLiteral("; "));
}

void HttpsTextClient::ReplyFinished() {
    QNetworkReply* reply = m_reply.data();
    if (!reply)
        return;
    // A reply with no HTTP status, such as a connection or TLS failure, gives 0 here. It passes
    // the 3xx and 4xx tests and is reported by the TLS or network branch.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QString reason =
        reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString().trimmed();
    // The status is tested before the error code because Qt also sets an error on 4xx/5xx replies,
    // and the status gives the plainer message.
    if (status >= 300 && status < 400) {
        // A missing Location header gives an empty target in the message.
        const QString target = reply->header(QNetworkRequest::LocationHeader).toUrl().toString();
        Fail(QStringLiteral("Serwer przekierował zapytanie (HTTP %1) pod adres „%2”; "
                            "przekierowania nie są wykonywane.")
                 .arg(status)
                 .arg(target));
        return;
    }
    if (status >= 400) {
        Fail(QStringLiteral("Serwer odpowiedział błędem HTTP %1 %2.").arg(status).arg(reason));
        return;
    }
    // Collected TLS errors are reported before the generic network error that the failed handshake
    // also leaves on the reply.
    if (!m_sslErrors.isEmpty()) {
        Fail(QStringLiteral("Nie można bezpiecznie połączyć się z serwerem: %1.").arg(m_sslErrors));
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        Fail(QStringLiteral("Brak połączenia z serwerem: %1").arg(reply->errorString()));
        return;
    }
    // Any other status, such as 204 or 206, still fails; only a plain 200 counts as an answer.
    if (status != 200) {
        Fail(QStringLiteral("Serwer odpowiedział kodem HTTP %1 %2.").arg(status).arg(reason));
        return;
    }
    // Reads what arrived after the last readyRead, through the same size check. An overflow there
    // has already called Fail, which cleared m_reply.
    ReplyReadyRead();
    if (!m_reply)
        return; // too long: already failed
    // The body is copied out because a Finished handler may call Get, which clears m_body while
    // the signal's reference would still point at it.
    const QByteArray body = m_body;
    DropReply();
    Q_EMIT Finished(body);
}

void HttpsTextClient::TimeLimitReached() {
    if (!m_reply)
        return;
    Fail(QStringLiteral("Serwer nie odpowiedział w ciągu %1 s.")
             .arg((m_limit->interval() + 999) / 1000));
}
