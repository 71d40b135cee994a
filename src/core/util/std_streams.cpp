/*
 * Switches stdin, stdout and stderr to binary mode on Windows; elsewhere the function does
 * nothing.
 */
#include "util/std_streams.h"

#include <cstdio>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace trell {

void useBinaryStdStreams()
{
#ifdef _WIN32
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
#endif
}

} // namespace trell
