/*
 * Stores a teacher's classes, pupils, per-pupil settings, weekly works and a hashed teacher code
 * in the SQL tables of the book that CarnetSuivi opens. Reads check lectureImpossible and then run
 * on one QSqlQuery. Every write goes through ecrire, which refuses a read-only, newer, offline or
 * closed book and runs the given lambda inside a transaction that is committed only when the
 * lambda returns true. erreur_ keeps the French message of the last failure for the caller.
 * History tables refer to pupils by their book name (nomCarnet), so that name is kept unique,
 * ignoring case, across the classes in use, and each change to a class's pupils ends with
 * repeindre recolouring the list.
 */
#include "suivi/Classes.h"

#include "state/NomJoueur.h"
#include "suivi/CarnetSuivi.h"
#include "suivi/DialecteSql.h"
#include "suivi/ImportListe.h"

#include <QCollator>
#include <QDateTime>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTextBoundaryFinder>

#include <sodium.h>

#include <algorithm>

namespace {
// Shown when the transaction cannot start or commit, and as the fallback when a write lambda fails
// without giving its own reason.
const QString texteNonEcrit = QStringLiteral(
    "Le carnet de suivi des élèves n'a pas pu être modifié (fichier verrouillé, protégé en "
    "écriture ou inaccessible). Rien n'a été changé ; réessayez dans un moment.");
const QString texteLectureSeule = QStringLiteral(
    "Le carnet de suivi des élèves est ouvert en lecture seule (ou a été écrit par une "
    "version plus récente de Tempolino) : les classes ne peuvent pas y être modifiées.");
const QString texteInjoignable = QStringLiteral(
    "Le carnet de suivi des élèves ne peut pas être ouvert (fichier protégé ou inaccessible).");
const QString texteServeurAbsent = QStringLiteral(
    "Le serveur de l'école ne répond pas : les classes ne peuvent pas être changées pour le "
    "moment. Rien n'a été changé.");
const QString texteEleveInconnu = QStringLiteral("Cet élève n'existe plus dans vos classes.");
const QString texteClasseInconnue = QStringLiteral("Cette classe n'existe plus.");
const QString texteTravailInconnu = QStringLiteral("Ce travail de la semaine n'existe plus.");

// Key of the reglages row that holds the hashed teacher code, shared by empreinteCode, definirCode
// and oublierCode.
const QString cleCode = QStringLiteral("code_enseignant");

// Built once on first call as a function-local static and shared by both sorts below, so class and
// pupil lists follow French collation rather than raw code-unit order.
const QCollator& ordreFrancais() {
    static const QCollator ordre(QLocale(QLocale::French));
    return ordre;
}

// Dates are stored as ISO text (yyyy-MM-dd), so comparing them as strings in SQL gives the same
// order as comparing the dates.
QString texteJour(const QDate& jour) {
    return jour.toString(Qt::ISODate);
}

// The library must be started once before its first use; it is safe from any thread.
bool sodiumPret() {
    static const bool pret = sodium_init() >= 0;
    return pret;
}

// Binds values by position in list order, so their order must match the ? marks in sql; returns
// false if preparing or running the statement fails.
bool executer(QSqlQuery& requete, const QString& sql, const QVariantList& valeurs = {}) {
    if (!requete.prepare(sql)) return false;
    for (int i = 0; i < valeurs.size(); ++i)
        requete.bindValue(i, valeurs[i]);
    return requete.exec();
}

// The id of the row a statement ending in RETURNING id added.
std::optional<qint64> idAjoute(QSqlQuery& requete, const QString& sql,
                               const QVariantList& valeurs) {
    // The statement must return a row, which is what RETURNING id gives; finish() releases the
    // result so the same query object can run the next statement of the transaction.
    if (!executer(requete, sql, valeurs) || !requete.next()) return std::nullopt;
    const qint64 id = requete.value(0).toLongLong();
    requete.finish();
    return id;
}

bool nomClasseValide(const QString& nom) {
    return !nom.isEmpty();
}

// Formatting and control characters are removed first, then simplified() trims the ends and
// collapses inner runs of spaces, so "  CM1   B " becomes "CM1 B" and a name of only spaces
// becomes empty.
QString nettoyerNomClasse(const QString& nom) {
    return NomJoueur::sansControles(NomJoueur::sansFormatage(nom)).simplified();
}
} // namespace

Classes::Classes(CarnetSuivi& carnet) : carnet_(carnet) {}

// The accepted levels; creerClasse and modifierClasse need an exact, case-sensitive match, so
// "cm1" is refused.
QStringList Classes::niveaux() {
    return {QStringLiteral("CP"),  QStringLiteral("CE1"), QStringLiteral("CE2"),
            QStringLiteral("CM1"), QStringLiteral("CM2"), QStringLiteral("ADO")};
}

QString Classes::nettoyerPrenom(const QString& prenom) {
    const QString net = NomJoueur::sansControles(NomJoueur::sansFormatage(prenom)).simplified();
    // Lists typed in capitals are common; a name with some small letters is kept as the
    // teacher wrote it ("McKenzie", "Marie-Ève").
    if (net.toUpper() == net && net.toLower() != net) return NomJoueur::recaser(net);
    return net;
}

QString Classes::initialeDe(const QString& nom) {
    const QString net = NomJoueur::sansFormatage(nom).trimmed();
    // Steps by grapheme clusters so that a letter with a combining accent is returned whole
    // instead of being cut after its base character.
    QTextBoundaryFinder limites(QTextBoundaryFinder::Grapheme, net);
    qsizetype debut = 0;
    // The first letter, whatever comes before it ("'Ali", "d'Arc" gives D).
    while (debut < net.size()) {
        const qsizetype fin = limites.toNextBoundary();
        if (fin < 0) break;
        const QString lettre = net.mid(debut, fin - debut);
        // Only the first code unit of the cluster is tested, and the whole cluster is upper-cased;
        // an input with no letter yields an empty string.
        if (!lettre.isEmpty() && lettre.at(0).isLetter()) return lettre.toUpper();
        debut = fin;
    }
    return QString();
}

QString Classes::nomCarnetDe(const QString& prenom, const QString& initiale) {
    // "Léa" with "M" gives "Léa M."; with no initial the first name alone is the book name.
    return initiale.isEmpty() ? prenom : prenom + QLatin1Char(' ') + initiale + QLatin1Char('.');
}

QString Classes::cleNom(const QString& nom) {
    // Case folding makes "LÉA M." and "léa m." one key, but accents are kept, so "Lea" and "Léa"
    // stay distinct names.
    return nom.toCaseFolded();
}

QSqlDatabase Classes::base() {
    return carnet_.base();
}

bool Classes::lectureImpossible() {
    // Clearing here makes each read reset erreur_, so a caller can tell an unreachable book
    // (message set) from a missing row (message empty).
    erreur_.clear();
    if (base().isOpen()) return false;
    erreur_ = texteInjoignable;
    return true;
}

bool Classes::ecrire(const std::function<bool(QSqlQuery&)>& travail) {
    erreur_.clear();
    // Opened first: a book is known to be a newer program's only once opened.
    QSqlDatabase b = base();
    // A newer program's book is refused before the offline check, so the read-only message wins
    // when both apply.
    if (carnet_.acces() == CarnetSuivi::Acces::LectureSeule || carnet_.plusRecent()) {
        erreur_ = texteLectureSeule;
        return false;
    }
    // The copy of the classes kept on this computer is only read.
    if (carnet_.horsLigne()) {
        erreur_ = texteServeurAbsent;
        return false;
    }
    if (!b.isOpen()) {
        erreur_ = texteInjoignable;
        return false;
    }
    if (!DialecteSql::commencerEcriture(b)) {
        erreur_ = texteNonEcrit;
        return false;
    }
    bool ok;
    {
        // The query lives in its own scope so it is finished and destroyed before commit or
        // rollback, leaving no statement active on the connection.
        QSqlQuery requete(b);
        ok = travail(requete);
        requete.finish();
    }
    if (ok && DialecteSql::valider(b)) return true;
    DialecteSql::annuler(b);
    // A reason set by the lambda, such as a duplicate name, is kept; only a failure without one
    // gets the generic message.
    if (erreur_.isEmpty()) erreur_ = texteNonEcrit;
    return false;
}

// ---- Classes ----

std::optional<Classe> Classes::lireClasse(QSqlQuery& requete, qint64 id) {
    if (!executer(requete, QStringLiteral("SELECT nom, niveau, archivee FROM classes WHERE id = ?"),
                  {id}) ||
        !requete.next())
        return std::nullopt;
    Classe c;
    c.id = id;
    c.nom = requete.value(0).toString();
    c.niveau = requete.value(1).toString();
    // archivee is stored as an integer; any non-zero value counts as archived.
    c.archivee = requete.value(2).toInt() != 0;
    requete.finish();
    return c;
}

QList<Classe> Classes::classes(bool avecArchivees) {
    QList<Classe> liste;
    if (lectureImpossible()) return liste;
    QSqlQuery requete(base());
    // The filter is pasted into the SQL text, with nothing to bind; with archived classes asked
    // for, no WHERE clause is added.
    if (!executer(requete,
                  QStringLiteral("SELECT id, nom, niveau, archivee FROM classes %1")
                      .arg(avecArchivees ? QString() : QStringLiteral("WHERE archivee = 0"))))
        return liste;
    while (requete.next()) {
        Classe c;
        c.id = requete.value(0).toLongLong();
        c.nom = requete.value(1).toString();
        c.niveau = requete.value(2).toString();
        c.archivee = requete.value(3).toInt() != 0;
        liste << c;
    }
    // The classes in use first, each part in French alphabetical order.
    std::sort(liste.begin(), liste.end(), [](const Classe& a, const Classe& b) {
        // Classes in use sort before archived ones; within each part the collator decides, and
        // equal names fall back to the id so the order is stable.
        if (a.archivee != b.archivee) return !a.archivee;
        const int ordre = ordreFrancais().compare(a.nom, b.nom);
        return ordre != 0 ? ordre < 0 : a.id < b.id;
    });
    return liste;
}

std::optional<Classe> Classes::classe(qint64 id) {
    if (lectureImpossible()) return std::nullopt;
    QSqlQuery requete(base());
    return lireClasse(requete, id);
}

std::optional<qint64> Classes::creerClasse(const QString& nom, const QString& niveau) {
    const QString net = nettoyerNomClasse(nom);
    erreur_.clear();
    if (!nomClasseValide(net)) {
        erreur_ = QStringLiteral("Donnez un nom à la classe.");
        return std::nullopt;
    }
    if (!niveaux().contains(niveau)) {
        erreur_ = QStringLiteral("Choisissez le niveau de la classe.");
        return std::nullopt;
    }
    std::optional<qint64> id;
    const bool ok = ecrire([&](QSqlQuery& requete) {
        // Only classes in use are checked, so a new class may share the name of an archived one.
        if (!executer(requete, QStringLiteral("SELECT nom FROM classes WHERE archivee = 0")))
            return false;
        while (requete.next())
            if (cleNom(requete.value(0).toString()) == cleNom(net)) {
                erreur_ = QStringLiteral("Il y a déjà une classe nommée « %1 ».").arg(net);
                return false;
            }
        // A new class starts in use and records today's date as its creation day.
        id = idAjoute(requete,
                      QStringLiteral("INSERT INTO classes (nom, niveau, archivee, creee) "
                                     "VALUES (?, ?, 0, ?) RETURNING id"),
                      {net, niveau, texteJour(QDate::currentDate())});
        return id.has_value();
    });
    return ok ? id : std::nullopt;
}

bool Classes::modifierClasse(const Classe& c) {
    const QString net = nettoyerNomClasse(c.nom);
    erreur_.clear();
    if (!nomClasseValide(net)) {
        erreur_ = QStringLiteral("Donnez un nom à la classe.");
        return false;
    }
    if (!niveaux().contains(c.niveau)) {
        erreur_ = QStringLiteral("Choisissez le niveau de la classe.");
        return false;
    }
    return ecrire([&](QSqlQuery& requete) {
        // Reads through the transaction's query so the class is known to exist at the moment of
        // the update.
        const std::optional<Classe> avant = lireClasse(requete, c.id);
        if (!avant) {
            erreur_ = texteClasseInconnue;
            return false;
        }
        // An archived class is not checked for a clashing name; the check returns when it is taken
        // back into use.
        if (!c.archivee) {
            if (!executer(requete,
                          QStringLiteral("SELECT nom FROM classes WHERE archivee = 0 "
                                         "AND id <> ?"),
                          {c.id}))
                return false;
            while (requete.next())
                if (cleNom(requete.value(0).toString()) == cleNom(net)) {
                    erreur_ = QStringLiteral("Il y a déjà une classe nommée « %1 ».").arg(net);
                    return false;
                }
        }
        // Only when an archived class comes back: its row is still archived at this point, so its
        // own pupils are not among the names gathered, and the UPDATE runs only after every pupil
        // passes.
        if (avant->archivee && !c.archivee) {
            // Back in use: its pupils' names must still be theirs alone.
            QSet<QString> pris;
            // Class and pupil ids of 0 ask nomsPris for the pupils of the classes in use only.
            if (!nomsPris(requete, 0, 0, pris)) return false;
            for (const Eleve& e : lireEleves(requete, QStringLiteral("classe = ?"), {c.id}))
                if (pris.contains(cleNom(e.nomCarnet))) {
                    erreur_ =
                        QStringLiteral("Cette classe ne peut pas être reprise : un élève nommé %1 "
                                       "est déjà dans une autre de vos classes. Renommez l'un des "
                                       "deux d'abord.")
                            .arg(e.nomCarnet);
                    return false;
                }
        }
        return executer(requete,
                        QStringLiteral("UPDATE classes SET nom = ?, niveau = ?, archivee = ? "
                                       "WHERE id = ?"),
                        {net, c.niveau, c.archivee ? 1 : 0, c.id});
    });
}

// ---- Pupils ----

QList<Eleve> Classes::lireEleves(QSqlQuery& requete, const QString& filtre,
                                 const QVariantList& valeurs, bool* lus) {
    // filtre is pasted into the WHERE clause while its ? marks take valeurs; callers pass fixed
    // filters such as "classe = ?".
    QList<Eleve> liste;
    const bool ok = executer(requete,
                             QStringLiteral("SELECT id, classe, prenom, initiale, couleur, "
                                            "nom_carnet FROM eleves WHERE %1")
                                 .arg(filtre),
                             valeurs);
    // lus tells an empty class apart from a failed query, which an empty list alone cannot.
    if (lus) *lus = ok;
    if (!ok) return liste;
    while (requete.next()) {
        Eleve e;
        e.id = requete.value(0).toLongLong();
        e.classe = requete.value(1).toLongLong();
        e.prenom = requete.value(2).toString();
        e.initiale = requete.value(3).toString();
        e.couleur = requete.value(4).toInt();
        e.nomCarnet = requete.value(5).toString();
        liste << e;
    }
    requete.finish();
    // Sorted by book name in French order, then by id; repeindre relies on this order to find each
    // pupil's neighbours.
    std::sort(liste.begin(), liste.end(), [](const Eleve& a, const Eleve& b) {
        const int ordre = ordreFrancais().compare(a.nomCarnet, b.nomCarnet);
        return ordre != 0 ? ordre < 0 : a.id < b.id;
    });
    return liste;
}

QList<Eleve> Classes::eleves(qint64 classe) {
    if (lectureImpossible()) return {};
    QSqlQuery requete(base());
    return lireEleves(requete, QStringLiteral("classe = ?"), {classe});
}

std::optional<Eleve> Classes::lireEleve(QSqlQuery& requete, qint64 id) {
    // Reuses the list reader with an id filter; the list holds at most one pupil when id is
    // unique.
    const QList<Eleve> un = lireEleves(requete, QStringLiteral("id = ?"), {id});
    if (un.isEmpty()) return std::nullopt;
    return un.first();
}

std::optional<Eleve> Classes::eleve(qint64 id) {
    if (lectureImpossible()) return std::nullopt;
    QSqlQuery requete(base());
    return lireEleve(requete, id);
}

// Collects the case-folded book names of pupils in classes in use, plus those of the class given
// even when it is archived, leaving out saufEleve so a renamed pupil does not clash with himself.
// Names are added to noms, not replacing what it holds.
bool Classes::nomsPris(QSqlQuery& requete, qint64 classe, qint64 saufEleve, QSet<QString>& noms) {
    if (!executer(requete,
                  QStringLiteral("SELECT e.nom_carnet FROM eleves e JOIN classes c ON c.id = "
                                 "e.classe WHERE (c.archivee = 0 OR c.id = ?) AND e.id <> ?"),
                  {classe, saufEleve}))
        return false;
    while (requete.next())
        noms.insert(cleNom(requete.value(0).toString()));
    requete.finish();
    return true;
}

namespace {
// The advice depends on whether an initial was typed: without one, adding it separates the two
// pupils; with one, only the first name is left to change.
QString texteDoublon(const QString& nomCarnet, bool avecInitiale) {
    return avecInitiale
               ? QStringLiteral("Il y a déjà un élève nommé %1 dans vos classes : écrivez le "
                                "prénom autrement (par exemple avec un second prénom) pour les "
                                "distinguer.")
                     .arg(nomCarnet)
               : QStringLiteral("Il y a déjà un élève nommé %1 dans vos classes : ajoutez "
                                "l'initiale du nom pour les distinguer.")
                     .arg(nomCarnet);
}

// The first name and initial as kept, or a French reason.
QString verifierNom(const QString& prenomTape, const QString& initialeTapee, QString& prenom,
                    QString& initiale) {
    prenom = Classes::nettoyerPrenom(prenomTape);
    initiale = Classes::initialeDe(initialeTapee);
    // Checks run in order: empty first name, then length by NomJoueur::longueur, then an initial
    // typed that holds no letter ("7" fails, "" passes). An empty result means the name is
    // accepted.
    if (prenom.isEmpty()) return QStringLiteral("Écrivez le prénom de l'élève.");
    if (NomJoueur::longueur(prenom) > Classes::longueurPrenomMax)
        return QStringLiteral("Ce prénom est trop long (%1 caractères au plus).")
            .arg(Classes::longueurPrenomMax);
    if (initiale.isEmpty() && !NomJoueur::sansFormatage(initialeTapee).trimmed().isEmpty())
        return QStringLiteral("L'initiale du nom doit être une lettre.");
    return QString();
}
} // namespace

// The initial goes through coalesce, so if an empty initial is bound as NULL it is stored as ''.
bool Classes::insererEleve(QSqlQuery& requete, qint64 classe, const QString& prenom,
                           const QString& initiale, std::optional<qint64>& id) {
    // The colour is chosen once the pupil has a place in the list (repeindre).
    id = idAjoute(requete,
                  QStringLiteral("INSERT INTO eleves (classe, prenom, initiale, couleur, "
                                 "nom_carnet) VALUES (?, ?, coalesce(?, ''), -1, ?) RETURNING id"),
                  {classe, prenom, initiale, nomCarnetDe(prenom, initiale)});
    return id.has_value();
}

std::optional<qint64> Classes::ajouterEleve(qint64 classe, const QString& prenomTape,
                                            const QString& initialeTapee) {
    erreur_.clear();
    QString prenom, initiale;
    // The name is checked before any transaction starts, so a badly typed name never touches the
    // book.
    erreur_ = verifierNom(prenomTape, initialeTapee, prenom, initiale);
    if (!erreur_.isEmpty()) return std::nullopt;
    const QString nomCarnet = nomCarnetDe(prenom, initiale);
    std::optional<qint64> id;
    const bool ok = ecrire([&](QSqlQuery& requete) {
        if (!lireClasse(requete, classe)) {
            erreur_ = texteClasseInconnue;
            return false;
        }
        QSet<QString> pris;
        // The target class is passed even when archived, so a pupil added to an archived class
        // must still differ from its own classmates.
        if (!nomsPris(requete, classe, 0, pris)) return false;
        if (pris.contains(cleNom(nomCarnet))) {
            erreur_ = texteDoublon(nomCarnet, !initiale.isEmpty());
            return false;
        }
        // The new pupil starts with colour -1, so repeindre must run in the same transaction to
        // give him one.
        return insererEleve(requete, classe, prenom, initiale, id) && repeindre(requete, classe);
    });
    return ok ? id : std::nullopt;
}

bool Classes::renommerEleve(qint64 id, const QString& prenomTape, const QString& initialeTapee) {
    erreur_.clear();
    QString prenom, initiale;
    erreur_ = verifierNom(prenomTape, initialeTapee, prenom, initiale);
    if (!erreur_.isEmpty()) return false;
    const QString nomCarnet = nomCarnetDe(prenom, initiale);
    return ecrire([&](QSqlQuery& requete) {
        const std::optional<Eleve> avant = lireEleve(requete, id);
        if (!avant) {
            erreur_ = texteEleveInconnu;
            return false;
        }
        QSet<QString> pris;
        // The pupil's own row is left out, so changing only the case of a name, "léa" to "Léa", is
        // not a clash.
        if (!nomsPris(requete, avant->classe, id, pris)) return false;
        if (pris.contains(cleNom(nomCarnet))) {
            erreur_ = texteDoublon(nomCarnet, !initiale.isEmpty());
            return false;
        }
        if (!executer(
                requete,
                QStringLiteral(
                    "UPDATE eleves SET prenom = ?, initiale = coalesce(?, ''), nom_carnet = ? "
                    "WHERE id = ?"),
                {prenom, initiale, nomCarnet, id}))
            return false;
        // The review list's summary follows the answers. A history taken up under the new
        // name (an archived pupil's) keeps its answers, but its summary rows give way to the
        // renamed pupil's.
        if (avant->nomCarnet != nomCarnet &&
            (!executer(requete, QStringLiteral("UPDATE reponses SET eleve = ? WHERE eleve = ?"),
                       {nomCarnet, avant->nomCarnet}) ||
             !executer(requete, QStringLiteral("DELETE FROM revisions WHERE eleve = ?"), {nomCarnet}) ||
             !executer(requete, QStringLiteral("UPDATE revisions SET eleve = ? WHERE eleve = ?"),
                       {nomCarnet, avant->nomCarnet})))
            return false;
        // A new name can move the pupil to another place in the sorted list, so colours are
        // checked against his new neighbours.
        return repeindre(requete, avant->classe);
    });
}

bool Classes::retirerEleve(qint64 id, bool avecHistorique) {
    return ecrire([&](QSqlQuery& requete) {
        const std::optional<Eleve> e = lireEleve(requete, id);
        if (!e) {
            erreur_ = texteEleveInconnu;
            return false;
        }
        // The works set for this pupil alone: without anyone left they would read as the
        // whole class's.
        if (!executer(requete,
                      QStringLiteral("SELECT travail FROM travaux_eleves WHERE eleve = ? AND "
                                     "NOT EXISTS (SELECT 1 FROM travaux_eleves a WHERE "
                                     "a.travail = travaux_eleves.travail AND a.eleve <> ?)"),
                      {id, id}))
            return false;
        QVariantList seuls;
        while (requete.next())
            seuls << requete.value(0);
        // The ids are copied out and the result released before the deletes, which reuse the same
        // query object.
        requete.finish();
        // For each such work, its choices and pupil links are deleted before the work row itself.
        for (const QVariant& travail : std::as_const(seuls))
            if (!executer(requete, QStringLiteral("DELETE FROM choix_travaux WHERE travail = ?"),
                          {travail}) ||
                !executer(requete, QStringLiteral("DELETE FROM travaux_eleves WHERE travail = ?"),
                          {travail}) ||
                !executer(requete, QStringLiteral("DELETE FROM travaux WHERE id = ?"), {travail}))
                return false;
        // The pupil's links and settings go before the pupil row; history in reponses and
        // revisions, keyed by book name, stays unless avecHistorique is set.
        if (!executer(requete, QStringLiteral("DELETE FROM travaux_eleves WHERE eleve = ?"),
                      {id}) ||
            !executer(requete, QStringLiteral("DELETE FROM choix_eleves WHERE eleve = ?"), {id}) ||
            !executer(requete, QStringLiteral("DELETE FROM eleves WHERE id = ?"), {id}))
            return false;
        if (avecHistorique &&
            (!executer(requete, QStringLiteral("DELETE FROM reponses WHERE eleve = ?"),
                       {e->nomCarnet}) ||
             !executer(requete, QStringLiteral("DELETE FROM revisions WHERE eleve = ?"),
                       {e->nomCarnet})))
            return false;
        // Removing a pupil makes his two neighbours adjacent, and they may now share a colour.
        return repeindre(requete, e->classe);
    });
}

// Gives each pupil of the class a colour unlike the pupils just before and after in the
// list. A pupil keeps the colour he has while it differs from the one before; only those
// who meet their neighbour's colour (after a name came or went between them) or have none
// yet get another, the least used in the class, so that the colours stay spread.
bool Classes::repeindre(QSqlQuery& requete, qint64 classe) {
    bool lus = false;
    QList<Eleve> liste = lireEleves(requete, QStringLiteral("classe = ?"), {classe}, &lus);
    if (!lus) return false;
    // Counts how often each colour is used in the class; colours outside 0..nombreCouleurs-1, such
    // as the -1 of a new pupil, are counted nowhere.
    QList<int> usage(nombreCouleurs, 0);
    for (const Eleve& e : std::as_const(liste))
        if (e.couleur >= 0 && e.couleur < nombreCouleurs) ++usage[e.couleur];
    for (qsizetype i = 0; i < liste.size(); ++i) {
        Eleve& e = liste[i];
        // Since liste[i-1] may already have been recoloured in this loop, avant is the neighbour's
        // new colour.
        const int avant = i > 0 ? liste[i - 1].couleur : -1;
        const int apres = i + 1 < liste.size() ? liste[i + 1].couleur : -1;
        const bool valable = e.couleur >= 0 && e.couleur < nombreCouleurs;
        // A colour is kept if it is valid and differs from the one before; a clash with the one
        // after is dealt with when the next pupil is reached.
        if (valable && e.couleur != avant) continue;
        if (valable) --usage[e.couleur];
        int choisie = -1;
        for (int c = 0; c < nombreCouleurs; ++c)
            if (c != avant && c != apres && (choisie < 0 || usage[c] < usage[choisie])) choisie = c;
        e.couleur = choisie;
        ++usage[choisie];
        // Only recoloured pupils are written back; kept colours cause no UPDATE.
        if (!executer(requete, QStringLiteral("UPDATE eleves SET couleur = ? WHERE id = ?"),
                      {choisie, e.id}))
            return false;
    }
    return true;
}

// ---- A pupil's choices ----

ChoixEleve Classes::choix(qint64 eleve) {
    ChoixEleve liste;
    if (lectureImpossible()) return liste;
    QSqlQuery requete(base());
    // Returns an empty set of choices both for a pupil with none and for a query that fails.
    if (!executer(requete, QStringLiteral("SELECT cle, valeur FROM choix_eleves WHERE eleve = ?"),
                  {eleve}))
        return liste;
    while (requete.next())
        liste.insert(requete.value(0).toString(), requete.value(1).toString());
    return liste;
}

bool Classes::ecrireChoix(qint64 eleve, const ChoixEleve& choix) {
    return ecrire([&](QSqlQuery& requete) {
        if (!lireEleve(requete, eleve)) {
            erreur_ = texteEleveInconnu;
            return false;
        }
        // The pupil's choices are replaced as a whole: old rows are deleted first, so an empty set
        // clears them.
        if (!executer(requete, QStringLiteral("DELETE FROM choix_eleves WHERE eleve = ?"), {eleve}))
            return false;
        for (auto it = choix.cbegin(); it != choix.cend(); ++it)
            if (!executer(requete,
                          QStringLiteral("INSERT INTO choix_eleves (eleve, cle, valeur) "
                                         "VALUES (?, ?, coalesce(?, ''))"),
                          {eleve, it.key(), it.value()}))
                return false;
        return true;
    });
}

// ---- The work of the week ----

bool Classes::lireChoixTravail(QSqlQuery& requete, TravailSemaine& t) {
    if (!executer(requete,
                  QStringLiteral("SELECT cle, valeur FROM choix_travaux WHERE travail = ?"),
                  {t.id}))
        return false;
    // Results are added to what t already holds, so t should come in with empty choices and
    // pupils.
    while (requete.next())
        t.choix.insert(requete.value(0).toString(), requete.value(1).toString());
    // Pupil ids come in ascending order; an empty list means the work is for the whole class.
    if (!executer(
            requete,
            QStringLiteral("SELECT eleve FROM travaux_eleves WHERE travail = ? ORDER BY eleve"),
            {t.id}))
        return false;
    while (requete.next())
        t.eleves << requete.value(0).toLongLong();
    requete.finish();
    return true;
}

std::optional<TravailSemaine> Classes::lireTravail(QSqlQuery& requete, qint64 id) {
    if (!executer(requete,
                  QStringLiteral("SELECT classe, depuis, verrouille FROM travaux WHERE id = ?"),
                  {id}) ||
        !requete.next())
        return std::nullopt;
    TravailSemaine t;
    t.id = id;
    t.classe = requete.value(0).toLongLong();
    // depuis is read back from ISO text; text that does not parse gives an invalid QDate.
    t.depuis = QDate::fromString(requete.value(1).toString(), Qt::ISODate);
    t.verrouille = requete.value(2).toInt() != 0;
    requete.finish();
    if (!lireChoixTravail(requete, t)) return std::nullopt;
    return t;
}

QList<TravailSemaine> Classes::travaux(qint64 classe) {
    QList<TravailSemaine> liste;
    if (lectureImpossible()) return liste;
    QSqlQuery requete(base());
    if (!executer(requete,
                  QStringLiteral("SELECT id FROM travaux WHERE classe = ? "
                                 "ORDER BY depuis DESC, id DESC"),
                  {classe}))
        return liste;
    // The ids are read out first because lireTravail reuses the same query, which would lose this
    // result set.
    QList<qint64> ids;
    while (requete.next())
        ids << requete.value(0).toLongLong();
    requete.finish();
    for (qint64 id : std::as_const(ids))
        if (const std::optional<TravailSemaine> t = lireTravail(requete, id)) liste << *t;
    return liste;
}

std::optional<TravailSemaine> Classes::travailPour(qint64 eleve, const QDate& jour) {
    // An invalid day, an unreachable book or an unknown pupil gives no work.
    if (lectureImpossible() || !jour.isValid()) return std::nullopt;
    QSqlQuery requete(base());
    const std::optional<Eleve> e = lireEleve(requete, eleve);
    if (!e) return std::nullopt;
    // Newest start first; on the same start, a work that names the pupil before one for the
    // whole class; works for other pupils only are not the pupil's.
    if (!executer(requete,
                  QStringLiteral(
                      "SELECT t.id FROM travaux t WHERE t.classe = ? AND t.depuis <= ? AND ("
                      "EXISTS (SELECT 1 FROM travaux_eleves p WHERE p.travail = t.id AND "
                      "p.eleve = ?) OR NOT EXISTS (SELECT 1 FROM travaux_eleves p WHERE "
                      "p.travail = t.id)) "
                      "ORDER BY t.depuis DESC, CASE WHEN EXISTS (SELECT 1 FROM travaux_eleves p "
                      "WHERE p.travail = t.id) THEN 0 ELSE 1 END, t.id DESC"),
                  {e->classe, texteJour(jour), eleve}) ||
        !requete.next())
        return std::nullopt;
    const qint64 id = requete.value(0).toLongLong();
    requete.finish();
    return lireTravail(requete, id);
}

std::optional<qint64> Classes::ecrireTravail(const TravailSemaine& t) {
    erreur_.clear();
    // The start date must be valid because travailPour compares it as text against the day asked.
    if (!t.depuis.isValid()) {
        erreur_ = QStringLiteral("Choisissez la date à partir de laquelle ce travail commence.");
        return std::nullopt;
    }
    std::optional<qint64> id;
    const bool ok = ecrire([&](QSqlQuery& requete) {
        if (!lireClasse(requete, t.classe)) {
            erreur_ = texteClasseInconnue;
            return false;
        }
        // Each named pupil must exist and belong to the work's class; one bad id refuses the whole
        // write.
        for (qint64 e : t.eleves) {
            const std::optional<Eleve> eleve = lireEleve(requete, e);
            if (!eleve || eleve->classe != t.classe) {
                erreur_ = texteEleveInconnu;
                return false;
            }
        }
        // An id of 0 means a new work; any other id must name an existing work of the same class,
        // so a work cannot move to another class.
        if (t.id == 0) {
            id = idAjoute(requete,
                          QStringLiteral("INSERT INTO travaux (classe, depuis, verrouille) "
                                         "VALUES (?, ?, ?) RETURNING id"),
                          {t.classe, texteJour(t.depuis), t.verrouille ? 1 : 0});
            if (!id) return false;
        } else {
            const std::optional<TravailSemaine> avant = lireTravail(requete, t.id);
            if (!avant || avant->classe != t.classe) {
                erreur_ = texteTravailInconnu;
                return false;
            }
            id = t.id;
            // On update, the date and lock are changed and the choices and pupil list are replaced
            // entirely by those in t.
            if (!executer(requete,
                          QStringLiteral("UPDATE travaux SET depuis = ?, verrouille = ? "
                                         "WHERE id = ?"),
                          {texteJour(t.depuis), t.verrouille ? 1 : 0, t.id}) ||
                !executer(requete, QStringLiteral("DELETE FROM choix_travaux WHERE travail = ?"),
                          {t.id}) ||
                !executer(requete, QStringLiteral("DELETE FROM travaux_eleves WHERE travail = ?"),
                          {t.id}))
                return false;
        }
        for (auto it = t.choix.cbegin(); it != t.choix.cend(); ++it)
            if (!executer(requete,
                          QStringLiteral("INSERT INTO choix_travaux (travail, cle, valeur) "
                                         "VALUES (?, ?, coalesce(?, ''))"),
                          {*id, it.key(), it.value()}))
                return false;
        // A set drops duplicate pupil ids, so each pupil is linked once even if listed twice.
        const QSet<qint64> pour(t.eleves.cbegin(), t.eleves.cend());
        for (qint64 e : pour)
            if (!executer(
                    requete,
                    QStringLiteral("INSERT INTO travaux_eleves (travail, eleve) VALUES (?, ?)"),
                    {*id, e}))
                return false;
        return true;
    });
    return ok ? id : std::nullopt;
}

bool Classes::effacerTravail(qint64 id) {
    return ecrire([&](QSqlQuery& requete) {
        if (!lireTravail(requete, id)) {
            erreur_ = texteTravailInconnu;
            return false;
        }
        // Dependent rows go before the work row; && stops at the first failed statement, and
        // ecrire then rolls everything back.
        return executer(requete, QStringLiteral("DELETE FROM choix_travaux WHERE travail = ?"),
                        {id}) &&
               executer(requete, QStringLiteral("DELETE FROM travaux_eleves WHERE travail = ?"),
                        {id}) &&
               executer(requete, QStringLiteral("DELETE FROM travaux WHERE id = ?"), {id});
    });
}

// ---- Import of a class list ----

ApercuImport Classes::apercuImport(qint64 classe, const QList<EleveListe>& liste) {
    if (lectureImpossible()) return ApercuImport();
    QSqlQuery requete(base());
    // Read outside any transaction, so the class may change before appliquerImport runs; that
    // method checks the names again.
    const QList<Eleve> dansLaClasse = lireEleves(requete, QStringLiteral("classe = ?"), {classe});
    // Names taken in the other classes in use (the class's own are in dansLaClasse).
    QSet<QString> ailleurs;
    // Book names of pupils in the other classes in use, kept as stored (not case-folded); if the
    // query fails the set stays empty.
    if (executer(requete,
                 QStringLiteral("SELECT e.nom_carnet FROM eleves e JOIN classes c ON c.id = "
                                "e.classe WHERE c.archivee = 0 AND c.id <> ?"),
                 {classe}))
        while (requete.next())
            ailleurs.insert(requete.value(0).toString());
    return ImportListe::apercu(liste, dansLaClasse, ailleurs);
}

std::optional<int> Classes::appliquerImport(qint64 classe, const ApercuImport& apercu) {
    int ajoutes = 0;
    const bool ok = ecrire([&](QSqlQuery& requete) {
        if (!lireClasse(requete, classe)) {
            erreur_ = texteClasseInconnue;
            return false;
        }
        QSet<QString> pris;
        // Gathered once, then grown by each name inserted, so two preview entries that clean to
        // the same name are caught as a clash as well.
        if (!nomsPris(requete, classe, 0, pris)) return false;
        for (const EleveAAjouter& e : apercu.aAjouter) {
            QString prenom, initiale;
            // A single bad or clashing entry fails the lambda, so ecrire rolls back the whole
            // import and no pupil from it is kept.
            erreur_ = verifierNom(e.prenom, e.initiale, prenom, initiale);
            if (!erreur_.isEmpty()) return false;
            const QString nomCarnet = nomCarnetDe(prenom, initiale);
            // A class changed since the preview was made.
            if (pris.contains(cleNom(nomCarnet))) {
                erreur_ = texteDoublon(nomCarnet, !initiale.isEmpty());
                return false;
            }
            pris.insert(cleNom(nomCarnet));
            std::optional<qint64> id;
            if (!insererEleve(requete, classe, prenom, initiale, id)) return false;
            ++ajoutes;
        }
        // Pupils are inserted with colour -1 and coloured together once, after the last insert.
        return repeindre(requete, classe);
    });
    if (!ok) return std::nullopt;
    // The count of pupils added; zero when the preview holds nothing to add.
    return ajoutes;
}

// ---- The teacher's code ----

bool Classes::codeValide(const QString& code) {
    // Accepts 4 to 8 characters, each an ASCII digit: "0123" passes, "123" and "12a4" fail.
    if (code.size() < 4 || code.size() > 8) return false;
    return std::all_of(code.cbegin(), code.cend(),
                       [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

QString Classes::empreinteCode() {
    // Returns the stored hash string, or empty when no code is set, the query fails or the book
    // cannot be opened.
    if (lectureImpossible()) return QString();
    QSqlQuery requete(base());
    if (!executer(requete, QStringLiteral("SELECT valeur FROM reglages WHERE cle = ?"),
                  {cleCode}) ||
        !requete.next())
        return QString();
    return requete.value(0).toString();
}

bool Classes::codeDefini() {
    return !empreinteCode().isEmpty();
}

bool Classes::definirCode(const QString& code) {
    erreur_.clear();
    if (!codeValide(code)) {
        erreur_ = QStringLiteral("Le code doit avoir de 4 à 8 chiffres.");
        return false;
    }
    if (!sodiumPret()) {
        erreur_ = QStringLiteral("Le code ne peut pas être enregistré (bibliothèque de "
                                 "chiffrement indisponible).");
        return false;
    }
    // The code is known to be digits only, so converting to Latin-1 loses nothing.
    const QByteArray texte = code.toLatin1();
    char empreinte[crypto_pwhash_STRBYTES];
    // libsodium's crypto_pwhash_str writes a null-terminated string that holds the salt and cost
    // settings with the hash, so verification later needs only that string and the typed code.
    if (crypto_pwhash_str(empreinte, texte.constData(), quint64(texte.size()),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
        erreur_ = QStringLiteral("Le code ne peut pas être enregistré (mémoire insuffisante).");
        return false;
    }
    const QString stockee = QString::fromLatin1(empreinte);
    // Insert or replace: the ON CONFLICT clause overwrites an existing code in the same reglages
    // row.
    return ecrire([&](QSqlQuery& requete) {
        return executer(requete,
                        QStringLiteral("INSERT INTO reglages (cle, valeur) VALUES (?, ?) "
                                       "ON CONFLICT (cle) DO UPDATE SET valeur = excluded.valeur"),
                        {cleCode, stockee});
    });
}

bool Classes::verifierCode(const QString& code) {
    const QString empreinte = empreinteCode();
    // empreinteCode sets a message only when the book cannot be opened; a failed query or missing
    // row leaves it empty and is reported as no code chosen.
    if (!erreur_.isEmpty()) return false;
    if (empreinte.isEmpty()) {
        erreur_ = QStringLiteral("Aucun code n'a encore été choisi.");
        return false;
    }
    // A code of the wrong form is refused without hashing and gets the same message as a wrong
    // code.
    if (codeValide(code) && sodiumPret()) {
        const QByteArray texte = code.toLatin1();
        const QByteArray stockee = empreinte.toLatin1();
        // crypto_pwhash_str_verify returns 0 only when the code matches the stored string.
        if (crypto_pwhash_str_verify(stockee.constData(), texte.constData(),
                                     quint64(texte.size())) == 0)
            return true;
    }
    erreur_ = QStringLiteral("Ce n'est pas le bon code.");
    return false;
}

bool Classes::oublierCode() {
    return ecrire([&](QSqlQuery& requete) {
        // Deleting a row that is not there still succeeds, so forgetting a code that was never set
        // returns true if the transaction commits.
        return executer(requete, QStringLiteral("DELETE FROM reglages WHERE cle = ?"), {cleCode});
    });
}
