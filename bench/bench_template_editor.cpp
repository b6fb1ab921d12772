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
        column->addWidget(new TemplateStatusBar(*edit, &window));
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
};

OpenEditor& Editor() {
    static OpenEditor editor;
    return editor;
}

void Counters(benchmark::State& state, OpenEditor& editor) {
    state.counters["paragraphs"] = editor.edit->document()->blockCount();
    state.counters["characters"] = editor.edit->document()->characterCount();
}

void BM_KeystrokeAtTheEnd(benchmark::State& state) {
    OpenEditor& editor = Editor();
    editor.Place(editor.edit->document()->characterCount() - 1);
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QApplication::sendEvent(editor.edit, &press);
        QApplication::sendEvent(editor.edit, &release);
        editor.edit->viewport()->repaint();
    }
    Counters(state, editor);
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

} // namespace

BENCHMARK(BM_KeystrokeAtTheEnd)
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
    return 0;
}
