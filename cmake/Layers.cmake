# add_layer(NAME LIBRARY...) makes the folder src/NAME a static library and the QML module Morvint.Name.
# Files are found by their place, so adding one needs no change here.

set(QT_QML_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/qml)
list(APPEND CMAKE_AUTOMOC_MACRO_NAMES VIEW_MODEL)
set(CMAKE_AUTOMOC_MOC_OPTIONS -D_GLIBCXX_CONCEPTS)  # this moc cannot parse <concepts>, so it takes it as read

set(PRECOMPILED_HEADERS
    <algorithm> <coroutine> <functional> <memory> <optional> <ranges> <vector>
    <QAbstractListModel> <QColor> <QDateTime> <QDebug> <QImage> <QPointer> <QRegularExpression> <QTimer> <QUrl>
    <QtQml/qqml.h> <boost/describe.hpp> <boost/json.hpp> <boost/mp11.hpp>)

function(add_layer name)
    string(TOLOWER ${name} lower)
    set(folder ${PROJECT_SOURCE_DIR}/src/${lower})
    string(SUBSTRING ${name} 0 1 initial)
    string(SUBSTRING ${name} 1 -1 rest)
    string(TOUPPER ${initial} initial)
    set(module ${initial}${rest})

    find_sources(sources ${folder})
    list(FILTER sources EXCLUDE REGEX "/core/records/|/platform/json/|/main\\.cpp$")
    file(GLOB_RECURSE views CONFIGURE_DEPENDS ${folder}/*.qml)

    # A module has no subfolders of its own, so its views see each other without imports.
    foreach(view ${views})
        cmake_path(GET view FILENAME file)
        set_source_files_properties(${view} PROPERTIES QT_RESOURCE_ALIAS ${file})
        set_property(GLOBAL APPEND PROPERTY LAYER_VIEWS ${QT_QML_OUTPUT_DIRECTORY}/Morvint/${module}/${file})
        file(STRINGS ${view} singleton REGEX "^pragma Singleton")
        if(singleton)
            set_source_files_properties(${view} PROPERTIES QT_QML_SINGLETON_TYPE ON)
        endif()
    endforeach()

    add_library(${name} STATIC ${sources})
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    # CMake looks for new headers to run moc on only after one of its own files has changed.
    file(CONFIGURE OUTPUT ${name}-files.cmake CONTENT "# ${sources}\n")
    include(${CMAKE_CURRENT_BINARY_DIR}/${name}-files.cmake)
    target_link_libraries(${name} PUBLIC ${ARGN})
    if(name STREQUAL platform)
        precompile_headers(${name} ${PRECOMPILED_HEADERS})
    else()
        target_precompile_headers(${name} REUSE_FROM platform)
    endif()

    # The generated type registration includes headers by their bare names.
    list(TRANSFORM sources REPLACE "/[^/]*$" "" OUTPUT_VARIABLE folders)
    list(REMOVE_DUPLICATES folders)
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${lower}_qmltyperegistrations.cpp
                                PROPERTIES INCLUDE_DIRECTORIES "${folders}")

    if(NOT MORVINT_PRECOMPILE_QML)
        set(no_cachegen NO_CACHEGEN)
    endif()
    get_property(below GLOBAL PROPERTY LAYER_MODULES)
    qt_add_qml_module(${name} URI Morvint.${module} VERSION 1.0 RESOURCE_PREFIX /qt/qml
                      QML_FILES ${views} DEPENDENCIES QtQuick ${below} NO_LINT ${no_cachegen})
    set_property(GLOBAL APPEND PROPERTY LAYER_MODULES Morvint.${module})
    set_property(GLOBAL APPEND PROPERTY LAYER_PLUGINS ${name}plugin)
endfunction()
