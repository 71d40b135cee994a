#pragma once
// The current selection handed to an editor: the selected rows of the list it was opened from,
// their record ids, and the current record (the one the dialog shows).

#include <QString>
#include <QStringList>

namespace trell {

struct EditSelection {
    QStringList SelIndexLst; // view rows, top to bottom (decimal)
    QStringList SelIDLst;    // record ids of those rows, same order
    int CurRecIndex = -1;    // record id of the current record
    QString CurRecName;      // second-column text of the current record's row

    QList<int> ids() const
    {
        QList<int> out;
        for (const QString& s : SelIDLst)
            out << s.toInt();
        return out;
    }
};

} // namespace trell
