#pragma once

#include "TexteIni.h"

#include <QString>
#include <QStringList>
#include <memory>

class AccesDisque;
class Plateforme;

// The per-user settings store of application "zolma": texts addressed by section and
// key, kept in an INI file. Section and key names are matched without regard to case.
//
// The file is read once when the store opens and written whole, in one step, through a
// temporary file that replaces the old one only when every byte of it was written: a
// full disk or a write-protected folder leaves the previous store as it was, and the
// failure is returned to the caller and told to the user once. The writes of one action
// of the user (the 40 keys of the leaderboard, a setup window's choices) are grouped in
// a Lot and reach the disk in one replacement; outside a Lot each write is saved at once.
//
// A store that is not a plain file (a folder, a FIFO…: a symbolic link to a plain file
// is fine), is larger than tailleMax or holds no key of the program's sections is
// damaged: it is moved aside as "zolma.ini.endommage-<date>" (or left alone when it
// cannot be moved), the game starts from the defaults and the user is told once. A
// damaged or hand-edited store otherwise reads as absent values.
//
// Numbers appear in keys and values in two forms: plain ("18") and spaced (" 18", the
// blank standing where a minus sign would go). The cle...() helpers build every key
// the program uses, so no window puts a key together by hand.
class Magasin {
public:
    static inline const QString sectionParametres = QStringLiteral("parameters");
    static inline const QString sectionReglages = QStringLiteral("reglages");
    static inline const QString sectionChoix = QStringLiteral("choix");
    static inline const QString sectionClassement = QStringLiteral("classement");
    // Every section the program keeps; a store holding none of their keys is damaged.
    // A new section is added here too.
    static const QStringList& sectionsDuProgramme();

    // A real store is a few kilobytes; one above this size is damaged (and would make
    // every save slow).
    static constexpr qint64 tailleMax = 1024 * 1024;

    // Opens the store kept in the given INI file. Messages for the user (a damaged
    // store, a failed save) go through the platform when one is given.
    explicit Magasin(const QString& cheminFichier, Plateforme* plateforme = nullptr);
    ~Magasin();
    Magasin(const Magasin&) = delete;
    Magasin& operator=(const Magasin&) = delete;

    // The user's store, in the user's configuration folder.
    static QString cheminParDefaut();

    QString lire(const QString& section, const QString& cle) const;
    // Sets the value; outside a Lot it is saved at once. False when it could not be saved
    // (the value is kept for this run and saved with the next write that succeeds).
    bool ecrire(const QString& section, const QString& cle, const QString& valeur);
    // Saves what is not on disk yet (nothing happens inside a Lot). False on failure.
    bool enregistrer();

    // The writes made while a Lot lives reach the disk in one replacement, when the
    // outermost Lot ends (or valider() is called).
    class Lot {
    public:
        explicit Lot(Magasin& magasin);
        ~Lot();
        Lot(const Lot&) = delete;
        Lot& operator=(const Lot&) = delete;
        // Ends the Lot now; false when the save failed.
        bool valider();

    private:
        Magasin& magasin_;
        bool fini_ = false;
        bool resultat_ = true;
    };

    // Why the last save failed, in French; empty when it worked.
    QString derniereErreur() const { return erreur_; }
    // Every value written is on disk.
    bool toutEnregistre() const { return modifs_.isEmpty(); }
    // Where a damaged store was moved when this store opened; empty when it was not.
    QString cheminMisDeCote() const { return misDeCote_; }

    // Replaces the way to the disk (tests play a full disk or a protected folder).
    void remplacerAccesDisque(std::shared_ptr<AccesDisque> acces);

    // A stored number in either form; defaut when absent or not a number.
    int lireNombre(const QString& section, const QString& cle, int defaut) const;
    // True when the text is a whole number in either form.
    static bool estNombre(const QString& texte);
    static int versNombre(const QString& texte, int defaut);

    // The spaced form of x: " 5" (a minus sign for a negative number).
    static QString espace(int x);

    // Section "parameters"
    static QString cleNom(int n) { return QStringLiteral("nom") + QString::number(n); }
    static QString cleUtilisation(int n) { return QStringLiteral("utilisation 1") + espace(n); }
    static QString cleVerbes(int n) { return QStringLiteral("verbes") + espace(n); }
    static QString cleGroupes(int n) { return QStringLiteral("groupes") + espace(n); }
    static QString cleDivers(int n) { return QStringLiteral("divers") + espace(n); }
    // Section "reglages"
    static QString cleSouvniv(int n) { return QStringLiteral("souvniv") + QString::number(n); }
    static QString cleSouvslid(int n) { return QStringLiteral("souvslid") + QString::number(n); }
    // Section "choix"; p is the player part (18 for player 1, 0 for player 2)
    static QString cleNotion(int p, int a) { return QString::number(p + a); }
    static QString cleExo(int p, int k) { return QStringLiteral("exo") + espace(p) + espace(k); }
    static QString cleGroupeUn(int p, int k) { return QStringLiteral("groupeUn") + espace(p) + espace(k); }
    static QString cleGroupeDeux(int p, int k) { return QStringLiteral("groupeDeux") + espace(p) + espace(k); }
    static QString cleGroupeTrois(int p, int k) { return QStringLiteral("groupeTrois") + espace(p) + espace(k); }
    // Section "classement": level L, word ("pointu", "nomu", "datef", "heuref"), place i
    static QString cleClassement(int niveau, const QString& mot, int place)
    {
        return espace(niveau) + mot + espace(place);
    }

    QString chemin() const { return chemin_; }

    // What is found at the store's path.
    enum class Nature { Absent, Vide, Lisible, NonOrdinaire, TropGrand, SansCle };

private:
    // Identity and state of the file on disk, to notice another copy of the program
    // saving in between.
    struct Empreinte {
        bool existe = false;
        quint64 appareil = 0, inoeud = 0;
        qint64 taille = 0, modifiee = 0;
        bool operator==(const Empreinte&) const = default;
    };

    static QString nomInterne(const QString& nom);
    Nature natureDuChemin() const;
    Nature examiner(TexteIni::Sections& valeurs) const;
    Empreinte empreinte() const;
    void ouvrirMagasin();
    bool mettreDeCote();
    bool echec(const QString& raison);
    void avertir(const QString& texte);

    QString chemin_;
    Plateforme* plateforme_ = nullptr;
    std::shared_ptr<AccesDisque> disque_;
    TexteIni::Sections valeurs_; // names in lower case
    TexteIni::Sections modifs_;  // values set since the last save that worked
    Empreinte empreinte_;
    int lots_ = 0;
    bool echecSignale_ = false;
    QString erreur_;
    QString misDeCote_;
};
