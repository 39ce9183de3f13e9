# The settings files written by hand that the tests read.
target_compile_definitions(test_${name} PRIVATE PARAMS_FIXTURES_DIR="${folder}")
