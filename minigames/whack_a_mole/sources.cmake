file(GLOB_RECURSE whack_a_mole_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
list(APPEND minigames_sources ${whack_a_mole_sources})
