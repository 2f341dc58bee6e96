# The content tests read the packed output and run the packer again.
add_dependencies(${exe} content_bundles)
target_link_libraries(${exe} PRIVATE PkgConfig::LIBZIP OpenSSL::Crypto nlohmann_json::nlohmann_json)
target_compile_definitions(${exe} PRIVATE
  CONTENT_PACK_EXE="$<TARGET_FILE:pack_content>" CONTENT_OUT_DIR="${PROJECT_BINARY_DIR}/content/out")
