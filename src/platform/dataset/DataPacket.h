#pragma once

#include <QByteArray>
#include <memory>

namespace zefra {

class DataStore;
class TClientDataSet;

// The client dataset's XML data-packet format:
//   <?xml version="1.0" standalone="yes"?>
//   <DATAPACKET Version="2.0"><METADATA><FIELDS><FIELD attrname=".." fieldtype=".." .../>...
//   </FIELDS><PARAMS CHANGE_LOG="..."/></METADATA><ROWDATA><ROW RowState=".." field=".."/>...
// Values are attributes named after their fields (absent for null): integers
// in decimal, numbers with "." as the decimal point, dates yyyymmdd, times
// hh:nn:sszzz, date-times yyyymmddThh:nn:sszzz, booleans TRUE/FALSE, bytes in
// Base64. The change log lists (row, base row, state) triples: 4 inserted,
// 8 modified (the unmodified base row marked RowState 1), 2 deleted.
class DataPacket {
public:
    struct Loaded {
        std::shared_ptr<DataStore> store;
    };

    static QByteArray write(const TClientDataSet& dataSet);
    // Reads a packet into records shaped for `target`: with field definitions
    // of its own it keeps them (the file's fields must be of a fitting kind;
    // fields only the file has are added), without them it takes the file's.
    // Throws EDatabaseError on anything that is not a readable packet.
    static Loaded read(const TClientDataSet& target, const QByteArray& xml);
};

}  // namespace zefra
