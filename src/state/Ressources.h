#pragma once

#include <QString>
#include <QStringList>

// The program's assets lie in its own folder (cheminAppli): pictures in images/, sounds
// in sons/, help documents in aide/. The program names them as "de1.bmp", "Clapping.wav"
// or "\1.doc"; cheminRessource() finds the file we ship for such a name (de1.svg,
// sons/Clapping.wav, aide/1.html), or returns the path where it would be when missing.
namespace Ressources {
QString cheminRessource(const QString& cheminAppli, const QString& nom);
// The program folder of the running program.
QString dossierProgramme();
// Every asset name the program uses (for checks and the installer).
QStringList nomsUtilises();
} // namespace Ressources
