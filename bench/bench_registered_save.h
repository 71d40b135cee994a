#pragma once
// A registered-officer save with all 1000 records used: the demo's ten officers copied into every
// record, so that the list has as many rows as a save can give.

#include "demo_content.h"
#include "import/bushou_save.h"

#include <QByteArray>

#include <cstring>

namespace trell::bench {

inline QByteArray fullRegisteredSave()
{
    QByteArray save = demo::makeRegisteredOfficerSave();
    const int used[] = {0, 1, 3, 7, 20, 150, 151, 400, 500, 999};
    for (int r = 0; r < kBushouRecordCount; ++r) {
        const qsizetype from = kBushouRecordsOffset + qsizetype(used[r % 10]) * kBushouRecordSize;
        const qsizetype to = kBushouRecordsOffset + qsizetype(r) * kBushouRecordSize;
        if (from != to)
            std::memcpy(save.data() + to, save.constData() + from, kBushouRecordSize);
    }
    return save;
}

} // namespace trell::bench
