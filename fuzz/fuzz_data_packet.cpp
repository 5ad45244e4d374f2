// Data packets are files of the program folder (commission rules, dollar
// quotations) that users copy and edit: any bytes must load or be refused
// with the dataset's error, and whatever loads and saves must load again as
// the same records.
#include <QStringList>
#include <cstdint>
#include <cstdlib>

#include "platform/dataset/ClientDataSet.h"
#include "platform/error/EZefra.h"
#include "platform/regional/Regional.h"

using namespace zefra;

namespace {

QStringList everyValue(TClientDataSet& ds) {
    QStringList values;
    for (ds.First(); !ds.Eof(); ds.Next())
        for (int i = 0; i < ds.FieldCount(); ++i) values << ds.Fields(i).AsString();
    return values;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setRegional(FormatSettings::brazilian());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    TClientDataSet ds;
    try {
        ds.setXMLData(bytes);
    } catch (const EZefra&) {
        return 0;
    }
    const QStringList values = everyValue(ds);
    QByteArray saved;
    try {
        saved = ds.XMLData();
    } catch (const EZefra&) {
        return 0;  // refused: a save that could not be read back
    }
    TClientDataSet again;
    again.setXMLData(saved);  // throws, and the fuzzer reports it, if it cannot
    if (again.RecordCount() != ds.RecordCount() || everyValue(again) != values) std::abort();
    return 0;
}
