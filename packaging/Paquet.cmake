# What `cmake --install` puts on the machine, and the Debian package made from it
# (`cmake --build build --target package`, or `cpack` in the build folder).

# The program folder holds the executable with its pictures, sounds and help documents
# beside it, where the program looks for them. A fixed lib/tempolino, not the multiarch
# libdir, so that the folder is the same whatever prefix the build was configured with.
set(TEMPOLINO_INSTALL_DIR lib/tempolino)

install(TARGETS tempolino RUNTIME DESTINATION ${TEMPOLINO_INSTALL_DIR})
# The sound module, loaded by the program from its own folder (state/ui/LecteurSon.h).
install(TARGETS tempolino_son LIBRARY DESTINATION ${TEMPOLINO_INSTALL_DIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/ DESTINATION ${TEMPOLINO_INSTALL_DIR})
install(FILES ${PROJECT_SOURCE_DIR}/packaging/fr.tempolino.Tempolino.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/fr.tempolino.Tempolino.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/assets/images/tete.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME tempolino.svg)
# The licence of the program, its pictures, sounds and help documents, where Debian users
# look for it.
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tempolino)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/man/tempolino.6
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/man/tempolino-conjugaison.1
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# A school's server: the script that makes the tables and the two roles, and the French
# guide for the school's administrator.
install(FILES ${PROJECT_SOURCE_DIR}/packaging/tempolino-ecole.sql
        DESTINATION ${CMAKE_INSTALL_DATADIR}/tempolino)
install(FILES ${PROJECT_SOURCE_DIR}/docs/installer-dans-une-ecole.md
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tempolino)
# A "tempolino" command in bin/ that points at the program in its own folder, where it finds
# its pictures, sounds and help documents. Evaluated at install time, so --prefix, DESTDIR
# and the package's staging folder apply.
install(CODE "
  set(dossierBin \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
  file(MAKE_DIRECTORY \"\${dossierBin}\")
  file(CREATE_LINK \"../${TEMPOLINO_INSTALL_DIR}/tempolino\" \"\${dossierBin}/tempolino\" SYMBOLIC)
")

# The package's version is the program's, the one its windows show.
set(TEMPOLINO_VERSION_PAQUET ${PROJECT_VERSION})

# Packages the program needs at run time without linking them: Qt's plugins, the fonts the
# windows were measured with, Qt's own French texts, the sound back end. The shared
# libraries the executables link are found by dpkg-shlibdeps. Add a package here when a
# feature loads a new plugin (speech, SQL driver...).
set(TEMPOLINO_PAQUET_DEPENDANCES
    qt6-qpa-plugins
    qt6-image-formats-plugins
    libqt6svg6
    libqt6sql6-sqlite
    gstreamer1.0-plugins-base
    fonts-liberation2
    qt6-translations-l10n
    # Reading aloud: Qt's speech plugin for speech-dispatcher, and a French voice.
    qt6-speech-speechd-plugin
    speech-dispatcher-espeak-ng
)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tempolino)
set(CPACK_PACKAGE_VERSION ${TEMPOLINO_VERSION_PAQUET})
string(REPLACE "." ";" morceaux ${TEMPOLINO_VERSION_PAQUET})
list(GET morceaux 0 CPACK_PACKAGE_VERSION_MAJOR)
list(GET morceaux 1 CPACK_PACKAGE_VERSION_MINOR)
list(GET morceaux 2 CPACK_PACKAGE_VERSION_PATCH)
set(CPACK_PACKAGE_VENDOR "L'équipe Tempolino")
set(CPACK_PACKAGE_CONTACT "L'équipe Tempolino <contact@tempolino.fr>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "jeu de l'oie pour apprendre la conjugaison française")
set(CPACK_PACKAGE_DESCRIPTION [=[
Tempolino est un jeu de l'oie pour les élèves de l'école primaire, du CP au CM2,
qui s'exercent à conjuguer les verbes français. À chaque lancer de dé s'ouvre l'un
des dix-neuf exercices de conjugaison ou de grammaire. Une bonne réponse fait
avancer le pion, une erreur affiche la correction.

A board game for French primary-school pupils who practise French verb
conjugation. The package also gives tempolino-conjugaison, which prints every
form of every verb the game knows.]=])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://tempolino.fr)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
list(JOIN TEMPOLINO_PAQUET_DEPENDANCES ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
# The Conjugueur conjugates regular verbs it has no table for when the French word list
# says they are verbs; without it, it knows the game's verbs only.
# Qt's PostgreSQL driver: only a school whose computers share a server needs it (ecole.conf).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "wfrench, libqt6sql6-psql")
include(CPack)
