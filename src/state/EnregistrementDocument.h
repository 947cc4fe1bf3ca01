#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

class AccesDisque;
class Plateforme;

// The one way a document the user asked for is saved (a CSV export, a PDF): made whole in
// memory first, then written beside the target and put in its place only once every byte
// is on the disk. A full disk, a missing or protected folder or a protected file leave an
// older file of that name exactly as it was, and the user reads why, in French; nothing
// says a file is saved unless it is whole.
class EnregistrementDocument {
public:
    struct Resultat {
        bool entier = false; // the file is on the disk, every byte of it
        QString raison;      // otherwise why not, one French sentence
    };
    static Resultat ecrire(const QString& chemin, const QByteArray& octets, AccesDisque& disque);

    // What the user is asked and told for one document.
    struct Demande {
        QString titre = {}; // of the save-file question
        QString nomPropose = {};
        QString filtre = {};    // "Document PDF (*.pdf)"
        QString extension = {}; // ".pdf": added to a chosen name that lacks it
        // Said once the file is whole, followed by its path ("La fiche est enregistrée
        // dans :\r\n"); nothing is said when empty.
        QString reussite = {};
        QString titreReussite = {};
    };
    // A PDF document: its file type, extension and the message box's title.
    static Demande pdf(const QString& titre, const QString& nomPropose, const QString& reussite);

    // Asks where to save through the platform, makes the document (fabriquer answers an
    // empty array when it could not), writes it through the platform's disk and tells the
    // user. True when the file is whole; false when given up or not written.
    static bool enregistrerSous(Plateforme& p, const Demande& demande,
                                const std::function<QByteArray()>& fabriquer);
    // The same in two steps, for a document made elsewhere while the window goes on:
    // where to save (the extension added; empty when given up), then the document's bytes
    // written there and the user told (empty bytes: the document could not be made).
    static QString choisirChemin(Plateforme& p, const Demande& demande);
    static bool terminer(Plateforme& p, const Demande& demande, const QString& chemin,
                         const QByteArray& octets);

    // What the user reads when the file could not be written; ancienIntact says that a
    // file of that name was there and is left as it was.
    static QString texteEchec(const QString& chemin, const QString& raison, bool ancienIntact);
};
