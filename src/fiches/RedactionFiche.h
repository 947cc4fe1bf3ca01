#pragma once

#include <QString>
#include <QStringList>

struct Question;

// One numbered line of a worksheet as it is printed: the sentence around a blank, what
// is given in brackets, and the answer key's line.
struct LigneFiche {
    QString avant;       // the sentence before the blank
    int blanc = 0;       // length of the blank, in characters to write
    QString apres;       // the sentence after the blank
    QString indication;  // "(dormir, passé composé)"
    QStringList reponses; // every admitted answer, the expected one first
    QString complementCorrige; // shown after the answers in the key (the whole sentence)
};

// The words of a worksheet, for exercise 1 (write the verb in the tense asked), 3 (find
// the infinitive) or 5 (choose the auxiliary).
namespace RedactionFiche {
// "Conjugue les verbes", "Trouve l'infinitif", "Choisis l'auxiliaire".
QString titre(int genre);
// The instruction under the name line.
QString consigne(int genre);
// How the window names the exercise in its list.
QString nomExercice(int genre);
// A tense as a teacher writes it in brackets: "au PASSÉ COMPOSÉ" -> "passé composé".
QString nomDuTemps(const QString& tempsDemande);
// Paper French: an elided word against the next one ("J'ai", "Qu'il"), single blanks.
QString joint(const QString& texte);
// The blank's length for these answers: room for a child's handwriting.
int longueurBlanc(const QStringList& reponses);
// The line of question q on a sheet of exercise genre.
LigneFiche ligne(const Question& q, int genre);
// The key's text for a line: the answers joined by " ou ".
QString corrige(const LigneFiche& l);
} // namespace RedactionFiche
