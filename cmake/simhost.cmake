# The simulated host, and the formats and command built on it.
file(GLOB_RECURSE simhost_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/simhost/*.cpp)
# What the host asks of the operating system lives in simhost/platform/, one
# folder per system; only this system's is built.
if(WIN32)
  list(FILTER simhost_sources EXCLUDE REGEX "/simhost/platform/posix/")
else()
  list(FILTER simhost_sources EXCLUDE REGEX "/simhost/platform/win32/")
endif()
# Text is measured in the fonts it asks for through fontconfig, FreeType,
# HarfBuzz and FriBidi (simhost/fonts/system/); the Windows build has none
# of them and measures every run with the AFM metrics (simhost/fonts/afm/).
if(WIN32)
  list(FILTER simhost_sources EXCLUDE REGEX "/simhost/fonts/system/")
else()
  list(FILTER simhost_sources EXCLUDE REGEX "/simhost/fonts/afm/")
endif()
add_library(simhost STATIC ${simhost_sources})
# It implements the suites of host/, and never links a folder of the plug-in.
target_link_libraries(simhost PUBLIC tess_host ${CMAKE_DL_LIBS})
if(NOT WIN32)
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(SIMHOST_FONTS REQUIRED IMPORTED_TARGET fontconfig freetype2 harfbuzz fribidi)
  target_link_libraries(simhost PUBLIC PkgConfig::SIMHOST_FONTS)
endif()
# Where the built plug-in lies, for the host's tools and tests to find it.
target_compile_definitions(simhost PUBLIC TESSARION_BUILD_DIR="${CMAKE_BINARY_DIR}")

# The formats and the command are tools of the Linux host, built on Debian's
# libxml2, cairo and zlib; the Windows build has the plug-in and its host.
if(EXISTS ${CMAKE_SOURCE_DIR}/formats AND NOT WIN32)
  file(GLOB_RECURSE formats_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/formats/*.cpp)
  if(formats_sources)
    add_library(formats STATIC ${formats_sources})
    target_link_libraries(formats PUBLIC simhost)
    if(EXISTS ${CMAKE_SOURCE_DIR}/formats/formats.cmake)
      include(${CMAKE_SOURCE_DIR}/formats/formats.cmake)
    endif()
  endif()
endif()

if(EXISTS ${CMAKE_SOURCE_DIR}/cli/CMakeLists.txt AND TARGET formats)
  add_subdirectory(cli)
endif()

add_executable(show-filters ${CMAKE_SOURCE_DIR}/tools/show_filters.cpp)
target_link_libraries(show-filters PRIVATE simhost)
add_dependencies(show-filters Tessarion)
