#pragma once

#include "core/UpdateCheck.h"

#include <QDialog>

class ActivityIndicator;
class AppSession;
class HttpsTextClient;
class QAction;
class QLabel;
class QPushButton;
class QTimer;

// The update check: asks the maker's server for the newest version and offers its download
// page when it is newer than the running program. The fetch runs in the background (the
// window shows its waiting state and stays responsive; the automatic check at start-up
// shows nothing unless it finds a newer version or fails).
class TForm_Aktualizacje : public QDialog {
    Q_OBJECT

public:
    // The update settings (the interval, the day of the last answer, the addresses) are the
    // session's; an answered check moves the day there.
    explicit TForm_Aktualizacje(AppSession& session, QWidget* parent = nullptr);
    ~TForm_Aktualizacje() override;

    HttpsTextClient& Client() { return *m_client; }
    // The version the answer is compared with: the program's file version unless set.
    void SetRunningVersion(const QString& version) { m_runningVersion = version; }

    // Shows the window modally, without waiting for it to close. Checking: the waiting
    // state, and the check 100 ms later (Timer1); otherwise the last answer as it stands.
    void ShowChecking(bool checking);
    // Once after the start-up document: when due and an address is set, checks without the
    // window, which opens only for a newer version. A failure is logged and announced by
    // AutomaticCheckFailed: surveyors often work offline, and a box at every start would
    // stand between them and their work.
    void AutomaticCheck();

    bool IsChecking() const { return m_checking; }
    // The download page of the last usable answer.
    const QString& Strona() const { return m_strona; }

    // Every way of closing the window: the timer, the indicator and a running check stop.
    void done(int result) override;

Q_SIGNALS:
    // After every check that ran to its end, answered or failed.
    void CheckEnded();
    // An automatic check failed; the message is for the status bar.
    void AutomaticCheckFailed(const QString& message);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Timer1Timer();
    void Check(bool automatic);
    void ReportMissingAddress();
    void CheckAnswered(const QByteArray& reply);
    void CheckFailed(const QString& message);
    void EndCheck(bool newer);
    void ShowText(const QString& html);
    void SetButtonCommand(QAction* command);
    void aPobierzExecute();
    void LinkLabel01Click(const QString& link);

    AppSession& m_session;
    QString m_runningVersion;
    QString m_strona;
    bool m_checking = false;
    bool m_automatic = false;

    HttpsTextClient* m_client;
    QLabel* LinkLabel01;
    ActivityIndicator* AIndicator1;
    QPushButton* AGButton1;
    QAction* aZamknij;
    QAction* aPobierz;
    QAction* m_buttonCommand = nullptr;
    QTimer* Timer1;
};
