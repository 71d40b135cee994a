#pragma once
// Writes a complete synthetic game folder: the archive pair with every archive scenario packed,
// the DLC files, stand-alone scenario files, a base-game file, a registered-officer save and the
// DataRes name lists. The packing here is test and demo tooling; the editor itself never deflates.
//
//   DIR/pk/DATA0.S13        the twelve directory entries at their fixed positions, filler elsewhere
//   DIR/pk/DATA1.S13        filler, then every archive scenario packed (entry flag 1)
//   DIR/res/pk/D00161.bin … D01807.bin   DLC scenarios, packed; one already saved raw (flag 2)
//   DIR/files/shared_pk.s13 a PK shared scenario, exactly 1105572 bytes
//   DIR/files/dlc101_pk.s13 a PK independent scenario (SecID 101) as exported, 879048 + 24 bytes
//   DIR/files/base_game.s13 a base-game scenario, 638212 bytes
//   DIR/files/editdata_pk.s13  the registered-officer save
//   DIR/DataRes/*.txt       the name lists, UTF-16 LE with BOM, CRLF after each line

#include <QByteArray>
#include <QString>

namespace trell::demo {

struct DemoFolderOptions {
    // Spell the game's folders and files in other cases ("PK/Data0.s13", "Res/Pk/d00161.BIN"),
    // as a Windows installation may have them.
    bool otherCase = false;
    // The DLC scenario whose file is already saved raw (flag 2, blob at 2048); −1: none.
    int rawDlcId = 102;
    // Unpacked bytes per chunk in DATA1.S13 and in the DLC files.
    int archiveChunkSize = 65536;
    int dlcChunkSize = 131072;
};

// Paths of what writeDemoGameFolder writes into `dir` (with the default spelling; with
// otherCase the archive and DLC files are spelled as described above).
struct DemoPaths {
    QString gamePath;       // dir with a trailing '/'
    QString data0, data1;   // pk/DATA0.S13, pk/DATA1.S13
    QString sharedFile;     // files/shared_pk.s13
    QString secFile;        // files/dlc101_pk.s13
    QString baseGameFile;   // files/base_game.s13
    QString registeredSave; // files/editdata_pk.s13
    QString dataRes;        // DataRes folder
    bool otherCase = false;
    QString dlc(int id) const; // res/pk/<file> of a DLC id
};
DemoPaths demoPaths(const QString& dir, const DemoFolderOptions& options = {});

// Writes the folder (created when missing). False with a reason when a file cannot be written.
bool writeDemoGameFolder(const QString& dir, const DemoFolderOptions& options = {}, QString* error = nullptr);

// Packs a blob as the game does: header "zp1" (flag 0, total size, chunk size, chunk count), the
// chunk table, zeros up to 2048, then each chunk as a 32-bit length and one zlib stream (zlib's
// compress2, header 78 DA) starting at a multiple of 16. With fillerEvery > 0, two filler blocks
// follow every fillerEvery-th chunk (the game's unpacker skips them).
QByteArray packZp(const QByteArray& blob, int chunkSize, int fillerEvery = 0);

// A DLC file as this program leaves it after its first save: the packed file's header with flag 2
// and the chunk table describing the raw blob, the raw blob at 2048 and zero padding after it.
QByteArray rawDlcFile(const QByteArray& blob, int chunkSize);

} // namespace trell::demo
