# The Windows plug-in: Tessarion.aip, a DLL whose only export is PluginMain
# (undecorated, by the .def file) and whose resource directory holds the
# compiled resource script, converted by windres from the same .res image
# the Linux build carries.
# The object is for this target's machine, so the target's own windres makes it.
set(TESSARION_RES_OBJ ${CMAKE_BINARY_DIR}/resources/tessarion_res.o)
add_custom_command(
  OUTPUT ${TESSARION_RES_OBJ}
  COMMAND ${CMAKE_RC_COMPILER} -J res -O coff -i ${TESSARION_RES} -o ${TESSARION_RES_OBJ}
  DEPENDS ${TESSARION_RES}
  COMMENT "Converting the compiled resources into an object for the DLL"
  VERBATIM)
set_source_files_properties(${TESSARION_RES_OBJ} PROPERTIES EXTERNAL_OBJECT TRUE GENERATED TRUE)

add_library(Tessarion SHARED ${CMAKE_SOURCE_DIR}/cmake/empty.cpp ${TESSARION_RES_OBJ}
            ${CMAKE_SOURCE_DIR}/cmake/exports.def)
target_link_libraries(Tessarion PRIVATE tess_plugin)
set_target_properties(Tessarion PROPERTIES
  PREFIX "" SUFFIX ".aip" OUTPUT_NAME Tessarion
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
# PluginMain lies in a static library: ask for it so the linker takes it in
# (32-bit C names carry a leading underscore at link level).
if(CMAKE_SIZEOF_VOID_P EQUAL 4)
  set(entry_symbol _PluginMain)
else()
  set(entry_symbol PluginMain)
endif()
target_link_options(Tessarion PRIVATE -Wl,--no-undefined -Wl,--undefined=${entry_symbol})
