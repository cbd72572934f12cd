file(GLOB_RECURSE left_right_sort_test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
list(APPEND minigames_test_sources ${left_right_sort_test_sources})
