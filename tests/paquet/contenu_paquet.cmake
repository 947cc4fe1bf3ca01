# Builds the Debian package from the build folder into a scratch folder, then reads it back
# as dpkg sees it: its name and version, its dependencies, and every file a pupil's machine
# needs, under /usr and nowhere else.
foreach(outil dpkg-deb dpkg-shlibdeps file)
  find_program(chemin_${outil} ${outil})
  if(NOT chemin_${outil})
    message(FATAL_ERROR "${outil} est introuvable : apt-get install dpkg-dev file")
  endif()
endforeach()

set(erreurs "")
function(echec texte)
  set(erreurs "${erreurs}  ${texte}\n" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${DOSSIER})
file(MAKE_DIRECTORY ${DOSSIER})
execute_process(COMMAND ${CPACK} --config ${CONFIG} -B ${DOSSIER}
                RESULT_VARIABLE code OUTPUT_VARIABLE sortie ERROR_VARIABLE sortie)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "cpack a échoué (code ${code}) :\n${sortie}")
endif()

execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE architecture
                OUTPUT_STRIP_TRAILING_WHITESPACE)
set(paquet ${DOSSIER}/tempolino_${VERSION}_${architecture}.deb)
if(NOT EXISTS ${paquet})
  file(GLOB faits ${DOSSIER}/*.deb)
  message(FATAL_ERROR "${paquet} n'a pas été fait ; le dossier contient : ${faits}")
endif()

# The control fields.
foreach(champ Package Version Depends Recommends)
  execute_process(COMMAND dpkg-deb -f ${paquet} ${champ} OUTPUT_VARIABLE valeur_${champ}
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
endforeach()
message("Depends: ${valeur_Depends}")
if(NOT valeur_Package STREQUAL "tempolino")
  echec("nom du paquet : ${valeur_Package}")
endif()
if(NOT valeur_Version STREQUAL VERSION)
  echec("version du paquet : ${valeur_Version}")
endif()
# The libraries the program links, found by dpkg-shlibdeps, and the plugins it loads.
string(REPLACE "," ";" dependances "${DEPENDANCES}")
foreach(dependance libqt6widgets6 libqt6multimedia6 ${dependances})
  if(NOT valeur_Depends MATCHES "(^|, )${dependance}( |,|$)")
    echec("dépendance absente : ${dependance}")
  endif()
endforeach()

# A school's server needs Qt's PostgreSQL driver; a single computer does not.
if(NOT valeur_Recommends MATCHES "(^|, )libqt6sql6-psql( |,|$)")
  echec("recommandation absente : libqt6sql6-psql (${valeur_Recommends})")
endif()

# The files, as "./usr/..." paths; a link shows as "path -> target".
execute_process(COMMAND dpkg-deb -c ${paquet} RESULT_VARIABLE code OUTPUT_VARIABLE liste)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "dpkg-deb -c ${paquet} a échoué")
endif()
string(REGEX REPLACE "[^\n]* \\./" "./" chemins "${liste}")
message("${chemins}")
string(REPLACE "\n" ";" lignes "${chemins}")
set(attendus
    ./usr/lib/tempolino/tempolino
    "./usr/bin/tempolino -> ../lib/tempolino/tempolino"
    ./usr/bin/tempolino-conjugaison
    ./usr/share/applications/fr.tempolino.Tempolino.desktop
    ./usr/share/metainfo/fr.tempolino.Tempolino.metainfo.xml
    ./usr/share/icons/hicolor/scalable/apps/tempolino.svg
    ./usr/share/man/man6/tempolino.6
    ./usr/share/man/man1/tempolino-conjugaison.1
    ./usr/share/tempolino/tempolino-ecole.sql
    ./usr/share/doc/tempolino/installer-dans-une-ecole.md
    ./usr/share/doc/tempolino/copyright)
# Every picture, sound and help document of the source tree, in the program folder.
file(GLOB_RECURSE ressources RELATIVE ${SOURCES}/assets ${SOURCES}/assets/*)
if(NOT ressources)
  echec("aucune ressource dans ${SOURCES}/assets")
endif()
foreach(r ${ressources})
  list(APPEND attendus ./usr/lib/tempolino/${r})
endforeach()
foreach(a ${attendus})
  list(FIND lignes "${a}" position)
  if(position EQUAL -1)
    echec("absent du paquet : ${a}")
  endif()
endforeach()
foreach(l ${lignes})
  if(NOT l MATCHES "^\\./(usr/.*)?$")
    echec("hors de /usr : ${l}")
  elseif(l MATCHES "tst_|/usr/local")
    echec("n'a rien à faire dans le paquet : ${l}")
  endif()
endforeach()

# The desktop entry names a command and an icon the package installs, and the metainfo names
# the desktop entry.
file(STRINGS ${SOURCES}/packaging/fr.tempolino.Tempolino.desktop exec REGEX "^Exec=")
file(STRINGS ${SOURCES}/packaging/fr.tempolino.Tempolino.desktop icone REGEX "^Icon=")
string(REGEX REPLACE "^Exec=([^ ]*).*" "\\1" exec "${exec}")
string(REGEX REPLACE "^Icon=" "" icone "${icone}")
if(NOT chemins MATCHES "\n\\./usr/bin/${exec}( |\n)")
  echec("Exec=${exec} : commande absente du paquet")
endif()
if(NOT chemins MATCHES "/apps/${icone}\\.svg\n")
  echec("Icon=${icone} : icône absente du paquet")
endif()
file(READ ${SOURCES}/packaging/fr.tempolino.Tempolino.metainfo.xml metainfo)
string(FIND "${metainfo}" "<launchable type=\"desktop-id\">fr.tempolino.Tempolino.desktop<" trouve)
if(trouve EQUAL -1)
  echec("le metainfo ne lance pas fr.tempolino.Tempolino.desktop")
endif()

file(REMOVE_RECURSE ${DOSSIER})
if(erreurs)
  message(FATAL_ERROR "Le paquet ${paquet} ne convient pas :\n${erreurs}")
endif()
