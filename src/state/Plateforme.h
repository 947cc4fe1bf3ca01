#pragma once

#include "AccesDisque.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <optional>
#include <memory>
#include <utility>

class QObject;
class QPagedPaintDevice;

// Everything the program needs from outside itself goes through this seam: chance,
// the clock, pauses, sounds, message boxes, web and mail addresses, printing, the disk
// the user's documents go to, and the screen. The game uses PlateformeQt; tests use
// PlateformeScriptee.
class Plateforme {
public:
    enum class Icone { Aucune, Question, Information, Exclamation };

    virtual ~Plateforme() = default;

    // Uniform number r with 0 <= r < 1.
    virtual double aleatoire() = 0;
    // Reseeds the source from the time of day (a no-op for a scripted source).
    virtual void reinitialiserHasard() = 0;

    // Seconds since midnight, with fractions.
    virtual double secondesDepuisMinuit() = 0;
    virtual QDateTime maintenant() = 0;

    // Pauses without freezing painting; user input is held back meanwhile.
    virtual void attendre(int ms) = 0;
    // Plays the named sound of the program folder ("de.wav") asynchronously; a new
    // sound replaces the one playing. A missing file is no error. Nothing plays while the
    // sound is switched off: every sound of the program passes here.
    void jouerSon(const QString& nom)
    {
        if (sonActif)
            emettreSon(nom);
    }
    // The classroom's choice: sound on or off.
    bool sonActif = true;

    virtual void afficherMessage(const QString& texte, const QString& titre, Icone icone) = 0;
    virtual bool demanderOuiNon(const QString& texte, const QString& titre, Icone icone) = 0;

    // Opens a web or mail address with the system's handler.
    virtual void ouvrirAdresse(const QUrl& adresse) = 0;
    // Prints plain text to the default printer as one document; false when it could not
    // be printed (no printer, printer off line).
    virtual bool imprimerTexte(const QString& texte) = 0;
    // Prints a document laid out by the program itself: dessiner sets the page layout it
    // wants on the printer it is given and paints every page, answering false when it could
    // not. False when nothing could be printed (no printer, printer off line).
    using DessinPages = std::function<bool(QPagedPaintDevice&)>;
    virtual bool imprimerPages(const DessinPages& dessiner) = 0;

    // Screen size in pixels.
    virtual QSize tailleEcran() = 0;
    // The part of the screen a window may take (without the desktop's panels), in pixels.
    virtual QSize zoneDisponible() { return tailleEcran(); }
    // The same part with its place on the screen (a panel at the top moves it down).
    virtual QRect rectangleDisponible() { return QRect(QPoint(0, 0), zoneDisponible()); }

    // Reading aloud, for pupils who read slowly. True when a French voice can speak; false
    // too while that is not known yet.
    virtual bool voixFrancaise() { return false; }
    // Calls suite with whether a French voice can speak: at once when that is known, as
    // soon as it is otherwise (finding out can take seconds), and never once garde is gone.
    virtual void quandVoixConnue(QObject* garde, std::function<void(bool)> suite)
    {
        (void)garde;
        suite(voixFrancaise());
    }
    // Gets reading aloud ready in the background, so that a first reading starts at once.
    virtual void preparerLecture() {}
    // Speaks the pieces in order, in French, with a short pause between two pieces; a new
    // reading replaces the one under way.
    virtual void lireAVoixHaute(const QStringList& morceaux) { (void)morceaux; }
    // Stops the reading under way.
    virtual void arreterLecture() {}
    // Tells a screen reader something that has just appeared on screen (the question of an
    // exercise, its judgement, a pawn's move), the way a live region of a web page would.
    // Every such announcement of the program goes through here.
    virtual void annoncer(const QString& texte) { (void)texte; }

    // Asks where to save a file, offering nomPropose in the user's documents folder (the
    // home folder when there is none); filtre is the dialog's file type ("Fichier CSV
    // (*.csv)"). The chosen path, or an empty text when the user cancels.
    virtual QString choisirFichierAEnregistrer(const QString& titre, const QString& nomPropose,
                                               const QString& filtre) = 0;
    // Asks which file to open, from the user's documents folder; the chosen path, or an
    // empty text when the user cancels.
    virtual QString choisirFichierAOuvrir(const QString& titre, const QString& filtre) = 0;
    // Asks the user to type a short text (secret: shown as dots, for a code). nullopt when
    // the user cancels.
    virtual std::optional<QString> demanderTexte(const QString& question, const QString& titre,
                                                 const QString& valeur, bool secret) = 0;
    // The way to the disk of the documents the user saves (state/EnregistrementDocument);
    // a test puts one here that fails as a full disk or a protected file would.
    std::shared_ptr<AccesDisque> disque = std::make_shared<AccesDisque>();

    // Draws k = floor(r * n) + 1, a value 1..n (0 when n <= 0).
    int tirage(int n);
    // A random character of s (an empty text when s is empty).
    QString caractereAuHasard(const QString& s);
    // Animation speed: 1 in the game; 0 in tests, so that animations and pauses take no
    // time yet go through the same steps.
    double facteurVitesse = 1.0;
    int dureeReelle(int ms) const { return int(ms * facteurVitesse); }

    // The wrong-answer sound.
    void sonErreur() { jouerSon(QStringLiteral("w.wav")); }

protected:
    // Really plays a sound (the sound is on).
    virtual void emettreSon(const QString& nom) = 0;

    // For platforms that learn about the voice later: keeps suite until direVoix, which
    // calls every suite whose garde is still there.
    void attendreVoix(QObject* garde, std::function<void(bool)> suite);
    void direVoix(bool francaise);

private:
    QList<std::pair<QPointer<QObject>, std::function<void(bool)>>> attenteVoix_;
};
