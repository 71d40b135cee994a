// Placeholder content: valid headers and empty tables. Replaced by the real demo content.
#include "demo_content.h"

#include "container/table_directory.h"

#include <cstring>
#include <memory>

namespace trell::demo {

void fillTables(Scenario& s, TKT_SecMode mode, int secId)
{
    s.S13GlobalInfo = {};
    s.S13GlobalInfo.SecID = Byte(secId);
    (void)mode;
}

QByteArray makeBlob(TKT_SecMode mode, int secId)
{
    QByteArray blob(int(SecnSizes[mode]), '\0');
    const std::uint16_t kind = SecnKindWords[mode];
    const std::uint32_t v305 = 305, v6948 = 6948;
    std::memcpy(blob.data(), &kind, 2);
    std::memcpy(blob.data() + 8, &v305, 4);
    std::memcpy(blob.data() + 16, &v6948, 4);
    auto s = std::make_unique<Scenario>();
    s->msSecData = blob;
    fillTables(*s, mode, secId);
    StoreSecnTables(*s, mode);
    return s->msSecData;
}

QByteArray makeBaseGameBlob()
{
    QByteArray blob(int(SecnSizes[stDefSec]), '\0');
    const std::uint16_t kind = SecnKindWords[stDefSec];
    const std::uint32_t v305 = 305, v6948 = 6948;
    std::memcpy(blob.data(), &kind, 2);
    std::memcpy(blob.data() + 8, &v305, 4);
    std::memcpy(blob.data() + 16, &v6948, 4);
    return blob;
}

QByteArray makeRegisteredOfficerSave()
{
    QByteArray save(62080 + 1000 * 1124, '\0');
    std::memcpy(save.data(), "BushouCustom", 12);
    return save;
}

std::vector<std::pair<QString, QStringList>> nameLists()
{
    return {};
}

} // namespace trell::demo
