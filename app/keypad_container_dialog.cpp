/*
 * Builds the keypad-with-tabs window and feeds its events to the KeypadContainer. Key buttons send
 * their id to press(), which accepts the dialog when the container reports the press as final, and
 * otherwise refreshes the current page's view and shows the message the page left. Pages must come
 * through addPage, which appends to the container and the tab widget together, so both share one
 * index.
 */
#include "app/keypad_container_dialog.h"

#include <QGridLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/message_box.h"
#include "app/qt_text.h"

namespace numiko {

namespace {

constexpr int kKeysPerRow = 4;

QString keyName(int id) {
    return QStringLiteral("control%1").arg(id);
}

}  // namespace

KeypadContainerDialog::KeypadContainerDialog(std::span<const KeypadKey> keys, QWidget* parent)
    : QDialog(parent), container_(keys) {
    tabs_ = new QTabWidget(this);
    // Tells the container which page is selected, so the next key goes to the visible tab.
    connect(tabs_, &QTabWidget::currentChanged, this,
            [this](int index) { container_.tabs().selectPage(index); });

    auto* keypad = new QGridLayout;
    int position = 0;
    for (const KeypadKey& key : container_.keys()) {
        auto* button = new QPushButton(qtText(key.caption), this);
        button->setObjectName(keyName(key.id));
        // No focus, so a clicked key leaves the focus in the page field it types into.
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoDefault(false);
        button->setMinimumHeight(36);
        connect(button, &QPushButton::clicked, this, [this, id = key.id] { press(id); });
        // Keys fill rows of four: the sixth key, position 5, lands in row 1, column 1.
        keypad->addWidget(button, position / kKeysPerRow, position % kKeysPerRow);
        ++position;
    }

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_, 1);
    layout->addLayout(keypad);
    resize(440, 620);
}

void KeypadContainerDialog::addPage(std::unique_ptr<KeypadPage> page, KeypadPageView* view,
                                    std::string_view title) {
    container_.tabs().addPage(std::move(page), std::string(title));
    tabs_->addTab(view, qtText(title));
    view->refresh();
}

QPushButton* KeypadContainerDialog::key(int id) const {
    return findChild<QPushButton*>(keyName(id));
}

void KeypadContainerDialog::press(int id) {
    if (container_.press(id)) {
        accept();
        return;
    }
    KeypadPage* page = container_.tabs().currentPage();
    if (page == nullptr) return;
    static_cast<KeypadPageView*>(tabs_->currentWidget())->refresh();
    showMessage(*page);
}

void KeypadContainerDialog::showMessage(KeypadPage& page) {
    const std::string message = page.takeMessage();
    if (!message.empty()) showMessageBox(this, message);
}

}  // namespace numiko
