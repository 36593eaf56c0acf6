#include "host/cli/cli.h"

int main(int argc, char** argv) { return torvik_host::RunCommandLine(argc, argv); }
