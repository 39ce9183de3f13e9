# Reads every include of every folder of cmake/layers.cmake and fails when a
# folder includes one it may not use, naming each file and include:
#
#   cmake -DTREE=<the source tree> -P tests/layers/folder_includes.cmake
#
# An include names a folder of the tree by its first component, from the
# root ("params/step_params.h", or <params/step_params.h>); an include
# without a folder must be a file beside the one that includes it.  host/ is
# C-compatible and stands on nothing else: its other includes are the C
# standard library's headers.
cmake_minimum_required(VERSION 3.25)
include(${TREE}/cmake/layers.cmake)

set(c_standard_headers assert.h complex.h ctype.h errno.h fenv.h float.h inttypes.h iso646.h limits.h locale.h
    math.h setjmp.h signal.h stdalign.h stdarg.h stdatomic.h stdbool.h stddef.h stdint.h stdio.h stdlib.h
    stdnoreturn.h string.h tgmath.h threads.h time.h uchar.h wchar.h wctype.h)

file(GLOB tree_entries LIST_DIRECTORIES true RELATIVE ${TREE} ${TREE}/*)
set(tree_folders)
foreach(entry IN LISTS tree_entries)
  if(IS_DIRECTORY ${TREE}/${entry})
    list(APPEND tree_folders ${entry})
  endif()
endforeach()

set(violations)
set(read 0)
foreach(folder IN LISTS layer_folders)
  file(GLOB_RECURSE sources LIST_DIRECTORIES false ${TREE}/${folder}/*)
  list(FILTER sources INCLUDE REGEX "\\.(h|hpp|c|cc|cpp|rc|S)$")
  foreach(source IN LISTS sources)
    math(EXPR read "${read} + 1")
    file(RELATIVE_PATH shown ${TREE} ${source})
    get_filename_component(beside ${source} DIRECTORY)
    file(STRINGS ${source} lines REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS lines)
      if(line MATCHES "^[ \t]*#[ \t]*include[ \t]*([\"<])([^\">]*)[\">]")
        set(quoted ${CMAKE_MATCH_1})
        set(included ${CMAKE_MATCH_2})
      else()
        continue()
      endif()
      set(named_folder "")
      if(included MATCHES "^([^/]+)/")
        set(named_folder ${CMAKE_MATCH_1})
      endif()
      if(named_folder IN_LIST tree_folders)
        if(NOT named_folder STREQUAL folder AND NOT named_folder IN_LIST layer_uses_${folder})
          list(APPEND violations "${shown}: ${folder}/ may not include ${included}")
        endif()
      elseif(quoted STREQUAL "\"")
        if(named_folder OR NOT EXISTS ${beside}/${included})
          list(APPEND violations "${shown}: \"${included}\" is neither beside it nor named from the root")
        endif()
      elseif(folder STREQUAL "host" AND NOT included IN_LIST c_standard_headers)
        list(APPEND violations "${shown}: host/ may include only the C standard library, not <${included}>")
      endif()
    endforeach()
  endforeach()
endforeach()

if(violations)
  list(JOIN violations "\n  " listed)
  message(FATAL_ERROR "Includes across the layers of cmake/layers.cmake:\n  ${listed}")
endif()
message(STATUS "${read} files read; every include keeps to its folder's layers")
