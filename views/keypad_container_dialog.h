// The window of a keypad-with-tabs screen: a tab widget over the pages and a grid of keys.
// Each key goes to the container logic, which forwards it to the selected page; the page's
// view then refreshes itself and any message the page left is shown in a box.
//
// A screen adds each page in its constructor with one call that builds the page and then its
// view over it:
//     addPage<DepositPage, DepositPageView>("예치식");
// Arguments after the title go to the page's constructor.
#pragma once

#include <QDialog>
#include <memory>
#include <span>
#include <string_view>
#include <utility>

#include "shell/keypad_container.h"

class QKeyEvent;
class QTabWidget;
class QPushButton;

namespace numiko {

class KeyGrid;

// The widget of one page; it shows its KeypadPage and hands it the page's own events.
class KeypadPageView : public QWidget {
  public:
    using QWidget::QWidget;
    virtual void refresh() = 0;
};

template <typename Page, typename View>
struct AddedPage {
    Page& page;
    View& view;
};

class KeypadContainerDialog : public QDialog {
  public:
    KeypadContainerDialog(std::span<const KeyDef> keys, QWidget* parent = nullptr);

    // Builds the page, then its view over the built page (View(Page&)), and adds both under
    // the title. The order is that of the statements here, never that of a call's
    // arguments, so the view always sees its page.
    template <typename Page, typename View, typename... PageArgs>
    AddedPage<Page, View> addPage(std::string_view title, PageArgs&&... pageArgs) {
        auto page = std::make_unique<Page>(std::forward<PageArgs>(pageArgs)...);
        Page& built = *page;
        auto* view = new View(built);
        attachPage(std::move(page), view, title);
        return {built, *view};
    }

    const KeypadContainer& container() const { return container_; }
    QTabWidget* tabs() const { return tabs_; }
    QPushButton* key(int id) const;

  protected:
    // The keys typed in this window that no control took: Enter is the "=" key, Backspace
    // the "<-" key, Escape the "C" key and a typed character its key of the table, as on the
    // general calculator. Escape never closes the screen: it closes by its own key, Ctrl+W
    // or the window's close button.
    void keyPressEvent(QKeyEvent* event) override;
    // The page shown first gets its reading order once the window is laid out, and the focus
    // goes to its first field.
    void showEvent(QShowEvent* event) override;
    // The page's own controls: Ctrl+C in a field with nothing selected copies the page's
    // answer; a key typed in a closed list presses its keypad key instead of searching the
    // list.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // A screen whose pages take the real keyboard themselves (an editor) has its typed keys
    // left to them.
    void leaveTypedKeysToPages() { typedKeysPressKeypad_ = false; }

  private:
    void attachPage(std::unique_ptr<KeypadPage> page, KeypadPageView* view, std::string_view title);
    void press(int id);
    // Shows what the page asked to tell the user, once.
    void showMessage(KeypadPage& page);
    // Copies the selected page's answer; false when it has none.
    bool copyPageResult();

    KeypadContainer container_;
    QTabWidget* tabs_ = nullptr;
    KeyGrid* keys_ = nullptr;
    bool typedKeysPressKeypad_ = true;
};

}  // namespace numiko
