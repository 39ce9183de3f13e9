# The whole run of the command, in-process: the command's library, and the
# command tests' folder and in-process runner.
find_package(nlohmann_json REQUIRED)
target_link_libraries(test_${name} PRIVATE tessarion_cli nlohmann_json::nlohmann_json)
target_sources(test_${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/cli/command_run.cpp
               ${CMAKE_SOURCE_DIR}/tests/cli/job_in_process.cpp)
target_include_directories(test_${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/cli)
target_compile_definitions(test_${name} PRIVATE TESSARION_COMMAND="$<TARGET_FILE:tessarion>")
