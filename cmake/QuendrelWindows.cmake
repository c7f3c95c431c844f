# The Windows program's own parts, for a build with the MinGW-w64 toolchain
# file: its icon (an .ico made from the SVG, for the .exe and its windows and
# the setup program), version information and manifest, Qt's German texts in its
# resources, the Qt plugins a static Qt must link in, and CTest running the
# Windows programs under Wine.

enable_language(RC)

# The C++ runtime and the threads library linked in: every program is one
# .exe that needs only Windows' own DLLs.
add_link_options(-static)

# Made at configure time, so that every target of every folder can use them.
set(QUENDREL_WINDOWS_DIR ${PROJECT_BINARY_DIR}/windows)
set(QUENDREL_WINDOWS_ICO ${QUENDREL_WINDOWS_DIR}/${QUENDREL_PROGRAM_NAME}.ico)
# Made each time the .exe is linked: the licences of what it holds of others.
set(QUENDREL_WINDOWS_NOTICES ${PROJECT_BINARY_DIR}/THIRD-PARTY-NOTICES.txt)
file(MAKE_DIRECTORY ${QUENDREL_WINDOWS_DIR})

# The version as Windows writes it: four numbers.
set(quad)
foreach(part MAJOR MINOR PATCH TWEAK)
  if("${PROJECT_VERSION_${part}}" STREQUAL "")
    list(APPEND quad 0)
  else()
    list(APPEND quad ${PROJECT_VERSION_${part}})
  endif()
endforeach()
list(JOIN quad "." QUENDREL_VERSION_QUAD)
list(JOIN quad "," QUENDREL_VERSION_COMMAS)

# The icon at the sizes Windows shows (list, title bar, taskbar, Start menu,
# large tiles), rendered from the one drawing.
find_program(QUENDREL_RSVG_CONVERT rsvg-convert REQUIRED)
find_program(QUENDREL_ICOTOOL icotool REQUIRED)
set(svg ${PROJECT_SOURCE_DIR}/data/${QUENDREL_PROGRAM_NAME}.svg)
set(pngs)
set(QUENDREL_WINDOWS_ICON_SIZES 16 24 32 48 64 256)
foreach(size ${QUENDREL_WINDOWS_ICON_SIZES})
  set(png ${QUENDREL_WINDOWS_DIR}/icon-${size}.png)
  execute_process(COMMAND ${QUENDREL_RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${svg}
                  COMMAND_ERROR_IS_FATAL ANY)
  list(APPEND pngs ${png})
endforeach()
execute_process(COMMAND ${QUENDREL_ICOTOOL} -c -o ${QUENDREL_WINDOWS_ICO} ${pngs}
                COMMAND_ERROR_IS_FATAL ANY)
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${svg})
# The icon resource, compiled into each program that links it (the .exe and
# the tests of its start): the one Explorer shows and the windows take.
# The icon's hash in it makes the file, and so each resource, new when the
# drawing changes.
set(icon_rc ${QUENDREL_WINDOWS_DIR}/icon.rc)
file(SHA256 ${QUENDREL_WINDOWS_ICO} icon_hash)
file(CONFIGURE OUTPUT ${icon_rc}
     CONTENT "// ${icon_hash}\nIDI_ICON1 ICON \"${QUENDREL_WINDOWS_ICO}\"\n")
add_library(program_icon_resource INTERFACE)
target_sources(program_icon_resource INTERFACE ${icon_rc})

# Windows programs run under Wine here; the wrapper passes Qt's variables on.
if(CMAKE_CROSSCOMPILING AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_SOURCE_DIR}/scripts/windows/wine-run.sh)
endif()

# A test that cannot run under Wine: listed, not run, with the reason.
function(quendrel_not_under_wine name reason)
  add_test(NAME ${name} COMMAND ${CMAKE_COMMAND} -E echo "not under Wine: ${reason}")
  set_tests_properties(${name} PROPERTIES DISABLED TRUE LABELS not-under-wine TIMEOUT 10)
endfunction()

# Called once the program's targets exist.
function(quendrel_windows_program)
  set(program ${QUENDREL_PROGRAM_NAME})
  set(manifest ${QUENDREL_WINDOWS_DIR}/${program}.manifest)
  set(rc ${QUENDREL_WINDOWS_DIR}/${program}.rc)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/program.manifest.in ${manifest} @ONLY)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/program.rc.in ${rc} @ONLY)
  target_sources(${program} PRIVATE ${rc})
  set_source_files_properties(${rc} TARGET_DIRECTORY ${program}
                              PROPERTIES OBJECT_DEPENDS ${manifest})
  # A windowed program: no console opens beside the window.
  set_target_properties(${program} PROPERTIES WIN32_EXECUTABLE ON)

  # No Qt is installed beside the program on Windows: its German texts
  # travel in the program's resources.
  find_file(QUENDREL_QTBASE_DE_QM qtbase_de.qm PATHS /usr/share/qt6/translations
            NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
  get_filename_component(qm_dir ${QUENDREL_QTBASE_DE_QM} DIRECTORY)
  qt_add_resources(vcl toolkit_texts
    PREFIX /i18n BASE ${qm_dir} FILES ${QUENDREL_QTBASE_DE_QM})
  # A static Qt links in only the plugins it is told of: the platforms loaded
  # by name, minimal (command line) and offscreen (tests), beside the default
  # windows one; the Windows look.
  target_link_libraries(vcl PUBLIC Qt6::QMinimalIntegrationPlugin
                        Qt6::QOffscreenIntegrationPlugin Qt6::QWindowsVistaStylePlugin)

  # The third-party notices, from what the linker really put into the .exe
  # (its map) and Qt's attribution files, which scripts/windows/build-qt.sh
  # keeps beside Qt.
  set(map ${QUENDREL_WINDOWS_DIR}/${program}.map)
  target_link_options(${program} PRIVATE -Wl,-Map=${map})
  # Debian's own Python first: a version manager's shim can take seconds to start.
  find_program(QUENDREL_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH)
  find_program(QUENDREL_PYTHON python3 REQUIRED)
  get_filename_component(qt_prefix "${Qt6_DIR}/../../.." ABSOLUTE)
  set(attributions ${qt_prefix}/share/qt-attributions)
  if(NOT EXISTS ${attributions}/SOURCE)
    message(FATAL_ERROR "Qt's attribution files are not in ${attributions}: "
                        "run scripts/windows/build-qt.sh, which keeps them there")
  endif()
  # An output of its own rather than a step after linking, which CMake
  # allows only in the folder that made the program.
  add_custom_command(OUTPUT ${QUENDREL_WINDOWS_NOTICES}
    COMMAND ${QUENDREL_PYTHON} ${PROJECT_SOURCE_DIR}/scripts/windows/third_party_notices.py write
            --attributions ${attributions} --link-map ${map} --program ${program}
            --display-name ${QUENDREL_DISPLAY_NAME} --version ${PROJECT_VERSION}
            --qt-version ${Qt6_VERSION}
            --gcc-copyright /usr/share/doc/gcc-mingw-w64-base/copyright
            --mingw-copyright /usr/share/doc/mingw-w64-x86-64-dev/copyright
            -o ${QUENDREL_WINDOWS_NOTICES}
    DEPENDS ${program} ${PROJECT_SOURCE_DIR}/scripts/windows/third_party_notices.py
    COMMENT "Third-party notices from the linker map of ${program}.exe"
    VERBATIM)
  add_custom_target(third_party_notices ALL DEPENDS ${QUENDREL_WINDOWS_NOTICES})
endfunction()
