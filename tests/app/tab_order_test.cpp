// Tab moves through the fields of every page of the keypad screens in reading order: down
// the page, and left to right along a row.
#include <gtest/gtest.h>

#include <QTabWidget>
#include <QTest>
#include <memory>
#include <vector>

#include "calculators/conversion/conversion_dialog.h"
#include "calculators/equation/equation_dialog.h"
#include "calculators/financial/financial_dialog.h"

namespace numiko {
namespace {

// The widgets Tab reaches on the page, in the order it reaches them from the first one.
std::vector<QWidget*> tabChain(QWidget* page) {
    std::vector<QWidget*> chain;
    QWidget* first = nullptr;
    for (QWidget* w = page->nextInFocusChain(); w != page; w = w->nextInFocusChain()) {
        if (!page->isAncestorOf(w) || !w->isVisible() || !w->isEnabled() ||
            (w->focusPolicy() & Qt::TabFocus) == 0)
            continue;
        if (w == first) break;
        if (first == nullptr) first = w;
        chain.push_back(w);
    }
    return chain;
}

void expectReadingOrder(QTabWidget* tabs) {
    for (int index = 0; index < tabs->count(); ++index) {
        tabs->setCurrentIndex(index);
        QWidget* page = tabs->widget(index);
        const std::vector<QWidget*> chain = tabChain(page);
        EXPECT_GE(chain.size(), 1u) << tabs->tabText(index).toStdString();
        for (std::size_t i = 1; i < chain.size(); ++i) {
            const QPoint before = chain[i - 1]->mapTo(page, QPoint(0, 0));
            const QPoint after = chain[i]->mapTo(page, QPoint(0, 0));
            const bool sameRow = std::abs(after.y() - before.y()) < 8;
            EXPECT_TRUE(sameRow ? after.x() > before.x() : after.y() > before.y())
                << tabs->tabText(index).toStdString() << ": "
                << chain[i - 1]->objectName().toStdString() << " then "
                << chain[i]->objectName().toStdString();
        }
    }
}

template <typename Dialog>
void checkScreen() {
    Dialog dialog;
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    expectReadingOrder(dialog.tabs());
}

TEST(TabOrder, FinancialPages) {
    checkScreen<FinancialDialog>();
}

TEST(TabOrder, ConversionPages) {
    checkScreen<ConversionDialog>();
}

TEST(TabOrder, EquationPage) {
    checkScreen<EquationDialog>();
}

}  // namespace
}  // namespace numiko
