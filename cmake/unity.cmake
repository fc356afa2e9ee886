# Unity builds of the test builds: the .cpp files of a library or test program are compiled a
# few at a time as one file, so the headers they share are parsed and their inline code compiled
# once per batch instead of once per file.
#
# Files of one batch share one file scope, so two files that define the same file-local name (a
# helper in an anonymous namespace, a static function, a macro) must not meet in a batch: the
# names each file defines at its left margin are read at configure time, and a file joins the
# first batch that has room and none of its names. Files that open a namespace with a
# `using namespace` line share batches only with files that open the same ones. A name this
# reading misses shows as a redefinition when the batch compiles; a file that must stay alone
# gets the source property SKIP_UNITY_BUILD_INCLUSION with a comment saying why.

set(SKAT_UNITY_BATCH_SIZE 8 CACHE STRING "Most .cpp files compiled together in one unity batch")

# The names `path` defines at its left margin, in `out`; its using-directives in `out_using`.
function(skat_unity_names path out out_using)
  file(STRINGS "${path}" lines
       REGEX "^([A-Za-z_#]|template)")
  set(names)
  set(usings)
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "//.*" "" line "${line}")
    if(line MATCHES "^#[ ]*define[ ]+([A-Za-z_0-9]+)")
      list(APPEND names "M_${CMAKE_MATCH_1}")
    elseif(line MATCHES "^using namespace ([A-Za-z_0-9:]+)")
      list(APPEND usings "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^using ([A-Za-z_0-9]+) =")
      list(APPEND names "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^(template ?<.*> )?(static |inline |constexpr |const )*(struct|class|union|enum|enum class) ([A-Za-z_0-9]+)")
      list(APPEND names "${CMAKE_MATCH_4}")
    elseif(line MATCHES "[ *&]([A-Za-z_][A-Za-z_0-9]*)( =|\\[|\\(| ?{|$)")
      list(APPEND names "${CMAKE_MATCH_1}")
      # the further names of a line that defines several: `int a = 1, b = 2;`
      string(REGEX MATCHALL ", [A-Za-z_][A-Za-z_0-9]* =" more "${line}")
      foreach(name IN LISTS more)
        string(REGEX REPLACE "^, | =$" "" name "${name}")
        list(APPEND names "${name}")
      endforeach()
    endif()
  endforeach()
  list(REMOVE_DUPLICATES names)
  list(SORT usings)
  list(REMOVE_DUPLICATES usings)
  set(${out} "${names}" PARENT_SCOPE)
  set(${out_using} "${usings}" PARENT_SCOPE)
endfunction()

# Turns on the unity build of `target` with batches assigned as above.
function(skat_unity_build target)
  get_target_property(sources ${target} SOURCES)
  get_target_property(dir ${target} SOURCE_DIR)
  set(batches 0)
  foreach(src IN LISTS sources)
    if(NOT src MATCHES "\\.cpp$")
      continue()
    endif()
    cmake_path(ABSOLUTE_PATH src BASE_DIRECTORY "${dir}" OUTPUT_VARIABLE path)
    get_source_file_property(skip "${path}" TARGET_DIRECTORY ${target} SKIP_UNITY_BUILD_INCLUSION)
    if(skip)
      continue()
    endif()
    skat_unity_names("${path}" names usings)
    set(chosen "")
    set(b 0)
    while(b LESS batches AND chosen STREQUAL "")
      if(batch_${b}_size LESS SKAT_UNITY_BATCH_SIZE AND "${batch_${b}_using}" STREQUAL "${usings}")
        set(chosen ${b})
        foreach(name IN LISTS names)
          if(DEFINED "taken_${b}_${name}")
            set(chosen "")
            break()
          endif()
        endforeach()
      endif()
      math(EXPR b "${b} + 1")
    endwhile()
    if(chosen STREQUAL "")
      set(chosen ${batches})
      math(EXPR batches "${batches} + 1")
      set(batch_${chosen}_size 0)
      set(batch_${chosen}_using "${usings}")
    endif()
    math(EXPR batch_${chosen}_size "${batch_${chosen}_size} + 1")
    foreach(name IN LISTS names)
      set("taken_${chosen}_${name}" 1)
    endforeach()
    set_source_files_properties("${path}" TARGET_DIRECTORY ${target} PROPERTIES UNITY_GROUP "${target}_${chosen}")
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  # A test fixture in an anonymous namespace is the base of its tests' classes: GCC warns about
  # that only in an included file, which every file of a batch is.
  target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
endfunction()

# Every library and program under `dir` with more than two .cpp files.
function(skat_unity_build_all dir)
  get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "STATIC_LIBRARY" OR type STREQUAL "EXECUTABLE")
      get_target_property(sources ${target} SOURCES)
      list(FILTER sources INCLUDE REGEX "\\.cpp$")
      list(LENGTH sources count)
      if(count GREATER 2)
        skat_unity_build(${target})
      endif()
    endif()
  endforeach()
  get_property(subdirs DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    skat_unity_build_all("${sub}")
  endforeach()
endfunction()
