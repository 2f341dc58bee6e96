# Plays one driver script on a fresh data folder: cmake -DGAMECLIENT=... -DSCRIPT=...
# -DHOME=... -P run_driver_script.cmake. Fails when the script does (a failed step, a
# script that does not parse, a road that stops).
file(REMOVE_RECURSE "${HOME}")
execute_process(COMMAND "${GAMECLIENT}" --fast --no-tree --data-dir "${HOME}" --script "${SCRIPT}"
                RESULT_VARIABLE status)
file(REMOVE_RECURSE "${HOME}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${SCRIPT}: gameclient exited with ${status}")
endif()
