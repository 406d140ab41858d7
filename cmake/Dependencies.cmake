# Third-party libraries, all from the packages in packages.txt.

find_package(PkgConfig REQUIRED)
foreach(module sdl2 glesv2 bullet openal freetype2 harfbuzz tbb cairo stb libutf8proc icu-uc)
  pkg_check_modules(${module} REQUIRED IMPORTED_TARGET ${module})
endforeach()

find_package(Boost 1.81 REQUIRED)
find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(meshoptimizer REQUIRED)
find_package(nlohmann_json REQUIRED)

find_file(VANTREL_TEXT_FONT LeagueSpartan-Black.otf PATHS /usr/share/fonts/opentype/league-spartan REQUIRED)
find_file(VANTREL_ICON_FONT forkawesome-webfont.ttf PATHS /usr/share/fonts/truetype/fork-awesome REQUIRED)

find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
pkg_check_modules(tinygltf REQUIRED IMPORTED_TARGET tinygltf)
