# Compile settings shared by every target of the project.
add_library(idle_defaults INTERFACE)
target_compile_options(idle_defaults INTERFACE -Wall -Wextra -Wpedantic -Wnon-virtual-dtor
                       $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local> $<$<CXX_COMPILER_ID:GNU>:-Wconversion>)
# Debug builds keep line tables only (enough for sanitizer reports and backtraces), split out of
# the objects, and optimise lightly: the build tree is less than half the size and the tests run
# faster. Under optimisation GCC's maybe-uninitialized check misfires on optional members.
target_compile_options(idle_defaults INTERFACE "$<$<CONFIG:Debug>:-Og;-g1;-gsplit-dwarf>"
                       "$<$<AND:$<CONFIG:Debug>,$<CXX_COMPILER_ID:GNU>>:-Wno-maybe-uninitialized>")
# Thin archives only point at the objects: a build tree holds each object once, not twice.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")
if(IDLE_WERROR)
  target_compile_options(idle_defaults INTERFACE -Werror)
endif()
# Relative relocations packed: sanitized programs hold millions of them, half their size on disk.
target_link_options(idle_defaults INTERFACE -Wl,-z,pack-relative-relocs)
if(IDLE_SANITIZE)
  # Alignment and null checks are left out: the first never fires on x86-64 and address
  # sanitizer reports a null dereference anyway, while their check data doubled every object.
  target_compile_options(idle_defaults INTERFACE -fsanitize=address,undefined -fno-sanitize=alignment,null
                         -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(idle_defaults INTERFACE -fsanitize=address,undefined)
endif()
# Coverage for libFuzzer in every library; the fuzz targets add -fsanitize=fuzzer when linking.
# scripts/fuzz.sh makes every undefined-behaviour report fatal at run time, bar its suppressions.
if(IDLE_FUZZ)
  # clang 14 cannot emit the function-type check's prologue for a coroutine's split parts with
  # coverage on ("Cannot represent a difference across sections"), so that one check is left out.
  target_compile_options(idle_defaults INTERFACE -fsanitize=fuzzer-no-link,address,undefined
                         -fno-sanitize=function -fno-omit-frame-pointer)
  target_link_options(idle_defaults INTERFACE -fsanitize=address,undefined)
endif()

# The developer cheat panel's sources, template and tests, left out of every other build, and
# what stands in for them there. Files are picked rather than flags set, so that a developer and
# a shipped build compile every other file alike.
if(IDLE_DEVELOPER_PANEL)
  set(IDLE_LEFT_OUT "/NoDeveloperPanel\\.cpp$")
else()
  set(IDLE_LEFT_OUT "/cheat/|Cheat[A-Za-z]*\\.(cpp|json)$")
endif()

# A static library of every source under src/DIR; headers are included as "DIR/File.h".
# Returns quietly when the folder has no source yet.
function(idle_add_layer name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/src/${dir}/*.cpp")
  list(FILTER sources EXCLUDE REGEX "${IDLE_LEFT_OUT}")
  if(NOT sources)
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(${name} PUBLIC idle_defaults ${ARGN})
endfunction()

# One GoogleTest executable for every test source under tests/DIR, linked to the given libraries.
function(idle_add_tests name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/tests/${dir}/*.cpp")
  list(FILTER sources EXCLUDE REGEX "${IDLE_LEFT_OUT}")
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}/tests")
  target_link_libraries(${name} PRIVATE idle_defaults GTest::gtest GTest::gmock GTest::gtest_main ${ARGN})
  target_compile_definitions(${name} PRIVATE
    IDLE_TEST_FIXTURES="${PROJECT_SOURCE_DIR}/tests/fixtures"
    IDLE_ASSET_DIR="${IDLE_ASSET_DIR}")
  # IDLE_TEST_PROPERTIES, when the caller sets it, adds test properties such as a resource lock.
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS ${dir} ${IDLE_TEST_PROPERTIES})
endfunction()

# One Google Benchmark program from bench/FILE.cpp.
function(idle_add_bench name)
  add_executable(${name} "${PROJECT_SOURCE_DIR}/bench/${name}.cpp")
  target_link_libraries(${name} PRIVATE idle_defaults benchmark::benchmark benchmark::benchmark_main ${ARGN})
endfunction()
