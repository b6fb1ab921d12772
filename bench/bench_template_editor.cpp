// The template editor on the largest document a user opens in it: the 1,000-letter output of
// bench_richtext (about 12,000 paragraphs). One keystroke at the end of the text, and one
// formatting command (bold) on one paragraph in the middle, each with everything the editor
// does after it (command states, formatting controls, numbering selector, status bar) and a
// synchronous repaint of the text area. Figures and how to run: docs/performance.md.
#include "BenchRichTextInputs.h"
#include "editor/TemplateDocument.h"
#include "editor/TemplateEditing.h"
#include "editor/TemplateEditorArea.h"
#include "editor/TemplateStatusBar.h"
#include "editor/TemplateTextEdit.h"
#include "editor/TemplateToolBar.h"
#include "richtext/RichTextImport.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// The editor side of the window, shown offscreen with the output open.
struct OpenEditor {
    OpenEditor() {
        const QString path = folder.filePath(QStringLiteral("Wynik.rtf"));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(BenchRichTextInputs::LetterOutput());
        file.close();
        auto* column = new QVBoxLayout(&window);
        column->addWidget(new TemplateToolBar(editing, &window));
        column->addWidget(new TemplateEditorArea(*edit, &window), 1);
        status = new TemplateStatusBar(*edit, &window);
        column->addWidget(status);
        window.resize(1052 - 273, 612);
        window.show();
        document.Open(path);
        QApplication::processEvents();
        edit->setFocus();
    }

    void Place(int position, int length = 0) {
        QTextCursor cursor(edit->document());
        cursor.setPosition(position);
        cursor.setPosition(position + length, QTextCursor::KeepAnchor);
        edit->setTextCursor(cursor);
        edit->ensureCursorVisible();
        edit->viewport()->repaint();
    }

    QTemporaryDir folder;
    TemplateDocument document;
    QWidget window;
    TemplateTextEdit* edit = new TemplateTextEdit(document, &window);
    TemplateEditing editing{document, *edit};
    TemplateStatusBar* status = nullptr;
};

// Made on first use, destroyed before the application object (at the end of main).
std::unique_ptr<OpenEditor> g_editor;

OpenEditor& Editor() {
    if (!g_editor)
        g_editor = std::make_unique<OpenEditor>();
    return *g_editor;
}

void Counters(benchmark::State& state, OpenEditor& editor) {
    state.counters["paragraphs"] = editor.edit->document()->blockCount();
    state.counters["characters"] = editor.edit->document()->characterCount();
}

void TypeA(QTextEdit* edit) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(edit, &press);
    QApplication::sendEvent(edit, &release);
    edit->viewport()->repaint();
}

void BM_KeystrokeAtTheEnd(benchmark::State& state) {
    OpenEditor& editor = Editor();
    editor.Place(editor.edit->document()->characterCount() - 1);
    for (auto _ : state)
        TypeA(editor.edit);
    Counters(state, editor);
}

// The baseline: a bare QTextEdit of the same size over the same document, nothing connected.
void BM_KeystrokeBareTextEdit(benchmark::State& state) {
    const std::unique_ptr<QTextDocument> document =
        RichTextImport::Read(BenchRichTextInputs::LetterOutput());
    QTextEdit edit;
    edit.setDocument(document.get());
    edit.resize(Editor().edit->size());
    edit.show();
    QApplication::processEvents();
    edit.setFocus();
    QTextCursor end(document.get());
    end.movePosition(QTextCursor::End);
    edit.setTextCursor(end);
    edit.ensureCursorVisible();
    for (auto _ : state)
        TypeA(&edit);
    state.counters["paragraphs"] = document->blockCount();
}

void BM_BoldOnOneParagraph(benchmark::State& state) {
    OpenEditor& editor = Editor();
    const QTextBlock middle =
        editor.edit->document()->findBlockByNumber(editor.edit->document()->blockCount() / 2);
    editor.Place(middle.position(), middle.length() - 1);
    QAction* bold = editor.editing.Action(QStringLiteral("aPogrub"));
    for (auto _ : state) {
        bold->trigger();
        editor.edit->viewport()->repaint();
    }
    Counters(state, editor);
}

// The part of a keystroke that grows with the caret's position: the status bar's line number.
void BM_StatusBarAtTheEnd(benchmark::State& state) {
    OpenEditor& editor = Editor();
    editor.Place(editor.edit->document()->characterCount() - 1);
    for (auto _ : state)
        editor.status->Refresh();
    Counters(state, editor);
}

} // namespace

BENCHMARK(BM_StatusBarAtTheEnd)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_KeystrokeAtTheEnd)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->Repetitions(15)
    ->ComputeStatistics("max", [](const std::vector<double>& v) {
        return *std::max_element(v.begin(), v.end());
    });
BENCHMARK(BM_KeystrokeBareTextEdit)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->Repetitions(15)
    ->ComputeStatistics("max", [](const std::vector<double>& v) {
        return *std::max_element(v.begin(), v.end());
    });
BENCHMARK(BM_BoldOnOneParagraph)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->Repetitions(15)
    ->ComputeStatistics("max", [](const std::vector<double>& v) {
        return *std::max_element(v.begin(), v.end());
    });

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_editor.reset();
    return 0;
}
