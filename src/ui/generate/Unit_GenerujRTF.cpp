/*
 * Builds the generate window: a tool bar with a drop-down of the project's templates and the save,
 * addressee list, options and help commands, a QTextEdit preview, and a status bar with a progress
 * bar. Each show started by the application empties the window. Choosing a template runs Generate,
 * which makes the letters on the GUI thread, processes events between letters through
 * StepProgress, keeps the RTF bytes and the addressee list, and hands the bytes to OutputPreview;
 * ShowPreview then swaps the parsed document into the editor. The flags m_busy, m_running,
 * m_generated and m_changed decide which commands are on and whether the window may close.
 */
#include "ui/generate/Unit_GenerujRTF.h"

#include "core/AppSession.h"
#include "letters/AddresseeListFile.h"
#include "letters/LetterRun.h"
#include "letters/LetterRunInputs.h"
#include "letters/OutputConflict.h"
#include "letters/OutputFileName.h"
#include "letters/RecordedAddressees.h"
#include "richtext/RichTextCharacterFormat.h"
#include "richtext/RichTextExport.h"
#include "services/FileIO.h"
#include "services/Guarded.h"
#include "services/IniFile.h"
#include "services/KError.h"
#include "services/Unit_DM.h"
#include "ui/generate/OutputPreview.h"
#include "widgets/AppIcons.h"
#include "widgets/BusyCursor.h"
#include "widgets/DialogKit.h"
#include "widgets/WebBrowser.h"
#include "widgets/WhiteToolBar.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QScreen>
#include <QShowEvent>
#include <QStatusBar>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Section of the settings file read by ReadSettings and written by WriteSettings.
const QString kSection = QStringLiteral("TForm_GenerujRTF");
// Starting size; ReadSettings may replace it with the stored one.
const QSize kDesignedClientSize(761, 547);
// Between letters the window is repainted at most this often: often enough to watch the run,
// seldom enough that a run of small letters is not spent painting.
constexpr qint64 kRepaintIntervalMs = 40;

QFont OutputFont() {
    QFont font(QStringLiteral("Calibri"));
    font.setPointSize(12);
    return font;
}

// Each backslash in a template reference becomes " » ", e.g. "Wzory\Zawiadomienie" shows as "Wzory
// » Zawiadomienie".
QString MenuCaption(const QString& reference) {
    return QString(reference).replace(u'\\', QStringLiteral(" » "));
}

// The accessible name is copied from the action's text as it is now; it does not follow later
// changes to that text.
QToolButton* AddButton(QToolBar* bar, QAction* action, const char* name) {
    auto* button = new QToolButton(bar);
    button->setObjectName(QString::fromLatin1(name));
    button->setDefaultAction(action);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setAccessibleName(action->text());
    bar->addWidget(button);
    return button;
}

} // namespace

TForm_GenerujRTF::TForm_GenerujRTF(AppSession& session, QWidget* parent)
    : QDialog(parent), m_session(session), m_settings(session.Generate()),
      m_preview(new OutputPreview(this)) {
    setObjectName(QStringLiteral("TForm_GenerujRTF"));
    setWindowTitle(QStringLiteral("Generuj plik RTF"));
    setSizeGripEnabled(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    CreateToolBar();

    // Made after the tool bar and before the status bar, so the layout stacks them in that order.
    RE1 = new QTextEdit(this);
    RE1->setObjectName(QStringLiteral("RE1"));
    RE1->setAccessibleName(QStringLiteral("Pisma"));
    RE1->setFont(OutputFont());
    RE1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RE1->setAcceptRichText(true);
    RE1->document()->setDocumentMargin(16);
    // Text typed behind a field's result or a kept piece is the user's own, not part of it. Only
    // for the bare caret: with a selection the format would be applied to the selected text.
    connect(RE1, &QTextEdit::cursorPositionChanged, this, [this] {
        if (!RE1->textCursor().hasSelection())
            RE1->setCurrentCharFormat(RichTextCharacterFormat::TypingFormat(RE1->textCursor()));
    });
    // Stretch 1 gives the editor all extra height when the window is resized.
    layout->addWidget(RE1, 1);
    CreateStatusBar();
    connect(m_preview, &OutputPreview::Ready, this, &TForm_GenerujRTF::ShowPreview);
    // m_settings is a copy, so it is renewed on each announced change; a run uses the copy it
    // finds.
    connect(&m_session, &AppSession::GenerateSettingsChanged, this,
            [this] { m_settings = m_session.Generate(); });
    resize(kDesignedClientSize);
}

TForm_GenerujRTF::~TForm_GenerujRTF() = default;

// --- Building the window -----------------------------------------------------------------

void TForm_GenerujRTF::CreateToolBar() {
    auto* bar = new WhiteToolBar(this);
    bar->setObjectName(QStringLiteral("ToolBar1"));
    bar->setIconSize(QSize(24, 24));

    const auto makeAction = [this](const char* name, const QString& caption, const QString& hint,
                                   const char* icon) {
        auto* action = new QAction(AppIcons::Icon(QString::fromLatin1(icon)), caption, this);
        action->setObjectName(QString::fromLatin1(name));
        action->setToolTip(hint);
        return action;
    };
    aGeneruj = makeAction("aGeneruj", QStringLiteral("Generuj"), QStringLiteral("Generuj plik RTF"),
                          "document");
    aZapisz = makeAction("aZapisz", QStringLiteral("Zapisz"), QStringLiteral("Zapisz plik RTF"),
                         "download");
    aListaAdresatow = makeAction(
        "aListaAdresatow", QStringLiteral("Lista adresatów"),
        QStringLiteral("Zapisz listę adresatów: książkę nadawczą (RTF) albo arkusz (CSV)"),
        "data_sheet");
    aOpcje = makeAction("aOpcje", QStringLiteral("Opcje"), QStringLiteral("Opcje"), "settings");
    aInstrukcja = makeAction("aInstrukcja", QStringLiteral("Instrukcja"),
                             QStringLiteral("Instrukcja"), "questions");

    // Emptied and refilled by FillTemplateMenu on each non-spontaneous show.
    popmenuGeneruj = new QMenu(this);
    popmenuGeneruj->setObjectName(QStringLiteral("popmenuGeneruj"));
    popmenuGeneruj->setToolTipsVisible(true);
    AdvGlowButton1 = AddButton(bar, aGeneruj, "AdvGlowButton1");
    // The button only drops the template menu down; the menu's items start the runs.
    AdvGlowButton1->setMenu(popmenuGeneruj);
    AdvGlowButton1->setPopupMode(QToolButton::InstantPopup);
    AddButton(bar, aZapisz, "AdvGlowButton2");
    cbxOtworzRTF = new QCheckBox(QStringLiteral("Otwórz RTF"), bar);
    cbxOtworzRTF->setObjectName(QStringLiteral("cbxOtworzRTF"));
    cbxOtworzRTF->setToolTip(QStringLiteral("Otwórz RTF w domyślnej aplikacji"));
    cbxOtworzRTF->setAccessibleName(cbxOtworzRTF->text());
    bar->addWidget(cbxOtworzRTF);
    AddButton(bar, aListaAdresatow, "AdvGlowButton4");
    bar->addSeparator();
    AddButton(bar, aOpcje, "AdvGlowButton3");
    // An expanding blank widget that pushes the help button to the right end of the bar.
    auto* spring = new QWidget(bar);
    spring->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    bar->addWidget(spring);
    QToolButton* help = AddButton(bar, aInstrukcja, "btnInstrukcja");
    help->setToolButtonStyle(Qt::ToolButtonIconOnly);
    layout()->addWidget(bar);

    // The lambdas call the commands with no arguments and discard their bool results.
    connect(aZapisz, &QAction::triggered, this, [this] { aZapiszExecute(); });
    connect(aListaAdresatow, &QAction::triggered, this, [this] { aListaAdresatowExecute(); });
    connect(aOpcje, &QAction::triggered, this, &TForm_GenerujRTF::aOpcjeExecute);
    connect(aInstrukcja, &QAction::triggered, this, &TForm_GenerujRTF::aInstrukcjaExecute);
}

void TForm_GenerujRTF::CreateStatusBar() {
    auto* bar = new QStatusBar(this);
    bar->setObjectName(QStringLiteral("HTMLStatusBar1"));
    bar->setSizeGripEnabled(false);
    m_progressBar = new QProgressBar(bar);
    m_progressBar->setObjectName(QStringLiteral("ProgressBar1"));
    m_progressBar->setFixedWidth(200);
    // Replaced in StartProgress once the letter count is known.
    m_progressBar->setFormat(QStringLiteral("%v / %m"));
    m_progressBar->setAccessibleName(QStringLiteral("Postęp"));
    m_progressText = new QLabel(bar);
    m_progressText->setObjectName(QStringLiteral("StatusPanel0"));
    m_progressText->setFixedWidth(200);
    m_templateLabel = new QLabel(bar);
    m_templateLabel->setObjectName(QStringLiteral("StatusPanel1"));
    m_templateLabel->setMinimumWidth(50);
    m_templateLabel->setAccessibleDescription(QStringLiteral("Wzór pisma"));
    bar->addWidget(m_progressBar);
    bar->addWidget(m_progressText);
    bar->addWidget(m_templateLabel, 1);
    layout()->addWidget(bar);
}

// --- Showing and closing -------------------------------------------------------------------

void TForm_GenerujRTF::ShowModal() {
    // Runs the modal loop; showEvent resets the window before it appears.
    exec();
}

void TForm_GenerujRTF::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Shows sent by the window system, as after un-minimizing, must keep the letters. Only a show
    // started by the application empties the window.
    if (event->spontaneous())
        return;
    DialogKit::ShowValue(m_templateLabel, {});
    FillTemplateMenu();
    ShowProgressText();
    EmptyOutput();
    RE1->setEnabled(false);
    // With everything cleared, only Generate and Options are on until a run succeeds.
    m_generated = m_busy = m_running = m_changed = false;
    RefreshCommands();
}

void TForm_GenerujRTF::done(int result) {
    // A run processes the window's events between letters; the window stays until it ends.
    if (m_running || !CanClose())
        return;
    // Frees the output and its preview before the window hides, so the next show starts empty.
    EmptyOutput();
    ShowProgressText();
    QDialog::done(result);
}

bool TForm_GenerujRTF::CanClose() {
    // Passes the changed flag and the save command; aZapiszExecute returns false when the save was
    // cancelled or not written.
    return DM().AskToSaveChanges(m_changed, {}, [this] { return aZapiszExecute(); });
}

void TForm_GenerujRTF::EmptyOutput() {
    // Cancels first, so a preview still being read is dropped when it arrives instead of replacing
    // the empty document set here.
    m_preview->Cancel();
    m_output.clear();
    m_addressees = {};
    ReplaceDocument(new QTextDocument);
    RE1->setReadOnly(false);
}

// --- The template menu and the run -----------------------------------------------------------

void TForm_GenerujRTF::FillTemplateMenu() {
    // QMenu::clear deletes the items the menu made, along with their connections to Generate.
    popmenuGeneruj->clear();
    QStringList templates;
    // Only the templates the project's parcels use are offered.
    m_session.Document().Parcels().TemplatesInUse(templates);
    for (const QString& reference : std::as_const(templates)) {
        QAction* item = popmenuGeneruj->addAction(AppIcons::Icon(QStringLiteral("document")),
                                                  MenuCaption(reference));
        item->setToolTip(reference);
        // The reference is captured by value, so each item runs its own template.
        connect(item, &QAction::triggered, this, [this, reference] { Generate(reference); });
    }
}

void TForm_GenerujRTF::Generate(const QString& reference) {
    // Guards against a second run started from events processed during a run. After a failed run
    // m_busy stays true, so every later call returns here until the next show.
    if (m_busy)
        return;
    BusyCursor busy;
    m_generated = false;
    // m_running is set before any events are processed, so done refuses to close from here on.
    m_busy = m_running = true;
    RE1->setEnabled(true);
    EmptyOutput();
    RefreshCommands();
    // Lets the disabled commands and the emptied editor paint before the long run starts.
    QCoreApplication::processEvents();
    DialogKit::ShowValue(m_templateLabel, MenuCaption(reference));
    m_currentTemplate = reference;

    QStringList warnings;
    const bool made = ShowingFailure([this, &reference, &warnings] {
        LetterRunInputs inputs = LetterRunInputs::OfSession(m_session);
        inputs.settings = m_settings;
        inputs.today = m_today;
        // answers records what the addressee loader gives the letters. Replaying then feeds the
        // same answers to the list, so both come from one reading.
        const RecordedAddressees answers;
        inputs.loadAddressees = answers.Recording(inputs.loadAddressees);
        // LetterRun reports the letter count once, then each letter's position; warnings are
        // gathered and shown together after the run.
        m_output =
            LetterRun::Letters(m_session.Document(), reference, inputs,
                               {[this](int count) { StartProgress(count); },
                                [this](int position) { StepProgress(position); },
                                [&warnings](const QString& warning) { warnings.append(warning); }});
        // The list from the owners the letters got, without asking the GML reader again.
        m_addressees =
            AddresseeList::OfTemplates(m_session.Document(), {reference}, answers.Replaying());
    });
    m_running = false;
    // A failed run stops where it was; its commands stay off until the window is shown again.
    if (!made)
        return;
    m_generated = true;
    m_busy = false;
    // New output counts as unsaved, so closing asks about it.
    m_changed = true;
    RefreshCommands();
    // Read-only while the placeholder text is shown; ShowPreview makes the editor editable again.
    RE1->setReadOnly(true);
    RE1->setPlainText(QStringLiteral("Wczytywanie podglądu..."));
    // The bytes go to the worker thread; m_output itself stays what is saved unless the preview is
    // edited.
    m_preview->Request(m_output);
    // Shown after the request, so the preview is read while the warning dialog is open.
    if (!warnings.isEmpty())
        DM().TaskDialog(warnings.join(u'\n'), TaskIcon::Warning, tbOK);
}

bool TForm_GenerujRTF::IsPreviewPending() const {
    return m_preview->IsPending();
}

void TForm_GenerujRTF::ShowProgressText() {
    m_progressBar->hide();
    // The empty label stands where the bar was.
    m_progressText->clear();
    m_progressText->show();
}

void TForm_GenerujRTF::StartProgress(int count) {
    m_progressText->hide();
    m_progressBar->show();
    // A bar of no letters stands full rather than running as a busy indicator.
    m_progressBar->setRange(0, std::max(count, 1));
    m_progressBar->setValue(count == 0 ? 1 : 0);
    // The count is written into the text itself, because %m would show 1 when there are no
    // letters.
    m_progressBar->setFormat(QStringLiteral("%v / ") + QString::number(count));
    m_runCount = count;
    m_runClock.start();
    // Zero means the first repaint comes only after 40 ms of the run.
    m_lastRepaint = 0;
}

// The bar repaints itself at once whenever its text changes, so it is moved only when the
// window repaints anyway, and at the last letter.
void TForm_GenerujRTF::StepProgress(int position) {
    Q_EMIT RunPosition(position);
    // For 5 letters, position 5 is the last, and any larger value counts as last too.
    const bool last = position >= m_runCount;
    // With letters 10 ms apart, the bar moves about every fourth letter, at roughly 40, 80 and 120
    // ms.
    if (last || m_runClock.elapsed() - m_lastRepaint >= kRepaintIntervalMs) {
        m_progressBar->setValue(position);
        // At the last letter the run is about to return to Generate, so no events are processed
        // here.
        if (last)
            return;
        m_lastRepaint = m_runClock.elapsed();
        // Lets the window paint and take input mid-run; m_busy blocks a second run, and m_running
        // blocks closing.
        QCoreApplication::processEvents();
    }
}

// RE1 shows the document; the window owns it (not RE1: the editor's control must be gone
// before the document it shows, and the window's children go in the order they were made) and
// frees the one shown before.
void TForm_GenerujRTF::ReplaceDocument(QTextDocument* document) {
    // The editor's own first document belongs to the editor, which frees it when it is
    // replaced; the window frees only its own.
    QTextDocument* previous = RE1->document();
    // Only documents parented to the window are freed here. Passing the shown document again does
    // not free it.
    const bool previousIsOwn = previous && previous != document && previous->parent() == this;
    // The window takes ownership before the editor shows the document.
    document->setParent(this);
    document->setDocumentMargin(16);
    document->setDefaultFont(OutputFont());
    RE1->setDocument(document);
    // Freed only after setDocument, so the editor never points at a deleted document.
    if (previousIsOwn)
        delete previous;
}

void TForm_GenerujRTF::ShowPreview(QTextDocument* document) {
    ReplaceDocument(document);
    // Cleared, so BytesToSave keeps returning the run's own bytes until the user edits.
    document->setModified(false);
    // An edit after a save is a change again: closing asks once more.
    connect(document, &QTextDocument::contentsChanged, this, [this] { m_changed = true; });
    // The placeholder is gone, so the letters may now be edited.
    RE1->setReadOnly(false);
    RE1->moveCursor(QTextCursor::Start);
    // Emitted after the document is in place and the caret is at its start.
    Q_EMIT PreviewShown();
}

void TForm_GenerujRTF::RefreshCommands() {
    // During a run only the template menu's button and Options are off. Save, the addressee list
    // and the open check box also need a successful run.
    aGeneruj->setEnabled(!m_busy);
    aOpcje->setEnabled(!m_busy);
    aZapisz->setEnabled(!m_busy && m_generated);
    aListaAdresatow->setEnabled(aZapisz->isEnabled());
    cbxOtworzRTF->setEnabled(aZapisz->isEnabled());
}

// --- Saving ---------------------------------------------------------------------------------

QString TForm_GenerujRTF::ProposedFileName() const {
    // Built from the template of the last run and the project's IdRoboty; aZapiszExecute adds
    // ".rtf".
    return ProposedOutputFileName(m_currentTemplate, m_session.Document().IdRoboty);
}

// The run's own bytes, unless the user edited the preview: then the preview written as RTF.
QByteArray TForm_GenerujRTF::BytesToSave() const {
    const QTextDocument* shown = RE1->document();
    // While the preview is pending the editor holds only the placeholder text, so the run's bytes
    // are used.
    if (!m_preview->IsPending() && shown && shown->isModified())
        return RichTextExport::Write(*shown);
    return m_output;
}

bool TForm_GenerujRTF::aZapiszExecute() {
    QString path =
        DM().CurrentDialogs().ChooseFile({QStringLiteral("Zapisz plik RTF"),
                                          {},
                                          ProposedFileName() + QStringLiteral(".rtf"),
                                          QStringLiteral("Pliki RTF|*.rtf|Wszystkie pliki|*.*"),
                                          true,
                                          QStringLiteral("rtf")});
    // An empty path means the file dialog was cancelled.
    if (path.isEmpty())
        return false;
    // A name without an extension gets ".rtf", e.g. "pisma" becomes "pisma.rtf".
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".rtf");
    // A non-empty message means the path must not be written; it is shown and nothing is saved.
    const QString conflict = OutputConflict::Check(path, m_session.Document(), {m_currentTemplate},
                                                   LetterRunInputs::OfSession(m_session));
    if (!conflict.isEmpty()) {
        DM().TaskDialog(conflict, TaskIcon::Error, tbOK, QStringLiteral("Nie zapisano pism"));
        return false;
    }
    // saved is false when writing failed; the changed flag and the open check box are then left
    // alone.
    const bool saved = ShowingFailure([this, &path] {
        BusyCursor busy;
        FileIO::WriteAtomically(path, BytesToSave());
    });
    if (!saved)
        return false;
    // Cleared only after a successful write. Editing the preview sets it again.
    m_changed = false;
    // Opened only after the file was written, and given as an absolute path.
    if (cbxOtworzRTF->isChecked())
        OpenSavedFile(QFileInfo(path).absoluteFilePath());
    return true;
}

bool TForm_GenerujRTF::aListaAdresatowExecute() {
    const QString proposed =
        AddresseeListFile::ProposedFileName(m_currentTemplate, m_session.Document().IdRoboty);
    QString path = DM().CurrentDialogs().ChooseFile(
        {QStringLiteral("Zapisz listę adresatów"),
         {},
         proposed + QStringLiteral(".rtf"),
         QStringLiteral("Książka nadawcza RTF|*.rtf|Arkusz CSV|*.csv"),
         true,
         QStringLiteral("rtf")});
    if (path.isEmpty())
        return false;
    // Without an extension the list is saved as RTF; an explicit .csv chooses the spreadsheet.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".rtf");
    const QString refusal = AddresseeListFile::Refusal(
        path, m_session.Document(), {m_currentTemplate}, LetterRunInputs::OfSession(m_session));
    if (!refusal.isEmpty()) {
        DM().TaskDialog(refusal, TaskIcon::Error, tbOK,
                        QStringLiteral("Nie zapisano listy adresatów"));
        return false;
    }
    return ShowingFailure([this, &path] {
        BusyCursor busy;
        // Writes the list made with the run's letters, not one read again now.
        AddresseeListFile::Write(path, m_addressees);
    });
}

// The letters are saved whatever happens here; a desktop without a program for RTF files
// says so instead of doing nothing.
void TForm_GenerujRTF::OpenSavedFile(const QString& path) {
    const QUrl url = QUrl::fromLocalFile(path);
    // An opener set by SetFileOpener takes the place of the desktop's.
    const bool opened = m_openFile ? m_openFile(url) : QDesktopServices::openUrl(url);
    if (!opened)
        DM().TaskDialog(QStringLiteral("Pisma zapisano w pliku %1, ale nie udało się go "
                                       "otworzyć: w systemie nie ma programu do plików RTF.")
                            .arg(QDir::toNativeSeparators(path)),
                        TaskIcon::Warning, tbOK, QStringLiteral("Nie można otworzyć pliku RTF"));
}

// --- Other commands ---------------------------------------------------------------------------

void TForm_GenerujRTF::aOpcjeExecute() {
    // Options may change the session's settings, which renews m_settings through the constructor's
    // connection.
    if (m_openOptions)
        m_openOptions();
    RefreshCommands();
}

void TForm_GenerujRTF::aInstrukcjaExecute() {
    // Without a help page set, the command does nothing.
    if (!m_helpPage)
        return;
    ShowingFailure([this] { WebBrowser::Open(m_helpPage()); });
}

// --- Settings ------------------------------------------------------------------------------

void TForm_GenerujRTF::ReadSettings(const IniFile& settings) {
    // A missing value keeps the current width or height.
    QSize size(settings.ReadInteger(kSection, QStringLiteral("Szer"), width()),
               settings.ReadInteger(kSection, QStringLiteral("Wys"), height()));
    // A size stored on a larger screen must not hide the window's edges on this one.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size());
    // E.g. a stored 3000×2000 on a screen with 1920×1040 free becomes 1920×1040. It is then
    // widened back to the minimum size hint if smaller.
    resize(size.expandedTo(minimumSizeHint()));
    // The open check box is off unless the settings say otherwise.
    cbxOtworzRTF->setChecked(settings.ReadBool(kSection, QStringLiteral("OtworzRTF"), false));
}

void TForm_GenerujRTF::WriteSettings(IniFile& settings) const {
    // Stores the current size, which ReadSettings limits to the screen again on the next read.
    settings.WriteInteger(kSection, QStringLiteral("Szer"), width());
    settings.WriteInteger(kSection, QStringLiteral("Wys"), height());
    settings.WriteBool(kSection, QStringLiteral("OtworzRTF"), cbxOtworzRTF->isChecked());
}
