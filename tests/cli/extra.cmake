find_package(nlohmann_json REQUIRED)
target_link_libraries(test_${name} PRIVATE formats nlohmann_json::nlohmann_json)
target_compile_definitions(test_${name} PRIVATE TESSARION_COMMAND="$<TARGET_FILE:tessarion>")
add_dependencies(test_${name} tessarion)
