# `cmake --install build --prefix PREFIX` installs the command as a Unix
# tool: the command in bin/, the plug-in in lib/tessarion/ (where the command
# finds it from its own folder, so the installed tree may be moved), the man
# page in share/man/man1/, the bash completion in
# share/bash-completion/completions/ and the examples in share/tessarion/.
set(TESSARION_INSTALL_BIN bin)
set(TESSARION_INSTALL_PLUGIN lib/tessarion)
set(TESSARION_INSTALL_MAN share/man/man1)
set(TESSARION_INSTALL_DATA share/tessarion)
set(TESSARION_INSTALL_COMPLETION share/bash-completion/completions)

file(RELATIVE_PATH plugin_from_command /${TESSARION_INSTALL_BIN} /${TESSARION_INSTALL_PLUGIN})
target_compile_definitions(tessarion_cli PRIVATE TESSARION_PLUGIN_FROM_COMMAND="${plugin_from_command}")

# The man page is made from the built command's own --help and --version,
# so that the two never disagree.
find_program(HELP2MAN help2man)
if(NOT HELP2MAN)
  message(FATAL_ERROR "help2man makes the man page from tessarion --help; tools/install-deps installs it")
endif()
set(TESSARION_MAN_PAGE ${CMAKE_BINARY_DIR}/tessarion.1)
add_custom_command(OUTPUT ${TESSARION_MAN_PAGE}
  COMMAND ${HELP2MAN} --no-info --section=1 --manual=${PROJECT_NAME} --source=${PROJECT_NAME}
          "--name=step and repeat a label into a flexographic plate" --output=${TESSARION_MAN_PAGE} $<TARGET_FILE:tessarion>
  DEPENDS tessarion
  COMMENT "Making the man page tessarion.1 from tessarion --help"
  VERBATIM)
add_custom_target(tessarion_man ALL DEPENDS ${TESSARION_MAN_PAGE})

install(TARGETS tessarion RUNTIME DESTINATION ${TESSARION_INSTALL_BIN})
install(TARGETS Tessarion LIBRARY DESTINATION ${TESSARION_INSTALL_PLUGIN})
install(FILES ${TESSARION_MAN_PAGE} DESTINATION ${TESSARION_INSTALL_MAN})
install(FILES ${CMAKE_SOURCE_DIR}/cli/tessarion-completion.bash DESTINATION ${TESSARION_INSTALL_COMPLETION}
        RENAME tessarion)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/examples/ DESTINATION ${TESSARION_INSTALL_DATA})
