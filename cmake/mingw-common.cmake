# What both mingw-w64 toolchain files share; TESSARION_MINGW_TRIPLE names the
# target.
set(CMAKE_C_COMPILER ${TESSARION_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TESSARION_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${TESSARION_MINGW_TRIPLE}-windres)
set(CMAKE_ASM_COMPILER ${TESSARION_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_FIND_ROOT_PATH /usr/${TESSARION_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# Programs and the DLL carry the C and C++ run-time libraries (and winpthread)
# inside, so that nothing but the system's own DLLs is needed to run them.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static")
# The tests and the host run the programs through wine.
find_program(TESSARION_WINE NAMES wine)
if(TESSARION_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${TESSARION_WINE})
endif()
