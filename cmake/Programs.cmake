# The programs that `make build` leaves at the top of the build folder.

add_custom_target(programs)

# vantrel_program(<name> <source with main> <library>...)
function(vantrel_program name source)
  add_executable(${name} ${source})
  target_link_libraries(${name} PRIVATE ${ARGN} CLI11::CLI11)
  target_precompile_headers(${name} REUSE_FROM common_headers)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
  add_dependencies(programs ${name})
endfunction()
