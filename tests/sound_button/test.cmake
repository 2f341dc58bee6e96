# The clip comes from downloaded content: share the content fixture of the client-services tests.
target_sources(${exe} PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}/client_services/content_fixture.cpp")
