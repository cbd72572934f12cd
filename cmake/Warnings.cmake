# Every target of ours compiles with the same warnings; third-party headers
# come in as system includes so their warnings stay theirs.
function(fenlowe_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
endfunction()

# A static library for one layer: fenlowe_layer(name SOURCES... DEPS...)
function(fenlowe_layer name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  fenlowe_warnings(${name})
endfunction()
