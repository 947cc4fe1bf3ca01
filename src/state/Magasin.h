#pragma once

#include <QString>
#include <memory>

class QSettings;

// The per-user settings store of application "zolma": texts addressed by section and
// key. Section and key names are matched without regard to case; every write reaches
// the file at once. A damaged or unreadable store reads as absent values.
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

    // Opens the store kept in the given INI file.
    explicit Magasin(const QString& cheminFichier);
    ~Magasin();
    Magasin(const Magasin&) = delete;
    Magasin& operator=(const Magasin&) = delete;

    // The user's store, in the user's configuration folder.
    static QString cheminParDefaut();

    QString lire(const QString& section, const QString& cle) const;
    void ecrire(const QString& section, const QString& cle, const QString& valeur);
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

private:
    static QString nomInterne(const QString& nom);
    QString chemin_;
    std::unique_ptr<QSettings> reglages_;
};
