/*
 * A group box that manages a column of radio buttons and is driven by item index. Buttons come
 * from the form through adoptButtons or from addItem, and both pass through attach, which makes
 * the button's group id equal its position. A user's click and setItemIndex both end in onToggled,
 * which records the index and emits clicked.
 */
#include "launcher/RadioGroup.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionGroupBox>

namespace zefra {

RadioGroup::RadioGroup(QWidget* parent) : QGroupBox(parent), group_(new QButtonGroup(this)) {
    group_->setExclusive(true);
    connect(group_, &QButtonGroup::idToggled, this, &RadioGroup::onToggled);
}

// Skips buttons already taken, so a repeated call adds only new ones.
void RadioGroup::adoptButtons() {
    const auto found = findChildren<QRadioButton*>(QString(), Qt::FindDirectChildrenOnly);
    for (QRadioButton* b : found) {
        if (buttons_.contains(b)) continue;
        items_ << b->text();
        attach(b);
    }
    arrange();
}

void RadioGroup::attach(QRadioButton* button) {
    // The text of a long item is cut at the group's edge rather than widening it.
    button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    // The id is the size before appending, so a third button gets id 2, its index in buttons_.
    group_->addButton(button, static_cast<int>(buttons_.size()));
    buttons_ << button;
    button->show();
}

void RadioGroup::addItem(const QString& text) {
    items_ << text;
    auto* b = new QRadioButton(text, this);
    b->setFont(font());
    attach(b);
    if (!updating_) arrange();
}

void RadioGroup::clearItems() {
    // Deselects while the buttons are still in the group, without emitting clicked. deleteLater
    // lets a button finish a signal it may be sending.
    setItemIndex(-1);
    for (QRadioButton* b : buttons_) {
        group_->removeButton(b);
        b->deleteLater();
        b->hide();
    }
    buttons_.clear();
    items_.clear();
}

QRadioButton* RadioGroup::button(int index) const {
    return index >= 0 && index < buttons_.size() ? buttons_[index] : nullptr;
}

void RadioGroup::endUpdate() {
    if (updating_ > 0 && --updating_ == 0) arrange();
}

void RadioGroup::setItemIndex(int index) {
    if (index < -1 || index >= count()) index = -1;
    if (index == itemIndex_) return;
    if (index == -1) {
        settingIndex_ = true;
        // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted for
        // the moment.
        group_->setExclusive(false);
        for (QRadioButton* b : buttons_) b->setChecked(false);
        group_->setExclusive(true);
        settingIndex_ = false;
        itemIndex_ = -1;
        return;
    }
    buttons_[index]->setChecked(true);  // onToggled records it and fires clicked
}

void RadioGroup::onToggled(int id, bool checked) {
    // A change toggles one button off and another on; only the second counts.
    if (!checked || settingIndex_) return;
    if (id == itemIndex_) return;
    itemIndex_ = id;
    emit clicked();
}

void RadioGroup::resizeEvent(QResizeEvent* event) {
    QGroupBox::resizeEvent(event);
    arrange();
}

// The items share the area below the caption evenly, one per row.
void RadioGroup::arrange() {
    if (updating_ || buttons_.isEmpty()) return;
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    QRect area =
        style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxContents, this);
    area.adjust(4, 0, -1, 0);
    const int n = static_cast<int>(buttons_.size());
    // With 100 pixels for 3 items a row is 33 high; a button 17 high is then offset by 8, giving
    // tops at 8, 41 and 74.
    const int row = qMax(1, area.height() / n);
    const int h = qMin(row, qMax(fontMetrics().height(), buttons_[0]->sizeHint().height()));
    for (int i = 0; i < n; ++i) {
        const int y = area.top() + i * row + (row - h) / 2;
        buttons_[i]->setGeometry(area.left(), y, qMax(0, area.width()), h);
    }
}

}  // namespace zefra
