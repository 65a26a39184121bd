# velkaro_library(NAME SOURCES files... DEPENDS libs...)
# The static library velkaro_NAME of a folder's model sources; DEPENDS names every library they use.
function(velkaro_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_library(velkaro_${name} STATIC ${ARG_SOURCES})
  target_include_directories(velkaro_${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(velkaro_${name} PUBLIC ${ARG_DEPENDS})
endfunction()
