file(GLOB_RECURSE poo_dodge_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
list(APPEND minigames_sources ${poo_dodge_sources})
