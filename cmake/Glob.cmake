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

# A program run from the build tree finds its content the way an unpacked one
# does: an "assets" link beside it to the source tree's content.
function(ew_assets_beside target)
  get_target_property(dir ${target} BINARY_DIR)
  file(CREATE_LINK "${CMAKE_SOURCE_DIR}/assets" "${dir}/assets" SYMBOLIC)
endfunction()
