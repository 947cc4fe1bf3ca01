#pragma once

#include <QDate>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>

class CarnetSuivi;
class QSqlDatabase;
class QSqlQuery;
struct ApercuImport;
struct EleveListe;

// A pupil's own choices, by the names the setup windows give them; this layer keeps them
// without reading them.
using ChoixEleve = QMap<QString, QString>;

struct Classe {
    qint64 id = 0;
    QString nom;
    QString niveau; // CP, CE1, CE2, CM1, CM2 or ADO, as the answers keep it
    bool archivee = false;
};

struct Eleve {
    qint64 id = 0;
    qint64 classe = 0;
    QString prenom;
    QString initiale; // one letter, or empty
    int couleur = 0;  // 0 to Classes::nombreCouleurs - 1
    // The name the pupil's answers are kept under in the book, and the one the buttons
    // show: "Léa", or "Léa B." when two Léa must be told apart.
    QString nomCarnet;
};

struct TravailSemaine {
    qint64 id = 0;
    qint64 classe = 0;
    QDate depuis;
    bool verrouille = false; // the pupils may not change it without the teacher's code
    ChoixEleve choix;
    QList<qint64> eleves; // empty: the whole class
};

// The one class that reads and writes the classes, their pupils, the pupils' choices, the
// work of the week and the teacher's code, all kept in the progress book's database. Every
// change is one transaction: when it fails nothing has changed and derniereErreur() says
// why in French, for the teacher.
class Classes {
public:
    // The colours a window gives the pupils' buttons; two pupils next to each other in a
    // class's list never have the same one.
    static constexpr int nombreCouleurs = 8;
    // Longest first name kept, in characters as a reader sees them.
    static constexpr int longueurPrenomMax = 30;

    explicit Classes(CarnetSuivi& carnet);

    // French, for the user; empty after a success.
    QString derniereErreur() const { return erreur_; }

    // The school levels, in order, as the game names them.
    static QStringList niveaux();

    QList<Classe> classes(bool avecArchivees = false);
    std::optional<Classe> classe(qint64 id);
    std::optional<qint64> creerClasse(const QString& nom, const QString& niveau);
    // Name, level and archived flag. A class taken out of the archive must not bring back a
    // pupil's name that a class in use has meanwhile.
    bool modifierClasse(const Classe& c);

    // In the order a French reader expects ("Émile" between "Elsa" and "Fanny").
    QList<Eleve> eleves(qint64 classe);
    std::optional<Eleve> eleve(qint64 id);
    // The name in the book must be unique among the pupils of the classes in use; the same
    // name as a pupil of an archived class is allowed and takes up that pupil's history (the
    // same child, a year later).
    std::optional<qint64> ajouterEleve(qint64 classe, const QString& prenom,
                                       const QString& initiale = {});
    // The pupil's answers follow the new name.
    bool renommerEleve(qint64 id, const QString& prenom, const QString& initiale);
    // avecHistorique: the pupil's answers are deleted too; otherwise they stay in the book
    // under the pupil's name. A work of the week set for this pupil alone goes as well (it
    // would otherwise become the whole class's).
    bool retirerEleve(qint64 id, bool avecHistorique);

    ChoixEleve choix(qint64 eleve);
    // Replaces all of the pupil's choices.
    bool ecrireChoix(qint64 eleve, const ChoixEleve& choix);

    // Newest first.
    QList<TravailSemaine> travaux(qint64 classe);
    // The work the pupil has on that day: the one started last on or before the day; on the
    // same day, one set for the pupil comes before the class's.
    std::optional<TravailSemaine> travailPour(qint64 eleve, const QDate& jour);
    // id 0: a new work. Returns its id.
    std::optional<qint64> ecrireTravail(const TravailSemaine& t);
    bool effacerTravail(qint64 id);

    // The import of a class list (see ImportListe): which pupils of the list would be added
    // to the class, under which names, and which are in it already.
    ApercuImport apercuImport(qint64 classe, const QList<EleveListe>& liste);
    // Adds the pupils the preview would add, all or none. Returns how many were added.
    std::optional<int> appliquerImport(qint64 classe, const ApercuImport& apercu);

    // The teacher's code: 4 to 8 digits.
    static bool codeValide(const QString& code);
    bool codeDefini();
    bool definirCode(const QString& code);
    bool verifierCode(const QString& code);
    // The classes stay.
    bool oublierCode();
    // The stored text (a salted, slow hash), never the code.
    QString empreinteCode();

    // A first name as it is kept: invisible formatting characters out, blanks simplified, a
    // name written all in capitals put in the usual case ("LÉA" -> "Léa").
    static QString nettoyerPrenom(const QString& prenom);
    // The initial of a last name (or of an initial typed with its full stop): its first
    // letter in capitals, empty when there is none.
    static QString initialeDe(const QString& nom);
    // "Léa" or "Léa B.".
    static QString nomCarnetDe(const QString& prenom, const QString& initiale);
    // Two names in the book are the same pupil when they differ only by case.
    static QString cleNom(const QString& nom);

private:
    QSqlDatabase base();
    // Runs the change in one write transaction; travail returns false on failure, after
    // setting erreur_ when it knows better than the generic text.
    bool ecrire(const std::function<bool(QSqlQuery&)>& travail);
    bool lectureImpossible();
    // In French order; *lus false when the query failed.
    QList<Eleve> lireEleves(QSqlQuery& requete, const QString& filtre, const QVariantList& valeurs,
                            bool* lus = nullptr);
    // The names in the book of the pupils of the classes in use, and of the class given
    // (archived or not), but for one pupil.
    bool nomsPris(QSqlQuery& requete, qint64 classe, qint64 saufEleve, QSet<QString>& noms);
    bool repeindre(QSqlQuery& requete, qint64 classe);
    bool lireChoixTravail(QSqlQuery& requete, TravailSemaine& t);
    std::optional<TravailSemaine> lireTravail(QSqlQuery& requete, qint64 id);
    std::optional<Eleve> lireEleve(QSqlQuery& requete, qint64 id);
    std::optional<Classe> lireClasse(QSqlQuery& requete, qint64 id);
    bool insererEleve(QSqlQuery& requete, qint64 classe, const QString& prenom,
                      const QString& initiale, std::optional<qint64>& id);

    CarnetSuivi& carnet_;
    QString erreur_;
};
