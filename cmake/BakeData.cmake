# Rigs, configuration and levels are read as they are written, so their bake is a copy.

# Sets `copies` to the copies of the data files under `root`.
function(bake_data_files root copies)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${root}
       ${root}/rigs/*.toml ${root}/config/*.toml ${root}/levels/*.toml)
  foreach(file IN LISTS files)
    add_custom_command(OUTPUT ${BAKED_DIR}/${file}
                       COMMAND ${CMAKE_COMMAND} -E copy ${root}/${file} ${BAKED_DIR}/${file}
                       DEPENDS ${root}/${file} COMMENT "Copying ${file}" VERBATIM)
  endforeach()
  list(TRANSFORM files PREPEND ${BAKED_DIR}/)
  set(${copies} ${files} PARENT_SCOPE)
endfunction()

bake_data_files(${CMAKE_SOURCE_DIR}/assets data_copies)
add_custom_target(data_files DEPENDS ${data_copies})
add_dependencies(bake data_files)
