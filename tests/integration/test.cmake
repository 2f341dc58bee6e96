# The loopback tests share the game-stage fixture of the net unit tests.
target_sources(${exe} PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}/net/net_fixture.cpp")
# The driver tests also run the program itself.
add_dependencies(${exe} gameclient)
# Every driver script under app/scripts/ is a test of its own, played against the
# built-in local server on a fresh data folder.
file(GLOB driver_scripts CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/app/scripts/*.txt")
foreach(script IN LISTS driver_scripts)
  get_filename_component(script_name "${script}" NAME_WE)
  add_test(NAME "AppScript.${script_name}"
           COMMAND ${CMAKE_COMMAND} -DGAMECLIENT=$<TARGET_FILE:gameclient> -DSCRIPT=${script}
                   -DHOME=${CMAKE_CURRENT_BINARY_DIR}/script-homes/${script_name} -P
                   ${PROJECT_SOURCE_DIR}/cmake/run_driver_script.cmake)
  set_tests_properties("AppScript.${script_name}" PROPERTIES LABELS integration TIMEOUT 300)
endforeach()
# The standalone local server is run as a program of its own too.
if(TARGET localserver)
  add_dependencies(${exe} localserver)
  target_compile_definitions(${exe} PRIVATE GC_LOCALSERVER_PROGRAM="$<TARGET_FILE:localserver>")
endif()
