// The window of a keypad-with-tabs screen: a tab widget over the pages and a row of keys.
// Each key goes to the container logic, which forwards it to the selected page; the page's
// view then refreshes itself and any message the page left is shown in a box.
//
// A screen adds its pages in its constructor:
//     auto page = std::make_unique<DepositPage>();
//     addPage(std::move(page), new DepositPageView(*page), "예치식");
#pragma once

#include <QDialog>
#include <memory>
#include <span>

#include "app/shell/keypad_container.h"

class QTabWidget;
class QPushButton;

namespace numiko {

// The widget of one page; it shows its KeypadPage and hands it the page's own events.
class KeypadPageView : public QWidget {
  public:
    using QWidget::QWidget;
    virtual void refresh() = 0;
};

class KeypadContainerDialog : public QDialog {
  public:
    KeypadContainerDialog(std::span<const KeypadKey> keys, QWidget* parent = nullptr);

    void addPage(std::unique_ptr<KeypadPage> page, KeypadPageView* view, std::string_view title);

    const KeypadContainer& container() const { return container_; }
    QTabWidget* tabs() const { return tabs_; }
    QPushButton* key(int id) const;

  private:
    void press(int id);
    // Shows what the page asked to tell the user, once.
    void showMessage(KeypadPage& page);

    KeypadContainer container_;
    QTabWidget* tabs_ = nullptr;
};

}  // namespace numiko
