/*
 * Builds the template editor's commands as QActions on the text area and keeps their enabled,
 * checked and icon states in step with the shared TemplateDocument, its QTextDocument, the caret
 * and the clipboard. The constructor creates the actions first, then the menus that reuse them,
 * then connects each action's triggered signal to a handler. Formatting handlers go through
 * ChangeSelection into TemplateFormatting and then refresh the states. Saving, help and the
 * dialogs are reached only through the SaveRequested signal and injected callbacks, and the window
 * learns the results from the Refreshed, Followed and ParagraphFormatChanged signals.
 */
#include "editor/TemplateEditing.h"

#include "editor/EditorGlyphs.h"
#include "editor/TemplateDocument.h"
#include "editor/TemplateFormatting.h"
#include "editor/TemplateTextEdit.h"
#include "richtext/PARAFORMAT2.h"
#include "richtext/RichTextCharacterFormat.h"
#include "widgets/AppIcons.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QStyle>
#include <QTextCursor>

namespace {

// Dynamic property names. Each action keeps its category and its key text here, and each field
// item keeps its field name, so keys can be put on and taken off, and copied items carry the same
// field.
const char* const kCategory = "category";
const char* const kShortcut = "shortcutText";
const char* const kFieldName = "fieldName";

using Alignment = RichTextParagraphFormat::Alignment;

// The clipboard may report no MIME data at all; that counts as nothing to paste, the same as data
// without text.
bool ClipboardHoldsText() {
    const QMimeData* data = QApplication::clipboard()->mimeData();
    return data && data->hasText();
}

} // namespace

// Built once, on the first call. A default-constructed entry has an empty name, which CreateMenus
// turns into a separator; the three such entries split the list into four groups.
const QList<TemplateEditing::Field>& TemplateEditing::Fields() {
    static const QList<Field> fields{
        {QStringLiteral("Miejscowość"), QStringLiteral("MIEJSCOWOSC")},
        {QStringLiteral("Data wydruku"), QStringLiteral("DNIA")},
        {},
        {QStringLiteral("Nazwa właściciela (nazwisko, imię)"), QStringLiteral("NAZWA")},
        {QStringLiteral("Adres 1 (ulica, numer)"), QStringLiteral("ADRES1")},
        {QStringLiteral("Adres 2 (kod, miejscowość)"), QStringLiteral("ADRES2")},
        {},
        {QStringLiteral("Nazwa obrębu"), QStringLiteral("OBREB")},
        {QStringLiteral("Nr działek właściciela"), QStringLiteral("DZIALKI.W")},
        {QStringLiteral("Nr działek dzielonych"), QStringLiteral("DZIALKI.D")},
        {QStringLiteral("Nr działek sąsiadujących"), QStringLiteral("DZIALKI.S")},
        {QStringLiteral("Numery KW działek dzielonych"), QStringLiteral("NRUMERKW")},
        {},
        {QStringLiteral("ID roboty"), QStringLiteral("IDROBOTY")},
        {QStringLiteral("Data czynności"), QStringLiteral("DATA")},
        {QStringLiteral("Godz czynności"), QStringLiteral("GODZ")},
    };
    return fields;
}

TemplateEditing::TemplateEditing(TemplateDocument& document, TemplateTextEdit& edit,
                                 QObject* parent)
    : QObject(parent), m_document(document), m_edit(edit) {
    setObjectName(QStringLiteral("TemplateEditing"));
    // Order matters: CreateMenus and ConnectActions look the actions up by name, so the actions
    // must exist first.
    CreateActions();
    CreateMenus();
    ConnectActions();
    // Keys exist only while the text area has the focus: they are set when it gains the focus and
    // emptied when it loses it.
    connect(&m_edit, &TemplateTextEdit::FocusGained, this, &TemplateEditing::AssignShortcuts);
    connect(&m_edit, &TemplateTextEdit::FocusLost, this, &TemplateEditing::RemoveShortcuts);
    // Both caret moves and selection changes rerun the ruler, numbering, enabled-state and
    // checked-state refreshes.
    connect(&m_edit, &QTextEdit::cursorPositionChanged, this, &TemplateEditing::SelectionChanged);
    connect(&m_edit, &QTextEdit::selectionChanged, this, &TemplateEditing::SelectionChanged);
    connect(&m_document, &TemplateDocument::ModifiedChanged, this,
            &TemplateEditing::RefreshCommandStates);
    connect(&m_document, &TemplateDocument::Opened, this, &TemplateEditing::DocumentOpened);
    // After a close no template is open, so the commands are disabled and the ruler is told to
    // follow the emptied text.
    connect(&m_document, &TemplateDocument::Closed, this, [this] {
        RefreshCommandStates();
        RefreshFormattingControls();
        Q_EMIT ParagraphFormatChanged();
    });
    QTextDocument& text = m_document.TextDocument();
    // The QTextDocument is the same object across open and close, so these connections, made once,
    // hold for every template.
    connect(&text, &QTextDocument::undoAvailable, this, &TemplateEditing::RefreshCommandStates);
    connect(&text, &QTextDocument::redoAvailable, this, &TemplateEditing::RefreshCommandStates);
    // Paste's enabled state follows the system clipboard, also when another program changes it.
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this,
            &TemplateEditing::RefreshCommandStates);
    // Sets the first enabled states and, through SetIcons, the first icons before any document
    // event arrives.
    RefreshCommandStates();
}

// The menus are children of the text area, not of this object, so they are deleted here. A
// QPointer member holds null if the text area has already deleted its menu, and deleting null does
// nothing.
TemplateEditing::~TemplateEditing() {
    delete m_contextMenu;
    delete m_fieldMenu;
}

QAction* TemplateEditing::AddAction(const char* name, const QString& category,
                                    const QString& caption, const QString& shortcut) {
    // Owned by this object. The key is only stored as text under kShortcut; AssignShortcuts later
    // puts it on the action.
    auto* action = new QAction(caption, this);
    action->setObjectName(QString::fromLatin1(name));
    action->setToolTip(caption);
    action->setStatusTip(caption);
    action->setProperty(kCategory, category);
    action->setProperty(kShortcut, shortcut);
    // Only RE1 carries the commands' keys, and only while it has the focus (AssignShortcuts).
    action->setShortcutContext(Qt::WidgetShortcut);
    // Adding the action to the text area is what lets its WidgetShortcut key reach it from there.
    m_edit.addAction(action);
    m_actions.append(action);
    return action;
}

// All sixteen commands are created here.
void TemplateEditing::CreateActions() {
    const QString file = QStringLiteral("Plik"), font = QStringLiteral("Font"),
                  paragraph = QStringLiteral("Akapit"), edit = QStringLiteral("Edycja");
    AddAction("aZapisz", file, QStringLiteral("Zapisz"), QStringLiteral("Ctrl+S"));
    AddAction("aPogrub", font, QStringLiteral("Pogrubienie"), QStringLiteral("Ctrl+B"));
    AddAction("aPochyl", font, QStringLiteral("Pochylenie"), QStringLiteral("Ctrl+I"));
    AddAction("aPodkresl", font, QStringLiteral("Podkreślenie"), QStringLiteral("Ctrl+U"));
    AddAction("aDoLewej", paragraph, QStringLiteral("Do lewej"), QStringLiteral("Ctrl+L"));
    AddAction("aDoSrodka", paragraph, QStringLiteral("Do środka"), QStringLiteral("Ctrl+E"));
    AddAction("aDoPrawej", paragraph, QStringLiteral("Do prawej"), QStringLiteral("Ctrl+R"));
    AddAction("aAkapit", paragraph, QStringLiteral("Akapit"), {});
    AddAction("aNumeracja", paragraph, QStringLiteral("Numeracja"), {});
    AddAction("aCofnij", edit, QStringLiteral("Cofnij"), QStringLiteral("Ctrl+Z"));
    AddAction("aPonow", edit, QStringLiteral("Ponów"), QStringLiteral("Shift+Ctrl+Z"));
    AddAction("aWytnij", edit, QStringLiteral("Wytnij"), QStringLiteral("Ctrl+X"));
    AddAction("aKopiuj", edit, QStringLiteral("Kopiuj"), QStringLiteral("Ctrl+C"));
    AddAction("aWklej", edit, QStringLiteral("Wklej"), QStringLiteral("Ctrl+V"));
    AddAction("aWstawPole", QStringLiteral("Pola"), QStringLiteral("Wstaw pole"), {});
    AddAction("aInstrukcja", QStringLiteral("Pomoc"), QStringLiteral("Instrukcja"), {});
    // Six formatting actions are made checkable so that RefreshFormattingControls can show bold,
    // italic, underline and alignment; the rest are plain commands.
    for (const char* name :
         {"aPogrub", "aPochyl", "aPodkresl", "aDoLewej", "aDoSrodka", "aDoPrawej"})
        Action(QString::fromLatin1(name))->setCheckable(true);
}

// Called from every RefreshCommandStates, so the icons are rebuilt with the current application
// style each time the states change.
void TemplateEditing::SetIcons() {
    using Line = EditorGlyphs::Line;
    const QStyle* style = QApplication::style();
    const auto set = [this](const char* name, const QIcon& icon) {
        Action(QString::fromLatin1(name))->setIcon(icon);
    };
    set("aZapisz", style->standardIcon(QStyle::SP_DialogSaveButton));
    set("aPogrub", EditorGlyphs::Letters(QStringLiteral("B"), true, false, false));
    set("aPochyl", EditorGlyphs::Letters(QStringLiteral("I"), false, true, false));
    set("aPodkresl", EditorGlyphs::Letters(QStringLiteral("U"), false, false, true));
    set("aDoLewej", EditorGlyphs::Alignment(Line::Left));
    set("aDoSrodka", EditorGlyphs::Alignment(Line::Center));
    set("aDoPrawej", EditorGlyphs::Alignment(Line::Right));
    set("aAkapit", EditorGlyphs::Letters(QStringLiteral("\u00B6"), true, false, false));
    set("aNumeracja", EditorGlyphs::Numbering(2));
    set("aCofnij", style->standardIcon(QStyle::SP_ArrowBack));
    set("aPonow", style->standardIcon(QStyle::SP_ArrowForward));
    set("aWstawPole", EditorGlyphs::Letters(QStringLiteral("\u00AB\u00BB"), true, false, false));
    set("aInstrukcja", AppIcons::Icon(QStringLiteral("questions")));
}

// The field menu has one item per named field. Its items' handlers do the inserting; the context
// submenu's copies only forward to them.
void TemplateEditing::CreateMenus() {
    m_fieldMenu = new QMenu(&m_edit);
    m_fieldMenu->setObjectName(QStringLiteral("popmenuWstawPole"));
    m_fieldMenu->setToolTipsVisible(true);
    for (const Field& field : Fields()) {
        if (field.name.isEmpty()) {
            m_fieldMenu->addSeparator();
            continue;
        }
        QAction* item = m_fieldMenu->addAction(field.caption);
        item->setToolTip(field.name);
        item->setStatusTip(field.name);
        item->setProperty(kFieldName, field.name);
        // The name is captured by value. Choosing the item inserts at RE1's selection through
        // ChangeSelection, so nothing happens when no template is open.
        connect(item, &QAction::triggered, this, [this, name = field.name] { InsertField(name); });
    }
    m_contextMenu = new QMenu(&m_edit);
    m_contextMenu->setObjectName(QStringLiteral("popmenuRE1"));
    // The context menu shares the toolbar's QAction objects, so their enabled states are the same
    // in both places.
    m_contextMenu->addAction(Action(QStringLiteral("aAkapit")));
    m_contextMenu->addAction(Action(QStringLiteral("aNumeracja")));
    m_contextMenu->addSeparator();
    m_contextMenu->addAction(Action(QStringLiteral("aWytnij")));
    m_contextMenu->addAction(Action(QStringLiteral("aKopiuj")));
    m_contextMenu->addAction(Action(QStringLiteral("aWklej")));
    m_contextMenu->addSeparator();
    m_contextFieldMenu = m_contextMenu->addMenu(QStringLiteral("Wstaw pole"));
    m_contextFieldMenu->setObjectName(QStringLiteral("pmWstawPole"));
    m_contextFieldMenu->setToolTipsVisible(true);
    m_contextFieldMenu->menuAction()->setObjectName(QStringLiteral("pmWstawPole"));
    RefillContextFieldMenu();
    m_edit.SetContextMenu(m_contextMenu);
}

void TemplateEditing::RefillContextFieldMenu() {
    // QMenu::clear deletes the copies the menu owns, and their forwarding connections with them,
    // so refilling never stacks handlers.
    m_contextFieldMenu->clear();
    for (QAction* item : m_fieldMenu->actions()) {
        if (item->isSeparator()) {
            m_contextFieldMenu->addSeparator();
            continue;
        }
        QAction* copy = m_contextFieldMenu->addAction(item->text());
        copy->setToolTip(item->toolTip());
        copy->setStatusTip(item->statusTip());
        copy->setProperty(kFieldName, item->property(kFieldName));
        // A copy fires the original item's trigger, which runs the original's InsertField handler;
        // a copy has no handler of its own.
        connect(copy, &QAction::triggered, item, &QAction::trigger);
    }
}

// aWstawPole gets no handler here: it only has a state and an icon, and the field menus do the
// inserting.
void TemplateEditing::ConnectActions() {
    const auto on = [this](const char* name, auto handler) {
        connect(Action(QString::fromLatin1(name)), &QAction::triggered, this, handler);
    };
    on("aZapisz", [this] { aZapiszExecute(); });
    on("aPogrub", [this] { ToggleStyle(RichTextCharacterFormat::Bold); });
    on("aPochyl", [this] { ToggleStyle(RichTextCharacterFormat::Italic); });
    on("aPodkresl", [this] { ToggleStyle(RichTextCharacterFormat::Underline); });
    on("aDoLewej", [this] { Align(Alignment::Left); });
    on("aDoSrodka", [this] { Align(Alignment::Center); });
    on("aDoPrawej", [this] { Align(Alignment::Right); });
    on("aAkapit", [this] { aAkapitExecute(); });
    on("aNumeracja", [this] { aNumeracjaExecute(); });
    on("aCofnij", [this] { aCofnijExecute(); });
    on("aPonow", [this] { aPonowExecute(); });
    on("aWytnij", [this] { ClipboardCommand(&TemplateTextEdit::cut); });
    on("aKopiuj", [this] { ClipboardCommand(&TemplateTextEdit::copy); });
    on("aWklej", [this] { ClipboardCommand(&TemplateTextEdit::paste); });
    // m_openHelp does nothing until SetHelpOpener replaces it.
    on("aInstrukcja", [this] { m_openHelp(); });
}

// Linear search by objectName over the sixteen actions. Each name passed within this file is one
// that CreateActions creates, so results here are used without a null check.
QAction* TemplateEditing::Action(const QString& objectName) const {
    for (QAction* action : m_actions)
        if (action->objectName() == objectName)
            return action;
    return nullptr;
}

QMenu* TemplateEditing::FieldMenu() const {
    return m_fieldMenu;
}

QMenu* TemplateEditing::ContextMenu() const {
    return m_contextMenu;
}

bool TemplateEditing::IsTemplateOpen() const {
    return m_document.IsOpen();
}

void TemplateEditing::AssignShortcuts() {
    for (QAction* action : m_actions)
        action->setShortcut(QKeySequence(action->property(kShortcut).toString()));
}

void TemplateEditing::RemoveShortcuts() {
    // With empty sequences, no key in the window reaches the commands until the focus comes back
    // to the text area.
    for (QAction* action : m_actions)
        action->setShortcut(QKeySequence());
}

void TemplateEditing::RefreshCommandStates() {
    const bool open = IsTemplateOpen();
    // Saving needs both an open template and unsaved changes. For example, right after Open the
    // flag is false, so Save stays off until the first edit.
    Action(QStringLiteral("aZapisz"))->setEnabled(open && m_document.IsModified());
    SetIcons();
    // aNumeracja and aInstrukcja are not in this list and are never disabled here;
    // RunNumberingDialog itself returns when nothing is open.
    for (const char* name : {"aPogrub", "aPochyl", "aPodkresl", "aDoLewej", "aDoSrodka",
                             "aDoPrawej", "aAkapit", "aWstawPole"})
        Action(QString::fromLatin1(name))->setEnabled(open);
    const QTextDocument& text = m_document.TextDocument();
    // Undo and redo follow the QTextDocument's stacks, which Open and Close leave empty.
    Action(QStringLiteral("aCofnij"))->setEnabled(text.isUndoAvailable());
    Action(QStringLiteral("aPonow"))->setEnabled(text.isRedoAvailable());
    // Cut and copy depend only on RE1's selection, and paste only on the clipboard, not on whether
    // a template is open.
    const bool selected = m_edit.textCursor().hasSelection();
    Action(QStringLiteral("aWytnij"))->setEnabled(selected);
    Action(QStringLiteral("aKopiuj"))->setEnabled(selected);
    Action(QStringLiteral("aWklej"))->setEnabled(ClipboardHoldsText());
    Q_EMIT CommandStatesRefreshed(open);
}

// The three style buttons are set from the format's bits, and the three alignment buttons
// exclusively from the paragraph alignment. For example, a style of Bold|Underline checks aPogrub
// and aPodkresl and unchecks aPochyl. The font name and size go out by signal for the toolbar's
// boxes.
void TemplateEditing::RefreshFormattingControls() {
    const QTextCursor selection = m_edit.textCursor();
    const RichTextCharacterFormat::Format format = RichTextCharacterFormat::Read(selection);
    Action(QStringLiteral("aPogrub"))->setChecked(format.style & RichTextCharacterFormat::Bold);
    Action(QStringLiteral("aPochyl"))->setChecked(format.style & RichTextCharacterFormat::Italic);
    Action(QStringLiteral("aPodkresl"))
        ->setChecked(format.style & RichTextCharacterFormat::Underline);
    const Alignment alignment = RichTextParagraphFormat::ReadAttributes(selection).alignment;
    Action(QStringLiteral("aDoLewej"))->setChecked(alignment == Alignment::Left);
    Action(QStringLiteral("aDoSrodka"))->setChecked(alignment == Alignment::Center);
    Action(QStringLiteral("aDoPrawej"))->setChecked(alignment == Alignment::Right);
    Q_EMIT FormattingControlsRefreshed(format.fontName, format.size);
}

void TemplateEditing::DocumentOpened() {
    // Quick numbering restarts with the period style for each opened template, whatever style was
    // in use for the previous one.
    m_numberingStyle = PARAFORMAT2::kStylePeriod;
    Q_EMIT NumberingSelectorReset();
    FollowNumbering();
    m_edit.SetZoom(m_edit.Zoom());
    Q_EMIT ParagraphFormatChanged();
    RefreshCommandStates();
    RefreshFormattingControls();
}

void TemplateEditing::SelectionChanged() {
    Q_EMIT ParagraphFormatChanged();
    FollowNumbering();
    RefreshCommandStates();
    RefreshFormattingControls();
}

void TemplateEditing::FollowNumbering() {
    Q_EMIT NumberingFollowed(RichTextParagraphFormat::Read(m_edit.textCursor()).wNumbering);
}

template <typename Change>
void TemplateEditing::ChangeSelection(Change&& change) {
    if (!IsTemplateOpen())
        return;
    QTextCursor selection = m_edit.textCursor();
    change(selection);
    // With nothing selected the change is the caret's own format, kept for what is typed next.
    m_edit.setTextCursor(selection);
}

void TemplateEditing::ToggleStyle(int styleBit) {
    // The bit is flipped relative to what the selection reads, and the buttons are refreshed at
    // once so their checked state matches.
    ChangeSelection([&](QTextCursor& c) { TemplateFormatting::ToggleStyle(c, styleBit); });
    RefreshFormattingControls();
}

void TemplateEditing::Align(Alignment alignment) {
    ChangeSelection([&](QTextCursor& c) { TemplateFormatting::SetAlignment(c, alignment); });
    RefreshFormattingControls();
}

void TemplateEditing::ApplyFontName(const QString& name) {
    ChangeSelection([&](QTextCursor& c) { TemplateFormatting::SetFontName(c, name); });
}

void TemplateEditing::ApplyFontSizeText(const QString& text) {
    ChangeSelection([&](QTextCursor& c) {
        // Text that is not a whole positive number falls back to the text area's base font size
        // (see FontSizeOfText).
        TemplateFormatting::SetFontSize(c, text, TemplateTextEdit::BaseFontPoints());
    });
}

void TemplateEditing::ApplyColor(const QColor& color) {
    ChangeSelection([&](QTextCursor& c) { TemplateFormatting::SetColor(c, color); });
}

void TemplateEditing::QuickNumbering(int type) {
    ChangeSelection(
        [&](QTextCursor& c) { TemplateFormatting::QuickNumbering(c, type, m_numberingStyle); });
    // Quick numbering also changes the left indents, hence the ruler signal; the numbering
    // selector is then told the caret paragraph's new type.
    Q_EMIT ParagraphFormatChanged();
    FollowNumbering();
    RefreshCommandStates();
}

void TemplateEditing::InsertField(const QString& fieldName) {
    ChangeSelection([&](QTextCursor& c) { TemplateFormatting::InsertField(c, fieldName); });
}

void TemplateEditing::aZapiszExecute() {
    // Saving itself is left to whoever handles SaveRequested.
    Q_EMIT SaveRequested();
}

// The dialog shows the values of the selection's paragraphs; what it gives back is applied to
// the same paragraphs as one undo step.
void TemplateEditing::RunParagraphDialog() {
    if (!IsTemplateOpen())
        return;
    // The values are read through this copy before the dialog opens; the chosen ones are applied
    // to a cursor fetched again after it closes.
    const QTextCursor selection = m_edit.textCursor();
    const std::optional<ParagraphValues> chosen = m_runParagraphDialog(
        ParagraphValues::FromSamples(RichTextParagraphFormat::ReadEach(selection)));
    if (chosen)
        RichTextParagraphFormat::Apply(m_edit.textCursor(), chosen->ToChange());
}

// The dialog shows the record of the caret's paragraph; what it gives back is written to the
// selection's paragraphs as one undo step. Without an open template there is nothing to number.
void TemplateEditing::RunNumberingDialog() {
    if (!IsTemplateOpen())
        return;
    const std::optional<NumberingValues> chosen = m_runNumberingDialog(
        NumberingValues::FromRecord(RichTextParagraphFormat::Read(m_edit.textCursor())));
    if (chosen)
        RichTextParagraphFormat::Write(m_edit.textCursor(), chosen->ToRecord());
}

void TemplateEditing::aAkapitExecute() {
    RunParagraphDialog();
    Q_EMIT ParagraphFormatChanged();
    // The dialog takes the focus; it is given back to RE1 so that its keys return when RE1 reports
    // FocusGained.
    m_edit.setFocus();
    RefreshCommandStates();
    RefreshFormattingControls();
}

void TemplateEditing::aNumeracjaExecute() {
    RunNumberingDialog();
    m_edit.setFocus();
    // After the dialog, the selector follows the caret paragraph's numbering, whether the dialog
    // was cancelled or not.
    FollowNumbering();
    RefreshCommandStates();
}

void TemplateEditing::aCofnijExecute() {
    // Undo can restore earlier indents and tabs, so the ruler is told to follow.
    m_edit.undo();
    Q_EMIT ParagraphFormatChanged();
    RefreshCommandStates();
}

void TemplateEditing::aPonowExecute() {
    m_edit.redo();
    Q_EMIT ParagraphFormatChanged();
    RefreshCommandStates();
}

void TemplateEditing::ClipboardCommand(void (TemplateTextEdit::*command)()) {
    (m_edit.*command)();
    RefreshCommandStates();
}
