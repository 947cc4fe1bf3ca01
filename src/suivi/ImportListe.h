#pragma once

#include "suivi/Classes.h"

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

// One pupil as a class list names him. The last name is only read to tell two pupils of
// the same first name apart: only its initial is ever kept in the book.
struct EleveListe {
    QString prenom;
    QString nom;
    bool operator==(const EleveListe&) const = default;
};

// What was read from a class list file.
struct ListeEleves {
    QList<EleveListe> eleves; // in the file's order, each pupil once
    int lues = 0;             // rows naming a pupil, repeated ones included
    int doublons = 0;         // rows naming a pupil a row above already named
    int ignorees = 0;         // blank rows and rows without a first name
    QString erreur;           // French, when the file is not a class list
};

// A pupil the import would add, under the name he would have in the book.
struct EleveAAjouter {
    QString prenom;
    QString initiale; // only when another pupil has the same first name
    QString nomCarnet;
};

// The import shown to the teacher before it is applied.
struct ApercuImport {
    QList<EleveAAjouter> aAjouter;
    QStringList existants;     // names in the book of the class's pupils the list names
    QList<EleveListe> refuses; // could not be told apart from a pupil of the same name
    QString texte;             // « 23 élèves seront ajoutés, 2 existent déjà »
};

// Reads a class list as a school's administration tools export it: a table in text form
// (fields separated by ";" or ",", or tabs, quoted or not), in UTF-8 with or without its
// mark or in Windows' Western encoding, with a header row naming the "Nom" and "Prénom"
// columns in any order; other columns are left alone. Nothing here touches the book.
class ImportListe {
public:
    // The header row is looked for among the first lines that hold something.
    static constexpr int lignesAvantEnTete = 10;

    static ListeEleves lire(const QByteArray& octets);
    // UTF-8 when the bytes are valid UTF-8 (their mark taken off), Windows-1252 otherwise.
    static QString decoder(const QByteArray& octets);
    // A header as compared: accents, case, punctuation and extra blanks left out
    // ("Prénom élève" -> "prenom eleve").
    static QString cleEnTete(const QString& titre);

    // Which pupils of the list are in the class already (same first name, and the same
    // initial when the class's pupil has one) and which would be added. A new pupil gets
    // the initial of his last name only when his first name is also another pupil's, in the
    // list or in the class, or is the name of a pupil of another class in use
    // (nomsAilleurs); a pupil who even so cannot be told apart is refused.
    static ApercuImport apercu(const QList<EleveListe>& liste, const QList<Eleve>& classe,
                               const QSet<QString>& nomsAilleurs);
    // « 23 élèves seront ajoutés, 2 existent déjà », with the singular and nothing forms.
    static QString texteApercu(int ajoutes, int existants, int refuses);
};
