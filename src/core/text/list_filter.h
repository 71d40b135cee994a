#pragma once
// The filter line above every list. A filter is one or more terms separated by blanks; a row is
// shown when it matches every term:
//
//   曹           plain text: some cell of the row contains it (letters in any case)
//   武将:曹      列名:文本 — a column, named by its caption, contains the text
//   武力>90      列名>N, 列名<N, 列名=N (and >=, <=) — the column's number compared with N
//   "X:10,Y:2"   double quotes keep blanks and the signs : > < = as plain text
//
// Captions are matched without regard to case, as the interface shows them or in Chinese (武将:曹
// works in every language); where several columns share a caption (邻近都市, 固有), one of them
// matching is enough. Full-width ：＞＜＝ work like their ASCII forms. A
// comparison holds only for cells that hold a whole number (an empty cell never matches).
// A filter that does not parse has an error message and matches every row, so a half-typed
// filter hides nothing.

#include "text/list_desc.h"

#include <QCoreApplication>
#include <QString>

#include <cstdint>
#include <vector>

namespace trell {

class ListFilter {
    Q_DECLARE_TR_FUNCTIONS(ListFilter)
public:
    // Matches every row.
    ListFilter() = default;
    // Parses a filter for the columns of `list`, which must outlive the filter.
    ListFilter(const ListDesc& list, const QString& text);

    // No terms (an empty or blank text): every row matches.
    bool isEmpty() const { return m_terms.empty(); }
    bool isValid() const { return m_error.isEmpty(); }
    // Why the text does not parse, for the user; empty when it does.
    const QString& error() const { return m_error; }

    // Whether the record's row passes the filter. Texts are produced for the columns the terms
    // name only, and a row is given up at its first failing term.
    bool matches(const TextContext& ctx, int record) const;

private:
    enum class Op { Contains, Less, LessEqual, Greater, GreaterEqual, Equal };
    struct Term {
        Op op = Op::Contains;
        std::vector<const ColumnDesc*> columns; // the named columns; every column for plain text
        QString text;                           // Contains
        Qt::CaseSensitivity cs = Qt::CaseSensitive;
        std::int64_t number = 0; // comparisons
    };
    bool termMatches(const Term& term, const TextContext& ctx, int record) const;

    std::vector<Term> m_terms;
    QString m_error;
};

} // namespace trell
