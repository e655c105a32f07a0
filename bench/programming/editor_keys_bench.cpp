// The program editor at the largest program it takes: how long opening it takes, and how
// long one typed key takes from the key event to the repainted window, in a program of the
// most characters and in a line of the most characters. Files past those sizes (50 MB, or a
// 5 MB line) are refused when opened; how quickly is measured too.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTextBlock>
#include <filesystem>
#include <fstream>
#include <string>

#include "programming/code_editor_view.h"
#include "programming/language_hints.h"
#include "programming/program_size.h"
#include "programming/script_editor_page.h"

namespace numiko {
namespace {

const QString kLine = QStringLiteral("    total = total + value[i] * 2; // step\n");

// A program of `characters` characters in short lines.
QString manyLines(std::size_t characters) {
    QString text;
    text.reserve(static_cast<qsizetype>(characters));
    while (static_cast<std::size_t>(text.size()) + kLine.size() <= characters)
        text += kLine;
    return text;
}

// One line of statements, each coloured in parts, of `characters` characters.
QString oneLine(std::size_t characters) {
    QString text;
    while (static_cast<std::size_t>(text.size()) < characters)
        text += QStringLiteral("x = sin(x) + 1.5; ");
    text.truncate(static_cast<qsizetype>(characters));
    return text;
}

void typeKeys(benchmark::State& state, const QString& text, int caret) {
    CodeEditorView editor;
    editor.resize(800, 600);
    editor.show();
    editor.setPlainText(text);
    QTextCursor at = editor.textCursor();
    at.setPosition(caret);
    editor.setTextCursor(at);
    QApplication::processEvents();
    bool typing = true;
    for (auto _ : state) {
        // Typing and deleting in turn keeps the line at the size measured.
        QKeyEvent press(QEvent::KeyPress, typing ? Qt::Key_A : Qt::Key_Backspace,
                        Qt::NoModifier, typing ? QStringLiteral("a") : QStringLiteral("\b"));
        typing = !typing;
        QApplication::sendEvent(&editor, &press);
        QApplication::processEvents();
        editor.viewport()->repaint();
    }
    if (!editor.takeRefusal().isEmpty()) state.SkipWithError("a key was refused");
}

void BM_KeyInTheLargestProgram(benchmark::State& state) {
    const QString text = manyLines(kMaxProgramCharacters - 1);
    typeKeys(state, text, static_cast<int>(text.size() / 2));
}
BENCHMARK(BM_KeyInTheLargestProgram)->Unit(benchmark::kMillisecond)->Iterations(40);

void BM_KeyInTheLongestLine(benchmark::State& state) {
    typeKeys(state, oneLine(kMaxLineCharacters - 1), static_cast<int>(kMaxLineCharacters / 2));
}
BENCHMARK(BM_KeyInTheLongestLine)->Unit(benchmark::kMillisecond)->Iterations(40);

void BM_OpenTheLargestProgram(benchmark::State& state) {
    const QString text = manyLines(kMaxProgramCharacters - 1);
    for (auto _ : state) {
        CodeEditorView editor;
        editor.resize(800, 600);
        editor.show();
        editor.setPlainText(text);
        QApplication::processEvents();
        editor.viewport()->repaint();
    }
}
BENCHMARK(BM_OpenTheLargestProgram)->Unit(benchmark::kMillisecond)->Iterations(3);

// The hints follow the text a moment after typing stops: once per pause, over the program.
void BM_HintsOfTheLargestProgram(benchmark::State& state) {
    ScriptEditorPage page;
    page.control().setText(manyLines(kMaxProgramCharacters - 1).toStdString());
    for (auto _ : state) benchmark::DoNotOptimize(languageHints(page.programText()));
}
BENCHMARK(BM_HintsOfTheLargestProgram)->Unit(benchmark::kMillisecond);

// A file past the sizes is refused by the editor page before the window sees it.
void refuseFile(benchmark::State& state, const std::string& name, std::size_t bytes,
                bool oneLongLine) {
    const auto path = std::filesystem::temp_directory_path() / name;
    {
        std::ofstream out(path, std::ios::binary);
        const std::string line = oneLongLine ? std::string(bytes, 'x') : kLine.toStdString();
        for (std::size_t written = 0; written < bytes; written += line.size()) out << line;
    }
    for (auto _ : state) {
        ScriptEditorPage page;
        if (page.Load(path)) state.SkipWithError("the file was opened");
        benchmark::DoNotOptimize(page.takeMessage());
    }
    std::filesystem::remove(path);
}

void BM_RefuseA50MBFile(benchmark::State& state) {
    refuseFile(state, "numiko_bench_50mb.cm", 50u << 20, false);
}
BENCHMARK(BM_RefuseA50MBFile)->Unit(benchmark::kMillisecond);

void BM_RefuseA5MBLine(benchmark::State& state) {
    refuseFile(state, "numiko_bench_5mb_line.cm", 5u << 20, true);
}
BENCHMARK(BM_RefuseA5MBLine)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace numiko

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
