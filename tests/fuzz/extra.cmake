target_compile_definitions(test_${name} PRIVATE SETTINGS_CORPUS_DIR="${folder}/settings_corpus")
