# Unity build of a test target: files of one folder are compiled together,
# up to MEMBRIX_UNITY_BATCH in one source. That saves most of the compile
# time: the headers are read once per batch, and what every test file
# instantiates (GoogleTest's assertions, the standard library) is compiled
# once per batch instead of once per file.
#
# Files compiled together share one anonymous namespace and see each other's
# headers: two files that declare the same name at file level (a `kTol`, a
# `struct Case`, a `recalculated(...)`) would clash or, worse, a call of one
# file could silently take the other's overload. So no two files go into one
# batch when a name that one of them declares, itself or in a header of this
# project it includes, is declared by the other too; a header both include
# does not count. The names are read from the files: each line that starts
# in column 0 with a declaration (a class, struct, enum or alias, a constant,
# a variable, a function, a using-declaration). A file that defines or
# undefines a macro, or has a using-directive, is compiled alone: what it
# changes would reach the files after it.
#
# The batches are worked out again whenever a file of the target changes.
# With -DMEMBRIX_UNITY_BUILD=OFF every file compiles on its own.
#
#   membrix_unity_build(TARGET)

# _membrix_unity_names(FILE OUT_NAMES OUT_INCLUDES OUT_ALONE): the names FILE
# declares at file level, the files it includes by "..." and whether it
# must be compiled alone.
function(_membrix_unity_names file out_names out_includes out_alone)
  file(STRINGS "${file}" lines
       REGEX "^[A-Za-z_:]|^[ \t]*#[ \t]*(define|undef|include[ \t]*\")|using[ \t]+namespace")
  set(names)
  set(includes)
  set(alone FALSE)
  foreach(line IN LISTS lines)
    if(line MATCHES "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\"")
      list(APPEND includes "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^[ \t]*#|using[ \t]+namespace")
      set(alone TRUE)
    elseif(line MATCHES "^namespace[ \t]+([A-Za-z_][A-Za-z0-9_:]*)[ \t]*{")
      # A named namespace: its name changes what a "name::" of the files
      # after it means.
      list(APPEND names "NS:${CMAKE_MATCH_1}")
    elseif(line MATCHES "^namespace[ \t]+([A-Za-z_][A-Za-z0-9_]*)[ \t]*=[ \t]*([A-Za-z0-9_:]*)")
      list(APPEND names "${CMAKE_MATCH_1}@=${CMAKE_MATCH_2}")
    elseif(line MATCHES "^(TEST|TEST_F|TEST_P|TYPED_TEST|TYPED_TEST_P|INSTANTIATE_TEST_SUITE_P|INSTANTIATE_TYPED_TEST_SUITE_P|REGISTER_TYPED_TEST_SUITE_P|TYPED_TEST_SUITE|namespace|template|extern|static_assert)[ \t(<]")
      # A test's name is unique in the program anyway; a template's name
      # is on the line below.
    elseif(line MATCHES "^(class|struct|union)[ \t]+[A-Za-z_][A-Za-z0-9_]*[ \t]*;")
      # A declaration of a class defined elsewhere.
    elseif(line MATCHES "^(class|struct|union|enum class|enum struct|enum)[ \t]+([A-Za-z_][A-Za-z0-9_]*)")
      list(APPEND names "${CMAKE_MATCH_2}")
    elseif(line MATCHES "^using[ \t]+([A-Za-z_][A-Za-z0-9_]*)[ \t]*=")
      list(APPEND names "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^using[ \t]+([A-Za-z_0-9:]*::)?([A-Za-z_][A-Za-z0-9_]*)[ \t]*;")
      # A using-declaration: the same one in two files does not clash.
      list(APPEND names "${CMAKE_MATCH_2}@${CMAKE_MATCH_1}${CMAKE_MATCH_2}")
    elseif(line MATCHES "^([^(=;{[]*[^A-Za-z0-9_(=;{[])?([A-Za-z_][A-Za-z0-9_]*)[ \t]*[(=;{[]")
      # A constant, a variable or a function: the name before its "(", "=",
      # "{", "[" or ";", and the further names of "X0 = 1, Y0 = 0".
      list(APPEND names "${CMAKE_MATCH_2}")
      string(REGEX MATCHALL ",[ \t]*[A-Za-z_][A-Za-z0-9_]*[ \t]*=" more "${line}")
      foreach(name IN LISTS more)
        string(REGEX REPLACE "[, \t=]" "" name "${name}")
        list(APPEND names "${name}")
      endforeach()
    endif()
  endforeach()
  set(${out_names} "${names}" PARENT_SCOPE)
  set(${out_includes} "${includes}" PARENT_SCOPE)
  set(${out_alone} ${alone} PARENT_SCOPE)
endfunction()

function(membrix_unity_build target)
  if(NOT MEMBRIX_UNITY_BUILD)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  set(include_dirs ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR}/src/core ${CMAKE_SOURCE_DIR}/src/app)
  set(batches 0)
  foreach(source ${sources})
    if(NOT source MATCHES "\\.cpp$")
      continue()
    endif()
    if(NOT IS_ABSOLUTE "${source}")
      set(source "${source_dir}/${source}")
    endif()
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${source}")
    _membrix_unity_names("${source}" names pending alone)
    if(alone)
      continue()
    endif()
    # The names of the project's headers it includes, each marked with its
    # header; every header read once.
    get_filename_component(folder "${source}" DIRECTORY)
    set(pending_dirs)
    foreach(include IN LISTS pending)
      list(APPEND pending_dirs "${folder}")
    endforeach()
    set(seen)
    while(pending)
      list(POP_FRONT pending include)
      list(POP_FRONT pending_dirs from)
      set(header "")
      foreach(dir "${from}" ${include_dirs})
        if(EXISTS "${dir}/${include}")
          get_filename_component(header "${dir}/${include}" ABSOLUTE)
          break()
        endif()
      endforeach()
      if(header STREQUAL "" OR header IN_LIST seen)
        continue()
      endif()
      list(APPEND seen "${header}")
      string(MAKE_C_IDENTIFIER "${header}" header_id)
      if(NOT DEFINED _membrix_header_${header_id})
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${header}")
        _membrix_unity_names("${header}" header_names header_includes header_alone)
        set(_membrix_header_${header_id} "${header_names}")
        set(_membrix_header_includes_${header_id} "${header_includes}")
      endif()
      foreach(name IN LISTS _membrix_header_${header_id})
        if(NOT name MATCHES "^NS:")
          string(REGEX REPLACE "@.*" "" name "${name}")
          string(APPEND name "@")
        endif()
        list(APPEND names "${name}")
      endforeach()
      get_filename_component(header_folder "${header}" DIRECTORY)
      foreach(include IN LISTS _membrix_header_includes_${header_id})
        list(APPEND pending "${include}")
        list(APPEND pending_dirs "${header_folder}")
      endforeach()
    endwhile()
    # The namespaces the file and its headers declare: for each name, all
    # the namespaces of that name, as if a using-declaration ("test" means
    # membrix::test in one file, and membrix::test or membrix::app::test in
    # another that declares both).
    set(namespaces)
    foreach(name IN LISTS names)
      if(name MATCHES "^NS:(.*)")
        string(REPLACE "::" ";" parts "${CMAKE_MATCH_1}")
        set(qualified "")
        foreach(part IN LISTS parts)
          string(APPEND qualified "${part}")
          list(APPEND namespaces "${qualified}")
          string(APPEND qualified "::")
        endforeach()
      endif()
    endforeach()
    list(FILTER names EXCLUDE REGEX "^NS:")
    list(REMOVE_DUPLICATES namespaces)
    list(SORT namespaces)
    set(simple_namespaces)
    foreach(qualified IN LISTS namespaces)
      string(REGEX MATCH "[A-Za-z0-9_]*$" simple "${qualified}")
      list(APPEND simple_namespaces ${simple})
      list(APPEND _membrix_ns_${simple} ${qualified})
    endforeach()
    list(REMOVE_DUPLICATES simple_namespaces)
    foreach(simple IN LISTS simple_namespaces)
      list(JOIN _membrix_ns_${simple} "," all)
      list(APPEND names "${simple}@namespace:${all}")
      unset(_membrix_ns_${simple})
    endforeach()
    # The first batch of the same folder with room and no clash. A name the
    # file declares itself ("name") clashes with the same name of any other
    # file of the batch; a name of a header ("name@") only with a name an
    # other file declares itself; a using-declaration ("name@test::name")
    # besides with one of the same name that means another thing.
    string(MAKE_C_IDENTIFIER "${folder}" folder_id)
    set(chosen "")
    foreach(batch IN LISTS _membrix_unity_${folder_id})
      if(_membrix_unity_count_${batch} GREATER_EQUAL MEMBRIX_UNITY_BATCH)
        continue()
      endif()
      set(clash FALSE)
      foreach(name IN LISTS names)
        string(REGEX MATCH "^[^@]*" simple "${name}")
        string(REGEX MATCH "@.*" from "${name}")
        if(DEFINED _membrix_unity_${batch}_${simple})
          set(taken "${_membrix_unity_${batch}_${simple}}")
          if(from STREQUAL "" OR taken STREQUAL "" OR
             (NOT from STREQUAL "@" AND NOT taken STREQUAL "@" AND NOT from STREQUAL taken))
            set(clash TRUE)
            break()
          endif()
        endif()
      endforeach()
      if(NOT clash)
        set(chosen ${batch})
        break()
      endif()
    endforeach()
    if(chosen STREQUAL "")
      math(EXPR batches "${batches} + 1")
      set(chosen ${target}_${batches})
      set(_membrix_unity_count_${chosen} 0)
      list(APPEND _membrix_unity_${folder_id} ${chosen})
    endif()
    math(EXPR _membrix_unity_count_${chosen} "${_membrix_unity_count_${chosen}} + 1")
    foreach(name IN LISTS names)
      string(REGEX MATCH "^[^@]*" simple "${name}")
      string(REGEX MATCH "@.*" from "${name}")
      if(NOT DEFINED _membrix_unity_${chosen}_${simple} OR
         _membrix_unity_${chosen}_${simple} STREQUAL "@")
        set(_membrix_unity_${chosen}_${simple} "${from}")
      endif()
    endforeach()
    set_source_files_properties("${source}" PROPERTIES UNITY_GROUP ${chosen})
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
endfunction()
