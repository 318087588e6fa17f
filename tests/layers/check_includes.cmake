# Holds every source and test file to the layers its folder's library links: an include of a
# folder the layer does not link (one that runs upward, or across to a sibling) and a Qt include
# below the windows fail, each named with its file.
#   cmake -DROOT=<source tree> -DMAP=<layer_map.txt> -P check_includes.cmake
# A map line is "folder|folders it may include|yes or no for Qt", written by the root CMakeLists.
cmake_minimum_required(VERSION 3.25)

file(STRINGS "${MAP}" map_lines)
set(layer_dirs "")
foreach(line ${map_lines})
  string(REPLACE "|" ";" fields "${line}")
  list(GET fields 0 dir)
  list(GET fields 1 allowed)
  list(GET fields 2 qt)
  string(REPLACE "/" "_" key "${dir}")
  string(REPLACE "," ";" allowed "${allowed}")
  set(allowed_${key} "${allowed}")
  set(qt_${key} "${qt}")
  list(APPEND layer_dirs "${dir}")
endforeach()

# The layer a path belongs to: the longest layer folder it lies in (print/figures/x.h is
# print_figures', print/template_lines/x.h print's).
function(layer_of path out)
  set(best "")
  set(bestLength 0)
  foreach(dir ${layer_dirs})
    string(FIND "${path}" "${dir}/" at)
    string(LENGTH "${dir}" length)
    if(at EQUAL 0 AND length GREATER bestLength)
      set(best "${dir}")
      set(bestLength ${length})
    endif()
  endforeach()
  set(${out} "${best}" PARENT_SCOPE)
endfunction()

set(files "")
foreach(dir ${layer_dirs})
  file(GLOB_RECURSE found RELATIVE "${ROOT}" "${ROOT}/${dir}/*.cpp" "${ROOT}/${dir}/*.h"
       "${ROOT}/tests/${dir}/*.cpp" "${ROOT}/tests/${dir}/*.h")
  list(APPEND files ${found})
endforeach()
list(REMOVE_DUPLICATES files)

set(faults "")
foreach(file ${files})
  # A test folder's executable links the layer of the folder it mirrors.
  string(REGEX REPLACE "^tests/" "" asSource "${file}")
  layer_of("${asSource}" layer)
  string(REPLACE "/" "_" key "${layer}")
  file(STRINGS "${ROOT}/${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
  foreach(include ${includes})
    if(include MATCHES "\"([^\"]+)\"")
      layer_of("${CMAKE_MATCH_1}" target)
      if(target AND NOT target IN_LIST allowed_${key})
        string(APPEND faults "  ${file} includes ${CMAKE_MATCH_1}: ${layer}/ does not link ${target}/\n")
      endif()
    elseif(include MATCHES "<(Q[A-Za-z]+)>" AND qt_${key} STREQUAL "no")
      string(APPEND faults "  ${file} includes <${CMAKE_MATCH_1}>: ${layer}/ uses no Qt\n")
    endif()
  endforeach()
endforeach()

if(faults)
  message(FATAL_ERROR "Includes against the layers:\n${faults}")
endif()
list(LENGTH files count)
message(STATUS "${count} files include only what their layers link")
