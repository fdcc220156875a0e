# Run with -DROOT=<project> -DOUTPUT=<file>: writes the values that src/engine/link/BuildFlags.h declares.

execute_process(COMMAND git -C ${ROOT} rev-parse HEAD OUTPUT_VARIABLE revision OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
string(LENGTH "${revision}" length)
if(NOT length EQUAL 40)
    string(REPEAT 0 40 revision)
endif()

file(GLOB_RECURSE sources ${ROOT}/src/*.cpp ${ROOT}/src/*.h ${ROOT}/src/*.plix ${ROOT}/src/*.qml)
set(hash "")
foreach(source IN LISTS sources)
    file(SHA256 ${source} of_file)
    string(SHA256 hash "${hash}${of_file}")
endforeach()

file(CONFIGURE OUTPUT ${OUTPUT} @ONLY CONTENT [[
#include "engine/link/BuildFlags.h"

const char Quor::Tumbo::BuildFlags::kSourceRevision[41] = "@revision@";
const char Quor::Tumbo::BuildFlags::kSourcesHash[65] = "@hash@";
]])
