# Fails when a source file includes a header of a layer it may not use, or a Qt module its layer
# may not use, or when the layer table of docs/ARCHITECTURE.md differs from cmake/Layers.cmake.
# Called as: cmake -DSOURCE_DIR=<repository> [-DWRITE_TABLE=ON] -P CheckLayers.cmake
# (WRITE_TABLE rewrites the table of the architecture page instead of checking it).
cmake_policy(SET CMP0057 NEW)
include(${CMAKE_CURRENT_LIST_DIR}/Layers.cmake)

# The headers of each Qt module that a file may name; QtCore's are allowed everywhere.
set(gui_headers "QtGui|QFont|QColor|QImage|QPainter|QTextDocument|QTextCursor|QTextCharFormat|QTextBlock|QTextList|QTextTable|QPixmap|QIcon|QGuiApplication|QPalette|QClipboard")
set(widgets_headers "QtWidgets|QWidget|QApplication|QDialog|QMainWindow|QLabel|QMenu|QTableView|QTreeView|QTreeWidget|QComboBox|QTextEdit|QMessageBox|QStyle")
set(network_headers "QtNetwork|QNetwork|QSsl|QTcp")
set(svg_headers "QtSvg|QSvg")

set(problems "")
foreach(layer ${KARTOLIST_LAYERS})
    set(allowed ${layer} ${KARTOLIST_USES_${layer}})
    file(GLOB_RECURSE files ${SOURCE_DIR}/src/${layer}/*.cpp ${SOURCE_DIR}/src/${layer}/*.h)
    foreach(file ${files})
        file(STRINGS ${file} includes REGEX "^#include [\"<]")
        foreach(line ${includes})
            if(line MATCHES "^#include \"([a-z]+)/")
                if(NOT CMAKE_MATCH_1 IN_LIST allowed)
                    string(APPEND problems "${file}: ${layer} may not use ${CMAKE_MATCH_1} (${line})\n")
                endif()
                continue()
            endif()
            foreach(module Gui Widgets Network Svg)
                string(TOLOWER ${module} key)
                if(line MATCHES "^#include <(${${key}_headers})[A-Za-z]*>" AND
                   NOT module IN_LIST KARTOLIST_QT_${layer})
                    string(APPEND problems "${file}: ${layer} may not use Qt ${module} (${line})\n")
                endif()
            endforeach()
        endforeach()
    endforeach()
endforeach()

# Every folder of src/ is a layer of the list.
file(GLOB folders LIST_DIRECTORIES true RELATIVE ${SOURCE_DIR}/src ${SOURCE_DIR}/src/*)
foreach(folder ${folders})
    if(IS_DIRECTORY ${SOURCE_DIR}/src/${folder} AND NOT folder IN_LIST KARTOLIST_LAYERS)
        string(APPEND problems "src/${folder} is not a layer of cmake/Layers.cmake\n")
    endif()
endforeach()

# The table of the architecture page stands between these two lines.
set(page ${SOURCE_DIR}/docs/ARCHITECTURE.md)
set(begin_mark "<!-- layer table: made from cmake/Layers.cmake -->\n")
set(end_mark "<!-- end of layer table -->\n")
kartolist_layer_table(table)
file(READ ${page} text)
string(FIND "${text}" "${begin_mark}" begin)
string(FIND "${text}" "${end_mark}" end)
if(begin EQUAL -1 OR end EQUAL -1 OR end LESS begin)
    string(APPEND problems "${page}: the layer table's marks are missing\n")
else()
    string(LENGTH "${begin_mark}" begin_length)
    math(EXPR table_begin "${begin} + ${begin_length}")
    math(EXPR table_length "${end} - ${table_begin}")
    string(SUBSTRING "${text}" ${table_begin} ${table_length} written)
    if(WRITE_TABLE)
        string(SUBSTRING "${text}" 0 ${table_begin} head)
        string(SUBSTRING "${text}" ${end} -1 tail)
        file(WRITE ${page} "${head}${table}${tail}")
    elseif(NOT written STREQUAL table)
        string(APPEND problems "${page}: the layer table differs from cmake/Layers.cmake "
                               "(rewrite it with cmake -DSOURCE_DIR=. -DWRITE_TABLE=ON -P "
                               "cmake/CheckLayers.cmake)\n")
    endif()
endif()

if(problems)
    message(FATAL_ERROR "Includes across the layer order:\n${problems}")
endif()
