# Runs one driver script on a fresh data folder and compares what it prints.
# The first line of the script may hold options: "# options: --seed 3 ...".
get_filename_component(dir ${SCRIPT} DIRECTORY)
get_filename_component(name ${SCRIPT} NAME_WE)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})

file(STRINGS ${SCRIPT} first_line LIMIT_COUNT 1)
set(extra_options)
if(first_line MATCHES "^# options: (.*)$")
  separate_arguments(extra_options UNIX_COMMAND "${CMAKE_MATCH_1}")
endif()

execute_process(
  COMMAND ${FENLOWE} --headless --script ${SCRIPT} --data-dir ${WORK_DIR}/data ${extra_options}
  WORKING_DIRECTORY ${WORK_DIR}
  OUTPUT_VARIABLE output
  ERROR_VARIABLE errors
  RESULT_VARIABLE code
  TIMEOUT 240)

set(expected_code 0)
if(EXISTS ${dir}/${name}.exit)
  file(READ ${dir}/${name}.exit expected_code)
  string(STRIP "${expected_code}" expected_code)
endif()
file(READ ${dir}/${name}.expected expected)
if(NOT output STREQUAL expected OR NOT code STREQUAL expected_code)
  file(WRITE ${WORK_DIR}/actual.txt "${output}")
  message(FATAL_ERROR "driver script ${name}: exit ${code} (expected ${expected_code})\n"
    "--- printed ---\n${output}--- expected ---\n${expected}--- stderr ---\n${errors}"
    "diff: diff ${dir}/${name}.expected ${WORK_DIR}/actual.txt")
endif()
