# Bakes each folder of assets/art, and the font, into an atlas.

pkg_check_modules(ART REQUIRED IMPORTED_TARGET librsvg-2.0 libxml-2.0 SDL2_image SDL2_ttf)
find_file(FONT_FILE Quicksand-Bold.ttf PATHS /usr/share/fonts PATH_SUFFIXES truetype/quicksand REQUIRED)

file(GLOB bake_art_sources CONFIGURE_DEPENDS tools/bake/art/*.cpp)
add_executable(bake_art ${bake_art_sources})
target_include_directories(bake_art PRIVATE src)
target_link_libraries(bake_art PRIVATE PkgConfig::ART fmt::fmt Threads::Threads)
# Every build waits for the bake, so it is fast whatever is being built.
target_compile_options(bake_art PRIVATE -O2 -fno-sanitize=all)
target_link_options(bake_art PRIVATE -fno-sanitize=all)

# Sets `indexes` to the atlases baked from the folders under `root`.
function(bake_atlases root indexes)
  file(GLOB_RECURSE drawings CONFIGURE_DEPENDS ${root}/*.svg)
  file(GLOB folders RELATIVE ${root} ${root}/*)
  foreach(folder IN LISTS folders)
    file(GLOB_RECURSE drawings ${root}/${folder}/*.svg)
    if(drawings)
      set(index ${BAKED_DIR}/art/${folder}.index)
      add_custom_command(OUTPUT ${index} COMMAND bake_art drawings ${index} ${root} ${drawings}
                         DEPENDS bake_art ${drawings} DEPFILE ${BAKED_DIR}/art/${folder}.d
                         COMMENT "Baking art/${folder}" VERBATIM)
      list(APPEND baked ${index})
    endif()
  endforeach()
  set(${indexes} ${baked} PARENT_SCOPE)
endfunction()

set(font_index ${BAKED_DIR}/art/font.index)
add_custom_command(OUTPUT ${font_index} ${BAKED_DIR}/art/font.metrics
                   COMMAND bake_art font ${font_index} ${FONT_FILE}
                   DEPENDS bake_art ${FONT_FILE} COMMENT "Baking the font" VERBATIM)

bake_atlases(${CMAKE_SOURCE_DIR}/assets/art art_indexes)
add_custom_target(atlases DEPENDS ${art_indexes} ${font_index})
add_dependencies(bake atlases)
