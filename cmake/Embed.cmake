# vantrel_embed(<target> <function> BASE <folder> FILES <file>...)
#
# Compiles the files into the target and defines `std::span<const EmbeddedFile> vantrel::<function>()`, which lists
# them under their paths relative to BASE (see engine/core/EmbeddedFile.h).
function(vantrel_embed target function)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "BASE" "FILES")
  set(blobs "")
  set(entries "")
  set(index 0)
  foreach(file IN LISTS arg_FILES)
    file(RELATIVE_PATH name ${arg_BASE} ${file})
    set(symbol ${function}${index})
    string(APPEND blobs
           "asm(\".pushsection .rodata\\n${symbol}: .incbin \\\"${file}\\\"\\n${symbol}End: .byte 0\\n.popsection\");\n"
           "extern \"C\" __attribute__((visibility(\"hidden\"))) const char ${symbol}[], ${symbol}End[];\n")
    string(APPEND entries "        {\"${name}\", {${symbol}, ${symbol}End}},\n")
    math(EXPR index "${index} + 1")
  endforeach()

  # A compiler cache does not see what .incbin reads. The source therefore includes a digest of the files, which
  # changes whenever one of them does.
  set(digest ${CMAKE_CURRENT_BINARY_DIR}/${function}Digest.h)
  add_custom_command(OUTPUT ${digest} DEPENDS ${arg_FILES} VERBATIM
    COMMAND ${CMAKE_COMMAND} -E sha256sum ${arg_FILES} | sed "s|^|// |" > ${digest})

  set(source ${CMAKE_CURRENT_BINARY_DIR}/${function}.cpp)
  file(CONFIGURE OUTPUT ${source} @ONLY CONTENT [[
#include "engine/core/EmbeddedFile.h"
#include "@function@Digest.h"
@blobs@
namespace vantrel {
std::span<const EmbeddedFile> @function@() {
    static const EmbeddedFile files[] = {
@entries@    };
    return files;
}
}  // namespace vantrel
]])
  target_sources(${target} PRIVATE ${source} ${digest})
  set_source_files_properties(${source} PROPERTIES OBJECT_DEPENDS ${digest} SKIP_PRECOMPILE_HEADERS ON)
endfunction()
