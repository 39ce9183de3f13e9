# The plug-in: one static library per subsystem (so tests can call its
# routines directly) and the shared library the host loads, whose only
# exported symbol is PluginMain.
set(plugin_folders params marks colortext engine dialog plugin common)
set(TESSARION_PLUGIN_LIBS)
foreach(folder ${plugin_folders})
  folder_sources(srcs ${folder})
  if(srcs)
    add_library(tess_${folder} STATIC ${srcs})
    set_target_properties(tess_${folder} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
    list(APPEND TESSARION_PLUGIN_LIBS tess_${folder})
  endif()
endforeach()

# The libraries refer to each other in every direction through the plug-in's
# shared tables; link them as one group.
add_library(tessarion_plugin_code INTERFACE)
target_link_libraries(tessarion_plugin_code INTERFACE -Wl,--start-group ${TESSARION_PLUGIN_LIBS} -Wl,--end-group)

# The Windows build makes a DLL instead (cmake/plugin_windows.cmake).
if(WIN32)
  include(${CMAKE_SOURCE_DIR}/cmake/plugin_windows.cmake)
  return()
endif()

configure_file(${CMAKE_SOURCE_DIR}/cmake/resource_section.S.in ${CMAKE_BINARY_DIR}/resource_section.S @ONLY)
set_source_files_properties(${CMAKE_BINARY_DIR}/resource_section.S PROPERTIES OBJECT_DEPENDS ${TESSARION_RES})
add_library(Tessarion SHARED ${CMAKE_BINARY_DIR}/resource_section.S ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
add_dependencies(Tessarion tessarion_resources)
target_link_libraries(Tessarion PRIVATE tessarion_plugin_code)
set_target_properties(Tessarion PROPERTIES
  PREFIX "" OUTPUT_NAME Tessarion
  LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}
  LINK_DEPENDS ${CMAKE_SOURCE_DIR}/cmake/exports.map)
target_link_options(Tessarion PRIVATE -Wl,--version-script=${CMAKE_SOURCE_DIR}/cmake/exports.map -Wl,--no-undefined
  -Wl,--undefined=PluginMain)
