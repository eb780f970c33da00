# SPDX-License-Identifier: GPL-3.0-or-later
# The shell completion scripts for bash and zsh, made at build time from the program's
# table of options (and the almanac's body names) by a small tool linked with the program's
# libraries, so that a new option completes with nothing to edit; installed where the
# shells look for them.
add_executable(quillor_make_completions ${PROJECT_SOURCE_DIR}/tools/make_completions.cpp)
target_link_libraries(quillor_make_completions PRIVATE quillor_program)
target_compile_options(quillor_make_completions PRIVATE ${QUILLOR_WARNINGS})

set(QUILLOR_COMPLETION_DIR ${PROJECT_BINARY_DIR}/completion)
set(QUILLOR_BASH_COMPLETION ${QUILLOR_COMPLETION_DIR}/quillor)
set(QUILLOR_ZSH_COMPLETION ${QUILLOR_COMPLETION_DIR}/_quillor)
add_custom_command(
  OUTPUT ${QUILLOR_BASH_COMPLETION} ${QUILLOR_ZSH_COMPLETION}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${QUILLOR_COMPLETION_DIR}
  COMMAND quillor_make_completions bash ${QUILLOR_BASH_COMPLETION}
  COMMAND quillor_make_completions zsh ${QUILLOR_ZSH_COMPLETION}
  DEPENDS quillor_make_completions
  COMMENT "Writing the shell completion scripts"
  VERBATIM)
add_custom_target(quillor_completions ALL DEPENDS ${QUILLOR_BASH_COMPLETION}
                                                  ${QUILLOR_ZSH_COMPLETION})

# bash-completion loads completions/quillor from each of $XDG_DATA_DIRS (/usr/local/share
# and /usr/share by default) when quillor is first completed.
install(FILES ${QUILLOR_BASH_COMPLETION}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
# zsh: a package's completions go to Debian's vendor-completions, any other prefix's to
# zsh's own site-functions (/usr/local/share/zsh/site-functions is in its default fpath).
# Decided when installing, as the prefix is (cmake --install --prefix, CPack's /usr).
install(CODE "
  if(CMAKE_INSTALL_PREFIX STREQUAL \"/usr\")
    set(quillor_zsh_dir \"${CMAKE_INSTALL_DATADIR}/zsh/vendor-completions\")
  else()
    set(quillor_zsh_dir \"${CMAKE_INSTALL_DATADIR}/zsh/site-functions\")
  endif()
  file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/\${quillor_zsh_dir}\"
       TYPE FILE FILES \"${QUILLOR_ZSH_COMPLETION}\")")
