#pragma once

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QRadioButton;

namespace zefra {

// A captioned group of radio buttons picked by index, as the launcher's
// account and module lists are: the items share the group's height evenly,
// selecting an item in code fires `clicked` like a click does, and index -1
// leaves every item unmarked.
class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    explicit RadioGroup(QWidget* parent = nullptr);

    // Takes the radio buttons placed inside the group in the form, in order.
    void adoptButtons();

    int count() const { return static_cast<int>(items_.size()); }
    QString item(int index) const { return items_.value(index); }
    const QStringList& items() const { return items_; }
    void addItem(const QString& text);
    void clearItems();
    QRadioButton* button(int index) const;

    // While updating, adding items lays nothing out.
    void beginUpdate() { ++updating_; }
    void endUpdate();

    int itemIndex() const { return itemIndex_; }
    // Marks the item; marking another item than the current one fires `clicked`.
    void setItemIndex(int index);

signals:
    void clicked();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void attach(QRadioButton* button);
    void arrange();
    void onToggled(int id, bool checked);

    QButtonGroup* group_;
    QList<QRadioButton*> buttons_;
    QStringList items_;
    int itemIndex_ = -1;
    int updating_ = 0;
    bool settingIndex_ = false;
};

}  // namespace zefra
