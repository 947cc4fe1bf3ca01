/*
 * Supplies the conjugation data of the third-group -re families. For each family, a namespace
 * holds one Six per tense, six endings for persons 1 to 6 that are appended to a verb's stem, and
 * a VerbeRe list of rows (sub-list letter, stem, complement, optional flag). The famillesRe array
 * ties each namespace together under a one-character code, with its title and its infinitive,
 * past-participle and present-participle endings. Each entry also carries its eight tense tables,
 * an optional second table, its verbs and an optional table of 1990 rectified spellings. Families
 * can share endings: -EINDRE and -AINDRE both point at eindre's tables. familleRe(code) finds a
 * family by its code.
 */
#include "engine/VerbesGroupe3Re.h"

// Each family: its endings for persons 1 to 6 (the imperative by person pairs: the
// generator only asks persons 2, 4 and 5 there), then its verbs, pronominal ones first.

namespace {
// Short alias so rows can pass participeInvariable as their optional fourth value. The rows that
// do are pronominal ones where the "se" is not the direct object, because the object follows the
// verb (se tondre les cheveux, se mettre le doigt dans l'œil) or because there is none (se
// plaire).
constexpr unsigned invariable = participeInvariable;

// -dre verbs: rendre, répondre, perdre, mordre. Stem = infinitive without "dre".
namespace dre {
// Appended to the stem: "ren" + "ds" = rends, "ren" + "d" = il rend, "ren" + "dons" = rendons.
// Every ending carries the d that the stem lacks, so one table serves rendre, répondre (répon),
// perdre (per) and mordre (mor).
constexpr Six present{"ds", "ds", "d", "dons", "dez", "dent"};
// The future keeps the whole infinitive minus its final e: "ren" + "drai" = rendrai, "répon" +
// "dront" = répondront.
constexpr Six futur{"drai", "dras", "dra", "drons", "drez", "dront"};
constexpr Six imparfait{"dais", "dais", "dait", "dions", "diez", "daient"};
constexpr Six passeSimple{"dis", "dis", "dit", "dîmes", "dîtes", "dirent"};
constexpr Six subjonctif{"de", "des", "de", "dions", "diez", "dent"};
constexpr Six conditionnel{"drais", "drais", "drait", "drions", "driez", "draient"};
// Persons 1-2 share "ds", 3-4 share "dons" and 5-6 share "dez". With stem "ren", person 2 gives
// rends, person 4 rendons and person 5 rendez.
constexpr Six imperatif{"ds", "ds", "dons", "dons", "dez", "dez"};
// Imperative of the pronominal rows, with the pronoun attached after a hyphen: "ren" + "ds-toi" =
// rends-toi, "ren" + "dons-nous" = rendons-nous. Only families whose verb list has 's' rows pass
// such a table in famillesRe; the others put nullptr in that slot.
constexpr Six imperatifPro{"ds-toi", "ds-toi", "dons-nous", "dons-nous", "dez-vous", "dez-vous"};
// Rows are {sub-list, stem, complement[, flag]}. A stem can appear once as 's' and once as 'a'
// with different complements ("ren": se rendre au cinéma, rendre visite). Both invariable rows
// have their direct object after the verb (les cheveux, les lèvres), so tondu and mordu do not
// agree with "se".
constexpr VerbeRe verbes[] = {
    {'s', "ren", "au cinéma à pied."},
    {'s', "défen", "en le chatouillant."},
    // One does not "se fendre de douleur" (one writhes, se tordre); one "se fend d'un
    // sourire".
    {'s', "fen", "d'un grand sourire."},
    {'s', "répan", "en excuses après sa bêtise."},
    {'s', "suspen", "à la barre fixe, comme les gymnastes."},
    {'s', "déten", "sur le lit."},
    {'s', "enten", "à la radio."},
    {'s', "éten", "à côté des moutons."},
    {'s', "préten", "malade pour ne pas aller travailler."},
    {'s', "ton", "les cheveux à cause des poux.", invariable},
    {'s', "per", "dans les rues de Londres."},
    {'s', "reper", "en rentrant au camping."},
    {'s', "mor", "les lèvres d'effroi.", invariable},
    {'s', "tor", "de douleur, pendant le transport à l'hôpital."},
    {'a', "ren", "visite aux malades."},
    {'a', "défen", "la pauvre vieille femme."},
    {'a', "fen", "la bouteille en deux."},
    {'a', "pourfen", "la toile de tente."},
    {'a', "pen", "les saucissons secs, au-dessus de la cheminée."},
    {'a', "suspen", "le beau tableau, dans la chambre."},
    {'a', "ten", "la toile de tente."},
    {'a', "atten", "le train pendant une heure."},
    {'a', "déten", "le hamac du jardin."},
    {'a', "enten", "des rumeurs curieuses."},
    {'a', "éten", "le bébé sur son lit."},
    {'a', "préten", "connaître la ville sur le bout des doigts."},
    {'a', "ven", "la voiture à un jeune homme."},
    {'a', "reven", "le réfrigérateur pour en acheter un neuf."},
    {'a', "répan", "de l'engrais sur la terre."},
    {'a', "fon", "le beurre sur la poêle."},
    {'a', "confon", "les jumeaux."},
    {'a', "répon", "avec brio à la maîtresse."},
    {'a', "correspon", "avec un petit garçon anglais."},
    {'a', "ton", "le mouton en présence du berger."},
    {'a', "per", "les clefs de son antivol."},
    {'a', "reper", "l'hameçon dans le sable."},
    {'a', "mor", "dans la pomme juteuse."},
    {'a', "tor", "la barre en fer."},
    {'a', "détor", "la béquille de mon vélo."},
};
} // namespace dre

// prendre and its compounds. Stem = infinitive without "endre".
namespace prendre {
// The stem stops before "endre", so the vowel and the n live in the endings: "pr" + "ends" =
// prends, "pr" + "enons" = prenons, "pr" + "ennent" = prennent, with the n doubled before a silent
// ending.
constexpr Six present{"ends", "ends", "end", "enons", "enez", "ennent"};
constexpr Six futur{"endrai", "endras", "endra", "endrons", "endrez", "endront"};
constexpr Six imparfait{"enais", "enais", "enait", "enions", "eniez", "enaient"};
// Passé simple and participle (the family's "is") both drop the "en": "pr" + "is" = je pris and
// the participle pris, "surpr" + "irent" = surprirent.
constexpr Six passeSimple{"is", "is", "it", "îmes", "îtes", "irent"};
constexpr Six subjonctif{"enne", "ennes", "enne", "enions", "eniez", "ennent"};
constexpr Six conditionnel{"endrais", "endrais", "endrait", "endrions", "endriez", "endraient"};
constexpr Six imperatif{"ends", "ends", "enons", "enons", "enez", "enez"};
constexpr Six imperatifPro{"ends-toi",  "ends-toi",  "enons-nous",
                           "enons-nous", "enez-vous", "enez-vous"};
// Every compound reuses the same endings unchanged: "compr" + "enons" = comprenons, "appr" +
// "endrai" = apprendrai.
constexpr VerbeRe verbes[] = {
    {'s', "pr", "d'amitié pour cet inconnu."},
    {'s', "mépr", "sur le sens de la phrase."},
    {'s', "repr", "à deux fois pour garer la voiture."},
    {'a', "pr", "un manteau et le parapluie pour aller faire les courses."},
    {'a', "appr", "la leçon de mathématiques avec Paul."},
    {'a', "compr", "les explications du maître."},
    {'a', "entrepr", "d'escalader le Mont-Blanc, par la face Nord."},
    {'a', "repr", "de cette excellente tarte aux abricots."},
    {'a', "surpr", "le cambrioleur en train de briser la fenêtre."},
};
} // namespace prendre

// battre and its compounds. Stem = infinitive without "tre".
namespace battre {
// The stem "bat" already holds one t, so the singular adds none. "bat" + "s" = bats, and person 3
// has the empty ending, so "bat" alone gives il bat. The plural restores the second t: "bat" +
// "tons" = battons.
constexpr Six present{"s", "s", "", "tons", "tez", "tent"};
constexpr Six futur{"trai", "tras", "tra", "trons", "trez", "tront"};
constexpr Six imparfait{"tais", "tais", "tait", "tions", "tiez", "taient"};
// The passé simple keeps the double t as well: "combat" + "tîmes" = combattîmes.
constexpr Six passeSimple{"tis", "tis", "tit", "tîmes", "tîtes", "tirent"};
constexpr Six subjonctif{"te", "tes", "te", "tions", "tiez", "tent"};
constexpr Six conditionnel{"trais", "trais", "trait", "trions", "triez", "traient"};
constexpr Six imperatif{"s", "s", "tons", "tons", "tez", "tez"};
constexpr Six imperatifPro{"s-toi", "s-toi", "tons-nous", "tons-nous", "tez-vous", "tez-vous"};
constexpr VerbeRe verbes[] = {
    {'s', "bat", "pour vaincre les joueurs de l'équipe adverse."},
    {'s', "débat", "comme un beau diable."},
    {'a', "bat", "les œufs en neige pour faire un gâteau."},
    {'a', "abat", "toutes les quilles avec une seule boule."},
    {'a', "combat", "la misère dans le monde."},
    {'a', "débat", "le prix avec le vendeur."},
    {'a', "rabat", "le capot de la voiture."},
};
} // namespace battre

// mettre and its compounds. Stem = infinitive without "ettre".
namespace mettre {
// The stem is just the consonant, so the e and the single or double t sit in the endings: "m" +
// "ets" = mets, "m" + "et" = il met, "m" + "ettons" = mettons.
constexpr Six present{"ets", "ets", "et", "ettons", "ettez", "ettent"};
constexpr Six futur{"ettrai", "ettras", "ettra", "ettrons", "ettrez", "ettront"};
constexpr Six imparfait{"ettais", "ettais", "ettait", "ettions", "ettiez", "ettaient"};
// As with prendre, the passé simple and the participle ("is") drop the whole "ett": "m" + "is" =
// mis, "perm" + "is" = permis.
constexpr Six passeSimple{"is", "is", "it", "îmes", "îtes", "irent"};
constexpr Six subjonctif{"ette", "ettes", "ette", "ettions", "ettiez", "ettent"};
constexpr Six conditionnel{"ettrais", "ettrais",  "ettrait",
                           "ettrions", "ettriez", "ettraient"};
constexpr Six imperatif{"ets", "ets", "ettons", "ettons", "ettez", "ettez"};
constexpr Six imperatifPro{"ets-toi",     "ets-toi",    "ettons-nous",
                           "ettons-nous", "ettez-vous", "ettez-vous"};
// The invariable rows have an object after the verb (le doigt, l'épaule) or, in se permettre de, a
// "se" that is an indirect object, so mis, démis and permis stay unchanged.
constexpr VerbeRe verbes[] = {
    {'s', "m", "le doigt dans l'œil.", invariable},
    {'s', "comprom", "en ne disant pas la vérité."},
    {'s', "dém", "l'épaule.", invariable},
    {'s', "perm", "d'offrir des fleurs à la maîtresse de maison.", invariable},
    {'a', "m", "la table."},
    {'a', "adm", "l'infériorité de mon équipe."},
    {'a', "comm", "une faute grave."},
    {'a', "comprom", "la suite de la promenade."},
    {'a', "dém", "le genou de Paul en le heurtant."},
    {'a', "ém", "un chèque sans provision."},
    {'a', "om", "de faire le plein de la voiture."},
    {'a', "perm", "aux personnes âgées de gagner la rencontre."},
    {'a', "prom", "une glace à Florence."},
};
} // namespace mettre

// -eindre and -aindre verbs share their endings (je peins, je crains; peignons,
// craignons). Stem = infinitive without "ndre".
namespace eindre {
// The singular and the future keep the n, while the plural, imperfect and subjunctive switch to
// gn: "pei" + "ns" = peins, "pei" + "gnons" = peignons, "pei" + "ndrai" = peindrai. "crai" +
// "gnons" = craignons follows the same pattern, which lets -AINDRE use these tables.
constexpr Six present{"ns", "ns", "nt", "gnons", "gnez", "gnent"};
constexpr Six futur{"ndrai", "ndras", "ndra", "ndrons", "ndrez", "ndront"};
constexpr Six imparfait{"gnais", "gnais", "gnait", "gnions", "gniez", "gnaient"};
constexpr Six passeSimple{"gnis", "gnis", "gnit", "gnîmes", "gnîtes", "gnirent"};
constexpr Six subjonctif{"gne", "gnes", "gne", "gnions", "gniez", "gnent"};
constexpr Six conditionnel{"ndrais", "ndrais", "ndrait", "ndrions", "ndriez", "ndraient"};
constexpr Six imperatif{"ns", "ns", "gnons", "gnons", "gnez", "gnez"};
// Only the -AINDRE entry passes this table, because its list holds se plaindre. The -EINDRE entry
// puts nullptr in that slot since all its rows are 'a'.
constexpr Six imperatifPro{"ns-toi",     "ns-toi",    "gnons-nous",
                           "gnons-nous", "gnez-vous", "gnez-vous"};
constexpr VerbeRe verbes[] = {
    {'a', "pei", "les volets de la salle de bain."},
    {'a', "dépei", "une scène de la pièce de théâtre."},
    {'a', "repei", "la cabane du fond du jardin."},
    {'a', "attei", "le sommet du Mont-Blanc."},
    {'a', "fei", "d'avoir mal à la cheville pour ne pas courir."},
    {'a', "tei", "mes cheveux en bleu."},
    {'a', "étei", "la cheminée avec un peu d'eau."},
};
} // namespace eindre

namespace aindre {
// Rows only. The family's entry in famillesRe points at eindre's endings, so "crai" + "ns" =
// crains and "plai" + "gnons" = plaignons.
constexpr VerbeRe verbes[] = {
    {'s', "plai", "du bruit provoqué par des voisins peu scrupuleux."},
    {'a', "crai", "les chatouilles."},
    {'a', "contrai", "les autres joueurs à jouer plus collectivement."},
    {'a', "plai", "le malheureux dormant dehors."},
};
} // namespace aindre

// lire, relire. Stem = infinitive without "ire".
namespace lire {
// The i and the s heard between vowels are in the endings: "l" + "isons" = lisons, "rel" + "it" =
// relit, "l" + "irai" = lirai.
constexpr Six present{"is", "is", "it", "isons", "isez", "isent"};
constexpr Six futur{"irai", "iras", "ira", "irons", "irez", "iront"};
constexpr Six imparfait{"isais", "isais", "isait", "isions", "isiez", "isaient"};
// The passé simple is in u, matching the participle string "u": "l" + "us" = je lus, "l" + "u" =
// lu.
constexpr Six passeSimple{"us", "us", "ut", "ûmes", "ûtes", "urent"};
constexpr Six subjonctif{"ise", "ises", "ise", "isions", "isiez", "isent"};
constexpr Six conditionnel{"irais", "irais", "irait", "irions", "iriez", "iraient"};
constexpr Six imperatif{"is", "is", "isons", "isons", "isez", "isez"};
constexpr VerbeRe verbes[] = {
    {'a', "l", "à la classe l'article du journal."},
    {'a', "rel", "la consigne pour bien comprendre l'exercice."},
};
} // namespace lire

// boire. Stem = infinitive without "oire".
namespace boire {
// The endings carry two alternations: "oi" where the ending is silent or has no sounded vowel,
// "uv" before a sounded vowel. "b" + "ois" = bois, "b" + "uvons" = buvons, "b" + "oivent" =
// boivent.
constexpr Six present{"ois", "ois", "oit", "uvons", "uvez", "oivent"};
constexpr Six futur{"oirai", "oiras", "oira", "oirons", "oirez", "oiront"};
constexpr Six imparfait{"uvais", "uvais", "uvait", "uvions", "uviez", "uvaient"};
constexpr Six passeSimple{"us", "us", "ut", "ûmes", "ûtes", "urent"};
constexpr Six subjonctif{"oive", "oives", "oive", "uvions", "uviez", "oivent"};
constexpr Six conditionnel{"oirais", "oirais", "oirait", "oirions", "oiriez", "oiraient"};
constexpr Six imperatif{"ois", "ois", "uvons", "uvons", "uvez", "uvez"};
constexpr VerbeRe verbes[] = {
    {'a', "b", "un grand verre de lait à la menthe."},
};
} // namespace boire

// faire and its compounds. Stem = infinitive without "aire".
namespace faire {
// Every ending is written out in full: "f" + "ais" = fais, "f" + "aites" = faites, "f" + "ont" =
// font.
constexpr Six present{"ais", "ais", "ait", "aisons", "aites", "ont"};
// The future and conditional are built on "er": "f" + "erai" = ferai, "déf" + "erait" = déferait.
constexpr Six futur{"erai", "eras", "era", "erons", "erez", "eront"};
constexpr Six imparfait{"aisais", "aisais", "aisait", "aisions", "aisiez", "aisaient"};
constexpr Six passeSimple{"is", "is", "it", "îmes", "îtes", "irent"};
// The subjunctive changes vowel and consonant: "f" + "asse" = fasse, "ref" + "assions" =
// refassions.
constexpr Six subjonctif{"asse", "asses", "asse", "assions", "assiez", "assent"};
constexpr Six conditionnel{"erais", "erais", "erait", "erions", "eriez", "eraient"};
constexpr Six imperatif{"ais", "ais", "aisons", "aisons", "aites", "aites"};
constexpr Six imperatifPro{"ais-toi",     "ais-toi",    "aisons-nous",
                           "aisons-nous", "aites-vous", "aites-vous"};
// "se faire" followed by an infinitive keeps "fait" unchanged (elle s'est fait couper).
constexpr VerbeRe verbes[] = {
    {'s', "f", "couper les cheveux chez ce bon coiffeur.", invariable},
    {'s', "déf", "des vêtements mouillés."},
    {'s', "ref", "gronder pour la même bêtise.", invariable},
    {'a', "f", "un paquet cadeau pour l'anniversaire de Maurice."},
    {'a', "déf", "les nœuds de mes chaussures."},
    {'a', "redéf", "le lit pour changer les draps mouillés."},
    {'a', "ref", "mes lacets."},
};
} // namespace faire

// -aître verbs. Stem = infinitive without "aître".
namespace aitre {
// The circumflex falls only on the i before t: "conn" + "aît" = connaît, "conn" + "ais" = connais,
// "conn" + "aissons" = connaissons.
constexpr Six present{"ais", "ais", "aît", "aissons", "aissez", "aissent"};
constexpr Six futur{"aîtrai", "aîtras", "aîtra", "aîtrons", "aîtrez", "aîtront"};
constexpr Six imparfait{"aissais", "aissais", "aissait", "aissions", "aissiez", "aissaient"};
constexpr Six passeSimple{"us", "us", "ut", "ûmes", "ûtes", "urent"};
constexpr Six subjonctif{"aisse", "aisses", "aisse", "aissions", "aissiez", "aissent"};
constexpr Six conditionnel{"aîtrais", "aîtrais",  "aîtrait",
                           "aîtrions", "aîtriez", "aîtraient"};
constexpr Six imperatif{"ais", "ais", "aissons", "aissons", "aissez", "aissez"};
// The 1990 rectifications drop the circumflex of the i before t, which tells nothing
// apart here: il connait, je paraitrai, elle disparaitrait.
constexpr Six presentRectifie{"ais", "ais", "ait", "aissons", "aissez", "aissent"};
constexpr Six futurRectifie{"aitrai", "aitras", "aitra", "aitrons", "aitrez", "aitront"};
constexpr Six conditionnelRectifie{"aitrais", "aitrais",  "aitrait",
                                   "aitrions", "aitriez", "aitraient"};
// The slots follow the order famillesRe uses for the main tables (present, future, imperfect,
// passé simple, subjunctive, conditional, imperative, pronominal imperative). Only the present,
// future and conditional get a second spelling, the three tenses whose endings here contain "aît";
// the other slots are nullptr.
constexpr TableTerminaisons rectifiees{&presentRectifie, &futurRectifie,        nullptr, nullptr,
                                       nullptr,          &conditionnelRectifie, nullptr, nullptr};
// Today "apparaître" takes être (elle est apparue); avoir is only found in old texts.
constexpr VerbeRe verbes[] = {
    {'a', "conn", "la chanson."},
    {'a', "méconn", "la leçon de géographie apprise en classe."},
    {'a', "par", "en public pour la première fois."},
    {'a', "appar", "en haut des marches de l'immeuble.", conjugueAvecEtre},
    {'a', "dispar", "derrière le canapé."},
    {'a', "réappar", "rapidement pour faire peur à Timothée."},
};
} // namespace aitre

// résoudre. Stem = infinitive without "udre".
namespace resoudre {
// The stem "réso" takes "u" before a consonant ending and "lv" before a vowel: "réso" + "us" =
// résous, "réso" + "lvons" = résolvons, "réso" + "udrai" = résoudrai. The participle string "lu"
// gives résolu.
constexpr Six present{"us", "us", "ut", "lvons", "lvez", "lvent"};
constexpr Six futur{"udrai", "udras", "udra", "udrons", "udrez", "udront"};
constexpr Six imparfait{"lvais", "lvais", "lvait", "lvions", "lviez", "lvaient"};
constexpr Six passeSimple{"lus", "lus", "lut", "lûmes", "lûtes", "lurent"};
constexpr Six subjonctif{"lve", "lves", "lve", "lvions", "lviez", "lvent"};
constexpr Six conditionnel{"udrais", "udrais", "udrait", "udrions", "udriez", "udraient"};
constexpr Six imperatif{"us", "us", "lvons", "lvons", "lvez", "lvez"};
constexpr VerbeRe verbes[] = {
    {'a', "réso", "le problème que ma maîtresse avait donné."},
};
} // namespace resoudre

// coudre and its compounds. Stem = infinitive without "dre".
namespace coudre {
// d in the singular and the future, s before vowel endings: "cou" + "ds" = couds, "cou" + "sons" =
// cousons, "cou" + "sit" = cousit. The participle "su" gives cousu.
constexpr Six present{"ds", "ds", "d", "sons", "sez", "sent"};
constexpr Six futur{"drai", "dras", "dra", "drons", "drez", "dront"};
constexpr Six imparfait{"sais", "sais", "sait", "sions", "siez", "saient"};
constexpr Six passeSimple{"sis", "sis", "sit", "sîmes", "sîtes", "sirent"};
constexpr Six subjonctif{"se", "ses", "se", "sions", "siez", "sent"};
constexpr Six conditionnel{"drais", "drais", "drait", "drions", "driez", "draient"};
constexpr Six imperatif{"ds", "ds", "sons", "sons", "sez", "sez"};
constexpr VerbeRe verbes[] = {
    {'a', "cou", "l'écusson de mon club de sport sur mon short."},
    {'a', "décou", "les ourlets du pantalon d'Antoine."},
    {'a', "recou", "la voile déchirée par la tempête."},
};
} // namespace coudre

// moudre, remoudre. Stem = infinitive without "dre".
namespace moudre {
// The same pattern as coudre, with l in place of s: "mou" + "lons" = moulons, "mou" + "lut" =
// moulut. The participle "lu" gives moulu.
constexpr Six present{"ds", "ds", "d", "lons", "lez", "lent"};
constexpr Six futur{"drai", "dras", "dra", "drons", "drez", "dront"};
constexpr Six imparfait{"lais", "lais", "lait", "lions", "liez", "laient"};
constexpr Six passeSimple{"lus", "lus", "lut", "lûmes", "lûtes", "lurent"};
constexpr Six subjonctif{"le", "les", "le", "lions", "liez", "lent"};
constexpr Six conditionnel{"drais", "drais", "drait", "drions", "driez", "draient"};
constexpr Six imperatif{"ds", "ds", "lons", "lons", "lez", "lez"};
constexpr VerbeRe verbes[] = {
    {'a', "mou", "le café avec un moulin électrique bruyant."},
    {'a', "remou", "les graines pour faire de la farine."},
};
} // namespace moudre

// vaincre, convaincre. Stem = infinitive without "cre".
namespace vaincre {
// c stays at the end or before a consonant, and becomes qu before a vowel: "vain" + "c" = il
// vainc, "vain" + "quons" = vainquons. The participle "cu" gives vaincu.
constexpr Six present{"cs", "cs", "c", "quons", "quez", "quent"};
constexpr Six futur{"crai", "cras", "cra", "crons", "crez", "cront"};
constexpr Six imparfait{"quais", "quais", "quait", "quions", "quiez", "quaient"};
constexpr Six passeSimple{"quis", "quis", "quit", "quîmes", "quîtes", "quirent"};
constexpr Six subjonctif{"que", "ques", "que", "quions", "quiez", "quent"};
constexpr Six conditionnel{"crais", "crais", "crait", "crions", "criez", "craient"};
constexpr Six imperatif{"cs", "cs", "quons", "quons", "quez", "quez"};
constexpr VerbeRe verbes[] = {
    {'a', "vain", "l'adversaire, lors de la rencontre de judo."},
    {'a', "convain", "les voisins pour partir avec eux en vacances."},
};
} // namespace vaincre

// -traire verbs, which have no passé simple. Stem = infinitive without "ire".
namespace traire {
// i at the end or before a consonant, y before a sounded vowel: "tra" + "is" = trais, "tra" +
// "yons" = trayons, "tra" + "ient" = traient.
constexpr Six present{"is", "is", "it", "yons", "yez", "ient"};
constexpr Six futur{"irai", "iras", "ira", "irons", "irez", "iront"};
constexpr Six imparfait{"yais", "yais", "yait", "yions", "yiez", "yaient"};
constexpr Six subjonctif{"ie", "ies", "ie", "yions", "yiez", "ient"};
constexpr Six conditionnel{"irais", "irais", "irait", "irions", "iriez", "iraient"};
constexpr Six imperatif{"is", "is", "yons", "yons", "yez", "yez"};
// This namespace defines no passé simple array, and famillesRe puts nullptr in that slot for
// -TRAIRE.
constexpr VerbeRe verbes[] = {
    {'a', "tra", "les petites brebis, dans la bergerie."},
    {'a', "distra", "les enfants pendant le spectacle."},
    {'a', "extra", "une écharde du pied de Marie."},
    {'a', "soustra", "la remise que fait le vendeur."},
};
} // namespace traire

// plaire, taire and their compounds. Stem = infinitive without "aire". The circumflex of
// "il plaît" belongs to plaire alone: "il se tait" has none.
namespace plaire {
// plaire's own present, with "aît" at person 3: "pl" + "aît" = il plaît. The rows flagged
// secondeTable read presentTaire through the family's second table instead.
constexpr Six present{"ais", "ais", "aît", "aisons", "aisez", "aisent"};
// Differs from present only at person 3 ("ait"): "t" + "ait" = il tait. plaireRectifie reuses it
// as plaire's rectified present.
constexpr Six presentTaire{"ais", "ais", "ait", "aisons", "aisez", "aisent"};
constexpr Six futur{"airai", "airas", "aira", "airons", "airez", "airont"};
constexpr Six imparfait{"aisais", "aisais", "aisait", "aisions", "aisiez", "aisaient"};
constexpr Six passeSimple{"us", "us", "ut", "ûmes", "ûtes", "urent"};
constexpr Six subjonctif{"aise", "aises", "aise", "aisions", "aisiez", "aisent"};
constexpr Six conditionnel{"airais", "airais", "airait", "airions", "airiez", "airaient"};
constexpr Six imperatif{"ais", "ais", "aisons", "aisons", "aisez", "aisez"};
constexpr Six imperatifPro{"ais-toi",     "ais-toi",    "aisons-nous",
                           "aisons-nous", "aisez-vous", "aisez-vous"};
// "plu" never agrees: se plaire, se complaire and se déplaire have no direct object.
constexpr VerbeRe verbes[] = {
    {'s', "pl", "avec les cheveux courts.", invariable},
    {'s', "compl", "à faire comme cela.", invariable},
    {'s', "dépl", "dans cette nouvelle maison.", invariable},
    {'s', "t", "pour ne pas trahir mon secret.", secondeTable},
    {'a', "pl", "aux voisins."},
    {'a', "dépl", "au directeur de la société."},
    {'a', "t", "la vérité.", secondeTable},
};
} // namespace plaire

// accroître. Stem = infinitive without "oître". Unlike croître it keeps the circumflex
// only before "t" (j'accrois, il accroît, accru, ils accrurent).
namespace accroitre {
// The circumflex appears only before t: "accr" + "oît" = accroît, "accr" + "ois" = accrois, "accr"
// + "oissons" = accroissons.
constexpr Six present{"ois", "ois", "oît", "oissons", "oissez", "oissent"};
constexpr Six futur{"oîtrai", "oîtras", "oîtra", "oîtrons", "oîtrez", "oîtront"};
constexpr Six imparfait{"oissais", "oissais", "oissait", "oissions", "oissiez", "oissaient"};
constexpr Six passeSimple{"us", "us", "ut", "ûmes", "ûtes", "urent"};
constexpr Six subjonctif{"oisse", "oisses", "oisse", "oissions", "oissiez", "oissent"};
constexpr Six conditionnel{"oîtrais", "oîtrais",  "oîtrait",
                           "oîtrions", "oîtriez", "oîtraient"};
constexpr Six imperatif{"ois", "ois", "oissons", "oissons", "oissez", "oissez"};
// Without the circumflex, as the 1990 rectifications write it (il accroit): unlike
// croître's, accroître's forms are never taken for those of another verb.
constexpr Six presentRectifie{"ois", "ois", "oit", "oissons", "oissez", "oissent"};
constexpr Six futurRectifie{"oitrai", "oitras", "oitra", "oitrons", "oitrez", "oitront"};
constexpr Six conditionnelRectifie{"oitrais", "oitrais",  "oitrait",
                                   "oitrions", "oitriez", "oitraient"};
// Same slot layout as aitre's rectified table: only the present, future and conditional are given.
constexpr TableTerminaisons rectifiees{&presentRectifie, &futurRectifie,        nullptr, nullptr,
                                       nullptr,          &conditionnelRectifie, nullptr, nullptr};
constexpr VerbeRe verbes[] = {
    {'a', "accr", "l'avance obtenue à mi-parcours."},
};
} // namespace accroitre

// conclure, exclure. Stem = infinitive without "ure".
namespace conclure {
// The u belongs to the endings, and the present and passé simple singular coincide: "concl" + "us"
// = conclus in both tenses, "concl" + "uons" = concluons.
constexpr Six present{"us", "us", "ut", "uons", "uez", "uent"};
constexpr Six futur{"urai", "uras", "ura", "urons", "urez", "uront"};
constexpr Six imparfait{"uais", "uais", "uait", "uions", "uiez", "uaient"};
constexpr Six passeSimple{"us", "us", "ut", "ûmes", "ûtes", "urent"};
constexpr Six subjonctif{"ue", "ues", "ue", "uions", "uiez", "uent"};
constexpr Six conditionnel{"urais", "urais", "urait", "urions", "uriez", "uraient"};
constexpr Six imperatif{"us", "us", "uons", "uons", "uez", "uez"};
constexpr VerbeRe verbes[] = {
    {'a', "concl", "le match par trois coups de sifflet."},
    {'a', "excl", "Paul de l'équipe."},
};
} // namespace conclure

// suivre and its compounds. Stem = infinitive without "vre".
namespace suivre {
// v appears only before a vowel: "sui" + "s" = suis, "sui" + "vons" = suivons. The participle "vi"
// gives suivi.
constexpr Six present{"s", "s", "t", "vons", "vez", "vent"};
constexpr Six futur{"vrai", "vras", "vra", "vrons", "vrez", "vront"};
constexpr Six imparfait{"vais", "vais", "vait", "vions", "viez", "vaient"};
constexpr Six passeSimple{"vis", "vis", "vit", "vîmes", "vîtes", "virent"};
constexpr Six subjonctif{"ve", "ves", "ve", "vions", "viez", "vent"};
constexpr Six conditionnel{"vrais", "vrais", "vrait", "vrions", "vriez", "vraient"};
constexpr Six imperatif{"s", "s", "vons", "vons", "vez", "vez"};
constexpr Six imperatifPro{"s-toi", "s-toi", "vons-nous", "vons-nous", "vez-vous", "vez-vous"};
constexpr VerbeRe verbes[] = {
    {'s', "sui", "à la queue leu leu."},
    {'s', "poursui", "en criant très fort."},
    {'a', "sui", "toute la scolarité à Bayonne."},
    {'a', "poursui", "les voleurs jusqu'à leur repaire."},
};
} // namespace suivre

// vivre, survivre. Stem = infinitive without "ivre".
namespace vivre {
// The present keeps the i, while the passé simple switches to "écu": "v" + "is" = vis, "v" +
// "écus" = vécus. The participle string "écu" gives vécu.
constexpr Six present{"is", "is", "it", "ivons", "ivez", "ivent"};
constexpr Six futur{"ivrai", "ivras", "ivra", "ivrons", "ivrez", "ivront"};
constexpr Six imparfait{"ivais", "ivais", "ivait", "ivions", "iviez", "ivaient"};
constexpr Six passeSimple{"écus", "écus", "écut", "écûmes", "écûtes", "écurent"};
constexpr Six subjonctif{"ive", "ives", "ive", "ivions", "iviez", "ivent"};
constexpr Six conditionnel{"ivrais", "ivrais", "ivrait", "ivrions", "ivriez", "ivraient"};
constexpr Six imperatif{"is", "is", "ivons", "ivons", "ivez", "ivez"};
constexpr VerbeRe verbes[] = {
    {'a', "v", "toujours chez ses parents."},
    {'a', "surv", "en demandant l'aumône dans la rue."},
};
} // namespace vivre

// dire and its compounds. Stem = infinitive without "ire". Only dire and redire say
// "vous dites"; the other compounds say "vous contredisez", "vous interdisez"...
namespace dire {
// dire's own present, with "ites" at person 5: "d" + "ites" = dites, "red" + "ites" = redites.
constexpr Six present{"is", "is", "it", "isons", "ites", "isent"};
// The same endings but with "isez" at person 5, used by the rows flagged secondeTable: "interd" +
// "isez" = interdisez.
constexpr Six presentCompose{"is", "is", "it", "isons", "isez", "isent"};
constexpr Six futur{"irai", "iras", "ira", "irons", "irez", "iront"};
constexpr Six imparfait{"isais", "isais", "isait", "isions", "isiez", "isaient"};
constexpr Six passeSimple{"is", "is", "it", "îmes", "îtes", "irent"};
constexpr Six subjonctif{"ise", "ises", "ise", "isions", "isiez", "isent"};
constexpr Six conditionnel{"irais", "irais", "irait", "irions", "iriez", "iraient"};
constexpr Six imperatif{"is", "is", "isons", "isons", "ites", "ites"};
// Persons 5 and 6 read "isez" here too, giving contredisez in the imperative.
constexpr Six imperatifCompose{"is", "is", "isons", "isons", "isez", "isez"};
// Only contred, interd and préd carry secondeTable. "d" and "red" keep the main tables and so get
// dites and redites.
constexpr VerbeRe verbes[] = {
    {'a', "d", "la même chose au commissaire de police."},
    {'a', "contred", "le témoin interrogé.", secondeTable},
    {'a', "interd", "l'entrée du stade aux vélomoteurs trop bruyants.", secondeTable},
    {'a', "préd", "l'avenir sans erreur.", secondeTable},
    {'a', "red", "aux policiers la même chose que Marc."},
};
} // namespace dire

// rire, sourire. Stem = infinitive without "ire".
namespace rire {
// The endings keep the infinitive's i, so the imperfect and subjunctive plural hold two: "r" +
// "iions" = riions, "sour" + "iiez" = souriiez.
constexpr Six present{"is", "is", "it", "ions", "iez", "ient"};
constexpr Six futur{"irai", "iras", "ira", "irons", "irez", "iront"};
constexpr Six imparfait{"iais", "iais", "iait", "iions", "iiez", "iaient"};
constexpr Six passeSimple{"is", "is", "it", "îmes", "îtes", "irent"};
constexpr Six subjonctif{"ie", "ies", "ie", "iions", "iiez", "ient"};
constexpr Six conditionnel{"irais", "irais", "irait", "irions", "iriez", "iraient"};
constexpr Six imperatif{"is", "is", "ions", "ions", "iez", "iez"};
constexpr VerbeRe verbes[] = {
    {'a', "r", "aux éclats en écoutant ce fameux comique français."},
    {'a', "sour", "en apprenant la bonne nouvelle."},
};
} // namespace rire

// écrire and its compounds. Stem = infinitive without "re".
namespace ecrire {
// The stem ends in i, and v appears before vowels: "écri" + "s" = écris, "écri" + "vons" =
// écrivons. The participle "t" gives écrit.
constexpr Six present{"s", "s", "t", "vons", "vez", "vent"};
constexpr Six futur{"rai", "ras", "ra", "rons", "rez", "ront"};
constexpr Six imparfait{"vais", "vais", "vait", "vions", "viez", "vaient"};
constexpr Six passeSimple{"vis", "vis", "vit", "vîmes", "vîtes", "virent"};
constexpr Six subjonctif{"ve", "ves", "ve", "vions", "viez", "vent"};
constexpr Six conditionnel{"rais", "rais", "rait", "rions", "riez", "raient"};
constexpr Six imperatif{"s", "s", "vons", "vons", "vez", "vez"};
constexpr VerbeRe verbes[] = {
    {'a', "écri", "une gentille lettre à mon arrière-grand-mère."},
    {'a', "décri", "avec précision les jolis paysages bretons."},
    {'a', "inscri", "cette date importante sur mon agenda."},
    {'a', "récri", "la lettre trop raturée."},
};
} // namespace ecrire

// -uire verbs. Stem = infinitive without "re".
namespace uire {
// Like écrire but with s before vowels: "cui" + "sons" = cuisons, "condui" + "sit" = conduisit.
// The participle "t" gives cuit and conduit.
constexpr Six present{"s", "s", "t", "sons", "sez", "sent"};
constexpr Six futur{"rai", "ras", "ra", "rons", "rez", "ront"};
constexpr Six imparfait{"sais", "sais", "sait", "sions", "siez", "saient"};
constexpr Six passeSimple{"sis", "sis", "sit", "sîmes", "sîtes", "sirent"};
constexpr Six subjonctif{"se", "ses", "se", "sions", "siez", "sent"};
constexpr Six conditionnel{"rais", "rais", "rait", "rions", "riez", "raient"};
constexpr Six imperatif{"s", "s", "sons", "sons", "sez", "sez"};
constexpr Six imperatifPro{"s-toi", "s-toi", "sons-nous", "sons-nous", "sez-vous", "sez-vous"};
// The invariable rows have their direct object after the verb (un œuf, la peau, une demeure), so
// the participle does not agree with "se".
constexpr VerbeRe verbes[] = {
    {'s', "cui", "un œuf dans le sable très chaud du désert.", invariable},
    {'s', "condui", "bien avec les amis de son frère."},
    {'s', "endui", "la peau de crème solaire.", invariable},
    {'s', "introdui", "silencieusement dans la cuisine."},
    {'s', "produi", "au théâtre des Champs-Élysées."},
    {'s', "construi", "une très belle demeure.", invariable},
    {'a', "cui", "les poissons dans le barbecue."},
    {'a', "recui", "la viande trop rouge à mon goût."},
    {'a', "dédui", "les sous déjà avancés."},
    {'a', "endui", "les murs de plâtre."},
    {'a', "introdui", "les clés dans ma boîte aux lettres."},
    {'a', "produi", "un gros effort pendant la course."},
    {'a', "rédui", "la sauce dans la poêle."},
    {'a', "reprodui", "le tableau de ce célèbre peintre."},
    {'a', "sédui", "les adultes présents à la fête."},
    {'a', "tradui", "le livre dans ta langue maternelle."},
    {'a', "construi", "une grue avec les pièces de construction."},
    {'a', "détrui", "la cloison pour agrandir la salle."},
    {'a', "reconstrui", "la cabane au fond du jardin."},
};
} // namespace uire

// croire. Stem = infinitive without "oire".
namespace croire {
// y before a sounded vowel, i otherwise: "cr" + "oyons" = croyons, "cr" + "oient" = croient, "cr"
// + "oyions" = croyions.
constexpr Six present{"ois", "ois", "oit", "oyons", "oyez", "oient"};
constexpr Six futur{"oirai", "oiras", "oira", "oirons", "oirez", "oiront"};
constexpr Six imparfait{"oyais", "oyais", "oyait", "oyions", "oyiez", "oyaient"};
constexpr Six passeSimple{"us", "us", "ut", "ûmes", "ûtes", "urent"};
constexpr Six subjonctif{"oie", "oies", "oie", "oyions", "oyiez", "oient"};
constexpr Six conditionnel{"oirais", "oirais", "oirait", "oirions", "oiriez", "oiraient"};
constexpr Six imperatif{"ois", "ois", "oyons", "oyons", "oyez", "oyez"};
constexpr VerbeRe verbes[] = {
    {'a', "cr", "mon meilleur ami Franck."},
};
} // namespace croire

// Second table of the PLAIRE, TAIRE entry: plaire's tables except the present, which is taire's.
// The rows flagged secondeTable are taire's two, so "t" + "ait" gives il se tait while the "pl"
// rows keep "aît".
constexpr TableTerminaisons tablePlaireTaire{
    &plaire::presentTaire, &plaire::futur,        &plaire::imparfait,
    &plaire::passeSimple,  &plaire::subjonctif,   &plaire::conditionnel,
    &plaire::imperatif,    &plaire::imperatifPro};
// "il plait", as the 1990 rectifications write it, is taire's own ending: taire, which
// has it already, gets no second form.
constexpr TableTerminaisons plaireRectifie{
    &plaire::presentTaire, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
// Second table of the DIRE entry, matching the secondeTable rows (contredire, interdire, prédire).
// Its pronominal imperative is nullptr, as in the main DIRE entry, because the list has no 's'
// rows.
constexpr TableTerminaisons tableDireCompose{
    &dire::presentCompose, &dire::futur,        &dire::imparfait,        &dire::passeSimple,
    &dire::subjonctif,     &dire::conditionnel, &dire::imperatifCompose, nullptr};
} // namespace

// clang-format off
const std::array<FamilleRe, nombreFamillesRe> famillesRe{{
    {'`', "-DRE", "dre", "du", "dant", 0,
     {&dre::present, &dre::futur, &dre::imparfait, &dre::passeSimple, &dre::subjonctif,
      &dre::conditionnel, &dre::imperatif, &dre::imperatifPro},
     nullptr, dre::verbes},
    {'a', "PRENDRE", "endre", "is", "enant", 1,
     {&prendre::present, &prendre::futur, &prendre::imparfait, &prendre::passeSimple,
      &prendre::subjonctif, &prendre::conditionnel, &prendre::imperatif, &prendre::imperatifPro},
     nullptr, prendre::verbes},
    {'b', "BATTRE", "tre", "tu", "tant", 0,
     {&battre::present, &battre::futur, &battre::imparfait, &battre::passeSimple,
      &battre::subjonctif, &battre::conditionnel, &battre::imperatif, &battre::imperatifPro},
     nullptr, battre::verbes},
    {'c', "METTRE", "ettre", "is", "ettant", 1,
     {&mettre::present, &mettre::futur, &mettre::imparfait, &mettre::passeSimple,
      &mettre::subjonctif, &mettre::conditionnel, &mettre::imperatif, &mettre::imperatifPro},
     nullptr, mettre::verbes},
    {'d', "-EINDRE", "ndre", "nt", "gnant", 0,
     {&eindre::present, &eindre::futur, &eindre::imparfait, &eindre::passeSimple,
      &eindre::subjonctif, &eindre::conditionnel, &eindre::imperatif, nullptr},
     nullptr, eindre::verbes},
    {'O', "LIRE", "ire", "u", "isant", 0,
     {&lire::present, &lire::futur, &lire::imparfait, &lire::passeSimple, &lire::subjonctif,
      &lire::conditionnel, &lire::imperatif, nullptr},
     nullptr, lire::verbes},
    {'f', "BOIRE", "oire", "u", "uvant", 0,
     {&boire::present, &boire::futur, &boire::imparfait, &boire::passeSimple,
      &boire::subjonctif, &boire::conditionnel, &boire::imperatif, nullptr},
     nullptr, boire::verbes},
    {'r', "-AINDRE", "ndre", "nt", "gnant", 0,
     {&eindre::present, &eindre::futur, &eindre::imparfait, &eindre::passeSimple,
      &eindre::subjonctif, &eindre::conditionnel, &eindre::imperatif, &eindre::imperatifPro},
     nullptr, aindre::verbes},
    {'s', "FAIRE", "aire", "ait", "aisant", 0,
     {&faire::present, &faire::futur, &faire::imparfait, &faire::passeSimple,
      &faire::subjonctif, &faire::conditionnel, &faire::imperatif, &faire::imperatifPro},
     nullptr, faire::verbes},
    {'t', "-AÎTRE", "aître", "u", "aissant", 0,
     {&aitre::present, &aitre::futur, &aitre::imparfait, &aitre::passeSimple,
      &aitre::subjonctif, &aitre::conditionnel, &aitre::imperatif, nullptr},
     nullptr, aitre::verbes, &aitre::rectifiees},
    {'u', "RÉSOUDRE", "udre", "lu", "lvant", 0,
     {&resoudre::present, &resoudre::futur, &resoudre::imparfait, &resoudre::passeSimple,
      &resoudre::subjonctif, &resoudre::conditionnel, &resoudre::imperatif, nullptr},
     nullptr, resoudre::verbes},
    {'v', "COUDRE", "dre", "su", "sant", 0,
     {&coudre::present, &coudre::futur, &coudre::imparfait, &coudre::passeSimple,
      &coudre::subjonctif, &coudre::conditionnel, &coudre::imperatif, nullptr},
     nullptr, coudre::verbes},
    {'w', "MOUDRE", "dre", "lu", "lant", 0,
     {&moudre::present, &moudre::futur, &moudre::imparfait, &moudre::passeSimple,
      &moudre::subjonctif, &moudre::conditionnel, &moudre::imperatif, nullptr},
     nullptr, moudre::verbes},
    {'U', "VAINCRE", "cre", "cu", "quant", 0,
     {&vaincre::present, &vaincre::futur, &vaincre::imparfait, &vaincre::passeSimple,
      &vaincre::subjonctif, &vaincre::conditionnel, &vaincre::imperatif, nullptr},
     nullptr, vaincre::verbes},
    {'T', "-TRAIRE", "ire", "it", "yant", 0,
     {&traire::present, &traire::futur, &traire::imparfait, nullptr, &traire::subjonctif,
      &traire::conditionnel, &traire::imperatif, nullptr},
     nullptr, traire::verbes},
    {'S', "PLAIRE, TAIRE", "aire", "u", "aisant", 0,
     {&plaire::present, &plaire::futur, &plaire::imparfait, &plaire::passeSimple,
      &plaire::subjonctif, &plaire::conditionnel, &plaire::imperatif, &plaire::imperatifPro},
     &tablePlaireTaire, plaire::verbes, &plaireRectifie},
    {'y', "ACCROÎTRE", "oître", "u", "oissant", 0,
     {&accroitre::present, &accroitre::futur, &accroitre::imparfait, &accroitre::passeSimple,
      &accroitre::subjonctif, &accroitre::conditionnel, &accroitre::imperatif, nullptr},
     nullptr, accroitre::verbes, &accroitre::rectifiees},
    {'R', "CONCLURE", "ure", "u", "uant", 0,
     {&conclure::present, &conclure::futur, &conclure::imparfait, &conclure::passeSimple,
      &conclure::subjonctif, &conclure::conditionnel, &conclure::imperatif, nullptr},
     nullptr, conclure::verbes},
    {'Q', "SUIVRE", "vre", "vi", "vant", 0,
     {&suivre::present, &suivre::futur, &suivre::imparfait, &suivre::passeSimple,
      &suivre::subjonctif, &suivre::conditionnel, &suivre::imperatif, &suivre::imperatifPro},
     nullptr, suivre::verbes},
    {'P', "VIVRE", "ivre", "écu", "ivant", 0,
     {&vivre::present, &vivre::futur, &vivre::imparfait, &vivre::passeSimple,
      &vivre::subjonctif, &vivre::conditionnel, &vivre::imperatif, nullptr},
     nullptr, vivre::verbes},
    {'N', "DIRE", "ire", "it", "isant", 0,
     {&dire::present, &dire::futur, &dire::imparfait, &dire::passeSimple, &dire::subjonctif,
      &dire::conditionnel, &dire::imperatif, nullptr},
     &tableDireCompose, dire::verbes},
    {'M', "RIRE", "ire", "i", "iant", 0,
     {&rire::present, &rire::futur, &rire::imparfait, &rire::passeSimple, &rire::subjonctif,
      &rire::conditionnel, &rire::imperatif, nullptr},
     nullptr, rire::verbes},
    {'L', "ÉCRIRE", "re", "t", "vant", 0,
     {&ecrire::present, &ecrire::futur, &ecrire::imparfait, &ecrire::passeSimple,
      &ecrire::subjonctif, &ecrire::conditionnel, &ecrire::imperatif, nullptr},
     nullptr, ecrire::verbes},
    {'K', "-UIRE", "re", "t", "sant", 0,
     {&uire::present, &uire::futur, &uire::imparfait, &uire::passeSimple, &uire::subjonctif,
      &uire::conditionnel, &uire::imperatif, &uire::imperatifPro},
     nullptr, uire::verbes},
    {'e', "CROIRE", "oire", "u", "oyant", 0,
     {&croire::present, &croire::futur, &croire::imparfait, &croire::passeSimple,
      &croire::subjonctif, &croire::conditionnel, &croire::imperatif, nullptr},
     nullptr, croire::verbes},
}};
// clang-format on

const FamilleRe* familleRe(char code)
{
    // Linear scan over famillesRe. The codes in the array are all different, so the first match is
    // the only one. The returned pointer refers to the namespace-scope array and stays valid for
    // the program's run.
    for (const FamilleRe& f : famillesRe)
        if (f.code == code)
            return &f;
    // An unknown code yields nullptr, so a caller must test the result before using it.
    return nullptr;
}
