#pragma once

#include <QString>
#include <array>

// The one current question: the tense and subject asked, the verb drawn, and the
// expected answer cut into the pieces the exercises need. The generator builds it;
// the exercises read it; the correction table saves and restores it whole.
struct Question {
    // Tense and person
    QString tempsDemande;
    int numPersonne = 0;
    int numSujet = 0;
    QString sujet;
    // accordSujet[genre][nombre]: genre 0 masculine, 1 feminine; nombre 0 singular, 1 plural
    std::array<std::array<int, 2>, 2> accordSujet{};
    QString personneImperatif;

    // Verb
    QString codeGroupe;
    QString codeVerbe;
    QString infinitif;
    QString infinitifSimple;
    QString pronomInfinitif;
    QString complement;
    QString codeAuxiliaire;
    int typeAuxiliaire = 0;
    int accordEtre = 0;
    int participeEnS = 0;
    QString participePasse;
    QString participeBase;
    QString participePresentFin;
    QString autreParticipePresentFin;

    // Answer pieces, joined in this order
    QString pronomReflechi;
    QString auxiliaire;
    QString radical;
    QString voyelleRadical;
    QString finRadical;
    QString terminaison;
    QString participe;

    QString reponseAttendue;
    QString autreTerminaison;
    int deuxReponses = 0;
    QString autreReponse;
    std::array<QString, 4> suffixesAccord;
    QString codeAccord;
    QString formeAuxiliaire;
    QString syllabeDoublable;
    QString consonneDoublee;

    // Engine control flags, set by the callers
    int modeCorrection = 0;
    int garderTemps = 0;
    int quatreTemps = 0;
    int presentSeul = 0;
    std::array<int, 3> nbSujets{0, 37, 37}; // per player, 1..2

    bool operator==(const Question&) const = default;
};

// The tenses and modes: code letter, label and compound-tense marker
// (1 passé composé, 2 futur antérieur, 3 plus-que-parfait, 4 passé antérieur; 0 simple).
namespace Temps {
inline const QString present = QStringLiteral("au PRÉSENT");
inline const QString futur = QStringLiteral("au FUTUR");
inline const QString imparfait = QStringLiteral("à l'IMPARFAIT");
inline const QString passeCompose = QStringLiteral("au PASSÉ COMPOSÉ");
inline const QString passeSimple = QStringLiteral("au PASSÉ SIMPLE");
inline const QString plusQueParfait = QStringLiteral("au PLUS QUE PARFAIT");
inline const QString futurAnterieur = QStringLiteral("au FUTUR ANTÉRIEUR");
inline const QString passeAnterieur = QStringLiteral("au PASSÉ ANTÉRIEUR");
inline const QString imperatif = QStringLiteral("à l'IMPÉRATIF PRÉSENT");
inline const QString subjonctif = QStringLiteral("au SUBJONCTIF PRÉSENT");
inline const QString conditionnel = QStringLiteral("au CONDITIONNEL PRÉSENT");

// Label of a code "a".."k"; empty for any other text.
QString libelle(const QString& code);
// Code of a label; empty when the label is unknown.
QString code(const QString& libelle);
// Compound-tense marker of a label: 1..4, or 0 for a simple tense or mode.
int marqueurCompose(const QString& libelle);
inline bool estCompose(const QString& libelle) { return marqueurCompose(libelle) != 0; }
} // namespace Temps

// The 37 subjects.
struct Sujet {
    const char* texte; // UTF-8
    int personne;
    bool ms, fs, mp, fp; // admitted agreements
    int aLImperatif;     // subject used instead at the imperative (0: unchanged)
};

namespace Sujets {
constexpr int nombre = 37;
// Row n (1..37).
const Sujet& sujet(int n);
QString texte(int n);
// The imperative's person wording for a person 1..6.
QString personneImperatif(int numPersonne);
} // namespace Sujets
