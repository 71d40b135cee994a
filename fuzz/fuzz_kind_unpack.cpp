// The kind test and the zp1 unpacker on arbitrary bytes.

#include "container/sec_file_kind.h"
#include "container/zp_stream.h"

#include <QBuffer>

#include <cstdint>

using namespace trell;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const SecFileKind kind = GetSecFileKind(bytes);
    QBuffer buf;
    buf.setData(bytes);
    buf.open(QIODevice::ReadOnly);
    if (GetSecFileKind(buf, 0) != kind)
        __builtin_trap();
    (void)GetSecFileKind(buf, qint64(size) / 2);
    (void)BytesToHex(bytes, int(size % 64), QStringLiteral(" "));

    QByteArray out;
    QString error;
    if (UnpackZpStream(bytes, 0, out, &error)) {
        TKT_PackHeader h;
        if (!readPackHeader(bytes, 0, h) || out.size() != qsizetype(h.TotalSize))
            __builtin_trap();
    } else if (error.isEmpty()) {
        __builtin_trap(); // every failure says why
    }
    // The same container further inside the data, as in DATA1.S13.
    if (size > 16)
        (void)UnpackZpStream(bytes, 16, out, &error);
    return 0;
}
