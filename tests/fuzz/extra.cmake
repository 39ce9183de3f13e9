target_compile_definitions(test_${name} PRIVATE SETTINGS_CORPUS_DIR="${folder}/settings_corpus")
# The plate job's fuzz target needs the formats and the command's pieces,
# which only the Linux build has.
if(TARGET formats)
  target_sources(test_${name} PRIVATE ${CMAKE_SOURCE_DIR}/fuzz/plate_job.cpp ${CMAKE_SOURCE_DIR}/fuzz/fuzzed_job.cpp
                 ${CMAKE_SOURCE_DIR}/fuzz/generated_label.cpp)
  target_link_libraries(test_${name} PRIVATE formats tessarion_cli)
  target_compile_definitions(test_${name} PRIVATE PLATE_CORPUS_DIR="${CMAKE_SOURCE_DIR}/fuzz/plate_corpus")
else()
  set_source_files_properties(${folder}/plate_corpus_test.cpp PROPERTIES HEADER_FILE_ONLY ON)
endif()
