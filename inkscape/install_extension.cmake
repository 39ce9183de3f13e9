# Installs the Inkscape extension into the folder inkscape/inkscape.cmake
# chose, with a record of the command installed with it (relative to the
# extension when both are inside the prefix, so the prefix may be moved).
set(prefix "${CMAKE_INSTALL_PREFIX}")
if(TESSARION_INKSCAPE_EXTENSIONS)
  set(extensions "${TESSARION_INKSCAPE_EXTENSIONS}")
elseif(IS_DIRECTORY "${prefix}/share/inkscape/extensions")
  set(extensions "${prefix}/share/inkscape/extensions")
elseif(DEFINED ENV{INKSCAPE_PROFILE_DIR} AND NOT "$ENV{INKSCAPE_PROFILE_DIR}" STREQUAL "")
  set(extensions "$ENV{INKSCAPE_PROFILE_DIR}/extensions")
elseif(DEFINED ENV{XDG_CONFIG_HOME} AND NOT "$ENV{XDG_CONFIG_HOME}" STREQUAL "")
  set(extensions "$ENV{XDG_CONFIG_HOME}/inkscape/extensions")
else()
  set(extensions "$ENV{HOME}/.config/inkscape/extensions")
endif()
set(folder "${extensions}/tessarion")

set(command "${prefix}/${TESSARION_INSTALL_BIN}/tessarion")
string(FIND "${folder}/" "${prefix}/" inside)
if(inside EQUAL 0)
  file(RELATIVE_PATH command "${folder}" "${command}")
endif()
set(record "${TESSARION_EXTENSION_BUILT}/install/tessarion-command")
file(WRITE "${record}" "${command}\n")

file(INSTALL DESTINATION "${folder}" TYPE FILE FILES
     "${TESSARION_EXTENSION_BUILT}/tessarion.inx" "${TESSARION_EXTENSION_BUILT}/tessarion_fields.py" "${record}")
file(INSTALL DESTINATION "${folder}" TYPE FILE
     PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE
     FILES "${TESSARION_EXTENSION_BUILT}/tessarion.py")
message(STATUS "The Inkscape extension is in ${folder}: Extensions > Prepress > Tessarion Step and Repeat")
