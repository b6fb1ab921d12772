#pragma once

#include <QDialog>

class QLabel;
class LinkLabel;
struct WebAddresses;

// The about box: the program's name, description and version, the maker and his links.
class TForm_OProgramie : public QDialog {
    Q_OBJECT

public:
    explicit TForm_OProgramie(QWidget* parent = nullptr);

    void ShowModal();
    // The texts of the program's version information, taken anew at every showing.
    void Fill();
    // The maker's page and mail address of the settings (the defaults until given).
    void SetAddresses(const WebAddresses& addresses);

private:
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    LinkLabel* Label7;
    LinkLabel* Label8;
    QLabel* Image1;
    QString m_mailAddress;
};
