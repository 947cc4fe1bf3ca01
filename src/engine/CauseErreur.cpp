#include "engine/CauseErreur.h"

#include "engine/Assemblage.h"
#include "engine/Catalogue.h"
#include "engine/ExportConjugaison.h"
#include "engine/FormesAdmises.h"

#include <QHash>
#include <QSet>

#include <optional>

namespace {

using CauseErreur::Cause;
using CauseErreur::Diagnostic;

const QChar insecable(0x00A0);

// « text », with the non-breaking spaces French puts inside the marks.
QString cite(const QString& texte) {
    return QStringLiteral("«") + insecable + texte + insecable + QStringLiteral("»");
}

// ", on écrit : " and the like: the colon takes a non-breaking space before it.
QString deuxPoints() {
    return QString(insecable) + QStringLiteral(": ");
}

// The text as it is compared: blanks made single, outer ones gone, the typographic
// apostrophe read as the plain one and no blank after it, lower case.
QString normaliser(const QString& texte) {
    QString t = texte.simplified();
    t.replace(QChar(0x2019), QLatin1Char('\''));
    t.replace(QStringLiteral("' "), QStringLiteral("'"));
    return t.toLower();
}

QString majusculeInitiale(const QString& texte) {
    if (texte.isEmpty()) return texte;
    return texte.left(1).toUpper() + texte.mid(1);
}

// --- The subject a pupil may type before the form ---

// The first names among the subjects keep their capital inside a sentence.
bool nomPropre(const QString& sujet) {
    static const QStringList prenoms{QStringLiteral("Michaël"), QStringLiteral("Alizé"),
                                     QStringLiteral("Sophie"),  QStringLiteral("Marc"),
                                     QStringLiteral("Maurice"), QStringLiteral("Annie"),
                                     QStringLiteral("Marie")};
    const QString premier = sujet.section(QLatin1Char(' '), 0, 0).remove(QLatin1Char(','));
    return prenoms.contains(premier);
}

// The subject as a sentence writes it inside: "je", "les enfants", "Michaël"; "J'" is "je".
QString sujetDansLaPhrase(const QString& sujet) {
    const QString s = sujet.trimmed();
    if (s == u"J'" || s == u"Je") return QStringLiteral("je");
    if (s.isEmpty() || nomPropre(s)) return s;
    return s.left(1).toLower() + s.mid(1);
}

// The subject before the form: "j'" before a vowel, "que" or "qu'" in the subjunctive.
QString avecSujet(const Question& q, const QString& forme, int exercice) {
    const QString f = forme.trimmed();
    if (exercice != 1 || q.tempsDemande == Temps::imperatif) return f;
    QString sujet = sujetDansLaPhrase(q.sujet);
    if (sujet.isEmpty()) return f;
    if (sujet == u"je" && commenceParVoyelle(f)) sujet = QStringLiteral("j'");
    if (q.tempsDemande == Temps::subjonctif)
        sujet = (commenceParVoyelle(sujet.toLower()) ? QStringLiteral("qu'") : QStringLiteral("que ")) + sujet;
    return sujet.endsWith(QLatin1Char('\'')) ? QString(sujet + f) : QString(sujet + QLatin1Char(' ') + f);
}

// The pronoun a person is said with ("comme avec « tu »").
QString pronomDeLaPersonne(int personne) {
    static const char* const pronoms[] = {"je", "tu", "il", "nous", "vous", "ils"};
    return personne >= 1 && personne <= 6 ? QString::fromLatin1(pronoms[personne - 1]) : QString();
}

struct SansSujet {
    QString forme;
    int personne = 0; // the person of the subject typed, 0 when none
};

// The typed text without the subject written before it (exercise 1 admits it).
SansSujet sansSujet(const QString& tape) {
    static const QList<std::pair<QString, int>> sujets = [] {
        QList<std::pair<QString, int>> s;
        for (int n = 1; n <= Sujets::nombre; ++n)
            s.append({Sujets::texte(n).toLower(), Sujets::sujet(n).personne});
        s.append({QStringLiteral("j'"), 1});
        // The longest first, so that "elles" is not read as "elle" and an "s".
        std::sort(s.begin(), s.end(), [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
        return s;
    }();
    QString t = tape;
    for (const QString& que : {QStringLiteral("que "), QStringLiteral("qu'")})
        if (t.startsWith(que) && t.size() > que.size()) {
            t = t.mid(que.size());
            break;
        }
    for (const auto& [sujet, personne] : sujets) {
        if (!t.startsWith(sujet) || t.size() <= sujet.size()) continue;
        if (sujet.endsWith(QLatin1Char('\''))) return {t.mid(sujet.size()), personne};
        if (t.at(sujet.size()) == QLatin1Char(' ')) return {t.mid(sujet.size() + 1), personne};
    }
    return {tape, 0};
}

// --- Every form of the question's verb, through the catalogue ---

struct Forme {
    QString texte; // normalised
    QString temps; // label of the tense, or a non-finite form's name
    int personne = 0;
};

struct FormesDuVerbe {
    QString cle;
    QList<Forme> conjuguees;
    QList<Forme> nonConjuguees; // infinitive, past participle with its agreements, present participle
};

const VerbeCatalogue* verbeDe(const Question& q) {
    if (!q.codeGroupe.isEmpty() && !q.codeVerbe.isEmpty())
        for (const VerbeCatalogue& v : Catalogue::verbesDeLaFamille(q.codeGroupe.front(), q.codeVerbe.front()))
            if (v.infinitif == q.infinitif && v.codeAuxiliaire == q.codeAuxiliaire) return &v;
    for (const VerbeCatalogue& v : Catalogue::tousLesVerbes())
        if (v.infinitif == q.infinitif && v.codeAuxiliaire == q.codeAuxiliaire) return &v;
    return nullptr;
}

void ajouterForme(QList<Forme>& formes, const QString& texte, const QString& temps, int personne) {
    const QString n = normaliser(texte);
    if (n.isEmpty()) return;
    for (const Forme& f : formes)
        if (f.texte == n && f.temps == temps && f.personne == personne) return;
    formes.append({n, temps, personne});
}

QString participePresentDe(const Question& c) {
    return c.participePresentFin.isEmpty() ? QString() : c.radical + c.participePresentFin;
}

// The verb's forms, the last verb's kept: a sweep, or a pupil who misses the same verb
// twice, does not conjugate it again.
const FormesDuVerbe& formesDuVerbe(const VerbeCatalogue& v) {
    thread_local FormesDuVerbe dernier;
    const QString cle = QString(v.groupe) + v.famille + v.infinitif + QLatin1Char('|') + v.codeAuxiliaire;
    if (dernier.cle == cle) return dernier;
    FormesDuVerbe f;
    f.cle = cle;
    const EtatJeu etat = etatDeConjugaison();
    Question c;
    for (const QString& temps : tempsDeConjugaison()) {
        Catalogue::ConjugaisonDuTemps conjugaison(etat, c, v, temps);
        const bool compose = Temps::estCompose(temps);
        QList<int> sujets = sujetsDeConjugaison(temps);
        if (temps != Temps::imperatif) sujets << 4 << 8 << 9; // Elle, Elles, On: the agreements
        for (int sujet : sujets)
            for (QChar accord : compose ? QStringLiteral("1234") : QStringLiteral("1")) {
                if (!conjugaison.conjuguer(sujet, accord)) continue;
                ajouterForme(f.conjuguees, c.reponseAttendue, temps, c.numPersonne);
                if (c.deuxReponses == 1 && !c.autreTerminaison.isEmpty())
                    ajouterForme(f.conjuguees, c.autreReponse, temps, c.numPersonne);
                if (temps == Temps::present && sujet == 1) {
                    ajouterForme(f.nonConjuguees, participePresentDe(c), CauseErreur::participePresent, 0);
                    if (!c.autreParticipePresentFin.isEmpty())
                        ajouterForme(f.nonConjuguees, c.radical + c.autreParticipePresentFin,
                                     CauseErreur::participePresent, 0);
                }
            }
    }
    ajouterForme(f.nonConjuguees, v.infinitifSimple, CauseErreur::infinitif, 0);
    ajouterForme(f.nonConjuguees, v.infinitif, CauseErreur::infinitif, 0);
    for (const QString& fin : {QString(), QStringLiteral("e"), QStringLiteral("s"), QStringLiteral("es")})
        ajouterForme(f.nonConjuguees, v.participePasse + fin, CauseErreur::participePasse, 0);
    dernier = std::move(f);
    return dernier;
}

// --- The forms of every verb of the program, for "another verb" ---

enum class Sorte : quint8 { Conjuguee, Participe, Infinitif, ParticipePresent };

struct FormeAutreVerbe {
    qint32 verbe; // in Catalogue::tousLesVerbes()
    Sorte sorte;
};

// The last word of a form: the verb itself, without its pronoun or auxiliary.
QString dernierMot(const QString& forme) {
    const qsizetype blanc = forme.lastIndexOf(QLatin1Char(' '));
    const qsizetype apostrophe = forme.lastIndexOf(QLatin1Char('\''));
    return forme.mid(std::max(blanc, apostrophe) + 1);
}

const QHash<QString, QList<FormeAutreVerbe>>& formesDuProgramme() {
    static const QHash<QString, QList<FormeAutreVerbe>> index = [] {
        QHash<QString, QList<FormeAutreVerbe>> t;
        t.reserve(40000);
        const auto ajouter = [&t](const QString& forme, qint32 verbe, Sorte sorte) {
            const QString n = normaliser(forme);
            if (n.isEmpty()) return;
            QList<FormeAutreVerbe>& l = t[n];
            for (const FormeAutreVerbe& f : l)
                if (f.verbe == verbe && f.sorte == sorte) return;
            l.append({verbe, sorte});
        };
        const EtatJeu etat = etatDeConjugaison();
        const QList<VerbeCatalogue>& verbes = Catalogue::tousLesVerbes();
        Question c;
        for (qint32 i = 0; i < verbes.size(); ++i) {
            const VerbeCatalogue& v = verbes.at(i);
            for (const QString& temps : tempsDeConjugaison()) {
                if (Temps::estCompose(temps)) continue;
                Catalogue::ConjugaisonDuTemps conjugaison(etat, c, v, temps);
                for (int sujet : sujetsDeConjugaison(temps)) {
                    if (!conjugaison.conjuguer(sujet)) continue;
                    ajouter(dernierMot(c.reponseAttendue), i, Sorte::Conjuguee);
                    if (c.deuxReponses == 1 && !c.autreTerminaison.isEmpty())
                        ajouter(dernierMot(c.autreReponse), i, Sorte::Conjuguee);
                    if (temps == Temps::present && sujet == 1)
                        ajouter(participePresentDe(c), i, Sorte::ParticipePresent);
                }
            }
            ajouter(v.infinitifSimple, i, Sorte::Infinitif);
            for (const QString& fin : {QString(), QStringLiteral("e"), QStringLiteral("s"), QStringLiteral("es")})
                ajouter(v.participePasse + fin, i, Sorte::Participe);
        }
        return t;
    }();
    return index;
}

// --- Endings that sound the same ---

bool dans(const QString& fin, std::initializer_list<const char16_t*> liste) {
    for (const char16_t* l : liste)
        if (fin == QStringView(l)) return true;
    return false;
}

bool memeSon(const QString& a, const QString& b) {
    if (a == b) return false;
    const auto e = {u"é", u"er", u"ez", u"ai", u"ais", u"ait", u"aient", u"ée", u"és", u"ées"};
    const auto accords = {u"é", u"ée", u"és", u"ées"};
    if (dans(a, e) && dans(b, e) && !(dans(a, accords) && dans(b, accords))) return true;
    const auto muettes = {u"", u"e", u"s", u"es", u"t", u"ts", u"x", u"d", u"ds", u"ent", u"nt"};
    return dans(a, muettes) && dans(b, muettes);
}

struct FinTrouvee {
    QString attendue; // the right form's ending
    QString tapee;
    qsizetype debut = 0; // where the endings start
};

// The two texts differ only by endings of the same sound: the longest such endings.
std::optional<FinTrouvee> finHomophone(const QString& juste, const QString& tape) {
    qsizetype commun = 0;
    while (commun < juste.size() && commun < tape.size() && juste.at(commun) == tape.at(commun)) ++commun;
    for (qsizetype k = std::max<qsizetype>(1, commun - 5); k <= commun; ++k) {
        const QString a = juste.mid(k);
        const QString b = tape.mid(k);
        if (a.contains(QLatin1Char(' ')) || b.contains(QLatin1Char(' '))) continue;
        if (memeSon(a, b)) return FinTrouvee{a, b, k};
    }
    return std::nullopt;
}

// --- Accents, doubled consonants, stem changes ---

QString sansAccents(const QString& texte) {
    QString t;
    t.reserve(texte.size());
    for (QChar c : texte) {
        if (c == u'ç') {
            t += c; // the cedilla is a stem change, not an accent
            continue;
        }
        const QString d = QString(c).normalized(QString::NormalizationForm_D);
        t += d.front();
    }
    return t;
}

int accents(const QString& texte) {
    int n = 0;
    for (QChar c : texte)
        if (c != u'ç' && QString(c).normalized(QString::NormalizationForm_D).size() > 1) ++n;
    return n;
}

bool consonne(QChar c) {
    return c.isLetter() && !QStringLiteral("aeiouyéèêëàâîïôûùü").contains(c);
}

// The right form with one of its doubled consonants single is the typed one, or the
// other way round. The letter, and true when the right form doubles it.
std::optional<std::pair<QChar, bool>> consonneDoublee(const QString& juste, const QString& tape) {
    const auto chercher = [](const QString& double_, const QString& simple) -> std::optional<QChar> {
        if (double_.size() != simple.size() + 1) return std::nullopt;
        for (qsizetype i = 0; i + 1 < double_.size(); ++i)
            if (double_.at(i) == double_.at(i + 1) && consonne(double_.at(i)) &&
                QString(double_).remove(i, 1) == simple)
                return double_.at(i);
        return std::nullopt;
    };
    if (const auto c = chercher(juste, tape)) return std::pair{*c, true};
    if (const auto c = chercher(tape, juste)) return std::pair{*c, false};
    return std::nullopt;
}

struct ChangementRadical {
    const char16_t* juste;
    const char16_t* tape;
    QChar lettre;
};
// The stem changes of the first group: the e that keeps g soft before a and o, the
// cedilla that keeps c soft, the y that becomes i before a silent e; each left out or
// put where it does not belong.
constexpr ChangementRadical changements[] = {
    {u"gea", u"ga", u'e'}, {u"geo", u"go", u'e'}, {u"gi", u"gei", u'e'}, {u"ge", u"gee", u'e'},
    {u"ça", u"ca", u'ç'},  {u"ço", u"co", u'ç'},  {u"çu", u"cu", u'ç'},  {u"ci", u"çi", u'ç'},
    {u"ce", u"çe", u'ç'},  {u"ie", u"ye", u'i'},  {u"iss", u"", u's'},
};

std::optional<QChar> radicalChange(const QString& juste, const QString& tape) {
    for (const ChangementRadical& c : changements) {
        const QString de = QString::fromUtf16(c.juste);
        const QString en = QString::fromUtf16(c.tape);
        for (qsizetype i = juste.indexOf(de); i >= 0; i = juste.indexOf(de, i + 1))
            if (QString(juste).replace(i, de.size(), en) == tape) return c.lettre;
    }
    return std::nullopt;
}

// --- The sentences ---

struct Situation {
    const Question& q;
    int exercice;
    QString forme;             // the right form, normalised, without its subject
    QString demande;           // what is asked: a tense label, or a non-finite form
    bool conjugue = false;     // exercise 1
};

QString verbeCite(const Question& q) {
    return cite(q.infinitif);
}

// "avec « ils », au présent, " for a conjugated form; "à l'infinitif, " otherwise.
QString ouEtQuand(const Situation& c) {
    const QString temps = CauseErreur::nomDuTemps(c.demande);
    if (!c.conjugue) return temps;
    if (c.q.tempsDemande == Temps::imperatif) return temps;
    return QStringLiteral("avec ") + cite(sujetDansLaPhrase(c.q.sujet)) + QStringLiteral(", ") + temps;
}

QString onEcrit(const Diagnostic& d) {
    return QStringLiteral("on écrit") + deuxPoints() + d.juste + QLatin1Char('.');
}

QString phrase(const Diagnostic& d, const Situation& c) {
    const Question& q = c.q;
    switch (d.cause) {
    case Cause::Personne:
        if (c.conjugue && q.numPersonne == 6 && d.personneEcrite == 3 && q.tempsDemande != Temps::imperatif &&
            c.forme.endsWith(QStringLiteral("nt")))
            return QStringLiteral("Attention à la terminaison") + deuxPoints() + QStringLiteral("avec ") +
                   cite(sujetDansLaPhrase(q.sujet)) + QStringLiteral(", le verbe se termine par -nt.");
        if (q.tempsDemande == Temps::imperatif)
            return QStringLiteral("Tu as écrit le verbe comme avec ") + cite(pronomDeLaPersonne(d.personneEcrite)) +
                   QStringLiteral(". Ici, ") + onEcrit(d);
        return QStringLiteral("Tu as écrit le verbe comme avec ") + cite(pronomDeLaPersonne(d.personneEcrite)) +
               QStringLiteral(". Avec ") + cite(sujetDansLaPhrase(q.sujet)) + QStringLiteral(", ") + onEcrit(d);
    case Cause::Temps:
        return QStringLiteral("Tu as écrit le verbe ") + CauseErreur::nomDuTemps(d.tempsEcrit) + QStringLiteral(". ") +
               majusculeInitiale(CauseErreur::nomDuTemps(c.demande)) + QStringLiteral(", ") + onEcrit(d);
    case Cause::AutreVerbe:
        return QStringLiteral("Tu as écrit le verbe ") + cite(d.autreInfinitif) + QStringLiteral(", mais ici c'est le verbe ") +
               verbeCite(q) + (c.exercice == 3 || c.exercice == 14 ? QStringLiteral(".") : deuxPoints() + d.juste + QLatin1Char('.'));
    case Cause::Terminaison: {
        const QString debut = QStringLiteral("Attention à la terminaison") + deuxPoints();
        if (d.finParticipe) {
            const QString participe = c.exercice == 7 ? QStringLiteral("le participe présent") : QStringLiteral("le participe passé");
            if (d.fin.isEmpty()) return debut + participe + QStringLiteral(" de ") + verbeCite(q) + QStringLiteral(" s'écrit ") + cite(d.juste.section(QLatin1Char(' '), -1)) + QLatin1Char('.');
            return debut + participe + QStringLiteral(" de ") + verbeCite(q) + QStringLiteral(" se termine par -") + d.fin + QLatin1Char('.');
        }
        const QString ou = ouEtQuand(c);
        if (d.fin.isEmpty())
            return debut + ou + QStringLiteral(", on écrit ") + cite(c.forme) + QLatin1Char('.');
        if (c.exercice == 3 || c.exercice == 14)
            return debut + QStringLiteral("à l'infinitif, le verbe se termine par -") + d.fin + QLatin1Char('.');
        return debut + ou + QStringLiteral(", le verbe se termine par -") + d.fin + QLatin1Char('.');
    }
    case Cause::Auxiliaire: {
        const bool etre = q.typeAuxiliaire == 2 || q.codeAuxiliaire == u"s";
        return QStringLiteral("Attention à l'auxiliaire") + deuxPoints() + QStringLiteral("le verbe ") + verbeCite(q) +
               QStringLiteral(" se conjugue avec ") + cite(etre ? QStringLiteral("être") : QStringLiteral("avoir")) +
               QStringLiteral(". ") + majusculeInitiale(onEcrit(d));
    }
    case Cause::Accord: {
        const QString debut = QStringLiteral("Attention à l'accord") + deuxPoints();
        if (c.exercice == 6)
            return debut + QStringLiteral("ici, le participe passé s'écrit sans accord. ") + majusculeInitiale(onEcrit(d));
        if (d.accord == CauseErreur::Accord::Ajoute && q.typeAuxiliaire == 1)
            return debut + QStringLiteral("avec ") + cite(QStringLiteral("avoir")) +
                   QStringLiteral(", le participe passé ne s'accorde pas avec le sujet. ") + majusculeInitiale(onEcrit(d));
        return debut + QStringLiteral("avec ") + cite(QStringLiteral("être")) +
               QStringLiteral(", le participe passé s'accorde avec le sujet ") + cite(sujetDansLaPhrase(q.sujet)) +
               QStringLiteral(". ") + majusculeInitiale(onEcrit(d));
    }
    case Cause::Accent:
        return (d.accentManquant ? QStringLiteral("Il manque un accent. ") : QStringLiteral("Attention aux accents. ")) +
               majusculeInitiale(onEcrit(d));
    case Cause::Consonne:
        return QStringLiteral("Attention aux lettres doublées") + deuxPoints() + QStringLiteral("on écrit ") + cite(c.forme) +
               (d.doublee ? QStringLiteral(" avec deux ") : QStringLiteral(" avec un seul ")) + cite(QString(d.lettre)) +
               QLatin1Char('.');
    case Cause::Radical:
        if (d.lettre == u'ç')
            return QStringLiteral("Attention au radical") + deuxPoints() + QStringLiteral("devant ") + cite(QStringLiteral("a")) +
                   QStringLiteral(" ou ") + cite(QStringLiteral("o")) + QStringLiteral(", le ") + cite(QStringLiteral("c")) +
                   QStringLiteral(" prend une cédille, mais pas devant ") + cite(QStringLiteral("e")) + QStringLiteral(" ou ") +
                   cite(QStringLiteral("i")) + QStringLiteral(". ") + majusculeInitiale(onEcrit(d));
        if (d.lettre == u'e')
            return QStringLiteral("Attention au radical") + deuxPoints() + QStringLiteral("devant ") + cite(QStringLiteral("a")) +
                   QStringLiteral(" ou ") + cite(QStringLiteral("o")) + QStringLiteral(", on garde le ") + cite(QStringLiteral("e")) +
                   QStringLiteral(" après le ") + cite(QStringLiteral("g")) + QStringLiteral(", mais pas devant ") +
                   cite(QStringLiteral("e")) + QStringLiteral(" ou ") + cite(QStringLiteral("i")) + QStringLiteral(". ") +
                   majusculeInitiale(onEcrit(d));
        return QStringLiteral("Attention au radical du verbe. ") + majusculeInitiale(onEcrit(d));
    case Cause::Autre:
        break;
    }
    return QStringLiteral("Regarde bien la bonne réponse et compare-la avec la tienne.");
}

// --- The diagnosis ---

// What the exercise asks: every admitted form (normalised, no subject), the first being
// the one the correction shows, and what it is (a tense label or a non-finite form).
struct Attendu {
    QStringList formes;
    QString demande;
};

Attendu attendu(const Question& q, int exercice) {
    Attendu a;
    const auto ajouter = [&a](const QString& f) {
        const QString n = normaliser(f);
        if (!n.isEmpty() && !a.formes.contains(n)) a.formes << n;
    };
    switch (exercice) {
    case 1:
        a.demande = q.tempsDemande;
        ajouter(q.reponseAttendue);
        if (q.deuxReponses == 1 && !q.autreTerminaison.isEmpty()) ajouter(q.autreReponse);
        if (q.typeAuxiliaire == 2 && !q.participe.isEmpty()) {
            const QString debut = q.reponseAttendue.left(QString(q.pronomReflechi + q.auxiliaire).size());
            Question c = q;
            c.accordEtre = 1;
            for (int k : FormesAdmises::accordsAvecEtre(q)) ajouter(debut + FormesAdmises::participeAccorde(c, k));
        }
        for (const QString& f : FormesAdmises::formesAvecLAutreAuxiliaire(q)) ajouter(f);
        break;
    case 3:
    case 14:
        a.demande = CauseErreur::infinitif;
        ajouter(q.infinitif);
        ajouter(FormesAdmises::infinitifRectifie(q.infinitif));
        if (q.infinitif.endsWith(q.infinitifSimple)) ajouter(q.infinitifSimple);
        break;
    case 6:
        a.demande = CauseErreur::participePasse;
        ajouter(q.participePasse);
        break;
    case 7:
        a.demande = CauseErreur::participePresent;
        ajouter(q.radical + q.participePresentFin);
        if (!q.autreParticipePresentFin.isEmpty()) ajouter(q.radical + q.autreParticipePresentFin);
        break;
    default:
        break;
    }
    return a;
}

// The right form the correction shows, as typed.
QString formeJuste(const Question& q, int exercice) {
    switch (exercice) {
    case 1: return q.reponseAttendue.simplified();
    case 3:
    case 14: return q.infinitif;
    case 6: return q.participePasse;
    case 7: return q.radical + q.participePresentFin;
    default: return q.reponseAttendue.simplified();
    }
}

class Recherche {
public:
    Recherche(const Question& q, int exercice, const QString& tape)
        : q_(q), exercice_(exercice), attendu_(attendu(q, exercice)) {
        const QString n = normaliser(tape);
        tape_ = n;
        // In exercise 1 the first word may be the subject, or the reflexive pronoun the
        // answer starts with (nous nous levons, nous levons): the text is taken whole
        // first, then without the subject.
        if (exercice == 1) {
            const SansSujet s = sansSujet(n);
            if (s.personne != 0) sansSujet_ = s;
        }
        verbe_ = verbeDe(q);
    }

    Diagnostic trouver() {
        Diagnostic d = chercher();
        if (d.cause != Cause::Autre || !sansSujet_) return d;
        tape_ = sansSujet_->forme;
        personneTapee_ = sansSujet_->personne;
        return chercher();
    }

    const Attendu& attenduDe() const { return attendu_; }

private:
    Diagnostic chercher() {
        Diagnostic d;
        if (attendu_.formes.isEmpty() || tape_.isEmpty()) return d;
        const bool conjugue = exercice_ == 1;
        if (conjugue) {
            if (personne(d) || temps(d, false) || autreVerbe(d) || accord(d) || terminaison(d) || auxiliaire(d) ||
                temps(d, true))
                return d;
        } else {
            // For an infinitive or a participle, an ending that sounds the same is surer than
            // a conjugated form that happens to sound like it (chantez for chanter).
            if (accord(d) || terminaison(d) || temps(d, false) || temps(d, true) || autreVerbe(d)) return d;
        }
        if (accent(d) || consonnes(d) || radical(d)) return d;
        return d;
    }

    const QString& premier() const { return attendu_.formes.front(); }

    // The right verb at another person of the tense asked (or the right form after the
    // subject of another person).
    bool personne(Diagnostic& d) {
        if (!verbe_) return false;
        if (personneTapee_ != 0 && personneTapee_ != q_.numPersonne && attendu_.formes.contains(tape_)) {
            d.cause = Cause::Personne;
            d.personneEcrite = personneTapee_;
            return true;
        }
        int trouvee = 0;
        for (const Forme& f : formesDuVerbe(*verbe_).conjuguees) {
            if (f.temps != q_.tempsDemande || f.texte != tape_ || f.personne == q_.numPersonne) continue;
            // The same person of the other number first: "il" for "ils".
            if (trouvee == 0 || (f.personne - 1) % 3 == (q_.numPersonne - 1) % 3) trouvee = f.personne;
        }
        if (trouvee == 0) return false;
        d.cause = Cause::Personne;
        d.personneEcrite = trouvee;
        return true;
    }

    // The right verb in another tense (nonConjuguees: the infinitive or a participle for a
    // conjugated form, or a conjugated form for an infinitive or a participle).
    bool temps(Diagnostic& d, bool nonConjuguees) {
        if (!verbe_) return false;
        const FormesDuVerbe& formes = formesDuVerbe(*verbe_);
        const QList<Forme>& liste = nonConjuguees == (exercice_ == 1) ? formes.nonConjuguees : formes.conjuguees;
        // The tense of the sentence first (exercise 3 shows the verb in it), then the first
        // tense of the table at the person asked, the imperative last.
        QString trouve;
        int meilleur = -1;
        for (const Forme& f : liste) {
            if (f.texte != tape_ || f.temps == attendu_.demande) continue;
            const int rang = exercice_ != 1 && f.temps == q_.tempsDemande ? 3
                             : f.temps == Temps::imperatif              ? 0
                             : f.personne == q_.numPersonne             ? 2
                                                                        : 1;
            if (rang > meilleur) {
                meilleur = rang;
                trouve = f.temps;
            }
        }
        if (trouve.isEmpty()) return false;
        d.cause = Cause::Temps;
        d.tempsEcrit = trouve;
        return true;
    }

    // A form of another verb of the program, of the same sort as the one asked.
    bool autreVerbe(Diagnostic& d) {
        Sorte sorte = Sorte::Conjuguee;
        QString mot = tape_;
        switch (exercice_) {
        case 1:
            if (Temps::estCompose(q_.tempsDemande)) sorte = Sorte::Participe;
            mot = dernierMot(tape_);
            break;
        case 3:
        case 14: sorte = Sorte::Infinitif; break;
        case 6: sorte = Sorte::Participe; break;
        case 7: sorte = Sorte::ParticipePresent; break;
        default: return false;
        }
        const auto it = formesDuProgramme().constFind(mot);
        if (it == formesDuProgramme().cend()) return false;
        const QList<VerbeCatalogue>& verbes = Catalogue::tousLesVerbes();
        QString autre;
        for (const FormeAutreVerbe& f : it.value()) {
            const VerbeCatalogue& v = verbes.at(f.verbe);
            // The same verb with or without its pronoun is no other verb.
            if (v.infinitifSimple == q_.infinitifSimple) return false;
            if (f.sorte == sorte && autre.isEmpty()) autre = v.infinitifSimple;
        }
        if (autre.isEmpty()) return false;
        // In a compound tense the words before the participle are the right ones.
        if (exercice_ == 1 && sorte == Sorte::Participe) {
            const QString debut = tape_.chopped(mot.size());
            bool bon = false;
            for (const QString& a : attendu_.formes)
                bon = bon || a.startsWith(debut);
            if (!bon) return false;
        }
        d.cause = Cause::AutreVerbe;
        d.autreInfinitif = autre;
        return true;
    }

    // The participle with another agreement than the one asked.
    bool accord(Diagnostic& d) {
        const QString participe = normaliser(q_.participePasse);
        if (participe.isEmpty()) return false;
        static const QStringList suffixes{QString(), QStringLiteral("e"), QStringLiteral("s"), QStringLiteral("es")};
        QString debut;
        if (exercice_ == 6) {
            debut.clear();
        } else if (exercice_ == 1 && Temps::estCompose(q_.tempsDemande)) {
            const qsizetype i = premier().lastIndexOf(participe);
            if (i < 0) return false;
            debut = premier().left(i);
        } else {
            return false;
        }
        if (!tape_.startsWith(debut + participe)) return false;
        const QString fin = tape_.mid(debut.size() + participe.size());
        if (!suffixes.contains(fin)) return false;
        // The suffix of the right form, and whether some admitted form agrees.
        const QString finJuste = premier().startsWith(debut + participe) ? premier().mid(debut.size() + participe.size()) : QString();
        d.cause = Cause::Accord;
        const bool accordeAvecLeSujet = exercice_ == 1 && (q_.typeAuxiliaire == 2 || q_.codeAuxiliaire == u"s");
        if (!accordeAvecLeSujet)
            d.accord = CauseErreur::Accord::Ajoute;
        else if (fin.isEmpty() && !finJuste.isEmpty())
            d.accord = CauseErreur::Accord::Manquant;
        else
            d.accord = CauseErreur::Accord::AutreSujet;
        return true;
    }

    bool terminaison(Diagnostic& d) {
        for (const QString& juste : attendu_.formes) {
            const std::optional<FinTrouvee> f = finHomophone(juste, tape_);
            if (!f) continue;
            d.cause = Cause::Terminaison;
            // Letters left out at the end are named themselves: "-nt" for "chante" written
            // for "chantent".
            d.fin = f->tapee.size() < f->attendue.size() && f->attendue.startsWith(f->tapee)
                        ? f->attendue.mid(f->tapee.size())
                        : f->attendue;
            const QString participe = normaliser(q_.participePasse);
            d.finParticipe = exercice_ == 6 || exercice_ == 7 ||
                             (exercice_ == 1 && Temps::estCompose(q_.tempsDemande) && !participe.isEmpty() &&
                              f->debut > juste.lastIndexOf(QLatin1Char(' ')));
            return true;
        }
        return false;
    }

    // The other auxiliary, in the same tense and person, before the participle.
    bool auxiliaire(Diagnostic& d) {
        if (exercice_ != 1 || !Temps::estCompose(q_.tempsDemande) || q_.typeAuxiliaire < 1 || q_.typeAuxiliaire > 2)
            return false;
        if (FormesAdmises::deuxAuxiliaires(q_)) return false;
        Question c = q_;
        const int autre = q_.typeAuxiliaire == 1 ? 2 : 1;
        const QString aux = normaliser(conjuguerAuxiliaire(c, Temps::marqueurCompose(q_.tempsDemande), autre));
        const QString participe = normaliser(q_.participePasse);
        if (aux.isEmpty() || participe.isEmpty()) return false;
        const QString pronom = normaliser(q_.pronomReflechi);
        for (const QString& debut : {QString(), QString(pronom + QLatin1Char(' '))})
            for (const QString& fin : {QString(), QStringLiteral("e"), QStringLiteral("s"), QStringLiteral("es")})
                if (tape_ == normaliser(debut + aux + QLatin1Char(' ') + participe + fin)) {
                    d.cause = Cause::Auxiliaire;
                    return true;
                }
        return false;
    }

    bool accent(Diagnostic& d) {
        for (const QString& juste : attendu_.formes)
            if (juste != tape_ && sansAccents(juste) == sansAccents(tape_)) {
                d.cause = Cause::Accent;
                d.accentManquant = accents(tape_) < accents(juste);
                return true;
            }
        return false;
    }

    bool consonnes(Diagnostic& d) {
        for (const QString& juste : attendu_.formes)
            if (const auto c = consonneDoublee(juste, tape_)) {
                d.cause = Cause::Consonne;
                d.lettre = c->first;
                d.doublee = c->second;
                return true;
            }
        return false;
    }

    bool radical(Diagnostic& d) {
        for (const QString& juste : attendu_.formes)
            if (const auto c = radicalChange(juste, tape_)) {
                d.cause = Cause::Radical;
                d.lettre = *c;
                return true;
            }
        return false;
    }

    const Question& q_;
    int exercice_;
    Attendu attendu_;
    QString tape_;
    int personneTapee_ = 0;
    std::optional<SansSujet> sansSujet_;
    const VerbeCatalogue* verbe_ = nullptr;
};

} // namespace

QString CauseErreur::code(Cause cause) {
    switch (cause) {
    case Cause::Personne: return QStringLiteral("personne");
    case Cause::Temps: return QStringLiteral("temps");
    case Cause::AutreVerbe: return QStringLiteral("autre-verbe");
    case Cause::Terminaison: return QStringLiteral("terminaison");
    case Cause::Auxiliaire: return QStringLiteral("auxiliaire");
    case Cause::Accord: return QStringLiteral("accord");
    case Cause::Accent: return QStringLiteral("accent");
    case Cause::Consonne: return QStringLiteral("consonne");
    case Cause::Radical: return QStringLiteral("radical");
    case Cause::Autre: break;
    }
    return QStringLiteral("autre");
}

QList<CauseErreur::Cause> CauseErreur::toutes() {
    return {Cause::Personne, Cause::Temps,  Cause::AutreVerbe, Cause::Terminaison, Cause::Auxiliaire,
            Cause::Accord,   Cause::Accent, Cause::Consonne,   Cause::Radical,     Cause::Autre};
}

QString CauseErreur::nomDuTemps(const QString& libelle) {
    struct Nom {
        const QString* libelle;
        const char* nom;
    };
    static const Nom noms[] = {
        {&Temps::present, "au présent"},
        {&Temps::futur, "au futur"},
        {&Temps::imparfait, "à l'imparfait"},
        {&Temps::passeCompose, "au passé composé"},
        {&Temps::passeSimple, "au passé simple"},
        {&Temps::plusQueParfait, "au plus-que-parfait"},
        {&Temps::futurAnterieur, "au futur antérieur"},
        {&Temps::passeAnterieur, "au passé antérieur"},
        {&Temps::imperatif, "à l'impératif"},
        {&Temps::subjonctif, "au subjonctif"},
        {&Temps::conditionnel, "au conditionnel"},
        {&infinitif, "à l'infinitif"},
        {&participePasse, "au participe passé"},
        {&participePresent, "au participe présent"},
    };
    for (const Nom& n : noms)
        if (*n.libelle == libelle) return QString::fromUtf8(n.nom);
    return QString();
}

CauseErreur::Diagnostic CauseErreur::diagnostiquer(const Question& q, int exercice, const QString& tape) {
    Recherche recherche(q, exercice, tape);
    Diagnostic d = recherche.trouver();
    d.reponse = tape.simplified();
    d.juste = avecSujet(q, formeJuste(q, exercice), exercice);
    const Attendu& a = recherche.attenduDe();
    Situation c{q, exercice, a.formes.isEmpty() ? QString() : a.formes.front(), a.demande, exercice == 1};
    d.phrase = phrase(d, c);
    return d;
}
