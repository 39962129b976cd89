# The sources of the fuzz targets' checks, shared by the fuzz build (fuzz/CMakeLists.txt) and
# the test suite (tests/robustness), which replays the seeds and findings on the ordinary build.
set(CORVANE_FUZZ_CHECK_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/check_inputs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/data_file_check.cpp
  ${CMAKE_CURRENT_LIST_DIR}/unit_table_check.cpp
  ${CMAKE_CURRENT_LIST_DIR}/rule_filter_check.cpp
  ${CMAKE_CURRENT_LIST_DIR}/unit_sort_check.cpp
  ${CMAKE_CURRENT_LIST_DIR}/family_judge_check.cpp
)
