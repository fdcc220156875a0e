#include "tools/plixc/Compiler.h"

#include <cstdio>

int main(int argc, char** argv) {
    using namespace Quor::Plixc;
    if (argc != 3) {
        std::fputs("usage: plixc DEFINITION_FOLDER OUTPUT_FOLDER\n", stderr);
        return 2;
    }
    try {
        const std::string folder = argv[1];
        WriteChanged(Generate(Compile(ReadDefinitions(folder), folder + "/")), argv[2]);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
