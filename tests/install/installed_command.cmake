# The command installed into a prefix of its own, moved elsewhere as a
# whole, and run there from another folder on the installed example: it
# finds its plug-in from its own location.  The installed man page renders,
# and lists every option that --help lists.  The Inkscape extension goes
# into the user's extensions folder (a scratch one here) and knows the
# command installed with it.
#   cmake -DBUILD=<build folder> -P installed_command.cmake
cmake_minimum_required(VERSION 3.25)

set(scratch ${BUILD}/install-test)
file(REMOVE_RECURSE ${scratch})
file(MAKE_DIRECTORY ${scratch}/elsewhere)

function(run what)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "WORKING_DIRECTORY" "COMMAND")
  execute_process(COMMAND ${arg_COMMAND} WORKING_DIRECTORY ${arg_WORKING_DIRECTORY}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${what} failed (${status}):\n${out}\n${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

set(ENV{INKSCAPE_PROFILE_DIR} ${scratch}/inkscape-profile)
run("cmake --install" COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${scratch}/prefix WORKING_DIRECTORY ${scratch})

set(extension ${scratch}/inkscape-profile/extensions/tessarion)
foreach(file tessarion.inx tessarion.py tessarion_fields.py tessarion-command)
  if(NOT EXISTS ${extension}/${file})
    message(FATAL_ERROR "the Inkscape extension's ${file} is not in the user's extensions folder")
  endif()
endforeach()
file(STRINGS ${extension}/tessarion-command recorded)
if(NOT recorded STREQUAL "${scratch}/prefix/bin/tessarion")
  message(FATAL_ERROR "the extension calls ${recorded}, not the command installed with it")
endif()
# Installed Inkscape runs it as it stands, with no build folder on PATH.
set(saved_path "$ENV{PATH}")
set(ENV{PATH} /usr/bin:/bin)
set(ENV{PYTHONPATH} /usr/share/inkscape/extensions)
set(ENV{XDG_CONFIG_HOME} ${scratch}/config)
run("the installed extension"
    COMMAND /usr/bin/python3 ${extension}/tessarion.py --id=die --AcrossQuantity=2 --output=${scratch}/extension-plate.svg
            ${scratch}/prefix/share/tessarion/orchard-label.svg
    WORKING_DIRECTORY ${scratch})
file(READ ${scratch}/extension-plate.svg plate)
string(REGEX MATCHALL "inkscape:label=\"die\"" dies "${plate}")
list(LENGTH dies count)
if(NOT count EQUAL 2)
  message(FATAL_ERROR "the installed extension's plate has ${count} dies, not 2:\n${out}\n${err}")
endif()
set(ENV{PATH} "${saved_path}")
unset(ENV{PYTHONPATH})

# Moved after installing: nothing may point back into the prefix it was
# installed into, nor into the build folder.
file(RENAME ${scratch}/prefix ${scratch}/moved)
set(prefix ${scratch}/moved)
foreach(file bin/tessarion lib/tessarion/Tessarion.so share/man/man1/tessarion.1
             share/bash-completion/completions/tessarion
             share/tessarion/orchard-label.svg share/tessarion/orchard-job.klw)
  if(NOT EXISTS ${prefix}/${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
if(EXISTS ${prefix}/bin/Tessarion.so)
  message(FATAL_ERROR "the plug-in is installed beside the command, not in lib/tessarion/")
endif()

# From another folder, with no hint of where the plug-in is.
unset(ENV{TESSARION_PLUGIN})
set(ENV{XDG_CONFIG_HOME} ${scratch}/config)
run("the installed command"
    COMMAND ${prefix}/bin/tessarion ${prefix}/share/tessarion/orchard-label.svg
            --settings ${prefix}/share/tessarion/orchard-job.klw -o plate.pdf -o plate.json
    WORKING_DIRECTORY ${scratch}/elsewhere)
foreach(file plate.pdf plate.json)
  if(NOT EXISTS ${scratch}/elsewhere/${file})
    message(FATAL_ERROR "the installed command wrote no ${file}:\n${out}\n${err}")
  endif()
endforeach()
file(READ ${scratch}/elsewhere/plate.json plate)
string(JSON around GET "${plate}" params AroundQuantity)
string(JSON across GET "${plate}" params AcrossQuantity)
if(NOT around EQUAL 5 OR NOT across EQUAL 4)
  message(FATAL_ERROR "the installed example's plate is ${across} x ${around}, not 4 x 5")
endif()

# The man page: man renders it without a complaint, with the name, the
# synopsis and every option of --help.
set(ENV{MANWIDTH} 80)
run("man -l" COMMAND man -l ${prefix}/share/man/man1/tessarion.1 WORKING_DIRECTORY ${scratch})
if(NOT err STREQUAL "")
  message(FATAL_ERROR "man -l complains:\n${err}")
endif()
# Words as they read, whatever the justification spread them by.
string(REGEX REPLACE "[ \n]+" " " man_page "${out}")
run("tessarion --help" COMMAND ${prefix}/bin/tessarion --help WORKING_DIRECTORY ${scratch})
string(REGEX MATCHALL "(^|\n) +(-[a-z], )?--[a-z-]+" options "${out}")
list(LENGTH options count)
if(count LESS 9) # -o to --version, at the least
  message(FATAL_ERROR "--help lists only ${count} options:\n${out}")
endif()
foreach(option ${options})
  string(REGEX MATCH "--[a-z-]+" option "${option}")
  string(FIND "${man_page}" "${option}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the man page does not list ${option}:\n${man_page}")
  endif()
endforeach()
foreach(words "tessarion - step and repeat a label" "SYNOPSIS" "tessarion LABEL.svg -o PLATE.pdf")
  string(FIND "${man_page}" "${words}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the man page has no \"${words}\":\n${man_page}")
  endif()
endforeach()
message(STATUS "installed, moved and run from elsewhere; man page lists ${count} options")
