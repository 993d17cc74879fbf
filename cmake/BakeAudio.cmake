# Bakes assets/sounds/effects.toml into sounds/NAME.wav, and each assets/music/NAME.abc into music/NAME.ogg.

block()
  find_file(SOUND_FONT TimGM6mb.sf2 PATH_SUFFIXES share/sounds/sf2 share/soundfonts REQUIRED)

  file(GLOB sources CONFIGURE_DEPENDS tools/bake/audio/*.cpp)
  add_executable(bake_audio ${sources})
  target_link_libraries(bake_audio PRIVATE fmt::fmt tomlplusplus::tomlplusplus Threads::Threads)

  set(recipes ${CMAKE_SOURCE_DIR}/assets/sounds/effects.toml)
  set(stamp ${BAKED_DIR}/sounds/.stamp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND bake_audio effects ${recipes} ${BAKED_DIR}/sounds
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS bake_audio ${recipes}
    COMMENT "Baking the sound effects" VERBATIM)

  file(GLOB tunes CONFIGURE_DEPENDS assets/music/*.abc)
  file(GLOB leftovers ${BAKED_DIR}/music/*.ogg)
  set(oggs)
  foreach(tune IN LISTS tunes)
    cmake_path(GET tune STEM name)
    set(ogg ${BAKED_DIR}/music/${name}.ogg)
    add_custom_command(OUTPUT ${ogg}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${BAKED_DIR}/music
      COMMAND bake_audio tune ${tune} ${SOUND_FONT} ${ogg}
      DEPENDS bake_audio ${tune} ${SOUND_FONT}
      COMMENT "Baking the tune ${name}" VERBATIM)
    list(APPEND oggs ${ogg})
    list(REMOVE_ITEM leftovers ${ogg})
  endforeach()
  if(leftovers AND NOT BAKED_FROM)
    file(REMOVE ${leftovers})
  endif()

  add_custom_target(bake_sound DEPENDS ${stamp} ${oggs})
  add_dependencies(bake bake_sound)
endblock()
