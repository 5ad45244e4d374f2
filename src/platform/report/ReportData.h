#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace zefra::report {

// A field of a data source, named the way a report names it: the data
// source's user name and the field name. Both are looked up by name, ignoring
// letter case, when the report is prepared; nothing else is ever evaluated.
struct FieldRef {
    QString dataSource;
    QString field;
    bool operator==(const FieldRef&) const = default;
};

// What a report reads its rows from. The master band moves the cursor; views
// read the current row's fields by name.
class ReportDataSource {
public:
    virtual ~ReportDataSource() = default;
    // The name field references use; empty lets the report choose one.
    virtual QString userName() const = 0;
    virtual int rowCount() const = 0;
    // 0-based.
    virtual void moveTo(int row) = 0;
    virtual bool hasField(const QString& name) const = 0;
    // The current row's value; a null QVariant for a null field. Throws
    // EReportError for a field the source does not have.
    virtual QVariant value(const QString& field) const = 0;
    // The value as the source itself shows it (its own display format, if
    // any); ReportValueText of the value unless the source knows better.
    virtual QString displayText(const QString& field) const;
};

// A small in-memory data source: named columns and rows of values.
class ReportTable : public ReportDataSource {
public:
    explicit ReportTable(QString userName, QStringList columns = {});

    void setUserName(const QString& name) { userName_ = name; }
    void addColumn(const QString& name);
    // Values in column order; missing values are null.
    void addRow(const QVariantList& values);
    void clearRows() { rows_.clear(); }

    QString userName() const override { return userName_; }
    int rowCount() const override { return int(rows_.size()); }
    void moveTo(int row) override;
    bool hasField(const QString& name) const override;
    QVariant value(const QString& field) const override;
    int currentRow() const { return current_; }

private:
    int columnOf(const QString& name) const;

    QString userName_;
    QStringList columns_;
    QList<QVariantList> rows_;
    int current_ = 0;
};

// The text of a value without a display format, with the regional settings:
// null -> "", numbers as FloatToStr / CurrToStr, dates as DateToStr.
QString ReportValueText(const QVariant& value);
// The number a value stands for: numbers as they are; texts in the regional
// notation ("1234,5", "1.234,50", "-3"), optionally with the currency symbol
// before or after ("R$ 12,90"). Nothing for null, dates, and texts that are
// no number ("abc", "", "5.5" under the Brazilian settings).
std::optional<double> ReportValueNumber(const QVariant& value);
// The error for a field a data source does not have.
[[noreturn]] void ThrowUnknownField(const QString& dataSource, const QString& field);

}  // namespace zefra::report
