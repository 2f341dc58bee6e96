# The skill icon row builds grid items from downloaded content: share the content fixture.
target_sources(${exe} PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}/client_services/content_fixture.cpp")
