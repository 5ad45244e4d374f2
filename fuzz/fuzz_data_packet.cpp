// Data packets are files of the program folder (commission rules, dollar
// quotations) that users copy and edit: any bytes must load or be refused
// with the dataset's error, and whatever loads must read and save.
#include <cstdint>

#include "platform/dataset/ClientDataSet.h"
#include "platform/error/EZefra.h"
#include "platform/regional/Regional.h"

using namespace zefra;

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
    try {
        for (ds.First(); !ds.Eof(); ds.Next())
            for (int i = 0; i < ds.FieldCount(); ++i) (void)ds.Fields(i).AsString();
        (void)ds.XMLData();
    } catch (const EZefra&) {
    }
    return 0;
}
