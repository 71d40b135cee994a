#pragma once
// Paths to the game's files. The game is a Windows program: its folders are spelled in any case
// ("pk", "PK", "Res/Pk") and users type the game folder with backslashes. Inside the program paths
// use '/'; game files are found case-insensitively, one path component at a time.

#include <QString>

namespace trell {

// The game folder with '/' as separator (a backslash counts as a separator on every platform) and
// exactly one trailing '/'. An empty path stays empty.
QString normaliseGamePath(const QString& gamePath);

struct ResolvedPath {
    QString path; // the file found; when not found, the path as far as it exists + the rest as asked
    bool found = false;
    QString detail; // why it was not found (missing component, ambiguous spelling)
};

// Finds `relative` ("pk/DATA0.S13") below the folder `base`, component by component: an exact
// match first, else the single entry that matches without regard to case. Two case-insensitive
// matches and no exact one are ambiguous: not found, with a detail naming both.
ResolvedPath resolveGameFile(const QString& base, const QString& relative);

} // namespace trell
