# Precompiled headers: the standard library and fmt for every library, GoogleTest too for
# the test programs, which all share one build of it (see tests/CMakeLists.txt).
option(GC_PCH "Precompiled headers for the standard library, fmt and GoogleTest" ON)
set(GC_PCH_HEADERS
  <algorithm> <array> <chrono> <cstdint> <filesystem> <functional> <map> <memory> <optional>
  <set> <sstream> <string> <string_view> <unordered_map> <utility> <variant> <vector>
  <fmt/format.h>)

# Gives the target a precompiled header of GC_PCH_HEADERS and the extra headers given.
function(gc_precompile target)
  if(GC_PCH)
    target_precompile_headers(${target} PRIVATE ${GC_PCH_HEADERS} ${ARGN})
  endif()
endfunction()

# Source lists are globbed so that a new file in a folder needs no list edit.
function(gc_glob_sources out)
  set(all)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
         "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp")
    list(APPEND all ${found})
  endforeach()
  set(${out} ${all} PARENT_SCOPE)
endfunction()

# The project's own libraries (engine, game, local server, driver, test harness) are shared
# in the debug preset: an edit there relinks its library, not every program that links it. A
# program does not relink when a shared library it uses changes (the loader binds the symbols
# at start), only when its own objects do.
option(GC_SHARED_LIBS "Build the project's libraries shared" OFF)
if(GC_SHARED_LIBS)
  set(CMAKE_LINK_DEPENDS_NO_SHARED ON)
endif()

# A library of the given sources, shared with GC_SHARED_LIBS, else static.
function(gc_add_library name)
  if(GC_SHARED_LIBS)
    add_library(${name} SHARED ${ARGN})
    set_target_properties(${name} PROPERTIES POSITION_INDEPENDENT_CODE ON)
  else()
    add_library(${name} STATIC ${ARGN})
  endif()
endfunction()

# A library (static, or shared with GC_SHARED_LIBS) from every .cpp below the given
# folders; headers are included from the project root ("engine/core/object.h").
function(gc_library name)
  gc_glob_sources(srcs ${ARGN})
  if(NOT srcs)
    set(stub "${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp")
    file(WRITE "${stub}" "// ${name} has no sources yet\n")
    set(srcs "${stub}")
  endif()
  gc_add_library(${name} ${srcs})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE gc_warnings)
  gc_precompile(${name})
endfunction()

# clang's default nesting limit (256) is below what the long request-kind and column
# lists need; g++ has no such limit.
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  add_compile_options(-fbracket-depth=1024)
endif()

# Most edits relink every test program: in debug builds the debug info stays in .dwo files
# beside the objects, and the LLVM linker is used when installed, which halves a relink. It
# folds the name tables the split debug info carries (about 180 MB a test program) into a
# debugger index, so the build tree stays small enough for many programs.
if(CMAKE_BUILD_TYPE STREQUAL "Debug")
  add_compile_options(-gsplit-dwarf)
  include(CheckLinkerFlag)
  check_linker_flag(CXX "-fuse-ld=lld" GC_HAVE_LLD)
  if(GC_HAVE_LLD)
    add_link_options(-fuse-ld=lld -Wl,--gdb-index)
  endif()
endif()
