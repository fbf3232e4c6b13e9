# SPDX-FileCopyrightText: 2026 Hollowick
# SPDX-License-Identifier: GPL-3.0-or-later

# A second package from the same CPack run: lumbra-keeper, the score keeper
# that clubs and families host (keeper/). Everything installed without a
# component stays in the game's package, lumbra, as before. The keeper's
# files, in the install component keeper:
#   bin/lumbra-keeper                       the program, run by the mail server
#   share/man/man8/                         its manual page
#   share/doc/lumbra-keeper/GUIDE.md        setting up a keeper, step by step
#   share/doc/lumbra-keeper/game-record-format.md   the game records it replays
#   share/doc/lumbra-keeper/examples/       the files the guide copies
#   share/doc/lumbra-keeper/                the copyright file and the changelog
lumbra_install_program(lumbra-keeper "${CMAKE_INSTALL_BINDIR}" keeper)
lumbra_package_documents(lumbra-keeper COMPONENT keeper
  MANUAL_PAGE "${PROJECT_SOURCE_DIR}/keeper/deploy/lumbra-keeper.8.in")
set(keeper_deploy "${PROJECT_SOURCE_DIR}/keeper/deploy")
install(FILES "${keeper_deploy}/GUIDE.md" "${PROJECT_SOURCE_DIR}/doc/game-record-format.md"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/lumbra-keeper" COMPONENT keeper)
install(FILES "${keeper_deploy}/keeper.conf" "${keeper_deploy}/aliases" "${keeper_deploy}/nginx-lumbra.conf"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/lumbra-keeper/examples" COMPONENT keeper)

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL Unspecified keeper)
set(CPACK_DEBIAN_UNSPECIFIED_PACKAGE_NAME lumbra)
# CPack puts the one project summary in front of every component's
# description; each package says its own summary instead, the game's as before.
set(CPACK_DEBIAN_UNSPECIFIED_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION_SUMMARY}\n${CPACK_PACKAGE_DESCRIPTION}")
unset(CPACK_PACKAGE_DESCRIPTION_SUMMARY)

set(CPACK_DEBIAN_KEEPER_PACKAGE_NAME lumbra-keeper)
set(CPACK_DEBIAN_KEEPER_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_KEEPER_DESCRIPTION [=[score keeper for Lumbra's internet high scores
lumbra-keeper keeps the scores that players of the board game Lumbra post
by mail and publishes the high-score pages the game reads. A mail server
(Postfix) pipes each score mail to it; entries are kept in SQLite or
PostgreSQL, wait for a moderator's approval, and are written as static
pages that a web server (nginx) serves. The store holds the players' mail
addresses; the keeper makes its SQLite file readable by its own user alone.]=])
# The store's drivers are plugins that the library scan cannot see.
set(CPACK_DEBIAN_KEEPER_PACKAGE_DEPENDS "libqt6sql6-sqlite")
# Any mail server with pipe aliases will do; the guide sets up Postfix.
set(CPACK_DEBIAN_KEEPER_PACKAGE_RECOMMENDS "default-mta | mail-transport-agent, nginx | httpd")
set(CPACK_DEBIAN_KEEPER_PACKAGE_SUGGESTS "libqt6sql6-psql")
