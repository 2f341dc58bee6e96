# The loopback tests share the game-stage fixture of the net unit tests.
target_sources(${exe} PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}/net/net_fixture.cpp")
# The driver tests also run the program itself.
add_dependencies(${exe} gameclient)
