/*
 * An options dialog with a page tree on the left and a stack of three pages on the right, tied
 * together by position: the tree's items in pre-order (Ogólne, Generowanie pliku RTF, Zmiana
 * danych) match the pages in the order they were added. A caller picks the start page by object
 * name through ExecuteAtPage or OpenAtPage. Each non-spontaneous show refreshes the template
 * library, copies the session's settings into the controls, clears the change flag and shows that
 * page. OK writes the controls back into the session. The close box asks about unsaved changes
 * first, while Cancel drops them silently.
 */
#include "ui/options/Unit_Opcje.h"

#include "core/AppSession.h"
#include "services/Guarded.h"
#include "services/Unit_DM.h"
#include "ui/options/PageTreeDelegate.h"
#include "widgets/AppIcons.h"
#include "widgets/DialogKit.h"
#include "widgets/TemplateComboBox.h"
#include "widgets/WebBrowser.h"

#include <QAction>
#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStyle>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

namespace {
// The object name is what OpenAtPage compares against. The trailing stretch keeps the group box at
// the top of the page.
QWidget* MakePage(const char* name, QGroupBox* group) {
    auto* page = new QWidget;
    page->setObjectName(QString::fromLatin1(name));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(group);
    layout->addStretch();
    return page;
}
} // namespace

// Every control is built in the initializer list, so the Create* functions only name and lay them
// out. CopyIn and CopyBack reach the same members later.
TForm_Opcje::TForm_Opcje(AppSession& session, QWidget* parent)
    : QDialog(parent), m_session(session), TV1(new QTreeWidget(this)),
      PageControl1(new QStackedWidget(this)),
      CheckBox1(new QCheckBox(QStringLiteral("Wczytaj ostatni plik"), this)),
      AdvSpinEdit1(new QSpinBox(this)), AdvEditBtn1(new QLineEdit(this)),
      AdvEdit5(new QLineEdit(this)), AdvTreeComboBox1(new TemplateComboBox(this)),
      CheckBox2(new QCheckBox(QStringLiteral("Dodaj pusty dokument"), this)),
      AdvEdit1(DialogKit::HintedEdit("AdvEdit1", QStringLiteral("Nazwa"), this)),
      AdvEdit2(DialogKit::HintedEdit("AdvEdit2", QStringLiteral("Nazwa"), this)),
      AdvEdit3(DialogKit::HintedEdit("AdvEdit3", QStringLiteral("Adres 1 (ulica, numer)"), this)),
      AdvEdit4(
          DialogKit::HintedEdit("AdvEdit4", QStringLiteral("Adres 2 (kod, miejscowość)"), this)),
      btnInstrukcja(new QPushButton(this)), btnOK(new QPushButton(QStringLiteral("OK"), this)),
      btnAnuluj(new QPushButton(QStringLiteral("Anuluj"), this)) {
    setObjectName(QStringLiteral("TForm_Opcje"));
    setWindowTitle(QStringLiteral("Opcje"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    // The tree is filled before any page exists. TV1_OnCurrentItemChanged checks the index against
    // the page count, so a current-item change in between switches no page.
    CreateTree();
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // Pages must be added in the pre-order of the tree items, since FlatIndex and ItemAt map items
    // to pages by position alone.
    PageControl1->addWidget(CreateOgolne());
    PageControl1->addWidget(CreateGenRTF());
    PageControl1->addWidget(CreateZmianaDanych());

    DialogKit::SetUpHelpButton(btnInstrukcja);
    DialogKit::SetUpButton(btnOK, "btnOK");
    DialogKit::SetUpButton(btnAnuluj, "btnAnuluj");
    connect(btnInstrukcja, &QPushButton::clicked, this, &TForm_Opcje::btnInstrukcjaClick);
    connect(btnOK, &QPushButton::clicked, this, &TForm_Opcje::btnOKClick);
    connect(btnAnuluj, &QPushButton::clicked, this, &TForm_Opcje::btnAnulujClick);

    auto* pages = new QHBoxLayout;
    pages->addWidget(TV1);
    pages->addWidget(PageControl1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(pages, 1);
    layout->addLayout(DialogKit::ButtonRow(btnInstrukcja, {btnOK, btnAnuluj}));
    setFixedSize(694, 301);
    // The library is set here, before any showEvent calls CopyIn, which hands the combo box its
    // reference.
    AdvTreeComboBox1->SetLibrary(&m_session.Templates());
    // Wired last, after every control exists. CopyIn still triggers these signals on each show,
    // which is why showEvent clears the flag afterwards.
    ConnectChanges();
}

void TForm_Opcje::CreateTree() {
    TV1->setObjectName(QStringLiteral("TV1"));
    TV1->setAccessibleName(QStringLiteral("Opcje"));
    TV1->setHeaderHidden(true);
    TV1->setColumnCount(1);
    TV1->setRootIsDecorated(false);
    TV1->setIndentation(0);
    // With expanding turned off, the expandAll calls are what keep Zmiana danych visible under its
    // parent.
    TV1->setItemsExpandable(false);
    TV1->setUniformRowHeights(true);
    TV1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TV1->setSelectionMode(QAbstractItemView::SingleSelection);
    TV1->setItemDelegate(new PageTreeDelegate(TV1));
    TV1->setFixedWidth(190);
    new QTreeWidgetItem(TV1, {QStringLiteral("Ogólne")});
    auto* genRtf = new QTreeWidgetItem(TV1, {QStringLiteral("Generowanie pliku RTF")});
    new QTreeWidgetItem(genRtf, {QStringLiteral("Zmiana danych")});
    TV1->expandAll();
    // Qt refuses to make a disabled node current, as the tree refuses to select it.
    connect(TV1, &QTreeWidget::currentItemChanged, this, &TForm_Opcje::TV1_OnCurrentItemChanged);
}

QWidget* TForm_Opcje::CreateOgolne() {
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    AdvSpinEdit1->setObjectName(QStringLiteral("AdvSpinEdit1"));
    // Days between update checks; the label beside it gives 0 as no checking.
    AdvSpinEdit1->setRange(0, 100);
    AdvSpinEdit1->setFixedWidth(70);
    auto* start = new QGroupBox(QStringLiteral("Uruchomieniu programu"));
    start->setObjectName(QStringLiteral("GroupBox1"));
    auto* startLayout = new QGridLayout(start);
    startLayout->addWidget(CheckBox1, 0, 0, 1, 3);
    startLayout->addWidget(DialogKit::LabelFor(QStringLiteral("Sprawdzaj aktualizacje co [dni]:"),
                                               AdvSpinEdit1, start),
                           1, 0);
    startLayout->addWidget(AdvSpinEdit1, 1, 1);
    startLayout->addWidget(new QLabel(QStringLiteral("0 - nie sprawdzaj"), start), 1, 2);
    startLayout->setColumnStretch(2, 1);

    AdvEditBtn1->setObjectName(QStringLiteral("AdvEditBtn1"));
    QAction* browse = AdvEditBtn1->addAction(AppIcons::Icon(QStringLiteral("opened_folder")),
                                             QLineEdit::TrailingPosition);
    browse->setObjectName(QStringLiteral("AdvEditBtn1Przegladaj"));
    browse->setText(QStringLiteral("Przeglądaj..."));
    browse->setToolTip(browse->text());
    connect(browse, &QAction::triggered, this, &TForm_Opcje::AdvEditBtn1ClickBtn);
    auto* defaults = new QGroupBox(QStringLiteral("Wartości domyślne dla nowego pliku"));
    defaults->setObjectName(QStringLiteral("GroupBox2"));
    auto* defaultsLayout = new QGridLayout(defaults);
    defaultsLayout->addWidget(
        DialogKit::LabelFor(QStringLiteral("Plik GML:"), AdvEditBtn1, defaults), 0, 0);
    defaultsLayout->addWidget(AdvEditBtn1, 0, 1);

    QWidget* page = MakePage("tsOgolne", start);
    // MakePage left the start group at index 0 and the stretch at index 1, so inserting at 1
    // places the defaults group between them.
    static_cast<QVBoxLayout*>(page->layout())->insertWidget(1, defaults);
    return page;
}

QWidget* TForm_Opcje::CreateGenRTF() {
    AdvEdit5->setObjectName(QStringLiteral("AdvEdit5"));
    AdvTreeComboBox1->setObjectName(QStringLiteral("AdvTreeComboBox1"));
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    auto* group = new QGroupBox(QStringLiteral("Generowanie pliku RTF"));
    group->setObjectName(QStringLiteral("GroupBox3"));
    auto* layout = new QGridLayout(group);
    layout->addWidget(DialogKit::LabelFor(QStringLiteral("Miejscowość:"), AdvEdit5, group), 0, 0);
    layout->addWidget(AdvEdit5, 0, 1);
    layout->addWidget(
        DialogKit::LabelFor(QStringLiteral("Dołączaj dokument:"), AdvTreeComboBox1, group), 1, 0);
    layout->addWidget(AdvTreeComboBox1, 1, 1);
    layout->addWidget(CheckBox2, 2, 1);
    layout->setColumnStretch(1, 1);
    return MakePage("tsGenRTF", group);
}

QWidget* TForm_Opcje::CreateZmianaDanych() {
    auto* group = new QGroupBox(QStringLiteral("Zmiana danych właściciela działki"));
    group->setObjectName(QStringLiteral("GroupBox4"));
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(
        DialogKit::LabelFor(QStringLiteral("Jeśli nazwa właściciela to:"), AdvEdit1, group));
    layout->addWidget(AdvEdit1);
    auto* replaceWith = new QLabel(QStringLiteral("Zamień dane na:"), group);
    replaceWith->setBuddy(AdvEdit2);
    AdvEdit2->setAccessibleName(QStringLiteral("Zamień dane na: Nazwa"));
    layout->addWidget(replaceWith);
    layout->addWidget(AdvEdit2);
    layout->addWidget(AdvEdit3);
    layout->addWidget(AdvEdit4);
    return MakePage("tsZmianaDanych", group);
}

// The place name and the attached document mark no change: an edit of them alone is kept by
// "OK" and dropped, without a question, by the close box.
void TForm_Opcje::ConnectChanges() {
    for (QLineEdit* edit : {AdvEditBtn1, AdvEdit1, AdvEdit2, AdvEdit3, AdvEdit4})
        connect(edit, &QLineEdit::textChanged, this, &TForm_Opcje::MarkChanged);
    for (QCheckBox* box : {CheckBox1, CheckBox2})
        connect(box, &QCheckBox::toggled, this, &TForm_Opcje::MarkChanged);
    connect(AdvSpinEdit1, &QSpinBox::valueChanged, this, &TForm_Opcje::MarkChanged);
}

// --- Opening and closing --------------------------------------------------------------------

bool TForm_Opcje::ExecuteAtPage(const QString& pageName) {
    // The start page is chosen before exec so that showEvent, which runs inside exec, can show it.
    OpenAtPage(pageName);
    return exec() == QDialog::Accepted;
}

void TForm_Opcje::OpenAtPage(const QString& pageName) {
    // An unknown or empty name falls back to the first page. For example, tsGenRTF gives 1 and
    // tsZmianaDanych gives 2.
    m_startPage = 0;
    for (int i = 0; i < PageControl1->count(); ++i) {
        if (PageControl1->widget(i)->objectName() == pageName) {
            m_startPage = i;
            break;
        }
    }
}

void TForm_Opcje::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A window brought back from the task bar keeps what the user typed.
    if (event->spontaneous())
        return;
    // Refreshed before CopyIn sets the attached-document reference on the combo box that reads
    // this library.
    m_session.Templates().Refresh();
    CopyIn();
    // CopyIn's setText, setChecked and setValue calls fire the signals from ConnectChanges and set
    // the flag, so it must be cleared after CopyIn, not before.
    m_changed = false;
    ShowStartPage();
}

void TForm_Opcje::ShowStartPage() {
    TV1->expandAll();
    // The same flat index selects the tree item and the page. If no item exists at that index,
    // only the page is switched.
    if (QTreeWidgetItem* item = ItemAt(m_startPage))
        TV1->setCurrentItem(item);
    PageControl1->setCurrentIndex(m_startPage);
    TV1->setFocus();
}

void TForm_Opcje::btnOKClick() {
    // The settings are written before accept, and the flag is cleared so that nothing later asks
    // about changes already saved.
    CopyBack();
    m_changed = false;
    accept();
}

void TForm_Opcje::btnAnulujClick() {
    // QDialog::reject is called directly, bypassing this class's reject, so Cancel never asks.
    m_changed = false;
    QDialog::reject();
}

// Reached from the close box or Escape. A false result from AskToSaveChanges keeps the window
// open; its callback firing means the user chose to save, which runs the same path as OK. Any
// other answer discards the edits.
void TForm_Opcje::reject() {
    bool confirmed = false;
    if (!DM().AskToSaveChanges(m_changed, QString(), [&confirmed] { confirmed = true; }))
        return;
    if (confirmed) {
        btnOKClick();
        return;
    }
    m_changed = false;
    QDialog::reject();
}

// --- The values ----------------------------------------------------------------------------

void TForm_Opcje::CopyIn() {
    // Reads four settings groups from the session: general, update, generate and the owner-data
    // replacement.
    const GeneralSettings& general = m_session.General();
    CheckBox1->setChecked(general.AutoPlik);
    AdvEditBtn1->setText(general.DefPlikGML);
    AdvSpinEdit1->setValue(m_session.Update().SprAkualCoDni);
    const GenerateSettings& generate = m_session.Generate();
    AdvEdit5->setText(generate.Miejscowosc);
    AdvTreeComboBox1->SetReference(generate.DolaczajDokum);
    CheckBox2->setChecked(generate.DodajPustyDokum);
    const TZmianaDanych& zmiana = m_session.ZmianaDanych();
    AdvEdit1->setText(zmiana.NazwaA);
    AdvEdit2->setText(zmiana.NazwaB);
    AdvEdit3->setText(zmiana.Adres1);
    AdvEdit4->setText(zmiana.Adres2);
}

// In the order of the window's table, taken as typed (no trimming).
void TForm_Opcje::CopyBack() {
    // Each settings group is copied, changed field by field and handed back whole, so fields this
    // window does not show keep their values.
    GeneralSettings general = m_session.General();
    general.AutoPlik = CheckBox1->isChecked();
    UpdateSettings update = m_session.Update();
    update.SprAkualCoDni = AdvSpinEdit1->value();
    general.DefPlikGML = AdvEditBtn1->text();
    GenerateSettings generate = m_session.Generate();
    generate.Miejscowosc = AdvEdit5->text();
    generate.DolaczajDokum = AdvTreeComboBox1->Reference();
    generate.DodajPustyDokum = CheckBox2->isChecked();
    m_session.SetGeneral(general);
    m_session.SetUpdate(update);
    m_session.SetGenerate(generate);
    // The four texts go in the order AdvEdit1 to AdvEdit4, matching CopyIn's NazwaA, NazwaB,
    // Adres1, Adres2.
    m_session.SetZmianaDanych(
        {AdvEdit1->text(), AdvEdit2->text(), AdvEdit3->text(), AdvEdit4->text()});
}

// --- The page tree ---------------------------------------------------------------------------

int TForm_Opcje::FlatIndex(const QTreeWidgetItem* item) const {
    // The iterator walks the tree in pre-order, so Ogólne is 0, Generowanie pliku RTF is 1 and
    // Zmiana danych is 2. A null or foreign item gives -1.
    int index = 0;
    for (QTreeWidgetItemIterator it(TV1); *it; ++it, ++index) {
        if (*it == item)
            return index;
    }
    return -1;
}

QTreeWidgetItem* TForm_Opcje::ItemAt(int flatIndex) const {
    // The inverse of FlatIndex. An index past the last item, or a negative one, gives nullptr.
    int index = 0;
    for (QTreeWidgetItemIterator it(TV1); *it; ++it, ++index) {
        if (index == flatIndex)
            return *it;
    }
    return nullptr;
}

void TForm_Opcje::TV1_OnCurrentItemChanged(QTreeWidgetItem* current) {
    // A null current item, as when the selection is cleared, gives -1 and leaves the page
    // unchanged.
    const int index = FlatIndex(current);
    if (index >= 0 && index < PageControl1->count())
        PageControl1->setCurrentIndex(index);
}

// --- Buttons ---------------------------------------------------------------------------------

void TForm_Opcje::AdvEditBtn1ClickBtn() {
    const QString current = AdvEditBtn1->text();
    // The chooser opens in the folder of the path already typed and offers its file name. With an
    // empty field it gets no folder.
    const QFileInfo info(current);
    const QString path =
        DM().CurrentDialogs().ChooseFile({QStringLiteral("Plik GML"),
                                          current.isEmpty() ? QString() : info.absolutePath(),
                                          info.fileName(),
                                          QStringLiteral("Pliki GML|*.gml|Wszystkie pliki|*.*"),
                                          false,
                                          {}});
    // An empty result leaves the field as it was, and so does a cancelled chooser if it returns an
    // empty path.
    if (!path.isEmpty())
        AdvEditBtn1->setText(path);
}

void TForm_Opcje::btnInstrukcjaClick() {
    // The help page is looked up under the name opcje and opened through ShowingFailure, not by a
    // direct call.
    ShowingFailure(
        [this] { WebBrowser::Open(m_session.Addresses().HelpPage(QStringLiteral("opcje"))); });
}
