# Runs one driver script on a fresh data folder. The script holds what each
# command must answer, so it passes when the driver exits 0; a script that
# shows a failure says "# fails with: LINE", and the driver must then exit 1
# after printing that line. The first line may hold options: "# options: --seed 3 ...".
get_filename_component(name ${SCRIPT} NAME_WE)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})

file(STRINGS ${SCRIPT} first_line LIMIT_COUNT 1)
set(extra_options)
if(first_line MATCHES "^# options: (.*)$")
  separate_arguments(extra_options UNIX_COMMAND "${CMAKE_MATCH_1}")
endif()
file(STRINGS ${SCRIPT} fails_with REGEX "^# fails with: " LIMIT_COUNT 1)
string(REGEX REPLACE "^# fails with: " "" fails_with "${fails_with}")

execute_process(
  COMMAND ${FENLOWE} --headless --script ${SCRIPT} --data-dir ${WORK_DIR}/data ${extra_options}
  WORKING_DIRECTORY ${WORK_DIR}
  OUTPUT_VARIABLE output
  ERROR_VARIABLE errors
  RESULT_VARIABLE code
  TIMEOUT 240)

if(fails_with)
  string(FIND "\n${output}" "\n${fails_with}\n" at)
  if(NOT code STREQUAL "1" OR at EQUAL -1)
    message(FATAL_ERROR "driver script ${name}: exit ${code}, expected 1 and the line\n${fails_with}\n"
      "--- printed ---\n${output}--- stderr ---\n${errors}")
  endif()
elseif(NOT code STREQUAL "0")
  message(FATAL_ERROR "driver script ${name}: exit ${code}\n"
    "--- printed ---\n${output}--- stderr ---\n${errors}")
endif()
