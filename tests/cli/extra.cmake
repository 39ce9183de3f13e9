find_package(nlohmann_json REQUIRED)
target_link_libraries(test_${name} PRIVATE formats tessarion_cli nlohmann_json::nlohmann_json)
target_compile_definitions(test_${name} PRIVATE TESSARION_COMMAND="$<TARGET_FILE:tessarion>")
add_dependencies(test_${name} tessarion)
# The plates' pictures are read as the formats' tests read them.
target_sources(test_${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/formats/raster_files.cpp)
target_include_directories(test_${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/formats)
# The command's list of the dialog's fields is checked against the plug-in's.
target_link_libraries(test_${name} PRIVATE tessarion_cli)
# The prepress tests ask qpdf and Ghostscript as the formats' tests do, of
# the example plate too.
target_sources(test_${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/formats/plate_checks.cpp)
target_compile_definitions(test_${name} PRIVATE TESSARION_EXAMPLES="${CMAKE_SOURCE_DIR}/examples")
target_compile_definitions(test_${name} PRIVATE TESSARION_TEST_IMAGES="${CMAKE_SOURCE_DIR}/tests/formats/images")
