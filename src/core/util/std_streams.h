#pragma once
// The standard streams of the command-line programs carry bytes, not text: on Windows the C
// runtime would turn every '\n' written into "\r\n" and drop '\r' from what is read, so the output
// of a command would differ from the same command's on Linux. Call once at the start of main().

namespace trell {

void useBinaryStdStreams();

} // namespace trell
