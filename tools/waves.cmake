# The wave directory beside the program: the program's own sounds, made at
# build time (a new one is a recipe in MakeWaves.cpp and a name here), and the
# readback voice, copied from waves/.
find_package(PkgConfig REQUIRED)
pkg_check_modules(SNDFILE REQUIRED IMPORTED_TARGET sndfile)

add_executable(pennyrow-makewaves MakeWaves.cpp)
target_link_libraries(pennyrow-makewaves PRIVATE PkgConfig::SNDFILE)

set(made_wave_dir ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/Pnwave)
set(made_waves err.wav)
list(TRANSFORM made_waves PREPEND ${made_wave_dir}/ OUTPUT_VARIABLE made_wave_files)
add_custom_command(OUTPUT ${made_wave_files}
  COMMAND pennyrow-makewaves ${made_wave_dir} ${made_waves}
  DEPENDS pennyrow-makewaves
  COMMENT "Making the program's sounds in ${made_wave_dir}"
  VERBATIM)

# The readback voice: recordings kept in waves/ at the top of the tree, copied
# beside the made sounds. A changed recording is copied again, and one added
# or removed is noticed at the next build. err.wav is always the made one.
file(GLOB voice_wave_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/waves/*.wav)
list(FILTER voice_wave_sources EXCLUDE REGEX "/err\\.wav$")
set(voice_wave_files)
foreach(source IN LISTS voice_wave_sources)
  get_filename_component(name ${source} NAME)
  add_custom_command(OUTPUT ${made_wave_dir}/${name}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${made_wave_dir}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${made_wave_dir}/${name}
    DEPENDS ${source}
    VERBATIM)
  list(APPEND voice_wave_files ${made_wave_dir}/${name})
endforeach()

add_custom_target(made_waves ALL DEPENDS ${made_wave_files} ${voice_wave_files})
