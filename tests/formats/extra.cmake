find_package(nlohmann_json REQUIRED)
target_link_libraries(test_${name} PRIVATE formats nlohmann_json::nlohmann_json)
