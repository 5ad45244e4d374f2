#pragma once

#include <QString>

namespace zefra {

// Memo values in a data packet. The packet holds memos as it holds blobs,
// in Base64: the bytes of a "Text" memo are UTF-8 (Windows-1252 in files of
// older writers), those of a "WideText" memo UTF-16LE.

// The attribute text of a memo.
QString MemoToPacket(const QString& text, bool wide);
// The memo's text: a Base64 value decoded, any other value taken as plain
// text (as some writers put memos), and so is a Base64-looking value that
// decodes to no text (control characters, or bytes of no encoding above).
QString MemoFromPacket(const QString& value, bool wide);

}  // namespace zefra
