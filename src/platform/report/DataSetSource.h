#pragma once

#include <QString>

#include "platform/dataset/ClientDataSet.h"
#include "platform/report/ReportData.h"

namespace zefra::report {

// A client dataset as a report's data source: rows in the dataset's current
// order (index and filter applied), fields by name, values as the fields
// hold them. The dataset's cursor ends on the last row printed.
class DataSetSource : public ReportDataSource {
public:
    DataSetSource(TClientDataSet& dataSet, QString userName);

    QString userName() const override { return userName_; }
    int rowCount() const override;
    void moveTo(int row) override;
    bool hasField(const QString& name) const override;
    QVariant value(const QString& field) const override;

    TClientDataSet& dataSet() const { return dataSet_; }

private:
    TClientDataSet& dataSet_;
    QString userName_;
};

}  // namespace zefra::report
