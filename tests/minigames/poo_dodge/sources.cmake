file(GLOB_RECURSE poo_dodge_test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
list(APPEND minigames_test_sources ${poo_dodge_test_sources})
