#include "programming/run_console_view.h"

#include <QClipboard>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextCursor>
#include <QVBoxLayout>

#include "programming/programming_keys.h"
#include "programming/programming_texts.h"
#include "views/control_names.h"
#include "views/message_box.h"
#include "views/qt_text.h"

namespace numiko {
namespace {

// A line longer than this is shown broken into pieces of this length: the text widget lays
// out a line as a whole, and a program printing without line breaks would make every
// append lay out a megabyte again. The page's text, which Ctrl+C copies, stays as written.
constexpr int kShownLineLength = 1024;

// The console shows a CR LF as one line break, and breaks long lines; `column` is how far the
// shown line has come, carried from one piece of output to the next.
QString shownText(std::string_view text, int& column) {
    const QString written = qtText(text);
    QString shown;
    shown.reserve(written.size() + written.size() / kShownLineLength + 1);
    for (QChar c : written) {
        if (c == QLatin1Char('\r')) continue;
        if (c == QLatin1Char('\n')) {
            column = 0;
        } else if (column == kShownLineLength) {
            shown += QLatin1Char('\n');
            column = 0;
        }
        if (c != QLatin1Char('\n')) ++column;
        shown += c;
    }
    return shown;
}

}  // namespace

RunConsoleView::RunConsoleView(RunConsolePage& page) : page_(page) {
    setObjectName(dialogName(kRunConsoleTemplate));
    run_ = new QPushButton(qtText(programming_texts::kRun), this);
    run_->setObjectName(controlName(ConsoleControl::Run));
    stop_ = new QPushButton(qtText(programming_texts::kStop), this);
    stop_->setObjectName(controlName(ConsoleControl::Stop));
    console_ = new QPlainTextEdit(this);
    console_->setObjectName(controlName(ConsoleControl::Console));
    console_->setReadOnly(true);
    console_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(12);
    console_->setFont(font);
    console_->installEventFilter(this);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(run_);
    buttons->addWidget(stop_);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(console_, 1);

    connect(run_, &QPushButton::clicked, this, [this] { run(); });
    connect(stop_, &QPushButton::clicked, this, [this] {
        page_.Stop();
        refresh();
    });
    // The run's thread only wakes the interface thread; everything shown is taken here.
    page_.setWake([this] {
        QMetaObject::invokeMethod(
            this, [this] { refresh(); }, Qt::QueuedConnection);
    });
}

void RunConsoleView::run() {
    page_.Run();
    console_->setFocus();
    refresh();
}

void RunConsoleView::refresh() {
    page_.pump();
    showConsoleText();
    run_->setEnabled(!page_.running());
    stop_->setEnabled(page_.running());
    const std::string message = page_.takeMessage();
    if (!message.empty()) showMessageBox(this, message);
}

void RunConsoleView::showConsoleText() {
    const std::string& text = page_.consoleText();
    if (page_.consoleRevision() != shownRevision_ || text.size() < shownBytes_) {
        console_->clear();
        shownRevision_ = page_.consoleRevision();
        shownBytes_ = 0;
        shownColumn_ = 0;
    }
    if (text.size() == shownBytes_) return;
    QScrollBar* bar = console_->verticalScrollBar();
    const bool atBottom = bar->value() == bar->maximum();
    // Appended through a cursor of its own, so the user's selection stays.
    QTextCursor end(console_->document());
    end.movePosition(QTextCursor::End);
    end.insertText(shownText(std::string_view(text).substr(shownBytes_), shownColumn_),
                   QTextCharFormat());
    if (atBottom) bar->setValue(bar->maximum());
    shownBytes_ = text.size();
}

bool RunConsoleView::eventFilter(QObject* watched, QEvent* event) {
    if (watched != console_ || event->type() != QEvent::KeyPress)
        return KeypadPageView::eventFilter(watched, event);
    const auto* key = static_cast<const QKeyEvent*>(event);
    if (key->matches(QKeySequence::Copy) && !console_->textCursor().hasSelection()) {
        // Nothing selected: the whole console as the program wrote it, lines unbroken.
        QString all = qtText(page_.consoleText());
        all.remove(QLatin1Char('\r'));
        QGuiApplication::clipboard()->setText(all);
        return true;
    }
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        page_.InsertKeyText("\r\n");
    } else if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier) ||
               key->text().isEmpty() || !key->text().at(0).isPrint()) {
        return false;  // copying, selecting and moving stay with the console text
    } else {
        page_.InsertKeyText(utf8Text(key->text()));
    }
    refresh();
    return true;
}

}  // namespace numiko
