#pragma once

#include "TexteIni.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class AccesDisque;
class Plateforme;

// The per-user settings store of application "zolma": texts addressed by section and
// key, kept in an INI file. Section and key names are matched without regard to case.
//
// The file is read when the store opens (and again at each save) and written whole, through a
// temporary file that replaces the old one only when every byte of it was written: a
// full disk or a write-protected folder leaves the previous store as it was, and the
// failure is returned to the caller and told to the user once. The writes of one action
// of the user (the 40 keys of the leaderboard, a setup window's choices) are grouped in
// a Lot and reach the disk in one replacement; outside a Lot each write is saved at once.
//
// Two copies of the program may run on one account (two pupils on a shared computer) and
// share the file. Their saves take turns through a lock file next to the store
// (cheminVerrou()); each save reads the file again under the lock and puts over it only
// the keys this copy set or removed since it last read or wrote it, so what the other
// copy saved is kept and, once saved, seen here too. A lock that another copy holds past
// attenteVerrouMs is a failed save, told like a full disk; a lock left by a copy that
// ended without giving it back is taken over. A change worked out from the stored values
// (the leaderboard's new entry) goes through appliquer(), which makes it again on the
// file as it is at the moment of the save.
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
    // Where this user's computer finds the school's server (ecole.conf's keys).
    static inline const QString sectionEcole = QStringLiteral("ecole");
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
    // Removes the key; saved like a write.
    bool effacer(const QString& section, const QString& cle);
    // Saves what is not on disk yet (nothing happens inside a Lot). False on failure.
    bool enregistrer();

    // A change worked out from the stored values themselves. It is made at once on this
    // copy's values, then again at the save, under the lock, on the values as they are on
    // disk at that moment, and again at every later save until one works. It reads and
    // writes through lire() and ecrire() and keeps nothing but what it holds by value.
    using Changement = std::function<void(Magasin&)>;
    bool appliquer(Changement changement);
    // Takes in what other copies saved since this one last read the file. Nothing is
    // written and nothing is told: when the lock cannot be had the values stay as they are.
    void relire();

    // The lock file of the store at that path, and how long a save waits for it. A lock
    // older than verrouAbandonneMs, or whose program no longer runs, was left behind.
    static QString cheminVerrou(const QString& cheminFichier);
    static constexpr int attenteVerrouMs = 3000;
    static constexpr int verrouAbandonneMs = 10000;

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
    bool toutEnregistre() const { return modifs_.isEmpty() && changements_.isEmpty(); }
    // Where a damaged store was moved when this store opened; empty when it was not.
    QString cheminMisDeCote() const { return misDeCote_; }

    // A key kept in memory only: read and written here, never saved, while another's
    // values stand in for this copy's (a class pupil's own choices in a player's keys).
    // nullopt: the key reads as absent.
    void garderEnMemoire(const QString& section, const QString& cle,
                         const std::optional<QString>& valeur);
    // The key reads and writes the file's value again; what was written in memory is
    // forgotten.
    void rendreAuFichier(const QString& section, const QString& cle);
    bool gardeEnMemoire(const QString& section, const QString& cle) const;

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
    // A key set to a value, or removed (no value).
    using Modifs = QMap<QString, QMap<QString, std::optional<QString>>>;

    static QString nomInterne(const QString& nom);
    Nature natureDuChemin() const;
    Nature examiner(TexteIni::Sections& valeurs) const;
    void ouvrirMagasin();
    // The values read from a file with this copy's changes made on them.
    TexteIni::Sections avecNosChangements(const TexteIni::Sections& base);
    // Makes the change on valeurs_; true when a value changed.
    bool executer(const Changement& changement);
    bool ecrireFichier(const TexteIni::Sections& valeurs);
    bool mettreDeCote();
    bool echec(const QString& raison);
    void avertir(const QString& texte);

    QString chemin_;
    Plateforme* plateforme_ = nullptr;
    std::shared_ptr<AccesDisque> disque_;
    TexteIni::Sections lu_;      // the file as this copy last read or wrote it; names in lower case
    TexteIni::Sections valeurs_; // what this copy sees: lu_ with its own changes made on it
    Modifs modifs_;              // keys set or removed since lu_
    QList<Changement> changements_; // changes to make again on the file at the next save
    Modifs enMemoire_;              // keys kept in memory only, names in lower case
    int lots_ = 0;
    bool dansChangement_ = false; // a Changement is being made: its writes are not keys of modifs_
    bool vueChangee_ = false;
    bool echecSignale_ = false;
    QString erreur_;
    QString misDeCote_;
};
