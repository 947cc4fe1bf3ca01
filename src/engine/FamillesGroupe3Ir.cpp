/*
 * Holds the conjugation data of avoir, être, aller and the third-group verbs in -ir and -oir, and
 * registers each family with the engine's catalogue. Each family is a FamilleIr record (infinitive
 * ending, participles, tense tables, optional second forms) tied to a VerbeIr array, and each form
 * is a row's stem followed by an ending. A FamilleIrVerbes wraps one family: tirer draws a row,
 * retrouver finds the row of an existing record, and conjuguer fills a Question from a row.
 * conjuguer sets the participles, stem and auxiliary, applies the tense table, then adds any
 * second ending and, for sub-list 's', finishes the pronominal forms, in that order.
 * famillesGroupe3Ir builds, once, the table that pairs each family's code and label with its
 * runner and wrapper.
 */
#include "engine/FamillesGroupe3.h"

#include "engine/Famille.h"
#include "engine/IndexFamille.h"
#include "engine/TexteFixe.h"

#include <span>

// The third-group families of avoir, être, aller and the verbs in -ir and -oir.
//
// Every family here is the same procedure fed with its own tables: the infinitive
// ending that the stem lacks, the participles, the endings of each tense (the whole
// form when the stem is empty: ai, suis, vais, meurs), sometimes a second admitted
// ending (assieds / assois), and one row per verb with its sub-list and complement.

namespace {

// One row of a family, meaning one verb in one sub-list. The same stem may appear in two rows with
// different sub-lists (sor in 'a' and 'e'), so the stem alone does not identify a row.
struct VerbeIr {
    char sousListe;         // 's' pronominal, 'a' with avoir, 'e' with être
    const char* radical;    // the infinitive without the family's ending
    const char* complement; // ends the pupil's sentence, full stop included
    // A pronominal verb followed by its direct object (s'ouvrir le crâne): "se" is then
    // an indirect object and the participle stays as it is (elles se sont ouvert le
    // crâne).
    bool sansAccord = false;
    // Endings of its own, for the one verb whose forms leave its model (prévoir).
    const TableTerminaisons* terminaisonsPropres = nullptr;
};

// Describes one family. Its strings are appended to a row's stem: radical "v" with finInfinitif
// "enir" gives "venir", and with participeBase "enu" gives "venu". The span refers to a
// namespace-scope array, so it stays valid for the whole program.
struct FamilleIr {
    const char* finInfinitif;
    const char* participeBase;
    const char* participePresentFin;
    // Stays empty for every family except asseoir.
    const char* autreParticipePresentFin = "";
    int participeEnS = 0;   // 1 when the past participle already ends in s
    const char* sousListes; // the sub-lists the family has, "s" first
    // Its eight slots are filled in one order throughout this file: present, future, imperfect,
    // simple past, subjunctive, conditional, imperative, pronominal imperative. A null slot means
    // the family has no forms for that tense.
    const TableTerminaisons* terminaisons;
    const TableTerminaisons* secondesFormes = nullptr; // nullptr: one form only
    // Every family in this file has at least one row. tirerLigne relies on this when it calls
    // front().
    std::span<const VerbeIr> verbes;
};

// ----- avoir ------------------------------------------------------------------------

const Six presentAvoir{"ai", "as", "a", "avons", "avez", "ont"};
// The stem of avoir is empty, so each entry here is a whole form: "" + "aurai" gives "aurai".
const Six futurAvoir{"aurai", "auras", "aura", "aurons", "aurez", "auront"};
const Six imparfaitAvoir{"avais", "avais", "avait", "avions", "aviez", "avaient"};
const Six passeSimpleAvoir{"eus", "eus", "eut", "eûmes", "eûtes", "eurent"};
const Six subjonctifAvoir{"aie", "aies", "ait", "ayons", "ayez", "aient"};
const Six conditionnelAvoir{"aurais", "aurais", "aurait", "aurions", "auriez", "auraient"};
const Six imperatifAvoir{"aie", "aie", "ayons", "ayons", "ayez", "ayez"};
// The pronominal imperative slot is null because avoir has no 's' row, so listeDuTemps always
// falls back to the plain imperative.
const TableTerminaisons terminaisonsAvoir{&presentAvoir,     &futurAvoir,      &imparfaitAvoir,
                                          &passeSimpleAvoir, &subjonctifAvoir, &conditionnelAvoir,
                                          &imperatifAvoir,   nullptr};
// The single row uses the empty stem, so "" + "avoir" rebuilds the infinitive and "" + "eu" gives
// the participle.
const VerbeIr verbesAvoir[] = {
    {'a', "", "huit ans."},
};
// sousListes is "a" alone, which matches the one row's sub-list, so every draw lands on that row.
const FamilleIr avoir{
    .finInfinitif = "avoir",
    .participeBase = "eu",
    .participePresentFin = "ayant",
    .sousListes = "a",
    .terminaisons = &terminaisonsAvoir,
    .verbes = verbesAvoir,
};

// ----- être -------------------------------------------------------------------------

const Six presentEtre{"suis", "es", "est", "sommes", "êtes", "sont"};
// These are whole forms, as with avoir: "" + "serai" gives "serai".
const Six futurEtre{"serai", "seras", "sera", "serons", "serez", "seront"};
const Six imparfaitEtre{"étais", "étais", "était", "étions", "étiez", "étaient"};
const Six passeSimpleEtre{"fus", "fus", "fut", "fûmes", "fûtes", "furent"};
const Six subjonctifEtre{"sois", "sois", "soit", "soyons", "soyez", "soient"};
const Six conditionnelEtre{"serais", "serais", "serait", "serions", "seriez", "seraient"};
const Six imperatifEtre{"sois", "sois", "soyons", "soyons", "soyez", "soyez"};
const TableTerminaisons terminaisonsEtre{&presentEtre,     &futurEtre,      &imparfaitEtre,
                                         &passeSimpleEtre, &subjonctifEtre, &conditionnelEtre,
                                         &imperatifEtre,   nullptr};
// être takes avoir in its compound tenses: j'ai été.
const VerbeIr verbesEtre[] = {
    {'a', "", "en mesure de le battre."},
};
// The participle is "" + "été" = "été". The row's sub-list 'a' is what makes fixerAuxiliaire pick
// avoir for the compound tenses.
const FamilleIr etre{
    .finInfinitif = "être",
    .participeBase = "été",
    .participePresentFin = "étant",
    .sousListes = "a",
    .terminaisons = &terminaisonsEtre,
    .verbes = verbesEtre,
};

// ----- aller ------------------------------------------------------------------------

const Six presentAller{"vais", "vas", "va", "allons", "allez", "vont"};
// aller changes its stem in the future, so the whole form is written out: "irai" rather than a
// stem plus an ending.
const Six futurAller{"irai", "iras", "ira", "irons", "irez", "iront"};
const Six imparfaitAller{"allais", "allais", "allait", "allions", "alliez", "allaient"};
const Six passeSimpleAller{"allai", "allas", "alla", "allâmes", "allâtes", "allèrent"};
const Six subjonctifAller{"aille", "ailles", "aille", "allions", "alliez", "aillent"};
const Six conditionnelAller{"irais", "irais", "irait", "irions", "iriez", "iraient"};
const Six imperatifAller{"va", "va", "allons", "allons", "allez", "allez"};
const TableTerminaisons terminaisonsAller{&presentAller,     &futurAller,      &imparfaitAller,
                                          &passeSimpleAller, &subjonctifAller, &conditionnelAller,
                                          &imperatifAller,   nullptr};
// Sub-list 'e' is the only one, and sousListes "e" matches it.
const VerbeIr verbesAller[] = {
    {'e', "", "au marché avec grand-mère, faire les courses."},
};
const FamilleIr aller{
    .finInfinitif = "aller",
    .participeBase = "allé",
    .participePresentFin = "allant",
    .sousListes = "e",
    .terminaisons = &terminaisonsAller,
    .verbes = verbesAller,
};

// ----- venir, tenir and their compounds ---------------------------------------------

const Six presentTenir{"iens", "iens", "ient", "enons", "enez", "iennent"};
// Endings start after the stem's consonant: "v" + "iendrai" gives "viendrai", and "t" + "iendrai"
// gives "tiendrai".
const Six futurTenir{"iendrai", "iendras", "iendra", "iendrons", "iendrez", "iendront"};
const Six imparfaitTenir{"enais", "enais", "enait", "enions", "eniez", "enaient"};
// "v" + "înmes" gives "vînmes"; the circumflex sits in the ending, not in the stem.
const Six passeSimpleTenir{"ins", "ins", "int", "înmes", "întes", "inrent"};
const Six subjonctifTenir{"ienne", "iennes", "ienne", "enions", "eniez", "iennent"};
const Six conditionnelTenir{"iendrais",  "iendrais", "iendrait",
                            "iendrions", "iendriez", "iendraient"};
const Six imperatifTenir{"iens", "iens", "enons", "enons", "enez", "enez"};
// Used instead of imperatifTenir only for 's' rows: "souv" + "iens-toi" gives "souviens-toi".
const Six imperatifProTenir{"iens-toi",   "iens-toi",  "enons-nous",
                            "enons-nous", "enez-vous", "enez-vous"};
const TableTerminaisons terminaisonsTenir{&presentTenir,     &futurTenir,       &imparfaitTenir,
                                          &passeSimpleTenir, &subjonctifTenir,  &conditionnelTenir,
                                          &imperatifTenir,   &imperatifProTenir};
// The rows hold 4 in 's', 8 in 'a' and 4 in 'e', which is what nombreDansSousListe counts for each
// letter. The stems entret and ret appear in both 's' and 'a'.
const VerbeIr verbesTenir[] = {
    {'s', "abst", "de manger entre les repas."},
    {'s', "entret", "avec la directrice de l'école."},
    {'s', "ret", "pour ne pas reprendre de la mousse au chocolat."},
    {'s', "souv", "des vacances en Corse."},
    {'a', "t", "la rampe pour descendre les escaliers abrupts."},
    {'a', "dét", "la solution de l'énigme."},
    {'a', "entret", "le vieux meuble avec de la cire."},
    // "la" tringle: the pronoun follows its feminine noun.
    {'a', "maint", "la tringle à rideaux pour la fixer au mur."},
    {'a', "obt", "la récompense attendue."},
    // un balai (the broom) has no final s.
    {'a', "ret", "la tringle à rideau avec un balai."},
    {'a', "sout", "l'enfant blessé."},
    {'a', "prév", "les pompiers pour soigner le blessé."},
    {'e', "v", "à Paris en train."},
    // A colour made of two words takes no hyphen.
    {'e', "dev", "châtain clair."},
    {'e', "interv", "avec vigueur."},
    {'e', "parv", "à la fin du livre."},
};
// sousListes "sae" matches the three sub-lists present in verbesTenir, so a drawn letter always
// has rows here.
const FamilleIr tenir{
    .finInfinitif = "enir",
    .participeBase = "enu",
    .participePresentFin = "enant",
    .sousListes = "sae",
    .terminaisons = &terminaisonsTenir,
    .verbes = verbesTenir,
};

// ----- acquérir, conquérir, reconquérir ---------------------------------------------

const Six presentAcquerir{"iers", "iers", "iert", "érons", "érez", "ièrent"};
// The future drops the é: "acqu" + "errai" gives "acquerrai".
const Six futurAcquerir{"errai", "erras", "erra", "errons", "errez", "erront"};
const Six imparfaitAcquerir{"érais", "érais", "érait", "érions", "ériez", "éraient"};
const Six passeSimpleAcquerir{"is", "is", "it", "îmes", "îtes", "irent"};
const Six subjonctifAcquerir{"ière", "ières", "ière", "érions", "ériez", "ièrent"};
const Six conditionnelAcquerir{"errais", "errais", "errait", "errions", "erriez", "erraient"};
const Six imperatifAcquerir{"iers", "iers", "érons", "érons", "érez", "érez"};
const TableTerminaisons terminaisonsAcquerir{
    &presentAcquerir,    &futurAcquerir,        &imparfaitAcquerir, &passeSimpleAcquerir,
    &subjonctifAcquerir, &conditionnelAcquerir, &imperatifAcquerir, nullptr};
// All three rows use avoir, so sousListes is "a" alone.
const VerbeIr verbesAcquerir[] = {
    {'a', "acqu", "le droit de rejouer la partie de tennis."},
    {'a', "conqu", "le cœur des enfants."},
    {'a', "reconqu", "l'estime du président."},
};
// acquis already ends in s: no s is added for the masculine plural.
const FamilleIr acquerir{
    .finInfinitif = "érir",
    .participeBase = "is",
    .participePresentFin = "érant",
    .participeEnS = 1,
    .sousListes = "a",
    .terminaisons = &terminaisonsAcquerir,
    .verbes = verbesAcquerir,
};

// ----- sentir, mentir, partir, sortir and their compounds ---------------------------

const Six presentSentir{"s", "s", "t", "tons", "tez", "tent"};
// "sen" + "tirai" gives "sentirai" and "par" + "tirai" gives "partirai". The t that the singular
// present lacks is kept in the ending ("sen" + "s" gives "sens").
const Six futurSentir{"tirai", "tiras", "tira", "tirons", "tirez", "tiront"};
const Six imparfaitSentir{"tais", "tais", "tait", "tions", "tiez", "taient"};
const Six passeSimpleSentir{"tis", "tis", "tit", "tîmes", "tîtes", "tirent"};
const Six subjonctifSentir{"te", "tes", "te", "tions", "tiez", "tent"};
const Six conditionnelSentir{"tirais", "tirais", "tirait", "tirions", "tiriez", "tiraient"};
const Six imperatifSentir{"s", "s", "tons", "tons", "tez", "tez"};
const Six imperatifProSentir{"s-toi", "s-toi", "tons-nous", "tons-nous", "tez-vous", "tez-vous"};
const TableTerminaisons terminaisonsSentir{
    &presentSentir,    &futurSentir,        &imparfaitSentir, &passeSimpleSentir,
    &subjonctifSentir, &conditionnelSentir, &imperatifSentir, &imperatifProSentir};
// sortir and ressortir stand in both lists: with avoir they take an object, with être
// they do not.
const VerbeIr verbesSentir[] = {
    {'s', "sen", "en danger en franchissant le torrent."},
    {'s', "ressen", "du rhume attrapé au sport d'hiver."},
    {'s', "repen", "d'avoir commis une faute."},
    {'a', "sen", "l'odeur de la bonne nourriture."},
    {'a', "ressen", "une forte douleur à la cuisse droite."},
    {'a', "men", "pour ne pas faire de peine à Aurélie."},
    {'a', "sor", "le parapluie pour aller faire un tour dehors."},
    {'a', "ressor", "les vieux vêtements enfouis au fond de l'armoire."},
    {'e', "par", "pour toujours en Amérique du Nord."},
    {'e', "repar", "en chantant une chanson entraînante."},
    {'e', "sor", "sous la neige et le froid."},
    {'e', "ressor", "chercher du pain à la boulangerie."},
};
// The participle is "sor" + "ti" = "sorti". Because both sortir rows share this table, only the
// sub-list sets their auxiliary.
const FamilleIr sentir{
    .finInfinitif = "tir",
    .participeBase = "ti",
    .participePresentFin = "tant",
    .sousListes = "sae",
    .terminaisons = &terminaisonsSentir,
    .verbes = verbesSentir,
};

// ----- vêtir and its compounds ------------------------------------------------------

const Six presentVetir{"s", "s", "", "ons", "ez", "ent"};
// The third person singular present ending is empty, so that form is the bare stem: "vêt" + ""
// gives "il vêt".
const Six futurVetir{"irai", "iras", "ira", "irons", "irez", "iront"};
const Six imparfaitVetir{"ais", "ais", "ait", "ions", "iez", "aient"};
const Six passeSimpleVetir{"is", "is", "it", "îmes", "îtes", "irent"};
const Six subjonctifVetir{"e", "es", "e", "ions", "iez", "ent"};
const Six conditionnelVetir{"irais", "irais", "irait", "irions", "iriez", "iraient"};
const Six imperatifVetir{"s", "s", "ons", "ons", "ez", "ez"};
const Six imperatifProVetir{"s-toi", "s-toi", "ons-nous", "ons-nous", "ez-vous", "ez-vous"};
const TableTerminaisons terminaisonsVetir{&presentVetir,     &futurVetir,       &imparfaitVetir,
                                          &passeSimpleVetir, &subjonctifVetir,  &conditionnelVetir,
                                          &imperatifVetir,   &imperatifProVetir};
// vêtir and dévêtir have rows in both 's' and 'a'. revêtir has only an 'a' row.
const VerbeIr verbesVetir[] = {
    {'s', "vêt", "d'un bel ensemble à la mode."},
    {'s', "dévêt", "pour sauter à l'eau."},
    {'a', "revêt", "les habits de fête."},
    {'a', "vêt", "les épaules d'Aïcha d'un châle."},
    {'a', "dévêt", "le blessé."},
};
// "vêt" + "u" gives "vêtu" and "vêt" + "ant" gives "vêtant".
const FamilleIr vetir{
    .finInfinitif = "ir",
    .participeBase = "u",
    .participePresentFin = "ant",
    .sousListes = "sa",
    .terminaisons = &terminaisonsVetir,
    .verbes = verbesVetir,
};

// ----- ouvrir, couvrir, offrir, souffrir and their compounds ------------------------

const Six presentOuvrir{"re", "res", "re", "rons", "rez", "rent"};
// The present takes first-group endings: "couv" + "re" gives "couvre". The future keeps the -rir:
// "couv" + "rirai" gives "couvrirai".
const Six futurOuvrir{"rirai", "riras", "rira", "rirons", "rirez", "riront"};
const Six imparfaitOuvrir{"rais", "rais", "rait", "rions", "riez", "raient"};
const Six passeSimpleOuvrir{"ris", "ris", "rit", "rîmes", "rîtes", "rirent"};
const Six subjonctifOuvrir{"re", "res", "re", "rions", "riez", "rent"};
const Six conditionnelOuvrir{"rirais", "rirais", "rirait", "ririons", "ririez", "riraient"};
const Six imperatifOuvrir{"re", "re", "rons", "rons", "rez", "rez"};
const Six imperatifProOuvrir{"re-toi", "re-toi", "rons-nous", "rons-nous", "rez-vous", "rez-vous"};
const TableTerminaisons terminaisonsOuvrir{
    &presentOuvrir,    &futurOuvrir,        &imparfaitOuvrir, &passeSimpleOuvrir,
    &subjonctifOuvrir, &conditionnelOuvrir, &imperatifOuvrir, &imperatifProOuvrir};
// The rows marked true set sansAccord. conjuguer then clears the agreement fields after fixing the
// auxiliary.
const VerbeIr verbesOuvrir[] = {
    {'s', "couv", "de ridicule en trébuchant devant toute l'assemblée."},
    {'s', "découv", "en entrant dans la maison."},
    {'s', "recouv", "la tête d'un chapeau de paille.", true},
    {'s', "ouv", "le crâne en trébuchant dans les escaliers.", true},
    {'s', "rouv", "la cicatrice en faisant un faux mouvement.", true},
    {'a', "couv", "la voiture avec une housse."},
    {'a', "découv", "le message secret inscrit sur la carte aux trésors."},
    {'a', "recouv", "la poubelle avec le couvercle."},
    {'a', "ouv", "la porte aux invités."},
    {'a', "entrouv", "la fenêtre pour aérer."},
    {'a', "rouv", "la porte de la voiture."},
    {'a', "off", "des fleurs à grand-mère."},
    {'a', "souff", "du froid dans la cabane."},
};
// The participle is irregular: "ouv" + "ert" gives "ouvert", while the infinitive is "ouv" +
// "rir".
const FamilleIr ouvrir{
    .finInfinitif = "rir",
    .participeBase = "ert",
    .participePresentFin = "rant",
    .sousListes = "sa",
    .terminaisons = &terminaisonsOuvrir,
    .verbes = verbesOuvrir,
};

// ----- cueillir, accueillir, recueillir ---------------------------------------------

const Six presentCueillir{"e", "es", "e", "ons", "ez", "ent"};
// The future keeps the e of the present: "cueill" + "erai" gives "cueillerai", not a form in
// -irai.
const Six futurCueillir{"erai", "eras", "era", "erons", "erez", "eront"};
const Six imparfaitCueillir{"ais", "ais", "ait", "ions", "iez", "aient"};
const Six passeSimpleCueillir{"is", "is", "it", "îmes", "îtes", "irent"};
const Six subjonctifCueillir{"e", "es", "e", "ions", "iez", "ent"};
const Six conditionnelCueillir{"erais", "erais", "erait", "erions", "eriez", "eraient"};
const Six imperatifCueillir{"e", "e", "ons", "ons", "ez", "ez"};
const Six imperatifProCueillir{"e-toi", "e-toi", "ons-nous", "ons-nous", "ez-vous", "ez-vous"};
const TableTerminaisons terminaisonsCueillir{
    &presentCueillir,    &futurCueillir,        &imparfaitCueillir, &passeSimpleCueillir,
    &subjonctifCueillir, &conditionnelCueillir, &imperatifCueillir, &imperatifProCueillir};
// recueill appears in 's' and 'a'. retrouverLigne tells the two apart by the record's auxiliary
// code.
const VerbeIr verbesCueillir[] = {
    {'s', "recueill", "devant la tombe de l'ami de Paul."},
    {'a', "cueill", "de belles fleurs dans le champ."},
    {'a', "accueill", "à bras ouverts les touristes."},
    {'a', "recueill", "un petit chaton abandonné."},
};
const FamilleIr cueillir{
    .finInfinitif = "ir",
    .participeBase = "i",
    .participePresentFin = "ant",
    .sousListes = "sa",
    .terminaisons = &terminaisonsCueillir,
    .verbes = verbesCueillir,
};

// ----- assaillir, tressaillir -------------------------------------------------------

const Six presentAssaillir{"e", "es", "e", "ons", "ez", "ent"};
// Same present as cueillir, but the future is in -irai: "assaill" + "irai" gives "assaillirai".
// That is the only reason this family has its own tables.
const Six futurAssaillir{"irai", "iras", "ira", "irons", "irez", "iront"};
const Six imparfaitAssaillir{"ais", "ais", "ait", "ions", "iez", "aient"};
const Six passeSimpleAssaillir{"is", "is", "it", "îmes", "îtes", "irent"};
const Six subjonctifAssaillir{"e", "es", "e", "ions", "iez", "ent"};
const Six conditionnelAssaillir{"irais", "irais", "irait", "irions", "iriez", "iraient"};
const Six imperatifAssaillir{"e", "e", "ons", "ons", "ez", "ez"};
const TableTerminaisons terminaisonsAssaillir{
    &presentAssaillir,    &futurAssaillir,        &imparfaitAssaillir, &passeSimpleAssaillir,
    &subjonctifAssaillir, &conditionnelAssaillir, &imperatifAssaillir, nullptr};
const VerbeIr verbesAssaillir[] = {
    {'a', "assaill", "le maître de questions."},
    {'a', "tressaill", "au plus léger bruit dans la forêt."},
};
const FamilleIr assaillir{
    .finInfinitif = "ir",
    .participeBase = "i",
    .participePresentFin = "ant",
    .sousListes = "a",
    .terminaisons = &terminaisonsAssaillir,
    .verbes = verbesAssaillir,
};

// ----- bouillir ---------------------------------------------------------------------

const Six presentBouillir{"s", "s", "t", "illons", "illez", "illent"};
// The short stem "bou" takes the "ill" in every ending: "bou" + "s" gives "bous", and "bou" +
// "illirai" gives "bouillirai".
const Six futurBouillir{"illirai", "illiras", "illira", "illirons", "illirez", "illiront"};
const Six imparfaitBouillir{"illais", "illais", "illait", "illions", "illiez", "illaient"};
const Six passeSimpleBouillir{"illis", "illis", "illit", "illîmes", "illîtes", "illirent"};
const Six subjonctifBouillir{"ille", "illes", "ille", "illions", "illiez", "illent"};
const Six conditionnelBouillir{"illirais",  "illirais", "illirait",
                               "illirions", "illiriez", "illiraient"};
const Six imperatifBouillir{"s", "s", "illons", "illons", "illez", "illez"};
const TableTerminaisons terminaisonsBouillir{
    &presentBouillir,    &futurBouillir,        &imparfaitBouillir, &passeSimpleBouillir,
    &subjonctifBouillir, &conditionnelBouillir, &imperatifBouillir, nullptr};
const VerbeIr verbesBouillir[] = {
    {'a', "bou", "d'impatience en attendant le début du film."},
};
// With finInfinitif "illir", the infinitive is "bou" + "illir" = "bouillir".
const FamilleIr bouillir{
    .finInfinitif = "illir",
    .participeBase = "illi",
    .participePresentFin = "illant",
    .sousListes = "a",
    .terminaisons = &terminaisonsBouillir,
    .verbes = verbesBouillir,
};

// ----- dormir and its compounds -----------------------------------------------------

const Six presentDormir{"s", "s", "t", "mons", "mez", "ment"};
// "dor" + "mirai" gives "dormirai". The m is missing from the singular present: "dor" + "s" gives
// "dors".
const Six futurDormir{"mirai", "miras", "mira", "mirons", "mirez", "miront"};
const Six imparfaitDormir{"mais", "mais", "mait", "mions", "miez", "maient"};
const Six passeSimpleDormir{"mis", "mis", "mit", "mîmes", "mîtes", "mirent"};
const Six subjonctifDormir{"me", "mes", "me", "mions", "miez", "ment"};
const Six conditionnelDormir{"mirais", "mirais", "mirait", "mirions", "miriez", "miraient"};
const Six imperatifDormir{"s", "s", "mons", "mons", "mez", "mez"};
const Six imperatifProDormir{"s-toi", "s-toi", "mons-nous", "mons-nous", "mez-vous", "mez-vous"};
const TableTerminaisons terminaisonsDormir{
    &presentDormir,    &futurDormir,        &imparfaitDormir, &passeSimpleDormir,
    &subjonctifDormir, &conditionnelDormir, &imperatifDormir, &imperatifProDormir};
// dormir has only an 'a' row, while endormir and rendormir have only 's' rows.
const VerbeIr verbesDormir[] = {
    {'s', "endor", "après avoir regardé le film."},
    {'s', "rendor", "après un cauchemar effrayant."},
    {'a', "dor", "au moins douze heures pendant les vacances."},
};
const FamilleIr dormir{
    .finInfinitif = "mir",
    .participeBase = "mi",
    .participePresentFin = "mant",
    .sousListes = "sa",
    .terminaisons = &terminaisonsDormir,
    .verbes = verbesDormir,
};

// ----- courir and its compounds -----------------------------------------------------

const Six presentCourir{"s", "s", "t", "ons", "ez", "ent"};
// The single r of the stem plus the r of the ending gives the double r: "cour" + "rai" gives
// "courrai".
const Six futurCourir{"rai", "ras", "ra", "rons", "rez", "ront"};
const Six imparfaitCourir{"ais", "ais", "ait", "ions", "iez", "aient"};
const Six passeSimpleCourir{"us", "us", "ut", "ûmes", "ûtes", "urent"};
const Six subjonctifCourir{"e", "es", "e", "ions", "iez", "ent"};
const Six conditionnelCourir{"rais", "rais", "rait", "rions", "riez", "raient"};
const Six imperatifCourir{"s", "s", "ons", "ons", "ez", "ez"};
const TableTerminaisons terminaisonsCourir{
    &presentCourir,    &futurCourir,        &imparfaitCourir, &passeSimpleCourir,
    &subjonctifCourir, &conditionnelCourir, &imperatifCourir, nullptr};
// All seven rows use avoir, so sousListes "a" covers the family.
const VerbeIr verbesCourir[] = {
    {'a', "cour", "vite cacher le trésor."},
    {'a', "accour", "le plus vite possible."},
    {'a', "concour", "à faire connaître le plan."},
    {'a', "parcour", "les rues du village avec mes patins à roulettes."},
    {'a', "secour", "les gens prisonniers au troisième étage."},
    {'a', "recour", "aux outils pour le libérer."},
    {'a', "encour", "une grave sanction pour avoir enfreint la loi."},
};
const FamilleIr courir{
    .finInfinitif = "ir",
    .participeBase = "u",
    .participePresentFin = "ant",
    .sousListes = "a",
    .terminaisons = &terminaisonsCourir,
    .verbes = verbesCourir,
};

// ----- mourir -----------------------------------------------------------------------

const Six presentMourir{"meurs", "meurs", "meurt", "mourons", "mourez", "meurent"};
// The stem is empty, so every entry holds the whole form with its changing vowel (meur / mour).
const Six futurMourir{"mourrai", "mourras", "mourra", "mourrons", "mourrez", "mourront"};
const Six imparfaitMourir{"mourais", "mourais", "mourait", "mourions", "mouriez", "mouraient"};
const Six passeSimpleMourir{"mourus", "mourus", "mourut", "mourûmes", "mourûtes", "moururent"};
// The subjunctive is not the present: que je meure, que tu meures, qu'il meure.
const Six subjonctifMourir{"meure", "meures", "meure", "mourions", "mouriez", "meurent"};
const Six conditionnelMourir{"mourrais",  "mourrais", "mourrait",
                             "mourrions", "mourriez", "mourraient"};
const Six imperatifMourir{"meurs", "meurs", "mourons", "mourons", "mourez", "mourez"};
const TableTerminaisons terminaisonsMourir{
    &presentMourir,    &futurMourir,        &imparfaitMourir, &passeSimpleMourir,
    &subjonctifMourir, &conditionnelMourir, &imperatifMourir, nullptr};
const VerbeIr verbesMourir[] = {
    {'e', "", "d'angoisse en pensant à ça."},
};
// The participle is "" + "mort" = "mort". sousListes "e" matches the single row, which uses être.
const FamilleIr mourir{
    .finInfinitif = "mourir",
    .participeBase = "mort",
    .participePresentFin = "mourant",
    .sousListes = "e",
    .terminaisons = &terminaisonsMourir,
    .verbes = verbesMourir,
};

// ----- servir and its compounds -----------------------------------------------------

const Six presentServir{"s", "s", "t", "vons", "vez", "vent"};
// "ser" + "virai" gives "servirai". The v is missing from the singular present: "ser" + "s" gives
// "sers".
const Six futurServir{"virai", "viras", "vira", "virons", "virez", "viront"};
const Six imparfaitServir{"vais", "vais", "vait", "vions", "viez", "vaient"};
const Six passeSimpleServir{"vis", "vis", "vit", "vîmes", "vîtes", "virent"};
const Six subjonctifServir{"ve", "ves", "ve", "vions", "viez", "vent"};
const Six conditionnelServir{"virais", "virais", "virait", "virions", "viriez", "viraient"};
const Six imperatifServir{"s", "s", "vons", "vons", "vez", "vez"};
const Six imperatifProServir{"s-toi", "s-toi", "vons-nous", "vons-nous", "vez-vous", "vez-vous"};
const TableTerminaisons terminaisonsServir{
    &presentServir,    &futurServir,        &imparfaitServir, &passeSimpleServir,
    &subjonctifServir, &conditionnelServir, &imperatifServir, &imperatifProServir};
// The first 's' row (se servir + object) is marked sansAccord. The resservir row is not.
const VerbeIr verbesServir[] = {
    {'s', "ser", "encore une assiettée de frites.", true},
    {'s', "resser", "de cette bonne soupe aux légumes."},
    {'a', "ser", "le buffet pour les amis, à vingt heures."},
    {'a', "desser", "la table avant d'aller jouer avec les amis."},
    {'a', "resser", "les invités pour terminer le plat."},
};
const FamilleIr servir{
    .finInfinitif = "vir",
    .participeBase = "vi",
    .participePresentFin = "vant",
    .sousListes = "sa",
    .terminaisons = &terminaisonsServir,
    .verbes = verbesServir,
};

// ----- fuir, s'enfuir ---------------------------------------------------------------

const Six presentFuir{"is", "is", "it", "yons", "yez", "ient"};
// "fu" + "irai" gives "fuirai". The y sits in the ending where the pronunciation needs it: "fu" +
// "yons" gives "fuyons".
const Six futurFuir{"irai", "iras", "ira", "irons", "irez", "iront"};
const Six imparfaitFuir{"yais", "yais", "yait", "yions", "yiez", "yaient"};
const Six passeSimpleFuir{"is", "is", "it", "îmes", "îtes", "irent"};
const Six subjonctifFuir{"ie", "ies", "ie", "yions", "yiez", "ient"};
const Six conditionnelFuir{"irais", "irais", "irait", "irions", "iriez", "iraient"};
const Six imperatifFuir{"is", "is", "yons", "yons", "yez", "yez"};
const Six imperatifProFuir{"is-toi", "is-toi", "yons-nous", "yons-nous", "yez-vous", "yez-vous"};
const TableTerminaisons terminaisonsFuir{&presentFuir,     &futurFuir,       &imparfaitFuir,
                                         &passeSimpleFuir, &subjonctifFuir,  &conditionnelFuir,
                                         &imperatifFuir,   &imperatifProFuir};
const VerbeIr verbesFuir[] = {
    {'s', "enfu", "le plus vite possible."},
    {'a', "fu", "pour échapper à l'explosion."},
};
// The present participle ending "yant" gives "fuyant". The past participle is "fu" + "i" = "fui".
const FamilleIr fuir{
    .finInfinitif = "ir",
    .participeBase = "i",
    .participePresentFin = "yant",
    .sousListes = "sa",
    .terminaisons = &terminaisonsFuir,
    .verbes = verbesFuir,
};

// ----- recevoir and the other verbs in -cevoir --------------------------------------

const Six presentCevoir{"çois", "çois", "çoit", "cevons", "cevez", "çoivent"};
// The stems stop before the c: "re" + "cevrai" gives "recevrai", and "re" + "çois" gives "reçois".
// The cedilla lives only in the endings.
const Six futurCevoir{"cevrai", "cevras", "cevra", "cevrons", "cevrez", "cevront"};
const Six imparfaitCevoir{"cevais", "cevais", "cevait", "cevions", "ceviez", "cevaient"};
// The circumflex of the plural stays: nous reçûmes, vous reçûtes.
const Six passeSimpleCevoir{"çus", "çus", "çut", "çûmes", "çûtes", "çurent"};
const Six subjonctifCevoir{"çoive", "çoives", "çoive", "cevions", "ceviez", "çoivent"};
const Six conditionnelCevoir{"cevrais", "cevrais", "cevrait", "cevrions", "cevriez", "cevraient"};
const Six imperatifCevoir{"çois", "çois", "cevons", "cevons", "cevez", "cevez"};
const Six imperatifProCevoir{"çois-toi",    "çois-toi",   "cevons-nous",
                             "cevons-nous", "cevez-vous", "cevez-vous"};
const TableTerminaisons terminaisonsCevoir{
    &presentCevoir,    &futurCevoir,        &imparfaitCevoir, &passeSimpleCevoir,
    &subjonctifCevoir, &conditionnelCevoir, &imperatifCevoir, &imperatifProCevoir};
const VerbeIr verbesCevoir[] = {
    {'s', "aper", "de l'absence de mon chat Mistigris."},
    {'a', "re", "un très beau cadeau."},
    {'a', "aper", "la fenêtre restée ouverte."},
    {'a', "dé", "les dirigeants de l'équipe."},
    {'a', "per", "une belle voiture pour le travail."},
    {'a', "con", "un planeur en balsa très léger."},
};
// The participle is "re" + "çu" = "reçu", and the infinitive is "re" + "cevoir" = "recevoir".
const FamilleIr cevoir{
    .finInfinitif = "cevoir",
    .participeBase = "çu",
    .participePresentFin = "cevant",
    .sousListes = "sa",
    .terminaisons = &terminaisonsCevoir,
    .verbes = verbesCevoir,
};

// ----- voir and its compounds -------------------------------------------------------

const Six presentVoir{"ois", "ois", "oit", "oyons", "oyez", "oient"};
// "v" + "errai" gives "verrai". Rows that need another future carry their own table.
const Six futurVoir{"errai", "erras", "erra", "errons", "errez", "erront"};
const Six imparfaitVoir{"oyais", "oyais", "oyait", "oyions", "oyiez", "oyaient"};
const Six passeSimpleVoir{"is", "is", "it", "îmes", "îtes", "irent"};
const Six subjonctifVoir{"oie", "oies", "oie", "oyions", "oyiez", "oient"};
const Six conditionnelVoir{"errais", "errais", "errait", "errions", "erriez", "erraient"};
const Six imperatifVoir{"ois", "ois", "oyons", "oyons", "oyez", "oyez"};
const TableTerminaisons terminaisonsVoir{&presentVoir,     &futurVoir,      &imparfaitVoir,
                                         &passeSimpleVoir, &subjonctifVoir, &conditionnelVoir,
                                         &imperatifVoir,   nullptr};
// prévoir keeps its infinitive in the future and the conditional: je prévoirai, and
// never "préverrai".
const Six futurPrevoir{"oirai", "oiras", "oira", "oirons", "oirez", "oiront"};
// "prév" + "oirai" gives "prévoirai". The other slots of terminaisonsPrevoir reuse the voir
// tables, because a row's own table replaces the family table as a whole.
const Six conditionnelPrevoir{"oirais", "oirais", "oirait", "oirions", "oiriez", "oiraient"};
const TableTerminaisons terminaisonsPrevoir{&presentVoir,     &futurPrevoir,   &imparfaitVoir,
                                            &passeSimpleVoir, &subjonctifVoir, &conditionnelPrevoir,
                                            &imperatifVoir,   nullptr};
// The fourth and fifth fields of the prévoir row are set, so that row is conjugated with
// terminaisonsPrevoir. The other rows use terminaisonsVoir.
const VerbeIr verbesVoir[] = {
    {'a', "v", "une merveilleuse chanteuse à l'Olympia."},
    {'a', "entrev", "dans la nuit noire un monstre terrifiant."},
    {'a', "prév", "d'aller au cinéma avec mes amis.", false, &terminaisonsPrevoir},
    {'a', "rev", "avec plaisir les cousins germains."},
};
const FamilleIr voir{
    .finInfinitif = "oir",
    .participeBase = "u",
    .participePresentFin = "oyant",
    .sousListes = "a",
    .terminaisons = &terminaisonsVoir,
    .verbes = verbesVoir,
};

// ----- savoir -----------------------------------------------------------------------

const Six presentSavoir{"ais", "ais", "ait", "avons", "avez", "avent"};
// "s" + "aurai" gives "saurai". The stem is one letter, and the endings carry the rest of the
// word.
const Six futurSavoir{"aurai", "auras", "aura", "aurons", "aurez", "auront"};
const Six imparfaitSavoir{"avais", "avais", "avait", "avions", "aviez", "avaient"};
const Six passeSimpleSavoir{"us", "us", "ut", "ûmes", "ûtes", "urent"};
const Six subjonctifSavoir{"ache", "aches", "ache", "achions", "achiez", "achent"};
const Six conditionnelSavoir{"aurais", "aurais", "aurait", "aurions", "auriez", "auraient"};
const Six imperatifSavoir{"ache", "ache", "achons", "achons", "achez", "achez"};
const TableTerminaisons terminaisonsSavoir{
    &presentSavoir,    &futurSavoir,        &imparfaitSavoir, &passeSimpleSavoir,
    &subjonctifSavoir, &conditionnelSavoir, &imperatifSavoir, nullptr};
const VerbeIr verbesSavoir[] = {
    {'a', "s", "répondre à la question sans erreur."},
};
// finInfinitif "avoir" rebuilds "savoir" from the stem "s". The present participle is "s" +
// "achant" = "sachant".
const FamilleIr savoir{
    .finInfinitif = "avoir",
    .participeBase = "u",
    .participePresentFin = "achant",
    .sousListes = "a",
    .terminaisons = &terminaisonsSavoir,
    .verbes = verbesSavoir,
};

// ----- devoir, redevoir -------------------------------------------------------------

const Six presentDevoir{"ois", "ois", "oit", "evons", "evez", "oivent"};
// "d" + "evrai" gives "devrai", and "red" + "evrai" gives "redevrai".
const Six futurDevoir{"evrai", "evras", "evra", "evrons", "evrez", "evront"};
const Six imparfaitDevoir{"evais", "evais", "evait", "evions", "eviez", "evaient"};
const Six passeSimpleDevoir{"us", "us", "ut", "ûmes", "ûtes", "urent"};
const Six subjonctifDevoir{"oive", "oives", "oive", "evions", "eviez", "oivent"};
const Six conditionnelDevoir{"evrais", "evrais", "evrait", "evrions", "evriez", "evraient"};
// No imperative: the question is drawn again.
const TableTerminaisons terminaisonsDevoir{
    &presentDevoir,    &futurDevoir,        &imparfaitDevoir, &passeSimpleDevoir,
    &subjonctifDevoir, &conditionnelDevoir, nullptr,          nullptr};
const VerbeIr verbesDevoir[] = {
    {'a', "d", "aller chercher mon frère au stade."},
    {'a', "red", "deux cents francs."},
};
// The participle is "d" + "û" = "dû". That same ending also gives "redû" for the second row.
const FamilleIr devoir{
    .finInfinitif = "evoir",
    .participeBase = "û",
    .participePresentFin = "evant",
    .sousListes = "a",
    .terminaisons = &terminaisonsDevoir,
    .verbes = verbesDevoir,
};

// ----- pouvoir ----------------------------------------------------------------------

const Six presentPouvoir{"eux", "eux", "eut", "ouvons", "ouvez", "euvent"};
// "p" + "ourrai" gives "pourrai", and "p" + "eux" gives "peux".
const Six futurPouvoir{"ourrai", "ourras", "ourra", "ourrons", "ourrez", "ourront"};
const Six imparfaitPouvoir{"ouvais", "ouvais", "ouvait", "ouvions", "ouviez", "ouvaient"};
const Six passeSimplePouvoir{"us", "us", "ut", "ûmes", "ûtes", "urent"};
const Six subjonctifPouvoir{"uisse", "uisses", "uisse", "uissions", "uissiez", "uissent"};
const Six conditionnelPouvoir{"ourrais", "ourrais", "ourrait", "ourrions", "ourriez", "ourraient"};
const TableTerminaisons terminaisonsPouvoir{
    &presentPouvoir,    &futurPouvoir,        &imparfaitPouvoir, &passeSimplePouvoir,
    &subjonctifPouvoir, &conditionnelPouvoir, nullptr,           nullptr};
// je peux or je puis
const Six presentPouvoirBis{"uis", "eux", "eut", "ouvons", "ouvez", "euvent"};
// Only the present slot is filled. listeDuTemps therefore returns null for every other tense, and
// secondeForme leaves those questions with one answer.
const TableTerminaisons secondesPouvoir{
    &presentPouvoirBis, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
// A single row, so tirerLigne always returns 0 for this family.
const VerbeIr verbesPouvoir[] = {
    {'a', "p", "réparer cet ordinateur."},
};
const FamilleIr pouvoir{
    .finInfinitif = "ouvoir",
    .participeBase = "u",
    .participePresentFin = "ouvant",
    .sousListes = "a",
    .terminaisons = &terminaisonsPouvoir,
    .secondesFormes = &secondesPouvoir,
    .verbes = verbesPouvoir,
};

// ----- vouloir ----------------------------------------------------------------------

const Six presentVouloir{"eux", "eux", "eut", "oulons", "oulez", "eulent"};
// "v" + "oudrai" gives "voudrai", and "v" + "oulu" gives the participle "voulu".
const Six futurVouloir{"oudrai", "oudras", "oudra", "oudrons", "oudrez", "oudront"};
const Six imparfaitVouloir{"oulais", "oulais", "oulait", "oulions", "ouliez", "oulaient"};
const Six passeSimpleVouloir{"oulus", "oulus", "oulut", "oulûmes", "oulûtes", "oulurent"};
const Six subjonctifVouloir{"euille", "euilles", "euille", "oulions", "ouliez", "euillent"};
const Six conditionnelVouloir{"oudrais", "oudrais", "oudrait", "oudrions", "oudriez", "oudraient"};
const Six imperatifVouloir{"eux", "eux", "oulons", "oulons", "oulez", "oulez"};
const TableTerminaisons terminaisonsVouloir{
    &presentVouloir,    &futurVouloir,        &imparfaitVouloir, &passeSimpleVouloir,
    &subjonctifVouloir, &conditionnelVouloir, &imperatifVouloir, nullptr};
// veux or veuille, voulons or veuillons, voulez or veuillez
const Six imperatifVouloirBis{"euille", "euille", "euillons", "euillons", "euillez", "euillez"};
// Only the imperative slot is filled. The pronominal slot is null here too, but vouloir has no 's'
// row, so that slot is never reached.
const TableTerminaisons secondesVouloir{
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &imperatifVouloirBis, nullptr};
const VerbeIr verbesVouloir[] = {
    {'a', "v", "partir d'ici sans attendre."},
};
const FamilleIr vouloir{
    .finInfinitif = "ouloir",
    .participeBase = "oulu",
    .participePresentFin = "oulant",
    .sousListes = "a",
    .terminaisons = &terminaisonsVouloir,
    .secondesFormes = &secondesVouloir,
    .verbes = verbesVouloir,
};

// ----- asseoir and its compounds ----------------------------------------------------

const Six presentAsseoir{"ieds", "ieds", "ied", "eyons", "eyez", "eyent"};
// "ass" + "iérai" gives "assiérai", and "ass" + "ieds" gives "assieds".
const Six futurAsseoir{"iérai", "iéras", "iéra", "iérons", "iérez", "iéront"};
const Six imparfaitAsseoir{"eyais", "eyais", "eyait", "eyions", "eyiez", "eyaient"};
const Six passeSimpleAsseoir{"is", "is", "it", "îmes", "îtes", "irent"};
const Six subjonctifAsseoir{"eye", "eyes", "eye", "eyions", "eyiez", "eyent"};
const Six conditionnelAsseoir{"iérais", "iérais", "iérait", "iérions", "iériez", "iéraient"};
const Six imperatifAsseoir{"ieds", "ieds", "eyons", "eyons", "eyez", "eyez"};
const Six imperatifProAsseoir{"ieds-toi",   "ieds-toi",  "eyons-nous",
                              "eyons-nous", "eyez-vous", "eyez-vous"};
const TableTerminaisons terminaisonsAsseoir{
    &presentAsseoir,    &futurAsseoir,        &imparfaitAsseoir, &passeSimpleAsseoir,
    &subjonctifAsseoir, &conditionnelAsseoir, &imperatifAsseoir, &imperatifProAsseoir};
// The forms in "oi" and "oy", admitted as well: j'assois, j'assoyais, assois-toi.
const Six presentAsseoirBis{"ois", "ois", "oit", "oyons", "oyez", "oient"};
// "ass" + "oirai" gives "assoirai". It is offered as the second answer beside "assiérai".
const Six futurAsseoirBis{"oirai", "oiras", "oira", "oirons", "oirez", "oiront"};
const Six imparfaitAsseoirBis{"oyais", "oyais", "oyait", "oyions", "oyiez", "oyaient"};
const Six subjonctifAsseoirBis{"oie", "oies", "oie", "oyions", "oyiez", "oient"};
const Six conditionnelAsseoirBis{"oirais", "oirais", "oirait", "oirions", "oiriez", "oiraient"};
const Six imperatifAsseoirBis{"ois", "ois", "oyons", "oyons", "oyez", "oyez"};
const Six imperatifProAsseoirBis{"ois-toi",    "ois-toi",   "oyons-nous",
                                 "oyons-nous", "oyez-vous", "oyez-vous"};
// The simple past slot is null because both spellings share "assis". secondeForme therefore adds
// no second answer in that tense.
const TableTerminaisons secondesAsseoir{
    &presentAsseoirBis,    &futurAsseoirBis,        &imparfaitAsseoirBis, nullptr,
    &subjonctifAsseoirBis, &conditionnelAsseoirBis, &imperatifAsseoirBis, &imperatifProAsseoirBis};
// ass and rass each appear in 's' and 'a'. The sub-list decides both the auxiliary and the
// pronominal path in conjuguer.
const VerbeIr verbesAsseoir[] = {
    {'s', "ass", "sur le capot de la voiture."},
    {'s', "rass", "pour faire un joli dessin."},
    {'a', "ass", "bébé sur sa chaise haute."},
    {'a', "rass", "bébé pour lui faire boire son biberon."},
};
// assis already ends in s; assoyant is admitted beside asseyant.
const FamilleIr asseoir{
    .finInfinitif = "eoir",
    .participeBase = "is",
    .participePresentFin = "eyant",
    .autreParticipePresentFin = "oyant",
    .participeEnS = 1,
    .sousListes = "sa",
    .terminaisons = &terminaisonsAsseoir,
    .secondesFormes = &secondesAsseoir,
    .verbes = verbesAsseoir,
};

// ----- the common procedure ---------------------------------------------------------

int nombreDansSousListe(const FamilleIr& f, char sousListe) {
    // Counts the rows whose sub-list equals the letter, scanning every row. For tenir, 's' gives
    // 4, 'a' gives 8 and 'e' gives 4, and a letter with no rows gives 0.
    int n = 0;
    for (const VerbeIr& v : f.verbes)
        if (v.sousListe == sousListe) ++n;
    return n;
}

// A new verb: the sub-list, then one of its verbs.
int tirerLigne(Moteur& m, const FamilleIr& f) {
    // The draw is offered only the letters the family declares in sousListes. Only the first
    // character of the result is used.
    const QString lettre = tirerSousListe(m, texteFixe(f.sousListes));
    // An empty draw falls back to the first row's sub-list. The isEmpty test also guards the at(0)
    // read.
    char sousListe = lettre.isEmpty() ? f.verbes.front().sousListe : lettre.at(0).toLatin1();
    // A letter with no rows, for instance one that sousListes names but the array lacks, is
    // replaced by the first row's sub-list. This keeps the count passed to tirerIndice above zero.
    if (nombreDansSousListe(f, sousListe) == 0) sousListe = f.verbes.front().sousListe;
    // The index is drawn among the rows of the chosen sub-list only. For tenir with 'e', that is
    // among 4 rows.
    const int k = tirerIndice(m, nombreDansSousListe(f, sousListe));
    // The lambda captures the family by reference. It is used only during the next call, so the
    // reference cannot outlive f.
    const auto sousListeDe = [&f](int i) { return f.verbes[size_t(i)].sousListe; };
    // ligneDansSousListe receives the row count, the sub-list of each row, the chosen letter and
    // k. Its result is the absolute row that tirerLigne returns.
    const int ligne = ligneDansSousListe(int(f.verbes.size()), sousListeDe, sousListe, k);
    // A negative result is turned into row 0, so callers always get an index they can use on
    // verbes.
    return ligne < 0 ? 0 : ligne;
}

// Hands the index the row count and two accessors, one for sub-lists and one for stems. It returns
// whatever construire returns, and retrouverLigne queries that by stem.
const IndexFamille& indexDe(const FamilleIr& f, const IndexFamille& index) {
    return index.construire(
        int(f.verbes.size()), [&f](int i) { return f.verbes[size_t(i)].sousListe; },
        [&f](int i) { return texteFixe(f.verbes[size_t(i)].radical); });
}

// The verb already in the record (correction table): found again from its stem and
// sub-list, or from its infinitive; a record that names none of the family's verbs gets
// the family's first verb rather than forms made of endings alone.
int retrouverLigne(const Question& q, const FamilleIr& f, const IndexFamille& index) {
    // Looks up the rows with this stem, then keeps the first one whose sub-list letter equals the
    // record's auxiliary code. For sentir, "sor" names rows 6 ('a') and 10 ('e'), and the code
    // chooses between them.
    for (int i : indexDe(f, index).radical(q.radical))
        if (q.codeAuxiliaire == QString(QLatin1Char(f.verbes[size_t(i)].sousListe))) return i;
    for (size_t i = 0; i < f.verbes.size(); ++i) {
        // Rebuilds each row's infinitive, for example "sor" + "tir" = "sortir". The loop returns
        // the first match, so when a record is found only by infinitive, the earlier of two rows
        // that share it wins.
        const QString nu = texteFixe(f.verbes[i].radical) + texteFixe(f.finInfinitif);
        if (q.infinitifSimple == nu || q.infinitif == nu) return int(i);
    }
    // Row 0 is the fallback when neither the stem nor the infinitive matches any row.
    return 0;
}

// Maps the requested tense to its slot in a table. Compound tenses and unknown tenses give null,
// and so does any slot the table left null.
const Six* listeDuTemps(const TableTerminaisons& t, const QString& tempsDemande, bool pronominal) {
    switch (blocDuTemps(tempsDemande)) {
    case Bloc::Present:
        return t.present;
    case Bloc::Futur:
        return t.futur;
    case Bloc::Imparfait:
        return t.imparfait;
    case Bloc::PasseSimple:
        return t.passeSimple;
    case Bloc::Subjonctif:
        return t.subjonctif;
    case Bloc::Conditionnel:
        return t.conditionnel;
    case Bloc::Imperatif:
        // A pronominal question uses the pronominal imperative when the table has one. Otherwise
        // it falls back to the plain imperative.
        return (pronominal && t.imperatifPronominal) ? t.imperatifPronominal : t.imperatif;
    case Bloc::Compose:
    case Bloc::Inconnu:
        break;
    }
    return nullptr;
}

// A second admitted ending is offered only where it differs from the first one, so that
// no reader ever takes a repeat or a bare stem for a second answer.
void secondeForme(Question& q, const TableTerminaisons* secondes, bool pronominal) {
    // The fields are reset first, so a second answer left by the previous question never carries
    // over to a tense or person that has none.
    q.autreTerminaison.clear();
    q.autreReponse.clear();
    q.deuxReponses = 0;
    // A family without secondesFormes keeps the single answer.
    if (!secondes) return;
    const Six* liste = listeDuTemps(*secondes, q.tempsDemande, pronominal);
    // A null slot, such as the asseoir simple past or every tense but the present for pouvoir,
    // keeps the single answer.
    if (!liste) return;
    const QString autre = six(*liste, q.numPersonne);
    // q.terminaison is read here after appliquerTemps has run. For pouvoir, "uis" differs from
    // "eux" and becomes a second answer, while "eux" against "eux" is dropped.
    if (autre.isEmpty() || autre == q.terminaison) return;
    q.autreTerminaison = autre;
    q.deuxReponses = 1;
}

bool conjuguer(Question& q, int exoCourant, const FamilleIr& f, int ligne, bool nouveau,
               const FormesFixes* formes) {
    // These stem fields are cleared for every family in this file, so values from a question of
    // another family do not remain.
    q.pronomReflechi.clear();
    q.pronomInfinitif.clear();
    q.voyelleRadical.clear();
    q.finRadical.clear();
    // The participle pieces come from the family and are the same for all its rows. The stem is
    // appended to them below.
    poser(q.participeBase, texteFixe(f.participeBase));
    poser(q.participePresentFin, texteFixe(f.participePresentFin));
    poser(q.autreParticipePresentFin, texteFixe(f.autreParticipePresentFin));
    q.participeEnS = f.participeEnS;

    // An out-of-range row is replaced by row 0, which always exists in these families.
    const VerbeIr& v = f.verbes[ligne >= 0 && size_t(ligne) < f.verbes.size() ? size_t(ligne) : 0];
    // An existing complement is kept unless the question is new. A record being rebuilt therefore
    // keeps its own sentence.
    if (nouveau || q.complement.isEmpty())
        poser(q.complement, formes ? formes->complement : texteFixe(v.complement));
    poser(q.radical, formes ? formes->radical : texteFixe(v.radical));
    // The auxiliary is fixed from the row's sub-list letter ('s', 'a' or 'e'). This comes before
    // the sansAccord step, so that step has the last word on the agreement fields.
    fixerAuxiliaire(q, QLatin1Char(v.sousListe));
    if (v.sansAccord) {
        // No agreement is added, and no agreement left by an earlier question is admitted
        // by whoever judges the answer.
        q.accordEtre = 0;
        q.suffixesAccord = {};
    }

    // Either the prepared infinitive or the stem plus the family ending. Both give the same text:
    // "v" + "enir" = "venir".
    const QString infinitifNu =
        formes ? formes->infinitifNu : q.radical + texteFixe(f.finInfinitif);
    // The same text is stored twice. retrouverLigne later compares a record's infinitif and
    // infinitifSimple against exactly this form.
    poser(q.infinitif, infinitifNu);
    poser(q.infinitifSimple, infinitifNu);
    // Example: "acqu" + "is" gives "acquis". participeEnS then tells later steps that the s is
    // already there.
    q.participePasse = formes ? formes->participePasse : q.radical + q.participeBase;

    // Only sub-list 's' counts as pronominal. It chooses the pronominal imperative and triggers
    // finirPronominal.
    const bool pronominal = v.sousListe == 's';
    // A row's own table (prévoir) replaces the family table for every tense, not only the ones it
    // changes.
    const TableTerminaisons& t = v.terminaisonsPropres ? *v.terminaisonsPropres : *f.terminaisons;
    // On failure the function stops before the second form and the pronominal step. Fields set
    // above stay on the question.
    if (!appliquerTemps(q, t, pronominal)) return false;
    // The second form is computed from the family table, not from the row's own table, and only
    // after the first ending is set.
    secondeForme(q, f.secondesFormes, pronominal);
    // Comes last, after the endings and the second form are in place, and receives the bare
    // infinitive built above.
    if (pronominal) finirPronominal(q, exoCourant, infinitifNu);
    return true;
}

// The catalogue's face of a family of this file.
class FamilleIrVerbes final : public FamilleVerbes {
public:
    // Keeps a reference to a namespace-scope family, so the wrapper must not outlive it; the
    // statics here meet that.
    explicit FamilleIrVerbes(const FamilleIr& f) : f_(f) {}
    int nombreVerbes() const override { return int(f_.verbes.size()); }
    // ligne is used without a bounds check, so callers must pass a row below nombreVerbes().
    QChar sousListe(int ligne) const override {
        return QLatin1Char(f_.verbes[size_t(ligne)].sousListe);
    }
    // The letters offered to the draw, taken straight from the family's sousListes string.
    QString lettresTirees() const override { return texteFixe(f_.sousListes); }
    int tirer(Moteur& m) const override { return tirerLigne(m, f_); }
    int retrouver(const Question& q) const override { return retrouverLigne(q, f_, index_); }
    bool conjuguer(Question& q, int exoCourant, int ligne, bool nouveau) const override {
        // The row conjugated: the one asked, or the family's first one.
        const int n = int(f_.verbes.size());
        // The same clamp as in ::conjuguer, so the prepared forms and the row used there always
        // match.
        const int rangee = ligne >= 0 && ligne < n ? ligne : 0;
        // formes_ is asked for row rangee of n rows. The lambda shows how a row's four strings are
        // made: infinitive, past participle, stem and complement.
        const FormesFixes& formes = formes_.ligne(n, rangee, [this](int k) {
            const VerbeIr& v = f_.verbes[size_t(k)];
            const QString& radical = texteFixe(v.radical);
            return FormesFixes{radical + texteFixe(f_.finInfinitif),
                               radical + texteFixe(f_.participeBase), radical,
                               texteFixe(v.complement)};
        });
        // The original ligne is passed on. ::conjuguer clamps it the same way, so it reads the row
        // these forms were built from.
        return ::conjuguer(q, exoCourant, f_, ligne, nouveau, &formes);
    }

private:
    // A reference, not a copy: tables and rows stay in the namespace-scope objects.
    const FamilleIr& f_;
    // retrouverLigne queries this object through indexDe for lookups by stem.
    IndexFamille index_;
    // Holds the prepared strings asked for by conjuguer through formes_.ligne.
    FormesDesLignes formes_;
};

// One constant wrapper per family, with static storage. The catalogue entries store its address.
template <const FamilleIr& F> const FamilleIrVerbes verbesDe{F};

// Turns each family into a plain function taking Moteur&, so it fits the runner slot of an
// EntreeFamille with the family fixed at compile time.
template <const FamilleIr& F> bool famille(Moteur& m) {
    return executerFamille(m, verbesDe<F>);
}

} // namespace

// A function-local static, so the table is built on the first call only. The reference returned
// stays valid for the rest of the program.
const std::vector<EntreeFamille>& famillesGroupe3Ir() {
    static const std::vector<EntreeFamille> familles{
        {'z', famille<avoir>, "avoir", &verbesDe<avoir>},
        {'x', famille<etre>, "être", &verbesDe<etre>},
        {'W', famille<aller>, "aller", &verbesDe<aller>},
        {'X', famille<tenir>, "comme tenir, venir", &verbesDe<tenir>},
        {'Y', famille<acquerir>, "comme acquérir", &verbesDe<acquerir>},
        {'Z', famille<sentir>, "comme sentir, partir", &verbesDe<sentir>},
        {'[', famille<vetir>, "comme vêtir", &verbesDe<vetir>},
        {'\\', famille<ouvrir>, "comme couvrir, offrir", &verbesDe<ouvrir>},
        {']', famille<cueillir>, "comme cueillir", &verbesDe<cueillir>},
        {'^', famille<assaillir>, "comme assaillir", &verbesDe<assaillir>},
        {'_', famille<bouillir>, "bouillir", &verbesDe<bouillir>},
        {'g', famille<dormir>, "comme dormir", &verbesDe<dormir>},
        {'h', famille<courir>, "comme courir", &verbesDe<courir>},
        {'i', famille<mourir>, "mourir", &verbesDe<mourir>},
        {'j', famille<servir>, "comme servir", &verbesDe<servir>},
        {'k', famille<fuir>, "comme fuir", &verbesDe<fuir>},
        {'l', famille<cevoir>, "comme recevoir", &verbesDe<cevoir>},
        {'m', famille<voir>, "comme voir", &verbesDe<voir>},
        {'n', famille<savoir>, "savoir", &verbesDe<savoir>},
        {'o', famille<devoir>, "comme devoir", &verbesDe<devoir>},
        {'p', famille<pouvoir>, "pouvoir", &verbesDe<pouvoir>},
        {'q', famille<vouloir>, "vouloir", &verbesDe<vouloir>},
        {'V', famille<asseoir>, "comme asseoir", &verbesDe<asseoir>},
    };
    // The 23 entries follow the order of the families in this file, with asseoir placed last.
    return familles;
}
