# The view: its server and input here, and the page in the system's Chromium by the Node
# test (no browser on PATH: the test is skipped, exit 77; scripts/deps.sh installs one).
add_dependencies(${exe} gameclient)
find_program(NODE_EXECUTABLE node)
if(NODE_EXECUTABLE)
  add_test(NAME View.BrowserPlaysTheLobby
           COMMAND ${CMAKE_COMMAND} -E env GAMECLIENT=$<TARGET_FILE:gameclient>
                   VIEW_OUT=${CMAKE_CURRENT_BINARY_DIR}/view-screens
                   ${NODE_EXECUTABLE} "${CMAKE_CURRENT_SOURCE_DIR}/view/view_browser_test.mjs")
  set_tests_properties(View.BrowserPlaysTheLobby PROPERTIES LABELS integration TIMEOUT 600 SKIP_RETURN_CODE 77)
endif()
