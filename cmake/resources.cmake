# The resource script compiled by windres into the binary .res form, which
# the Windows DLL links and the Linux library carries in a section of its own.
find_program(WINDRES NAMES i686-w64-mingw32-windres x86_64-w64-mingw32-windres windres REQUIRED)
file(GLOB resource_inputs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/*)
set(TESSARION_RES ${CMAKE_BINARY_DIR}/resources/tessarion.res)
add_custom_command(
  OUTPUT ${TESSARION_RES}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/resources
  COMMAND ${WINDRES} --preprocessor=cpp --preprocessor-arg=-xc --preprocessor-arg=-DRC_INVOKED
          --include-dir=${CMAKE_SOURCE_DIR}/resources
          -O res -i ${CMAKE_SOURCE_DIR}/resources/tessarion.rc -o ${TESSARION_RES}
  DEPENDS ${resource_inputs}
  COMMENT "Compiling the resource script"
  VERBATIM)
add_custom_target(tessarion_resources DEPENDS ${TESSARION_RES})
