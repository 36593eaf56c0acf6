# The module in layers, each a library of its own. A layer's sources see, through their include path,
# only their own folder and the folders of the layers below, so an include that points up (module
# to gauges, sound to state, platform to anything above it) does not compile: the header is not
# there to be found. The view of a layer is a folder in the build tree that holds a link to each
# folder the layer may read.
#
# torvik_layer(<layer> <library kind> SOURCES <files...> BELOW <layers...>)
#   BELOW names every layer below, the nearest first; the library links the nearest one, which brings
#   the rest.
function(torvik_layer layer kind)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "SOURCES;BELOW")
  set(view ${CMAKE_BINARY_DIR}/layers/${layer})
  file(REMOVE_RECURSE ${view})
  file(MAKE_DIRECTORY ${view})
  foreach(readable ${layer} ${arg_BELOW})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${readable} ${view}/${readable} SYMBOLIC)
  endforeach()
  add_library(torvik_${layer} ${kind} ${arg_SOURCES})
  target_include_directories(torvik_${layer} PRIVATE ${view})
  if(arg_BELOW)
    list(GET arg_BELOW 0 nearest)
    target_link_libraries(torvik_${layer} PUBLIC torvik_${nearest})
  endif()
endfunction()
