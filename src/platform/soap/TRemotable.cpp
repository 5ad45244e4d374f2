/*
 * Holds a record's values in one slot per element of its class description and refuses access the
 * description does not allow. The value getters and setters reach their slot through typedSlot(),
 * which checks the index and then the element's kind. Setters that take records also check their
 * class, and the unchecked casts in typedObject() and SoapList rely on that.
 */
#include "platform/soap/TRemotable.h"

#include <stdexcept>
#include <utility>

namespace zefra {

using soap::SoapKind;

// The slots are all made here and their number never changes, so references into them last as long
// as the record. The description is kept by address and must outlive it.
TRemotable::TRemotable(const soap::SoapClassDesc& soapClass)
    : class_(&soapClass), slots_(std::size_t(soapClass.size())) {}

TRemotable::~TRemotable() = default;

const TRemotable::Slot& TRemotable::slot(int index) const {
    // The test is made on the signed index, before the cast would turn -1 into a huge position.
    if (index < 0 || index >= int(slots_.size()))
        throw std::out_of_range("SOAP element index out of range in " +
                                class_->name().toStdString());
    return slots_[std::size_t(index)];
}

const TRemotable::Slot& TRemotable::typedSlot(int index, SoapKind kind) const {
    const Slot& s = slot(index);
    if (class_->element(index).kind != kind)
        throw std::logic_error("SOAP element of another kind: " +
                               (class_->name() + "." + class_->element(index).name).toStdString());
    return s;
}

TRemotable::Slot& TRemotable::typedSlot(int index, SoapKind kind) {
    // Casting const away is allowed because this overload runs only on a non-const record.
    return const_cast<Slot&>(std::as_const(*this).typedSlot(index, kind));
}

const QString& TRemotable::textAt(int index) const {
    return typedSlot(index, SoapKind::Text).text;
}

qint64 TRemotable::int64At(int index) const {
    return typedSlot(index, SoapKind::Int64).integer;
}

// The record keeps ownership; null means never set, or set to null.
TXSDecimal* TRemotable::decimalAt(int index) const {
    return typedSlot(index, SoapKind::Decimal).decimal.get();
}

TRemotable* TRemotable::objectAt(int index) const {
    return typedSlot(index, SoapKind::Object).object.get();
}

const TRemotable::Items& TRemotable::listAt(int index) const {
    return typedSlot(index, SoapKind::List).items;
}

void TRemotable::setTextAt(int index, QString value) {
    Slot& s = typedSlot(index, SoapKind::Text);
    s.text = std::move(value);
    s.specified = true;
}

void TRemotable::setInt64At(int index, qint64 value) {
    Slot& s = typedSlot(index, SoapKind::Int64);
    s.integer = value;
    s.specified = true;
}

// A null value is accepted and still marks the element as specified.
void TRemotable::setDecimalAt(int index, std::unique_ptr<TXSDecimal> value) {
    Slot& s = typedSlot(index, SoapKind::Decimal);
    s.decimal = std::move(value);
    s.specified = true;
}

void TRemotable::setObjectAt(int index, std::unique_ptr<TRemotable> value) {
    Slot& s = typedSlot(index, SoapKind::Object);
    if (value && &value->soapClass() != &class_->element(index).nested())
        throw std::logic_error("SOAP object of another class in " +
                               (class_->name() + "." + class_->element(index).name).toStdString());
    s.object = std::move(value);
    s.specified = true;
}

void TRemotable::setListAt(int index, Items items) {
    Slot& s = typedSlot(index, SoapKind::List);
    const soap::SoapClassDesc& itemClass = class_->element(index).nested();
    // Every item is checked before the move, so a wrong one leaves the old list in place. Null
    // items are refused because SoapList's iterator dereferences them.
    for (const auto& item : items)
        if (!item || &item->soapClass() != &itemClass)
            throw std::logic_error(
                "SOAP list item of another class in " +
                (class_->name() + "." + class_->element(index).name).toStdString());
    s.items = std::move(items);
    s.specified = true;
}

TRemotable& TRemotable::appendTo(int index) {
    Slot& s = typedSlot(index, SoapKind::List);
    s.items.push_back(class_->element(index).nested().create());
    s.specified = true;
    // The reference survives later appends, since the vector moves only the pointers; replacing
    // the list ends it.
    return *s.items.back();
}

}  // namespace zefra
