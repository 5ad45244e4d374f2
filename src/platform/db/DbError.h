#pragma once

#include <QSqlError>
#include <QString>

namespace zefra {

// The text of a database error for the user: the server's and driver's own
// words (accents mended where the driver read the server's UTF-8 as
// Latin-1), or, when the driver gave none, a text that still says a
// database error happened, with its code when there is one. Never empty.
QString DbErrorText(const QSqlError& error);

}  // namespace zefra
