# Unity build of a test target: CMake compiles its files together, up to
# MEMBRIX_UNITY_BATCH in one source, in the order of the target's sources
# (so mostly the files of one folder together). That saves most of the
# compile time: the headers are read once per batch, and what every test
# file instantiates (GoogleTest's assertions, the standard library) is
# compiled once per batch instead of once per file.
#
# Files compiled together are one translation unit: a helper, a constant
# or a `struct Case` of one file would be seen by the files after it, and a
# call there could silently take the other file's overload. So each file
# keeps its code in a namespace of its own,
#
#   namespace membrix {
#   namespace {
#   namespace MEMBRIX_UNITY_ID {
#   ...
#   }  // namespace MEMBRIX_UNITY_ID
#   }  // namespace
#   }  // namespace membrix
#
# where the build defines MEMBRIX_UNITY_ID to a name unique to the file
# (CMake's UNITY_BUILD_UNIQUE_ID): a name of one file is not even found from
# another. Outside it a batched file has only its #include lines and the
# namespace lines; it defines no macro (that would reach the files after
# it). scripts/check-test-batches checks this of every batched file (the
# CTest test check_test_batches). A file that cannot keep the rule (one
# that defines main() or a macro) is named after ALONE and compiled on its
# own. With -DMEMBRIX_UNITY_BUILD=OFF every file compiles on its own.
#
# The headers of the tests (fixtures, probes) are shared: their names do
# reach the files after an includer in its batch. So the headers given
# after HEADERS are compiled together in one more source of the target,
# whichever files share a batch: two of them that declare one name two
# ways fail the build, naming both.
#
#   membrix_unity_build(TARGET [ALONE FILE...] [HEADERS FILE...])

function(membrix_unity_build target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "ALONE;HEADERS")
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  set(alone)
  foreach(file IN LISTS arg_ALONE)
    get_filename_component(file "${file}" ABSOLUTE BASE_DIR "${source_dir}")
    if(NOT file IN_LIST sources)
      message(FATAL_ERROR "membrix_unity_build(${target}): ${file} is no source of ${target}")
    endif()
    list(APPEND alone "${file}")
  endforeach()
  # The files the rule holds for, for the check (checked whether or not
  # this build batches them).
  foreach(source IN LISTS sources)
    if(source MATCHES "\\.cpp$" AND NOT source IN_LIST alone)
      set_property(GLOBAL APPEND PROPERTY MEMBRIX_BATCHED_TEST_FILES "${source}")
    endif()
  endforeach()
  if(NOT MEMBRIX_UNITY_BUILD)
    return()
  endif()
  if(alone)
    set_source_files_properties(${alone} TARGET_DIRECTORY ${target}
                                PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endif()
  if(arg_HEADERS)
    set(together "// Every header of the tests that ${target}'s files may include (cmake/unity.cmake).\n")
    foreach(header IN LISTS arg_HEADERS)
      string(APPEND together "#include \"${header}\"\n")
    endforeach()
    set(together_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_headers_together.cpp)
    file(CONFIGURE OUTPUT ${together_file} CONTENT "${together}")
    target_sources(${target} PRIVATE ${together_file})
    set_source_files_properties(${together_file} TARGET_DIRECTORY ${target}
                                PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endif()
  set_target_properties(${target} PROPERTIES
    UNITY_BUILD ON
    UNITY_BUILD_MODE BATCH
    UNITY_BUILD_BATCH_SIZE ${MEMBRIX_UNITY_BATCH}
    UNITY_BUILD_UNIQUE_ID MEMBRIX_UNITY_ID)
endfunction()
