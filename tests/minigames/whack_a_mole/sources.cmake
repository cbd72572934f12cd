file(GLOB_RECURSE whack_a_mole_test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
list(APPEND minigames_test_sources ${whack_a_mole_test_sources})
