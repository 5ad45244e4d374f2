/*
 * Lets a report walk a client dataset by moving the dataset's own cursor, so moveTo changes the
 * current record for everything else that uses it; the dataset is held by reference and must
 * outlive this object.
 */
#include "platform/report/DataSetSource.h"

#include "platform/report/ReportError.h"

namespace zefra::report {

DataSetSource::DataSetSource(TClientDataSet& dataSet, QString userName)
    : dataSet_(dataSet), userName_(std::move(userName)) {}

int DataSetSource::rowCount() const {
    return dataSet_.Active() ? dataSet_.RecordCount() : 0;
}

void DataSetSource::moveTo(int row) {
    // Report rows count from 0 and record numbers from 1.
    dataSet_.setRecNo(row + 1);
}

bool DataSetSource::hasField(const QString& name) const {
    return dataSet_.FindField(name) != nullptr;
}

QVariant DataSetSource::value(const QString& field) const {
    const TField* f = dataSet_.FindField(field);
    if (!f) ThrowUnknownField(userName_, field);
    return f->Value().toVariant();
}

}  // namespace zefra::report
