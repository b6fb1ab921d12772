#pragma once

#include "editor/TemplateDocument.h"
#include "editor/TemplateEditing.h"
#include "editor/TemplateEditorArea.h"
#include "editor/TemplateStatusBar.h"
#include "editor/TemplateTextEdit.h"
#include "editor/TemplateToolBar.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

// The editor side of the template editor window as the window puts it together: toolbar,
// ruler slot and RE1, status bar, and a line edit standing in for the tree (a second control
// that can take the focus).
class EditorHarness {
public:
    EditorHarness() {
        window.resize(700, 500);
        auto* column = new QVBoxLayout(&window);
        tree = new QLineEdit(&window);
        tree->setObjectName(QStringLiteral("TV1"));
        column->addWidget(tree);
        column->addWidget(toolbar);
        column->addWidget(new TemplateEditorArea(*edit, &window), 1);
        column->addWidget(status);
    }

    // Opens an RTF template of these paragraphs (plain text, one paragraph each).
    void Open(const QStringList& paragraphs) {
        QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0 Calibri;}}";
        for (int i = 0; i < paragraphs.size(); ++i) {
            rtf += "\\pard\\plain\\f0\\fs24 " + paragraphs[i].toLatin1();
            if (i + 1 < paragraphs.size())
                rtf += "\\par ";
        }
        rtf += "}";
        const QString path = dir.filePath(QStringLiteral("Wzór.rtf"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(rtf);
        file.close();
        document.Open(path);
    }

    // Shows the window and makes it the active one, so that focus and keys work.
    void ShowActive() {
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    void Select(int start, int end) {
        QTextCursor cursor(edit->document());
        cursor.setPosition(start);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        edit->setTextCursor(cursor);
    }

    QAction* Action(const char* name) { return editing.Action(QString::fromLatin1(name)); }

    template <typename T>
    T* Find(const char* name) {
        T* child = window.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }

    // The text as it is, no-break spaces kept (toPlainText makes them plain), paragraphs
    // parted by "\n".
    QString Text() const {
        return document.TextDocument().toRawText().replace(QChar::ParagraphSeparator, u'\n');
    }

    QTemporaryDir dir;
    TemplateDocument document;
    QWidget window;
    TemplateTextEdit* edit = new TemplateTextEdit(document, &window);
    TemplateEditing editing{document, *edit};
    TemplateToolBar* toolbar = new TemplateToolBar(editing, &window);
    TemplateStatusBar* status = new TemplateStatusBar(*edit, &window);
    QLineEdit* tree = nullptr;
};
