#pragma once
// The baseline of the list measurements: a model that only hands out strings it was given, the
// cheapest table a view can show.

#include <QAbstractTableModel>
#include <QStringList>

#include <vector>

namespace trell::bench {

class TrivialModel : public QAbstractTableModel {
public:
    TrivialModel(std::vector<QStringList> rows, QStringList headers)
        : m_rows(std::move(rows))
        , m_headers(std::move(headers))
    {
    }
    int rowCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : int(m_rows.size()); }
    int columnCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : int(m_headers.size()); }
    QVariant data(const QModelIndex& i, int role) const override
    {
        if (role != Qt::DisplayRole)
            return {};
        return m_rows[std::size_t(i.row())][i.column()];
    }
    QVariant headerData(int s, Qt::Orientation o, int role) const override
    {
        if (o == Qt::Horizontal && role == Qt::DisplayRole)
            return m_headers.value(s);
        return {};
    }

private:
    std::vector<QStringList> m_rows;
    QStringList m_headers;
};

} // namespace trell::bench
