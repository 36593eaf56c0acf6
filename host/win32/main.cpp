// torvik-host for Windows: the same command, writing its texts byte for byte as on Linux (the C
// runtime would turn every "\n" into "\r\n").
#include <fcntl.h>
#include <io.h>

#include <cstdio>

#include "host/cli/cli.h"

int main(int argc, char** argv) {
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    return torvik_host::RunCommandLine(argc, argv);
}
