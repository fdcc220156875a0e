# How a folder becomes a library, a test program or a benchmark. Sources are found by their place, not listed.

include(GoogleTest)

function(tumbo_add_folders)
    foreach(folder IN LISTS ARGN)
        file(GLOB present CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/CMakeLists.txt)
        if(present)
            add_subdirectory(${folder})
        endif()
    endforeach()
endfunction()

# Under the sanitizers, each test program would carry its own copy of the app, half a gigabyte each, more than a
# small disk holds. There the app's libraries are shared, so that the build keeps one copy.
if(TUMBO_SANITIZE)
    set(TUMBO_LIBRARY_KIND SHARED)
else()
    set(TUMBO_LIBRARY_KIND STATIC)
endif()

add_library(tumbo_qt INTERFACE)
target_link_libraries(tumbo_qt INTERFACE Qt6::Core Qt6::Gui Qt6::Network Qt6::Qml Qt6::Quick)
target_compile_definitions(tumbo_qt INTERFACE QT_NO_FOREACH)

# Two precompiled headers serve the whole build: one for the program, one for its tests.
function(tumbo_add_precompiled_header target)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/${target}.cpp CONTENT "")
    add_library(${target} OBJECT ${PROJECT_BINARY_DIR}/${target}.cpp)
    target_link_libraries(${target} PUBLIC tumbo_qt)
    target_precompile_headers(${target} PRIVATE
        <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <functional> <map> <memory> <optional> <ranges> <set>
        <span> <stdexcept> <string> <unordered_map> <variant> <vector>
        <QColor> <QDateTime> <QDir> <QFile> <QImage> <QPainter> <QPointer> <QQmlComponent> <QQmlEngine> <QQuaternion>
        <QQuickItem> <QQuickPaintedItem> <QQuickWindow> <QRegularExpression> <QVector3D> ${ARGN})
endfunction()
tumbo_add_precompiled_header(tumbo_pch)
tumbo_add_precompiled_header(tumbo_test_pch <gmock/gmock.h> <gtest/gtest.h>)
target_link_libraries(tumbo_test_pch PUBLIC GTest::gmock)

# CMake runs moc again when a file that it has seen changes, but not when a new one joins the target.
function(_tumbo_use_automoc target sources)
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
    string(MD5 digest "${sources}")
    if(NOT digest STREQUAL "${TUMBO_SOURCES_OF_${target}}")
        set(TUMBO_SOURCES_OF_${target} ${digest} CACHE INTERNAL "")
        file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
    endif()
endfunction()

# tumbo_add_library(<name> [QML_URI <uri>] [QML_FOLDERS <folder>...] [QML_IMPORTS <uri>...] [USES <target>...])
#
# Makes tumbo_<name> from the C++ files under the current folder. With QML_URI, its QML_ELEMENT classes and the QML
# files of QML_FOLDERS (controls that templates are put together from) form that QML module. Whoever imports it
# gets the modules of QML_IMPORTS too.
function(tumbo_add_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "QML_URI" "USES;QML_FOLDERS;QML_IMPORTS")
    set(target tumbo_${name})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp *.h)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${target} ${TUMBO_LIBRARY_KIND} ${sources})
    _tumbo_use_automoc(${target} "${sources}")
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC tumbo_qt ${arg_USES})
    target_precompile_headers(${target} REUSE_FROM tumbo_pch)
    if(arg_QML_URI)
        _tumbo_add_qml_module(${target} ${arg_QML_URI} "${sources}" "${arg_QML_FOLDERS}" "${arg_QML_IMPORTS}")
    endif()
endfunction()

function(_tumbo_add_qml_module target uri sources qml_folders imports)
    set(qml_files "")
    foreach(folder IN LISTS qml_folders)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${folder}/*.qml)
        list(APPEND qml_files ${found})
    endforeach()
    foreach(file IN LISTS qml_files)
        cmake_path(GET file FILENAME alias)
        file(STRINGS ${file} singleton REGEX "^pragma Singleton")
        set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS ${alias})
        if(singleton)
            set_source_files_properties(${file} PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
        endif()
    endforeach()

    string(REPLACE "." "/" path ${uri})
    qt_add_qml_module(${target} URI ${uri} VERSION 1.0 NO_PLUGIN NO_LINT RESOURCE_PREFIX /qml
                      OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml/${path} QML_FILES ${qml_files} IMPORTS ${imports})
    # The controls are compiled with the program, to byte code only: Qt 6.4's compilation of bindings to C++ breaks
    # some of them, such as a list of items.
    set_target_properties(${target} PROPERTIES QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)

    # The generated registration includes headers by their bare names.
    list(TRANSFORM sources REPLACE "/[^/]*$" "" OUTPUT_VARIABLE folders)
    list(REMOVE_DUPLICATES folders)
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${target}_qmltyperegistrations.cpp
                                PROPERTIES INCLUDE_DIRECTORIES "${folders}")

    # Nothing calls the registration by name, so the linker is told to keep it.
    string(REPLACE "." "_" registration qml_register_types_${uri})
    string(LENGTH ${registration} length)
    target_link_options(${target} INTERFACE LINKER:--undefined=_Z${length}${registration}v)
endfunction()

# tumbo_add_tests(<name> [USES <target>...] [PROPERTIES <test property> <value>...])
#
# Makes <name>_tests from the C++ files under the current folder. CTest runs each test in a process of its own.
function(tumbo_add_tests name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;PROPERTIES")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp *.h)
    add_executable(${name}_tests ${sources})
    _tumbo_use_automoc(${name}_tests "${sources}")
    target_link_libraries(${name}_tests PRIVATE tumbo_qt GTest::gmock ${arg_USES})
    target_include_directories(${name}_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_precompile_headers(${name}_tests REUSE_FROM tumbo_test_pch)
    gtest_discover_tests(${name}_tests TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         PROPERTIES ${arg_PROPERTIES})
endfunction()
