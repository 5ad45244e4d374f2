#pragma once

#include <QString>
#include <QtGlobal>
#include <memory>
#include <vector>

#include "platform/soap/SoapSchema.h"
#include "platform/soap/TXSDecimal.h"

namespace zefra {

// One record of a SOAP service, held generically by element index as its
// class description says. The typed record classes of the bindings derive
// from it and add only accessors, so the serialiser and the reply parser
// serve every class. A record owns its decimals, objects and list items.
class TRemotable {
public:
    using Items = std::vector<std::unique_ptr<TRemotable>>;

    explicit TRemotable(const soap::SoapClassDesc& soapClass);
    virtual ~TRemotable();
    TRemotable(const TRemotable&) = delete;
    TRemotable& operator=(const TRemotable&) = delete;

    const soap::SoapClassDesc& soapClass() const { return *class_; }

    // Generic access by element index. The presence flag is set by every
    // setter (and so by the reply parser); required elements are written
    // whatever it says.
    bool isSpecified(int index) const { return slot(index).specified; }
    const QString& textAt(int index) const;
    qint64 int64At(int index) const;
    TXSDecimal* decimalAt(int index) const;
    TRemotable* objectAt(int index) const;
    const Items& listAt(int index) const;

    void setTextAt(int index, QString value);
    void setInt64At(int index, qint64 value);
    // Replacing an owned value releases the one replaced.
    void setDecimalAt(int index, std::unique_ptr<TXSDecimal> value);
    void setObjectAt(int index, std::unique_ptr<TRemotable> value);
    void setListAt(int index, Items items);
    // Appends a new item of the list's class and returns it.
    TRemotable& appendTo(int index);

protected:
    template <class T>
    T* typedObject(int index) const {
        return static_cast<T*>(objectAt(index));
    }

private:
    struct Slot {
        bool specified = false;
        QString text;
        qint64 integer = 0;
        std::unique_ptr<TXSDecimal> decimal;
        std::unique_ptr<TRemotable> object;
        Items items;
    };
    const Slot& slot(int index) const;
    Slot& typedSlot(int index, soap::SoapKind kind);
    const Slot& typedSlot(int index, soap::SoapKind kind) const;

    const soap::SoapClassDesc* class_;
    std::vector<Slot> slots_;
};

// A typed view of a list element: items of class T, owned by the record.
template <class T>
class SoapList {
public:
    explicit SoapList(const TRemotable::Items& items) : items_(&items) {}
    int size() const { return int(items_->size()); }
    bool isEmpty() const { return items_->empty(); }
    T* operator[](int i) const { return static_cast<T*>((*items_)[std::size_t(i)].get()); }

    class iterator {
    public:
        explicit iterator(TRemotable::Items::const_iterator it) : it_(it) {}
        T& operator*() const { return static_cast<T&>(**it_); }
        T* operator->() const { return static_cast<T*>(it_->get()); }
        iterator& operator++() {
            ++it_;
            return *this;
        }
        bool operator==(const iterator& o) const { return it_ == o.it_; }

    private:
        TRemotable::Items::const_iterator it_;
    };
    iterator begin() const { return iterator(items_->cbegin()); }
    iterator end() const { return iterator(items_->cend()); }

private:
    const TRemotable::Items* items_;
};

}  // namespace zefra
