# The pets' atlases are drawn by code: pet_art.py writes each atlas's SVG
# drawings into the build folder and the atlas tool rasterises them beside the
# authored atlases. An atlas is drawn again only when the drawing code changes.
# Included from assets/CMakeLists.txt; appends to built_atlases and names the
# authored atlases it adds to in pet_art_additions.
find_package(Python3 3.9 REQUIRED COMPONENTS Interpreter)
set(pet_art_dir ${CMAKE_SOURCE_DIR}/tools/pet_art)
file(GLOB pet_art_sources CONFIGURE_DEPENDS ${pet_art_dir}/*.py)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${pet_art_sources})
# No byte-code files in the source tree.
set(pet_art_python ${CMAKE_COMMAND} -E env PYTHONDONTWRITEBYTECODE=1 ${Python3_EXECUTABLE})
execute_process(COMMAND ${pet_art_python} ${pet_art_dir}/pet_art.py --list
                OUTPUT_VARIABLE pet_atlases OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
string(REPLACE "\n" ";" pet_atlases "${pet_atlases}")
# Authored atlases the drawing code adds pictures to (assets/CMakeLists.txt draws them with the folder).
execute_process(COMMAND ${pet_art_python} ${pet_art_dir}/pet_art.py --additions
                OUTPUT_VARIABLE pet_art_additions OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
string(REPLACE "\n" ";" pet_art_additions "${pet_art_additions}")
# The scale each pet animation is drawn at, so that it stays inside its frame: worked out once for every
# skin, and shared by the body and the worn items' atlases.
set(pet_scales ${CMAKE_BINARY_DIR}/pet_art/scales.json)
add_custom_command(OUTPUT ${pet_scales}
  COMMAND ${pet_art_python} ${pet_art_dir}/pet_art.py --scales ${pet_scales}
  DEPENDS ${pet_art_sources}
  COMMENT "Fitting the pets' animations into their frames")
foreach(atlas IN LISTS pet_atlases)
  set(drawings ${CMAKE_BINARY_DIR}/pet_art/${atlas})
  set(out ${FENLOWE_ASSET_OUTPUT_DIR}/atlases/${atlas})
  add_custom_command(OUTPUT ${out}.png ${out}.json
    COMMAND ${pet_art_python} ${pet_art_dir}/pet_art.py ${atlas} ${drawings} ${pet_scales}
    COMMAND fenlowe_atlas ${atlas} ${FENLOWE_ASSET_OUTPUT_DIR}/atlases ${drawings}
    DEPENDS fenlowe_atlas ${pet_art_sources} ${pet_scales}
    COMMENT "Drawing atlas ${atlas}")
  list(APPEND built_atlases ${out}.png ${out}.json)
endforeach()
