/*
 * Builds the widgets of the currency page and keeps them in step with a CurrencyPage, which holds
 * every value shown. Edits that the page holds a text field for are bound to it through
 * FieldBinding, and each change the user makes calls refresh. The two currency lists call the
 * page's select methods through choose, which then refreshes too. refresh pulls the lists, field
 * texts, labels, Korean tooltips and the Korean line from the page. The built-in price button asks
 * first and only then resets the page's prices.
 */
#include "calculators/conversion/currency_page_view.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "calculators/conversion/conversion_texts.h"
#include "calculators/conversion/page_widgets_view.h"
#include "views/control_names.h"
#include "views/field_binding.h"
#include "views/korean_amount_row.h"
#include "views/message_box.h"
#include "views/qt_text.h"

namespace numiko {

using Id = CurrencyControl;

CurrencyPageView::CurrencyPageView(CurrencyPage& page) : page_(page) {
    setObjectName(dialogName(kCurrencyPageTemplate));
    usePageFont(*this);
    first_ = makeList(static_cast<int>(Id::First), this);
    second_ = makeList(static_cast<int>(Id::Second), this);

    // The row is given a function rather than a value, so it reads the converted amount's Korean
    // form anew each time it is asked.
    korean_ = new KoreanAmountRow([this] { return page_.koreanAmountOf(Id::Converted); }, this);
    korean_->line()->setObjectName(controlName(Id::KoreanLine));
    korean_->copyWordsButton()->setObjectName(controlName(Id::CopyWords));
    korean_->copyUnitsButton()->setObjectName(controlName(Id::CopyUnits));

    auto* grid = new QGridLayout(this);
    // Rows 0 and 1 pair each amount with its currency, row 2 is the Korean line across all three
    // columns, row 3 is the rate, rows 4 and 5 the two prices, and row 6 the button.
    grid->addWidget(addField(Id::Amount), 0, 0, 1, 2);
    grid->addWidget(first_, 0, 2);
    grid->addWidget(addField(Id::Converted), 1, 0, 1, 2);
    grid->addWidget(second_, 1, 2);
    grid->addWidget(korean_, 2, 0, 1, 3);
    grid->addWidget(new QLabel(qtText(conversion_texts::kRateCaption), this), 3, 0);
    grid->addWidget(addField(Id::Rate), 3, 1);
    grid->addWidget(addLabel(Id::PairLabel), 3, 2);
    grid->addWidget(addLabel(Id::FirstPriceLabel), 4, 0);
    grid->addWidget(addField(Id::FirstPrice), 4, 1);
    grid->addLayout(priceUnit(Id::FirstPriceDate), 4, 2);
    grid->addWidget(addLabel(Id::SecondPriceLabel), 5, 0);
    grid->addWidget(addField(Id::SecondPrice), 5, 1);
    grid->addLayout(priceUnit(Id::SecondPriceDate), 5, 2);
    builtInPrices_ = new QPushButton(qtText(conversion_texts::kRestorePrices), this);
    builtInPrices_->setObjectName(controlName(Id::BuiltInPrices));
    builtInPrices_->setToolTip(qtText(conversion_texts::kRestorePricesTip));
    // A push button in a dialog is auto-default unless told otherwise, and Enter in a field would
    // then press it and ask about restoring prices.
    builtInPrices_->setAutoDefault(false);
    grid->addWidget(builtInPrices_, 6, 2, Qt::AlignLeft);
    grid->setColumnStretch(1, 1);
    // The empty row 7 takes the spare height, so the rows above stay packed at the top; column 1,
    // the edits, takes the spare width.
    grid->setRowStretch(7, 1);

    connect(builtInPrices_, &QPushButton::clicked, this, [this] { askRestorePrices(); });

    // showList blocks the list's signals, so only a choice made by the user reaches the page; the
    // refresh that follows does not report itself again.
    connect(first_, &QComboBox::currentIndexChanged, this,
            [this](int index) { choose(&CurrencyPage::selectFirst, index); });
    connect(second_, &QComboBox::currentIndexChanged, this,
            [this](int index) { choose(&CurrencyPage::selectSecond, index); });
    // Fills every widget from the page once all of them exist, since refresh walks the fields_ and
    // labels_ maps built above.
    refresh();
}

QLineEdit* CurrencyPageView::addField(CurrencyControl id) {
    QLineEdit* field = makeKeypadField(static_cast<int>(id), this);
    // Only an id the page holds a text field for becomes an input; any other stays read-only, as
    // makeKeypadField left it, and refresh writes its text.
    if (page_.textField(static_cast<int>(id)) != nullptr)
        bindings_[id] =
            new FieldBinding(*field, page_, static_cast<int>(id), [this] { refresh(); });
    // The rate has no unit, so it gets no Korean copy entries; every money field does.
    if (!page_.unitOf(id).empty())
        addKoreanCopies(*field, [this, id] { return page_.koreanAmountOf(id); });
    fields_[id] = field;
    return field;
}

QHBoxLayout* CurrencyPageView::priceUnit(CurrencyControl dateId) {
    auto* unit = new QHBoxLayout;
    unit->addWidget(new QLabel(qtText(conversion_texts::kWon), this));
    QLabel* date = addLabel(dateId);
    // Kept on one line so the date does not wrap under the "원" beside it, unlike the other labels.
    date->setWordWrap(false);
    // The day of the price is a note beside it, quieter than the price.
    date->setForegroundRole(QPalette::PlaceholderText);
    unit->addWidget(date, 1);
    return unit;
}

QLabel* CurrencyPageView::addLabel(CurrencyControl id) {
    auto* label = new QLabel(this);
    label->setObjectName(controlName(id));
    // A long currency name wraps rather than squeezing the fields.
    label->setWordWrap(true);
    // Registered so that refresh sets its text from page_.text on every pass.
    labels_[id] = label;
    return label;
}

void CurrencyPageView::refresh() {
    showList(*first_, page_.currencies(), page_.firstIndex());
    showList(*second_, page_.currencies(), page_.secondIndex());
    for (const auto& [id, field] : fields_) {
        const auto bound = bindings_.find(id);
        // A bound field shows its text through its binding; the converted amount, which has none,
        // goes through showField, which leaves unchanged text and its selection alone.
        if (bound != bindings_.end()) {
            bound->second->show();
        } else {
            showField(*field, page_.text(id));
        }
    }
    for (const auto& [id, label] : labels_)
        label->setText(qtText(page_.text(id)));
    // The same unit test as in addField: the rate gets no Korean tooltip.
    for (const auto& [id, field] : fields_)
        if (!page_.unitOf(id).empty()) showKoreanTooltip(*field, page_.koreanAmountOf(id));
    korean_->showLine(page_.koreanLine());
}

QComboBox* CurrencyPageView::list(CurrencyControl id) const {
    // Only the two currency lists; any other id gives nullptr.
    return id == Id::First ? first_ : id == Id::Second ? second_ : nullptr;
}

QLineEdit* CurrencyPageView::field(CurrencyControl id) const {
    const auto found = fields_.find(id);
    return found == fields_.end() ? nullptr : found->second;
}

QLabel* CurrencyPageView::label(CurrencyControl id) const {
    const auto found = labels_.find(id);
    return found == labels_.end() ? nullptr : found->second;
}

void CurrencyPageView::askRestorePrices() {
    namespace texts = conversion_texts;
    constexpr std::string_view kAnswers[] = {texts::kRestoreAnswer, texts::kCancelAnswer};
    // Any answer but the first, restore, leaves the prices as they are.
    if (askQuestion(this, texts::kTitle, texts::kAskRestorePrices, kAnswers, 1) != 0) return;
    page_.restoreBuiltInPrices();
    refresh();
}

// The page is updated before refresh, since a new currency changes the rate, both prices and their
// dates.
void CurrencyPageView::choose(void (CurrencyPage::*select)(int), int index) {
    (page_.*select)(index);
    refresh();
}

}  // namespace numiko
