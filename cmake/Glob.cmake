# Each folder is one library built from every source file under it, so adding a
# file never means editing a list.
function(ew_sources out dir)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS "${dir}/*.cpp")
  set(${out} ${srcs} PARENT_SCOPE)
endfunction()

# Modules are object libraries that every program links whole: component classes
# register themselves by name at start-up, and a static archive would drop the
# ones that no code names directly.
function(ew_module name)
  add_library(${name} OBJECT ${ARGN})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  set_property(GLOBAL APPEND PROPERTY EW_MODULES ${name})
endfunction()
