/*
 * Reads a class list exported as text and compares it with a class. decoder chooses UTF-8 or
 * Windows-1252, and lignes and champs split the text while honouring quotes. lire finds a header
 * row naming both the last-name and first-name columns among the first non-blank lines, then keeps
 * each pupil once, counting blank, nameless and repeated rows. apercu matches the list against the
 * class's pupils by first name and initial. It decides which new pupils need an initial, refuses
 * any name that would still clash, and summarises the result through texteApercu.
 */
#include "suivi/ImportListe.h"

#include "state/NomJoueur.h"

#include <QHash>
#include <QStringDecoder>

#include <array>

namespace {
// Windows-1252 differs from Latin-1 only in 0x80..0x9F; the five bytes it leaves unused
// keep Latin-1's meaning.
constexpr std::array<char16_t, 32> windows1252 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Entries are written as cleEnTete returns them: lower case, no accents, punctuation as single
// spaces. "Nom de l'élève" is compared as "nom de l eleve".
const QStringList titresNom = {
    QStringLiteral("nom"),
    QStringLiteral("nom eleve"),
    QStringLiteral("nom de l eleve"),
    QStringLiteral("nom d usage"),
    QStringLiteral("nom d usage eleve"),
    QStringLiteral("nom de famille"),
    QStringLiteral("nom usuel"),
    QStringLiteral("nom de naissance"),
};
// Same key form as titresNom; "Prénom d'usage" is compared as "prenom d usage".
const QStringList titresPrenom = {
    QStringLiteral("prenom"),
    QStringLiteral("prenom eleve"),
    QStringLiteral("prenom de l eleve"),
    QStringLiteral("prenom usuel"),
    QStringLiteral("prenom d usage"),
    QStringLiteral("premier prenom"),
};

// The text's lines; a line break inside quotes belongs to its field.
QStringList lignes(const QString& texte) {
    QStringList liste;
    QString ligne;
    // A doubled quote inside a field toggles the state twice, so it leaves the line break rule
    // unchanged.
    bool entreGuillemets = false;
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const QChar c = texte.at(i);
        if (c == QLatin1Char('"')) entreGuillemets = !entreGuillemets;
        if (!entreGuillemets && (c == QLatin1Char('\n') || c == QLatin1Char('\r'))) {
            // A CRLF pair ends a line once; a lone CR or LF ends one too.
            if (c == QLatin1Char('\r') && i + 1 < texte.size() &&
                texte.at(i + 1) == QLatin1Char('\n'))
                ++i;
            // Empty lines are kept so that lire can count blank rows as ignored.
            liste << ligne;
            ligne.clear();
            continue;
        }
        ligne += c;
    }
    // A last line without a break is kept; the empty line after a final break is not.
    if (!ligne.isEmpty()) liste << ligne;
    return liste;
}

// A line's fields: a field in double quotes may hold the separator, and a quote written
// twice stands for one.
QStringList champs(const QString& ligne, QChar separateur) {
    QStringList liste;
    QString champ;
    bool entreGuillemets = false;
    // True until a field holds something other than blanks; only then may a quote open the field.
    bool debut = true;
    for (qsizetype i = 0; i < ligne.size(); ++i) {
        const QChar c = ligne.at(i);
        if (entreGuillemets) {
            if (c == QLatin1Char('"')) {
                // Within quotes, "" yields one quote and both characters are consumed.
                if (i + 1 < ligne.size() && ligne.at(i + 1) == QLatin1Char('"')) {
                    champ += c;
                    ++i;
                } else {
                    // Characters after the closing quote are added to the field as plain text.
                    entreGuillemets = false;
                }
            } else {
                champ += c;
            }
            continue;
        }
        if (c == separateur) {
            liste << champ;
            champ.clear();
            debut = true;
            continue;
        }
        // Blanks before an opening quote are dropped: ' "a;b"' gives a;b. A quote later in a field
        // is kept as an ordinary character.
        if (c == QLatin1Char('"') && debut && champ.trimmed().isEmpty()) {
            champ.clear();
            entreGuillemets = true;
        } else {
            champ += c;
        }
        debut = false;
    }
    // The last field is always added, so an empty line gives one empty field and "a;" gives two.
    liste << champ;
    return liste;
}

// The separator the header row uses: the one of ";", "," and tab found most often there
// outside quotes.
QChar separateurDe(const QString& ligne) {
    int pointVirgule = 0, virgule = 0, tabulation = 0;
    bool entreGuillemets = false;
    for (const QChar c : ligne) {
        if (c == QLatin1Char('"')) entreGuillemets = !entreGuillemets;
        if (entreGuillemets) continue;
        if (c == QLatin1Char(';')) ++pointVirgule;
        if (c == QLatin1Char(',')) ++virgule;
        if (c == QLatin1Char('\t')) ++tabulation;
    }
    // A tab wins only with strictly more occurrences than both others.
    if (tabulation > pointVirgule && tabulation > virgule) return QLatin1Char('\t');
    // A tie between ";" and "," goes to ";". A line with none of the three gives ",", which then
    // splits nothing.
    return pointVirgule >= virgule && pointVirgule > 0 ? QLatin1Char(';') : QLatin1Char(',');
}

// True when every field is blank once formatting characters are removed; a row of only separators
// counts as blank.
bool vide(const QStringList& champs) {
    for (const QString& c : champs)
        if (!NomJoueur::sansFormatage(c).trimmed().isEmpty()) return false;
    return true;
}

QString nettoyerNom(const QString& nom) {
    return NomJoueur::sansControles(NomJoueur::sansFormatage(nom)).simplified();
}
} // namespace

QString ImportListe::decoder(const QByteArray& octets) {
    // With the mark present the bytes are read as UTF-8 without checking for errors.
    if (octets.startsWith("\xEF\xBB\xBF")) return QString::fromUtf8(octets.mid(3));
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString texte = utf8(octets);
    // Any invalid sequence sends the whole text to the single-byte reading below.
    if (!utf8.hasError()) return texte;
    QString latin;
    latin.reserve(octets.size());
    for (const char o : octets) {
        const uchar u = uchar(o);
        // Bytes 0x80 to 0x9F come from the table; every other byte is taken as the code point of
        // the same value.
        latin += u >= 0x80 && u <= 0x9F ? QChar(windows1252[u - 0x80]) : QChar(u);
    }
    return latin;
}

QString ImportListe::cleEnTete(const QString& titre) {
    const QString decompose =
        NomJoueur::sansFormatage(titre).normalized(QString::NormalizationForm_D).toCaseFolded();
    QString cle;
    for (const QChar c : decompose) {
        if (c.category() == QChar::Mark_NonSpacing) continue;
        // Every character that is not a letter or digit becomes a space. simplified then trims the
        // spaces and merges runs of them: "Prénom  (élève)" gives "prenom eleve".
        cle += c.isLetterOrNumber() ? c : QLatin1Char(' ');
    }
    return cle.simplified();
}

ListeEleves ImportListe::lire(const QByteArray& octets) {
    ListeEleves resultat;
    const QStringList texte = lignes(decoder(octets));
    qsizetype enTete = -1;
    QChar separateur;
    qsizetype colonneNom = -1, colonnePrenom = -1;
    int remplies = 0;
    // Only lines with content count toward the limit, so blank lines above the header do not use
    // it up.
    for (qsizetype i = 0; i < texte.size() && remplies < lignesAvantEnTete; ++i) {
        if (NomJoueur::sansFormatage(texte[i]).trimmed().isEmpty()) continue;
        ++remplies;
        // Each candidate line gets its own separator, and the header's separator is used for every
        // row below it.
        separateur = separateurDe(texte[i]);
        const QStringList titres = champs(texte[i], separateur);
        // The columns are reset so that a line naming only one of the two does not carry it over
        // to the next line.
        colonneNom = colonnePrenom = -1;
        for (qsizetype c = 0; c < titres.size(); ++c) {
            const QString cle = cleEnTete(titres[c]);
            // When several headings match, the leftmost one is kept.
            if (colonneNom < 0 && titresNom.contains(cle)) colonneNom = c;
            if (colonnePrenom < 0 && titresPrenom.contains(cle)) colonnePrenom = c;
        }
        if (colonneNom >= 0 && colonnePrenom >= 0) {
            enTete = i;
            break;
        }
    }
    // remplies is zero only when every line was blank.
    if (enTete < 0) {
        resultat.erreur =
            remplies == 0
                ? QStringLiteral("Ce fichier est vide : il ne contient aucune liste d'élèves.")
                : QStringLiteral("Ce fichier n'est pas une liste d'élèves : aucune de ses "
                                 "premières lignes ne nomme les colonnes « Nom » et « Prénom ».");
        return resultat;
    }
    QSet<QString> vus;
    for (qsizetype i = enTete + 1; i < texte.size(); ++i) {
        const QStringList ligne = champs(texte[i], separateur);
        if (vide(ligne)) {
            ++resultat.ignorees;
            continue;
        }
        EleveListe e;
        // value returns an empty string for a row shorter than the header, so that row has no
        // first name.
        e.prenom = Classes::nettoyerPrenom(ligne.value(colonnePrenom));
        e.nom = nettoyerNom(ligne.value(colonneNom));
        // A row without a first name is counted as ignored, not as read, even if it holds a last
        // name.
        if (e.prenom.isEmpty()) {
            ++resultat.ignorees;
            continue;
        }
        ++resultat.lues;
        // The keys of both names are joined with a control character between them, so the pair is
        // compared as a whole.
        const QString cle = Classes::cleNom(e.prenom) + QChar(0x1F) + Classes::cleNom(e.nom);
        // A repeat counts as read and as a duplicate but is not added; the first occurrence keeps
        // its place in the order.
        if (vus.contains(cle)) {
            ++resultat.doublons;
            continue;
        }
        vus.insert(cle);
        resultat.eleves << e;
    }
    return resultat;
}

ApercuImport ImportListe::apercu(const QList<EleveListe>& liste, const QList<Eleve>& classe,
                                 const QSet<QString>& nomsAilleurs) {
    ApercuImport apercu;
    QSet<QString> ailleurs;
    for (const QString& n : nomsAilleurs)
        ailleurs.insert(Classes::cleNom(n));

    // The class's pupils the list names: the same first name, and the same initial when the
    // pupil has one; one with the very initial is taken before one without.
    QList<bool> pris(classe.size(), false);
    // Marks the list entries that matched no pupil of the class; only these are considered for
    // adding.
    QList<bool> nouveau(liste.size(), false);
    // Counts list entries per first-name key, matched ones included; unmatched class pupils are
    // added below.
    QHash<QString, int> memePrenom;
    for (qsizetype i = 0; i < liste.size(); ++i) {
        const QString prenom = Classes::cleNom(Classes::nettoyerPrenom(liste[i].prenom));
        const QString initiale = Classes::cleNom(Classes::initialeDe(liste[i].nom));
        ++memePrenom[prenom];
        qsizetype trouve = -1;
        // A pupil with the same initial ends the search at once. The first pupil without an
        // initial is kept only as a fallback, and one with a different initial is never taken. A
        // list entry without a last name can therefore match only a pupil without an initial.
        for (qsizetype k = 0; k < classe.size(); ++k) {
            if (pris[k] || Classes::cleNom(classe[k].prenom) != prenom) continue;
            const QString sienne = Classes::cleNom(classe[k].initiale);
            if (sienne == initiale && !initiale.isEmpty()) {
                trouve = k;
                break;
            }
            if (sienne.isEmpty() && trouve < 0) trouve = k;
        }
        if (trouve >= 0) {
            // Each class pupil matches at most one list entry.
            pris[trouve] = true;
            apercu.existants << classe[trouve].nomCarnet;
        } else {
            nouveau[i] = true;
        }
    }
    // Every name in use: other classes' names and this class's book names, compared as keys.
    QSet<QString> noms = ailleurs;
    for (qsizetype k = 0; k < classe.size(); ++k) {
        noms.insert(Classes::cleNom(classe[k].nomCarnet));
        // A pupil of the class the list does not name still shares his first name.
        if (!pris[k]) ++memePrenom[Classes::cleNom(classe[k].prenom)];
    }
    for (qsizetype i = 0; i < liste.size(); ++i) {
        if (!nouveau[i]) continue;
        EleveAAjouter e;
        e.prenom = Classes::nettoyerPrenom(liste[i].prenom);
        const QString cle = Classes::cleNom(e.prenom);
        // Two new "Léa" give a count of 2, so both get their initial. A single "Léa" whose name is
        // used in another class gets one too.
        if (memePrenom.value(cle) > 1 || ailleurs.contains(cle))
            e.initiale = Classes::initialeDe(liste[i].nom);
        e.nomCarnet = Classes::nomCarnetDe(e.prenom, e.initiale);
        // A name that still clashes is refused: a second "Léa" with the same initial, or a name
        // already in the book.
        if (noms.contains(Classes::cleNom(e.nomCarnet))) {
            apercu.refuses << liste[i];
            continue;
        }
        // Names accepted earlier in the list block later entries that would take the same name.
        noms.insert(Classes::cleNom(e.nomCarnet));
        apercu.aAjouter << e;
    }
    apercu.texte = texteApercu(int(apercu.aAjouter.size()), int(apercu.existants.size()),
                               int(apercu.refuses.size()));
    return apercu;
}

QString ImportListe::texteApercu(int ajoutes, int existants, int refuses) {
    // (1, 0, 2) gives "1 élève sera ajouté, 2 ne peuvent pas l'être (…)". A zero count of existing
    // or refused pupils adds nothing.
    QString texte = ajoutes == 0   ? QStringLiteral("Aucun élève ne sera ajouté")
                    : ajoutes == 1 ? QStringLiteral("1 élève sera ajouté")
                                   : QStringLiteral("%1 élèves seront ajoutés").arg(ajoutes);
    if (existants == 1) texte += QStringLiteral(", 1 existe déjà");
    if (existants > 1) texte += QStringLiteral(", %1 existent déjà").arg(existants);
    if (refuses == 1)
        texte += QStringLiteral(", 1 ne peut pas l'être (même prénom et même initiale qu'un "
                                "autre élève)");
    if (refuses > 1)
        texte += QStringLiteral(", %1 ne peuvent pas l'être (même prénom et même initiale "
                                "qu'un autre élève)")
                     .arg(refuses);
    return texte;
}
