#pragma once

#include <QByteArray>
#include <QString>
#include <unordered_map>

namespace zefra::json_detail {

// What nlohmann's parser refuses or rewrites, mended in a copy of the text
// so the rest of a reply still reads: a number beyond the range of a double
// is written 0 in the copy and keeps its own text through the reader (as
// "-0" keeps its sign, which the parser's integer drops); an escaped lone
// surrogate (a \u escape of U+D800 to U+DFFF without its pair) becomes
// U+FFFD.
struct MendedText {
    QByteArray text;
    std::unordered_map<size_t, QString> numberTexts;  // by the number's place among all numbers
    bool changed = false;
};

// The mended copy of a JSON text (which need not be valid JSON: the parser
// then refuses the copy as it refused the text).
MendedText MendJsonText(const QByteArray& utf8);

}  // namespace zefra::json_detail
