#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "platform/dataset/Column.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/FieldValue.h"

namespace zefra {

// A dataset filter expression, parsed once and evaluated per record:
//   comparisons  = <> != < > <= >=   (texts in the grid's order, numbers by value,
//                                     dates against texts in the short date format)
//   A LIKE 'pa%t_'   A IS [NOT] NULL   A IN (x, y)   NOT, AND, OR, parentheses
//   + - * /, texts in single quotes ('' for a quote), numbers with "." as the
//   decimal point, TRUE, FALSE, NULL
//   fields by name (any case), [with blanks] or "quoted"
//   UPPER LOWER TRIM TRIMLEFT TRIMRIGHT SUBSTRING(s, from[, count]) YEAR MONTH DAY
//   HOUR MINUTE SECOND GETDATE() DATE(x)
// Keywords and function names are matched without regard to case. A text
// field that is null reads as an empty text. With case-insensitive options
// texts compare case aside; unless partial compare is off, "= 'Jo*'" matches
// every text that begins with Jo.
class FilterExpression {
public:
    struct Node;

    // Throws EDatabaseError with a Portuguese text on a syntax error or an
    // unknown field.
    FilterExpression(const QString& text, const TFieldDefs& fields, bool caseInsensitive,
                     bool partialCompare);
    ~FilterExpression();
    FilterExpression(const FilterExpression&) = delete;
    FilterExpression& operator=(const FilterExpression&) = delete;

    // Whether the record passes; columns hold the values by field, then record.
    bool accepts(const Columns& columns, int record) const;
    // Asks the processor for the texts the expression will read of a record
    // soon to be tested, so a scan does not wait on memory at each record.
    void prefetch(const Columns& columns, int record) const;

private:
    std::unique_ptr<Node> root_;
    std::vector<int> textFields_;  // text fields the expression reads
    bool caseInsensitive_;
    bool partialCompare_;
};

// SQL-style pattern matching with % (any run) and _ (one character).
bool likeMatch(QStringView text, QStringView pattern, bool caseInsensitive);

}  // namespace zefra
