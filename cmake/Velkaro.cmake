# velkaro_library(NAME [DIR folder] DEPENDS libs...)
# A static library velkaro_NAME of every .cpp in the folder except the *Form.cpp files,
# which define window members and are compiled into the window target.
function(velkaro_library name)
  cmake_parse_arguments(ARG "" "DIR" "DEPENDS" ${ARGN})
  if(NOT ARG_DIR)
    set(ARG_DIR ${name})
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${ARG_DIR}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "Form\\.cpp$")
  add_library(velkaro_${name} STATIC ${sources} ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
  target_include_directories(velkaro_${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(velkaro_${name} PUBLIC ${ARG_DEPENDS})
endfunction()

# All files under resources/ (except notes) go into the Qt resource system at ":/".
function(velkaro_resources target)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/resources
       ${CMAKE_SOURCE_DIR}/resources/*)
  list(FILTER files EXCLUDE REGEX "\\.md$")
  if(files)
    list(TRANSFORM files PREPEND ${CMAKE_SOURCE_DIR}/resources/)
    qt_add_resources(${target} velkaro_resources PREFIX "/" BASE ${CMAKE_SOURCE_DIR}/resources
      BIG_RESOURCES
      FILES ${files})
  endif()
endfunction()
