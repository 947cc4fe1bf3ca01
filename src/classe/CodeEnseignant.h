#pragma once

#include <QString>

class Classes;
class Plateforme;

// The teacher's code asked through the platform: chosen (typed twice) the first time, then
// asked before what pupils must not do alone. It keeps pupils out of the teacher's
// settings; it does not protect the files from someone who can read them.
namespace CodeEnseignant {

inline const QString titre = QStringLiteral("Code de l'enseignant");

// True when the code was typed right (or, with none chosen yet, a new one was chosen and
// confirmed). pourquoi says what the code opens ("pour ouvrir « Ma classe »").
bool demander(Plateforme& p, Classes& classes, const QString& pourquoi);
// Asked only when a code was chosen: true when there is none.
bool demanderSiDefini(Plateforme& p, Classes& classes, const QString& pourquoi);

} // namespace CodeEnseignant
