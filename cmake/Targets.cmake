# How libraries and programs are declared.

# Compiles a list of third-party headers once, for targets to reuse.
function(vantrel_precompile name)
  file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
  add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
  target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

set(VANTREL_COMMON_HEADERS
    <algorithm> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <span> <string>
    <unordered_map> <variant> <vector> <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
vantrel_precompile(common_headers ${VANTREL_COMMON_HEADERS})

# Sets `out` to every C++ source below `folder`.
function(vantrel_sources out folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# A static library of the sources below the folder of its name. The other arguments go to target_link_libraries.
function(vantrel_library name)
  vantrel_sources(sources ${name})
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} ${ARGN})
  target_precompile_headers(${name} REUSE_FROM common_headers)
endfunction()
