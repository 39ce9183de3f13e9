# Programs of the Windows build only.

# dialog-snapshot: the parameter dialog as the Windows dialog manager shows
# it, filled by the plug-in (tools/windows-dialog-screenshot takes its picture).
if(EXISTS ${CMAKE_SOURCE_DIR}/simhost/dialog/dialog_manager.h)
  add_executable(dialog-snapshot ${CMAKE_SOURCE_DIR}/tools/dialog_snapshot/dialog_snapshot.cpp
                 ${CMAKE_SOURCE_DIR}/tools/dialog_snapshot/win32_dialog_view.cpp)
  target_link_libraries(dialog-snapshot PRIVATE simhost user32 gdi32)
  set_target_properties(dialog-snapshot PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
  add_dependencies(dialog-snapshot Tessarion)
endif()
