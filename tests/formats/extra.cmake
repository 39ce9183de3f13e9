find_package(nlohmann_json REQUIRED)
target_link_libraries(test_${name} PRIVATE formats nlohmann_json::nlohmann_json)
target_compile_definitions(test_${name} PRIVATE TESSARION_TEST_IMAGES="${CMAKE_SOURCE_DIR}/tests/formats/images")
