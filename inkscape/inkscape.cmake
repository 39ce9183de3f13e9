# The Inkscape extension: its dialog (tessarion.inx) and its field table
# are made from the built command's --fields, so the dialog, the script and
# the command never disagree; the folder build/inkscape/ is the extension
# as Inkscape loads it.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(TESSARION_EXTENSION_BUILT ${CMAKE_BINARY_DIR}/inkscape)
set(extension_files ${TESSARION_EXTENSION_BUILT}/tessarion.inx ${TESSARION_EXTENSION_BUILT}/tessarion_fields.py
    ${TESSARION_EXTENSION_BUILT}/tessarion.py)
add_custom_command(OUTPUT ${extension_files}
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/inkscape/make_extension.py $<TARGET_FILE:tessarion>
          ${TESSARION_EXTENSION_BUILT}
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_SOURCE_DIR}/inkscape/tessarion.py
          ${TESSARION_EXTENSION_BUILT}/tessarion.py
  DEPENDS tessarion Tessarion $<TARGET_FILE:tessarion> $<TARGET_FILE:Tessarion>
          ${CMAKE_SOURCE_DIR}/inkscape/make_extension.py ${CMAKE_SOURCE_DIR}/inkscape/tessarion.py
  COMMENT "Making the Inkscape extension from tessarion --fields"
  VERBATIM)
add_custom_target(inkscape_extension ALL DEPENDS ${extension_files})

# Where `cmake --install` puts it: this folder when given; else Inkscape's
# own extensions folder when the prefix is Inkscape's (/usr); else the
# user's extensions folder ($INKSCAPE_PROFILE_DIR/extensions, else
# ~/.config/inkscape/extensions).
set(TESSARION_INKSCAPE_EXTENSIONS "" CACHE PATH "The folder of Inkscape extensions to install the extension into")
install(CODE "set(TESSARION_EXTENSION_BUILT \"${TESSARION_EXTENSION_BUILT}\")
set(TESSARION_INKSCAPE_EXTENSIONS \"${TESSARION_INKSCAPE_EXTENSIONS}\")
set(TESSARION_INSTALL_BIN \"${TESSARION_INSTALL_BIN}\")")
install(SCRIPT ${CMAKE_SOURCE_DIR}/inkscape/install_extension.cmake)
