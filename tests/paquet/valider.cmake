# Runs a validator on one file: OUTIL [ARGUMENTS] FICHIER. Any error or warning it reports
# fails the test; hints and informations are shown but pass.
find_program(outil ${OUTIL})
if(NOT outil)
  message(FATAL_ERROR "${OUTIL} est introuvable : apt-get install ${PAQUET_DEBIAN}")
endif()
execute_process(COMMAND ${outil} ${ARGUMENTS} ${FICHIER}
                RESULT_VARIABLE code OUTPUT_VARIABLE sortie ERROR_VARIABLE sortie)
message("${sortie}")
if(NOT code EQUAL 0)
  message(FATAL_ERROR "${OUTIL} refuse ${FICHIER} (code ${code})")
endif()
string(TOLOWER "${sortie}" sortieMinuscule)
if(sortieMinuscule MATCHES "(^|\n)(w|e): |warning|error")
  message(FATAL_ERROR "${OUTIL} signale un problème dans ${FICHIER}")
endif()
