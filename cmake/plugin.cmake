# The plug-in: one static library per folder (so tests can call its
# routines directly), each linking only the folders below it
# (cmake/layers.cmake), and the shared library the host loads, whose only
# exported symbol is PluginMain.
include(${CMAKE_SOURCE_DIR}/cmake/layers.cmake)

# host/ is declarations only; every folder names its includes from the root.
add_library(tess_host INTERFACE)
target_include_directories(tess_host INTERFACE ${CMAKE_SOURCE_DIR})

set(plugin_folders common params marks colortext engine dialog plugin)
foreach(folder ${plugin_folders})
  folder_sources(srcs ${folder})
  add_library(tess_${folder} STATIC ${srcs})
  set_target_properties(tess_${folder} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  list(TRANSFORM layer_uses_${folder} PREPEND tess_ OUTPUT_VARIABLE below)
  target_link_libraries(tess_${folder} PUBLIC ${below})
endforeach()

# The Windows build makes a DLL instead (cmake/plugin_windows.cmake).
if(WIN32)
  include(${CMAKE_SOURCE_DIR}/cmake/plugin_windows.cmake)
  return()
endif()

configure_file(${CMAKE_SOURCE_DIR}/cmake/resource_section.S.in ${CMAKE_BINARY_DIR}/resource_section.S @ONLY)
set_source_files_properties(${CMAKE_BINARY_DIR}/resource_section.S PROPERTIES OBJECT_DEPENDS ${TESSARION_RES})
add_library(Tessarion SHARED ${CMAKE_BINARY_DIR}/resource_section.S ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
add_dependencies(Tessarion tessarion_resources)
target_link_libraries(Tessarion PRIVATE tess_plugin)
set_target_properties(Tessarion PROPERTIES
  PREFIX "" OUTPUT_NAME Tessarion
  LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}
  LINK_DEPENDS ${CMAKE_SOURCE_DIR}/cmake/exports.map)
target_link_options(Tessarion PRIVATE -Wl,--version-script=${CMAKE_SOURCE_DIR}/cmake/exports.map -Wl,--no-undefined
  -Wl,--undefined=PluginMain)

# Each folder's library linked whole, on its own, against the folders below
# it, with no symbol left undefined: a call up a layer fails to link here
# even where the plug-in's link would find the callee already taken in.
foreach(folder ${plugin_folders})
  add_library(tess_${folder}_alone SHARED ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
  target_link_libraries(tess_${folder}_alone PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,tess_${folder}>")
  target_link_options(tess_${folder}_alone PRIVATE -Wl,--no-undefined)
  set_target_properties(tess_${folder}_alone PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/layers)
endforeach()
