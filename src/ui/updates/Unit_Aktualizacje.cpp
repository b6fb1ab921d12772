/*
 * Runs an update check through HttpsTextClient and shows its result in a small dialog. A check
 * starts either from ShowChecking(true), where showEvent starts Timer1 and its timeout calls
 * Check, or from AutomaticCheck, which leaves the window hidden. Check passes the session's
 * AdresWersji to the client, whose Finished and Failed signals arrive in CheckAnswered and
 * CheckFailed. Both end in EndCheck, which clears m_checking and m_automatic, stops the indicator
 * and gives the button aPobierz for a newer version or aZamknij otherwise; CheckEnded follows. An
 * answer that moves OstData writes today's day back to the session.
 */
#include "ui/updates/Unit_Aktualizacje.h"

#include "core/AppSession.h"
#include "core/VersionInfo.h"
#include "core/WebAddresses.h"
#include "services/Guarded.h"
#include "ui/updates/HttpsTextClient.h"
#include "widgets/ActivityIndicator.h"
#include "widgets/WebBrowser.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace {
// Escaping plus line breaks lets messages and paths show literally in the rich-text label:
// "a<b\nc" becomes "a&lt;b<br>c".
QString Escaped(const QString& text) {
    return text.toHtmlEscaped().replace(u'\n', QStringLiteral("<br>"));
}
} // namespace

TForm_Aktualizacje::TForm_Aktualizacje(AppSession& session, QWidget* parent)
    : QDialog(parent), m_session(session),
      m_runningVersion(VersionInfo::VersionText({}, QStringLiteral("FileVersion"))),
      m_client(new HttpsTextClient(this)), LinkLabel01(new QLabel(this)),
      AIndicator1(new ActivityIndicator(this)), AGButton1(new QPushButton(this)),
      aZamknij(new QAction(QStringLiteral("Zamknij"), this)),
      aPobierz(new QAction(QStringLiteral("Pobierz instalator"), this)), Timer1(new QTimer(this)) {
    setObjectName(QStringLiteral("TForm_Aktualizacje"));
    setWindowTitle(QStringLiteral("Aktualizacje"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    LinkLabel01->setObjectName(QStringLiteral("LinkLabel01"));
    LinkLabel01->setTextFormat(Qt::RichText);
    LinkLabel01->setWordWrap(true);
    LinkLabel01->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Only links react to mouse and keyboard. Since the label does not open links itself, an
    // activated link goes to LinkLabel01Click.
    LinkLabel01->setTextInteractionFlags(Qt::LinksAccessibleByMouse |
                                         Qt::LinksAccessibleByKeyboard);
    connect(LinkLabel01, &QLabel::linkActivated, this, &TForm_Aktualizacje::LinkLabel01Click);
    AIndicator1->setObjectName(QStringLiteral("AIndicator1"));
    AIndicator1->setAccessibleName(QStringLiteral("Sprawdzanie aktualizacji"));
    AIndicator1->setFixedSize(48, 48);
    AGButton1->setObjectName(QStringLiteral("AGButton1"));
    // Without autoDefault the button does not become the dialog's default button when it gets the
    // focus.
    AGButton1->setAutoDefault(false);
    aZamknij->setObjectName(QStringLiteral("aZamknij"));
    aPobierz->setObjectName(QStringLiteral("aPobierz"));
    connect(aZamknij, &QAction::triggered, this, &QDialog::close);
    connect(aPobierz, &QAction::triggered, this, &TForm_Aktualizacje::aPobierzExecute);
    // The single button runs whichever action SetButtonCommand last set, so it switches between
    // closing and downloading without reconnecting.
    connect(AGButton1, &QPushButton::clicked, this, [this] {
        if (m_buttonCommand)
            m_buttonCommand->trigger();
    });
    SetButtonCommand(aZamknij);

    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setSingleShot(true);
    Timer1->setInterval(100);
    connect(Timer1, &QTimer::timeout, this, &TForm_Aktualizacje::Timer1Timer);
    connect(m_client, &HttpsTextClient::Finished, this, &TForm_Aktualizacje::CheckAnswered);
    connect(m_client, &HttpsTextClient::Failed, this, &TForm_Aktualizacje::CheckFailed);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 12);
    layout->addWidget(LinkLabel01, 1);
    layout->addWidget(AIndicator1, 0, Qt::AlignHCenter);
    layout->addWidget(AGButton1);
    // The button stays hidden until a check ends in EndCheck or ShowChecking(false) shows a stored
    // answer.
    setFixedSize(394, 151);
    AGButton1->hide();
}

TForm_Aktualizacje::~TForm_Aktualizacje() = default;

void TForm_Aktualizacje::ShowChecking(bool checking) {
    m_checking = checking;
    if (checking) {
        // Aborting drops any running request without a signal, so its late answer cannot overwrite
        // the waiting text.
        m_client->Abort();
        ShowText(QStringLiteral("Sprawdzanie aktualizacji ..."));
        AIndicator1->Start();
        AIndicator1->show();
    } else {
        AIndicator1->Stop();
        AIndicator1->hide();
    }
    AGButton1->setVisible(!checking);
    // setModal before show makes the window modal while show returns at once, unlike exec.
    setModal(true);
    show();
    raise();
    activateWindow();
}

void TForm_Aktualizacje::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A showing that the window system sends on its own, such as restoring from minimised, does
    // not start a check; m_checking limits this to a showing in the waiting state.
    if (m_checking && !event->spontaneous())
        Timer1->start();
}

void TForm_Aktualizacje::Timer1Timer() {
    Timer1->stop();
    Check(false);
}

void TForm_Aktualizacje::AutomaticCheck() {
    // With no address, the automatic check does nothing at all, while Check reports the missing
    // address in the window.
    if (m_session.Update().AdresWersji.trimmed().isEmpty())
        return;
    if (!UpdateCheck::AutomaticCheckDue(m_session.Update().SprAkualCoDni,
                                        m_session.Update().OstData,
                                        UpdateCheck::DayNumber(QDate::currentDate())))
        return;
    Check(true);
}

void TForm_Aktualizacje::Check(bool automatic) {
    m_automatic = automatic;
    m_checking = true;
    // An address of spaces only counts as missing.
    if (m_session.Update().AdresWersji.trimmed().isEmpty()) {
        ReportMissingAddress();
        return;
    }
    // The result arrives later through CheckAnswered or CheckFailed. A non-https address also
    // comes back as Failed.
    m_client->Get(QUrl(m_session.Update().AdresWersji));
}

// Not an error of the check: nothing was asked, so nothing is reported as failed.
void TForm_Aktualizacje::ReportMissingAddress() {
    ShowText(QStringLiteral("Adres sprawdzania aktualizacji nie jest ustawiony.<br>Można go "
                            "podać w pliku ustawień %1, w sekcji [TForm_Aktualizacje], "
                            "kluczem AdresWersji.")
                 .arg(Escaped(QDir::toNativeSeparators(m_session.Folders().SettingsFilePath()))));
    // Ends like a check with no newer version, so the button closes the window.
    EndCheck(false);
    Q_EMIT CheckEnded();
}

void TForm_Aktualizacje::CheckAnswered(const QByteArray& reply) {
    const UpdateCheck::Answer answer = UpdateCheck::Evaluate(reply, m_runningVersion);
    bool newer = false;
    switch (answer.outcome) {
    case UpdateCheck::Outcome::Newer: {
        newer = true;
        QString text = QStringLiteral("Są nowe aktualizacje do pobrania.");
        // A change-log address that is no web page is left out rather than offered.
        if (WebAddresses::IsWebAddress(m_session.Update().AdresZmian))
            text += QStringLiteral("<br><br>Zobacz <a href=\"%1\">zmiany</a>.")
                        .arg(m_session.Update().AdresZmian.toHtmlEscaped());
        ShowText(text);
        break;
    }
    case UpdateCheck::Outcome::NotNewer:
        ShowText(QStringLiteral("Brak dostępnych aktualizacji."));
        break;
    case UpdateCheck::Outcome::NoData:
        ShowText(QStringLiteral("Brak danych o aktualizacji."));
        break;
    }
    // Only answers that UpdateCheck marks as moving the day store m_strona and today's day number.
    // Other answers leave both, so the next AutomaticCheck's due test still sees the old day.
    if (answer.MovesOstData()) {
        m_strona = answer.Strona;
        // The settings are copied, changed and set back whole through SetUpdate.
        UpdateSettings update = m_session.Update();
        update.OstData = UpdateCheck::DayNumber(QDate::currentDate());
        m_session.SetUpdate(update);
    }
    EndCheck(newer);
    Q_EMIT CheckEnded();
}

void TForm_Aktualizacje::CheckFailed(const QString& message) {
    ShowText(QStringLiteral("Błąd sprawdzania aktualizacji:<br>") + Escaped(message));
    // The window stands finished behind the error dialog; an automatic check only logs.
    const bool automatic = m_automatic;
    EndCheck(false);
    // The report opens a dialog only for a manual check, and only when Loc::ShowsDialog allows it
    // for this message.
    DM().Report(QString::fromLatin1(Loc::UA_SA_135), message, {},
                !automatic && Loc::ShowsDialog(Loc::UA_SA_135));
    if (automatic)
        Q_EMIT AutomaticCheckFailed(QStringLiteral("Nie udało się sprawdzić aktualizacji: ") +
                                    message);
    Q_EMIT CheckEnded();
}

// The end of every check: the indicator stops and the button comes back with its command.
void TForm_Aktualizacje::EndCheck(bool newer) {
    // Copied first because the next lines clear it.
    const bool automatic = m_automatic;
    m_checking = false;
    m_automatic = false;
    AIndicator1->Stop();
    AIndicator1->hide();
    SetButtonCommand(newer ? aPobierz : aZamknij);
    AGButton1->show();
    // A newer version found by the automatic check is the one case where the hidden window opens
    // itself. It then shows the answer without starting another check.
    if (automatic && newer)
        ShowChecking(false);
}

void TForm_Aktualizacje::ShowText(const QString& html) {
    LinkLabel01->setText(html);
    // The accessible name is the plain text of the HTML, so screen readers get no markup; "a<br>b"
    // becomes two lines.
    LinkLabel01->setAccessibleName(QTextDocumentFragment::fromHtml(html).toPlainText());
}

void TForm_Aktualizacje::SetButtonCommand(QAction* command) {
    m_buttonCommand = command;
    // The button's caption follows the command's text.
    AGButton1->setText(command->text());
}

void TForm_Aktualizacje::aPobierzExecute() {
    // Opens the download page of the last usable answer and then closes the window.
    GuardedRun(Loc::UA_SA_135, [this] { WebBrowser::Open(m_strona); });
    close();
}

void TForm_Aktualizacje::LinkLabel01Click(const QString& link) {
    GuardedRun(Loc::UA_SA_135, [&link] { WebBrowser::Open(link); });
}

void TForm_Aktualizacje::done(int result) {
    // Runs for accept, reject and close alike. Stopping Timer1 keeps a pending check from starting
    // after the window has gone.
    Timer1->stop();
    AIndicator1->Stop();
    // A running check is aborted without a signal, so no CheckEnded follows. The flags are reset
    // here because EndCheck will not run.
    if (m_checking) {
        m_client->Abort();
        m_checking = false;
        m_automatic = false;
    }
    QDialog::done(result);
}
