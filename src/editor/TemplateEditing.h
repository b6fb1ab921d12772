#pragma once

#include "editor/NumberingValues.h"
#include "editor/ParagraphValues.h"
#include "richtext/RichTextParagraphFormat.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

class QAction;
class QMenu;
class TemplateDocument;
class TemplateTextEdit;

// The template editor's commands on the open template: the actions of the toolbar and the
// context menu, their enabled and checked states, the field menus and the formatting that the
// toolbar's boxes and selectors ask for. The shortcuts are in force only while RE1 has the
// focus, so that the keys act on the text and never on the window's other controls.
class TemplateEditing : public QObject {
    Q_OBJECT

public:
    // A field of the field menu: its caption and its name (the marker's text and the hint).
    struct Field {
        QString caption;
        QString name; // empty: a separator
    };
    static const QList<Field>& Fields();

    TemplateEditing(TemplateDocument& document, TemplateTextEdit& edit, QObject* parent = nullptr);
    ~TemplateEditing() override;

    // The command with this objectName (aZapisz, aPogrub, ...); null for an unknown name.
    QAction* Action(const QString& objectName) const;
    QMenu* FieldMenu() const;
    QMenu* ContextMenu() const;
    TemplateTextEdit& TextEdit() { return m_edit; }
    bool IsTemplateOpen() const;

    void RefreshCommandStates();
    void RefreshFormattingControls();
    // Empties the context menu's field submenu and fills it with copies of the field menu's
    // items (the window does it each time it is shown).
    void RefillContextFieldMenu();

    void SetHelpOpener(std::function<void()> open) { m_openHelp = std::move(open); }
    // The paragraph and numbering dialogs: they get the values of the selection and give back
    // the values to apply, or none when cancelled.
    using ParagraphDialog =
        std::function<std::optional<ParagraphValues>(const ParagraphValues& values)>;
    using NumberingDialog =
        std::function<std::optional<NumberingValues>(const NumberingValues& values)>;
    void SetParagraphDialog(ParagraphDialog run) { m_runParagraphDialog = std::move(run); }
    void SetNumberingDialog(NumberingDialog run) { m_runNumberingDialog = std::move(run); }

    // A template was opened: quick numbering goes back to "1.", the numbering selector to its
    // first picture and then to the caret's paragraph, and the zoom is applied again.
    void DocumentOpened();

    // What the toolbar's boxes and selectors ask for, on RE1's selection.
    void ApplyFontName(const QString& name);
    void ApplyFontSizeText(const QString& text);
    void ApplyColor(const QColor& color); // invalid: automatic (black)
    void QuickNumbering(int type);
    void InsertField(const QString& fieldName);
    // Reads the caret paragraph's numbering type and tells the numbering selector.
    void FollowNumbering();
    std::uint16_t NumberingStyle() const { return m_numberingStyle; }

Q_SIGNALS:
    void SaveRequested();
    void CommandStatesRefreshed(bool templateOpen);
    void FormattingControlsRefreshed(const QString& fontName, int pointSize);
    // The caret paragraph's wNumbering (0: not numbered).
    void NumberingFollowed(int numberingType);
    void NumberingSelectorReset();
    // The paragraphs' indents or tabs may have changed: the ruler's markers follow.
    void ParagraphFormatChanged();

private:
    QAction* AddAction(const char* name, const QString& category, const QString& caption,
                       const QString& shortcut);
    void CreateActions();
    void SetIcons();
    void CreateMenus();
    void ConnectActions();
    void AssignShortcuts();
    void RemoveShortcuts();
    void SelectionChanged();
    template <typename Change>
    void ChangeSelection(Change&& change);
    void ToggleStyle(int styleBit);
    void Align(RichTextParagraphFormat::Alignment alignment);

    void aZapiszExecute();
    void aAkapitExecute();
    void aNumeracjaExecute();
    void RunParagraphDialog();
    void RunNumberingDialog();
    void aCofnijExecute();
    void aPonowExecute();
    void ClipboardCommand(void (TemplateTextEdit::*command)());

    TemplateDocument& m_document;
    TemplateTextEdit& m_edit;
    QList<QAction*> m_actions;
    QPointer<QMenu> m_fieldMenu;
    QPointer<QMenu> m_contextMenu;
    QPointer<QMenu> m_contextFieldMenu;
    std::function<void()> m_openHelp = [] {};
    ParagraphDialog m_runParagraphDialog = [](const ParagraphValues&) { return std::nullopt; };
    NumberingDialog m_runNumberingDialog = [](const NumberingValues&) { return std::nullopt; };
    std::uint16_t m_numberingStyle = 0x200;
};
