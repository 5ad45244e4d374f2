/*
 * Hands the memo's plain text to the QString overload and returns its list.
 */
#include "apps/JSONGenericaMemo.h"

#include <QPlainTextEdit>

namespace zefra {

ListaNomeValor pLoadJSONGenerica(const QPlainTextEdit& memo, TClientDataSet& dataSet) {
    return pLoadJSONGenerica(memo.toPlainText(), dataSet);
}

}  // namespace zefra
