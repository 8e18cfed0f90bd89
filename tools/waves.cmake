# The program's own sounds, made at build time into the wave directory beside
# the program. A new sound is a recipe in MakeWaves.cpp and a name here.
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
add_custom_target(made_waves ALL DEPENDS ${made_wave_files})
