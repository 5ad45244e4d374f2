#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace zefra {

// A list of name=value items in the order they were added, as flattened ERP
// documents are handed to the apps. Names repeat freely; a lookup compares
// names without regard to case and finds the first item of that name.
class ListaNomeValor {
public:
    int count() const { return static_cast<int>(items_.size()); }
    bool isEmpty() const { return items_.empty(); }
    const QString& name(int index) const { return items_[static_cast<size_t>(index)].first; }
    const QString& valueFromIndex(int index) const {
        return items_[static_cast<size_t>(index)].second;
    }
    QString line(int index) const { return name(index) + QLatin1Char('=') + valueFromIndex(index); }

    // Index of the first item of that name; -1 when there is none.
    int indexOfName(const QString& name) const;
    bool contains(const QString& name) const { return indexOfName(name) >= 0; }
    // The first item's value; empty when there is none.
    QString value(const QString& name) const;

    // Appends an item as given, even when the name exists already.
    void add(const QString& name, const QString& value);
    // Replaces the item at `index`.
    void replace(int index, const QString& name, const QString& value);
    // The string list's own value setter: replaces the first item of that name
    // or appends one; an empty value removes the item instead.
    void setValue(const QString& name, const QString& value);
    void removeAt(int index);
    void clear();

    // "name=value" lines.
    QStringList lines() const;

private:
    void invalidate() const { indexed_ = false; }

    std::vector<std::pair<QString, QString>> items_;
    mutable QHash<QString, int> index_;  // folded name -> first index
    mutable bool indexed_ = false;
};

}  // namespace zefra
