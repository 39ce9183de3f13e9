# The test reads the host's headers in the source tree: by a path relative to
# the build folder under wine, which maps the folders where it will.
if(WIN32)
  file(RELATIVE_PATH host_headers ${CMAKE_BINARY_DIR} ${CMAKE_SOURCE_DIR}/host)
else()
  set(host_headers ${CMAKE_SOURCE_DIR}/host)
endif()
target_compile_definitions(test_${name} PRIVATE TESSARION_HOST_HEADERS="${host_headers}")
