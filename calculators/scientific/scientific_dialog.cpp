/*
 * Builds the scientific calculator window around a ScientificCalculator. Key presses and mode
 * controls are forwarded to it, serve() runs the dialog each of its requests asks for, and
 * refresh() sets the keys, mode controls, memory list and display from its state after each
 * change. State is restored from the settings in the constructor and kept back in the destructor,
 * so the Settings must outlive the window. Data files are read on a worker thread behind a
 * progress box that can cancel the read.
 */
#include "calculators/scientific/scientific_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEventLoop>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>
#include <atomic>
#include <thread>
#include <utility>

#include "calculators/scientific/expression_history_dialog.h"
#include "calculators/scientific/scientific_texts.h"
#include "calculators/scientific/statistics_data_dialog.h"
#include "shell/file_filter.h"
#include "text/utf8_text.h"
#include "views/choice_list.h"
#include "views/control_names.h"
#include "views/key_grid.h"
#include "views/message_box.h"
#include "views/qt_text.h"
#include "views/window_size.h"

namespace numiko {

namespace {

using Id = ScientificControl;
namespace texts = scientific_texts;

// Stored in chooseFile_ and called by serve() for LoadData; the Qt file dialog returns an empty
// string when the user cancels.
QString chooseDataFile(QWidget* parent) {
    return QFileDialog::getOpenFileName(parent, qtText(texts::kLoadTitle), QString(),
                                        qtText(fileDialogFilter(texts::kDataFileFilter)));
}

}  // namespace

ScientificDialog::ScientificDialog(Evaluator evaluate, QWidget* parent, Settings* kept)
    : ExpressionDialog(kScientificKeypad, parent),
      kept_(kept),
      logic_(std::move(evaluate)),
      chooseFile_(chooseDataFile) {
    // Restored before any control is built, so makeModeRow and refresh() below see the kept radix,
    // digits and modes.
    logic_.restore(*kept_);
    setWindowTitle(qtText(texts::kTitle));
    setObjectName(dialogName(kScientificDialogTemplate));
    makeDisplay(static_cast<int>(Id::Display), logic_);

    keypad_ = new KeyGrid(
        kScientificKeypad, [this](int id) { press(static_cast<Id>(id)); }, this);
    // Checkable so the button can show whether Shift is on; refreshKeys sets that state from the
    // calculator.
    button(Id::Shift)->setCheckable(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(display(), 2);
    layout->addWidget(makeModeRow());
    layout->addWidget(keypad_, 9);
    sizeToFitScreen(*this, 520, 760);
    // Brings every control in line with the restored state.
    refresh();
}

ScientificDialog::~ScientificDialog() {
    // Keeps the state on destruction, so kept_ must still exist when the window is destroyed.
    logic_.keep(*kept_);
}

QWidget* ScientificDialog::makeModeRow() {
    auto* row = new QWidget(this);
    // Typing goes on in the expression after a pick from either list.
    auto* radixList = new ChoiceList(row, [this](int index) {
        // Each item carries its radix as item data, so the radix does not depend on the order of
        // the items.
        logic_.setRadix(radixList_->itemData(index).toInt());
        refresh();
    });
    radixList->setTypingWidget(display());
    radixList_ = radixList;
    radixList_->setObjectName(controlName(Id::RadixList));
    for (const texts::RadixChoice& choice : texts::kRadixChoices)
        radixList_->addItem(qtText(choice.caption), choice.radix);

    auto* memoryList = new ChoiceList(row, [this](int index) {
        // The list is filled newest first, which matches the index recallMemory expects.
        logic_.recallMemory(index);
        refresh();
    });
    memoryList->setTypingWidget(display());
    memoryList_ = memoryList;
    memoryList_->setObjectName(controlName(Id::MemoryList));
    memoryList_->setPlaceholderText(qtText(texts::kMemoryCaption));
    memoryList_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    memoryList_->setMinimumContentsLength(8);

    auto* digitsCaption = new QLabel(qtText(texts::kDigitsCaption), row);
    digits_ = new QSpinBox(row);
    digits_->setObjectName(controlName(Id::DigitsStepper));
    digits_->setRange(ScientificCalculator::kMinDigits, ScientificCalculator::kMaxDigits);
    digitsCaption->setBuddy(digits_);
    connect(digits_, &QSpinBox::valueChanged, this, [this](int value) {
        // The spin box gives the new absolute value while stepDigits takes a difference, so going
        // from 15 to 17 passes 2.
        logic_.stepDigits(value - logic_.digitsToShow());
        refresh();
    });

    radian_ = new QCheckBox(qtText(texts::kRadian), row);
    radian_->setObjectName(controlName(Id::Radian));
    connect(radian_, &QCheckBox::toggled, this, [this](bool on) {
        logic_.setRadian(on);
        refresh();
    });
    correction_ = new QCheckBox(qtText(texts::kCorrection), row);
    correction_->setObjectName(controlName(Id::Correction));
    connect(correction_, &QCheckBox::toggled, this, [this](bool on) {
        logic_.setCorrection(on);
        refresh();
    });

    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(radixList_);
    layout->addWidget(memoryList_, 1);
    layout->addWidget(digitsCaption);
    layout->addWidget(digits_);
    layout->addWidget(radian_);
    layout->addWidget(correction_);
    return row;
}

QPushButton* ScientificDialog::button(ScientificControl id) const {
    return keypad_->button(id);
}

void ScientificDialog::press(ScientificControl id) {
    serve(logic_.press(id));
}

void ScientificDialog::serve(ScientificRequest request) {
    switch (request) {
        case ScientificRequest::Close:
            // Closes the window and returns without a refresh.
            accept();
            return;
        case ScientificRequest::LoadData: {
            const QString path = chooseFile_(this);
            if (!path.isEmpty()) loadData(utf8Text(path));
            break;
        }
        case ScientificRequest::ShowData: {
            // The data dialog edits logic_.data() in place; nothing is read back from it.
            StatisticsDataDialog dialog(logic_.data(), this);
            dialog.exec();
            break;
        }
        case ScientificRequest::PickHistory: {
            ExpressionHistoryDialog dialog(logic_.history(), this);
            // Only an accepted dialog with a chosen row replaces the expression.
            if (dialog.exec() == QDialog::Accepted) {
                if (const std::optional<std::u32string> codes = dialog.chosen())
                    logic_.pickHistory(*codes);
            }
            break;
        }
        case ScientificRequest::None:
            break;
    }
    refresh();
}

// The file is read on a thread of its own while the window waits behind a progress box that
// can cancel it; the numbers are added only once the whole file is read.
void ScientificDialog::loadData(const std::string& path) {
    const int radix = logic_.radix();
    // These locals are shared by reference with the reader thread; join() below keeps them alive
    // until the thread ends.
    std::atomic<bool> cancelled{false};
    std::atomic<bool> finished{false};
    std::atomic<int> permille{0};
    ScientificCalculator::DataFile file;
    std::thread reader([&] {
        file = ScientificCalculator::readDataFile(path, radix, [&](double done) {
            // Progress is kept in thousandths to match the box's 0..1000 range; returning false
            // asks readText to stop.
            permille = static_cast<int>(done * 1000);
            return !cancelled.load();
        });
        finished = true;
    });
    QProgressDialog progress(qtText(texts::kLoading), qtText(texts::kCancel), 0, 1000, this);
    progress.setWindowTitle(qtText(texts::kLoadTitle));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(0);
    progress.setAutoReset(false);
    // A short local event loop runs every 30 ms, so the window keeps painting and Cancel keeps
    // working while the thread reads.
    while (!finished.load()) {
        QEventLoop wait;
        QTimer::singleShot(30, &wait, &QEventLoop::quit);
        wait.exec();
        progress.setValue(permille.load());
        // Cancel only sets a flag; the loop still waits until the reader finishes.
        if (progress.wasCanceled()) cancelled = true;
    }
    // finished is set only after file is assigned, and the join ensures the thread is done before
    // file is read here.
    reader.join();
    progress.close();
    switch (file.status) {
        case ScientificCalculator::DataFile::Status::Read:
            // Values are added only after the whole file has been read, so a cancelled or failed
            // read adds none.
            logic_.addData(file.values);
            break;
        case ScientificCalculator::DataFile::Status::Unreadable:
            showMessageBox(this, texts::kLoadFailed);
            break;
        case ScientificCalculator::DataFile::Status::Cancelled:
            break;
    }
}

void ScientificDialog::refresh() {
    refreshKeys();
    refreshModes();
    refreshMemory();
    showCalculator();
}

void ScientificDialog::refreshModes() {
    // Signals are blocked while the controls are set from the calculator, so setting them does not
    // call back into logic_ and trigger another refresh().
    const QSignalBlocker blockRadix(radixList_);
    radixList_->setCurrentIndex(radixList_->findData(logic_.radix()));
    const QSignalBlocker blockDigits(digits_);
    digits_->setValue(logic_.digitsToShow());
    const QSignalBlocker blockRadian(radian_);
    radian_->setChecked(logic_.radian());
    const QSignalBlocker blockCorrection(correction_);
    correction_->setChecked(logic_.correction());
}

void ScientificDialog::refreshKeys() {
    keypad_->showShifted(logic_.shifted());
    // Digit keys change with the radix as well as with Shift.
    for (const KeyDef& key : kScientificKeypad) {
        const auto id = static_cast<Id>(key.id);
        // Captions and enabled states follow the current radix and Shift.
        button(id)->setText(qtText(logic_.keyCaption(id)));
        button(id)->setEnabled(logic_.keyEnabled(id));
    }
    button(Id::Shift)->setChecked(logic_.shifted());
}

void ScientificDialog::refreshMemory() {
    const QSignalBlocker block(memoryList_);
    memoryList_->clear();
    for (int index = 0; index < logic_.memory().count(); ++index)
        memoryList_->addItem(qtText(logic_.memory().newest(index)));
    memoryList_->setCurrentIndex(-1);  // a list to choose from, not a current value
}

void ScientificDialog::typeText(std::string_view text) {
    // typeCharacter's false result is ignored, so a character that means nothing here is simply
    // dropped.
    for (char32_t c : decodeUtf8(text))
        logic_.typeCharacter(c);
}

}  // namespace numiko
