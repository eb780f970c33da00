# SPDX-License-Identifier: GPL-3.0-or-later
# Installing QUILLOR (the program, its manual pages and its shell completion) and packaging
# it for Debian:
# `cmake --install build/default --prefix DIR`, and `cpack -G DEB` in build/default.
include(GNUInstallDirs)

install(TARGETS quillor RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/man/quillor.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# The sight log's format, a page of its own.
install(FILES ${PROJECT_SOURCE_DIR}/man/quillor-log.5 DESTINATION ${CMAKE_INSTALL_MANDIR}/man5)
# The licence and the copyright of everything linked in, in Debian's machine-readable form.
install(FILES ${PROJECT_SOURCE_DIR}/cmake/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
include(${CMAKE_CURRENT_LIST_DIR}/completion.cmake)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quillor)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "QUILLOR developers")
set(CPACK_PACKAGE_CONTACT "QUILLOR developers <quillor@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "concise sight reduction tables and worked celestial sight reductions")
# The long description, one Debian control line per line.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
       "QUILLOR computes the concise sight reduction tables on demand and works a"
       "whole celestial sight reduction with them, step by step and with every sign"
       "rule, on an 80 x 30 text terminal. It also prints pages of the reduction and"
       "auxiliary tables, compares three ways of getting Z2, and shows a page of the"
       "sign rules.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)

# The runtime libraries the program links: dpkg-shlibdeps names them with their versions
# when it is there (dpkg-dev); otherwise the ncursesw runtime and the C and C++ runtimes
# are named by hand.
find_program(QUILLOR_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(QUILLOR_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "libc6, libstdc++6, libgcc-s1, libncursesw6, libtinfo6")
endif()

include(CPack)
