/*
 * Builds the conjugation tables of one verb for display and printing. construire asks the engine
 * for each tense of ordreDesTemps and each subject of that tense, keeps the engine's answers, and
 * tidies the pieces TableCorrection::forme gives through accolee. texte joins a row's shown
 * subject to its form, and texteBrut strings every table together under the infinitive and
 * description() as CR LF text. The engine state is made on the first construire and shared by
 * every later call.
 */
#include "help/TablesConjugaison.h"

#include "engine/Catalogue.h"
#include "engine/ExportConjugaison.h"

namespace {

// The subject of a subjunctive row: "que je", "qu'il", "que j'".
QString apresQue(const QString& sujet) {
    // Lower case first: "Il" gives "qu'il", "Je" gives "que je", and an elided "J'" starts with j,
    // so it gives "que j'".
    const QString s = sujet.toLower();
    if (s.isEmpty()) return s;
    const bool voyelle = QStringLiteral("aeiouyh").contains(s.at(0));
    return (voyelle ? QStringLiteral("qu'") : QStringLiteral("que ")) + s;
}

} // namespace

const QList<QString>& TablesConjugaison::ordreDesTemps() {
    // Built on the first call and returned by reference, so every caller sees the same list in the
    // same order.
    static const QList<QString> ordre = {
        Temps::present,      Temps::passeCompose,   Temps::imparfait, Temps::plusQueParfait,
        Temps::passeSimple,  Temps::passeAnterieur, Temps::futur,     Temps::futurAnterieur,
        Temps::conditionnel, Temps::subjonctif,     Temps::imperatif,
    };
    return ordre;
}

QString TablesConjugaison::titre(const QString& temps) {
    for (const QString& prefixe : {QStringLiteral("au "), QStringLiteral("à l'")})
        if (temps.startsWith(prefixe)) return temps.mid(prefixe.size());
    return temps;
}

TableCorrection::Forme TablesConjugaison::accolee(const TableCorrection::Forme& forme) {
    TableCorrection::Forme f = forme;
    QString* const pieces[] = {&f.pronom, &f.auxiliaire, &f.radical, &f.terminaison, &f.participe};
    // The last character kept, whatever piece it is in: a blank is kept only after a
    // letter, and the last blank kept is dropped when nothing follows it.
    QChar precedent = QLatin1Char(' ');
    QString* blancEnAttente = nullptr;
    // The five pieces are read as one stream. Trace " me ", "", " lev", "e", "": the first blank
    // goes since precedent starts as a blank, "me " is kept with its blank pending, and the blank
    // before "lev" goes after that one, giving "me leve". With " m' " and " aim", both blanks
    // after the apostrophe go, giving "m'aim".
    for (QString* piece : pieces) {
        QString propre;
        for (QChar c : *piece) {
            if (c == QLatin1Char(' ')) {
                if (precedent == QLatin1Char(' ') || precedent == QLatin1Char('\'')) continue;
                precedent = c;
                propre += c;
                blancEnAttente = piece;
                continue;
            }
            precedent = c;
            propre += c;
            blancEnAttente = nullptr;
        }
        *piece = propre;
    }
    // A blank can trail only when no other character came after it, and then it ends the piece
    // that holds it.
    if (blancEnAttente && blancEnAttente->endsWith(QLatin1Char(' '))) blancEnAttente->chop(1);
    return f;
}

TablesConjugaison TablesConjugaison::construire(const VerbeCatalogue& verbe) {
    static const EtatJeu etat = etatDeConjugaison();
    TablesConjugaison t;
    t.verbe = verbe;
    // One record is reused for every tense and person; each conjuguer call fills it before it is
    // read.
    Question q;
    for (const QString& temps : ordreDesTemps()) {
        Tableau tableau;
        tableau.temps = temps;
        tableau.titre = titre(temps);
        for (int numSujet : sujetsDeConjugaison(temps)) {
            // A person the engine cannot conjugate in this tense is left out of the table.
            if (!Catalogue::conjuguer(etat, q, verbe, temps, numSujet)) continue;
            Ligne l;
            l.numSujet = numSujet;
            l.sujet = q.sujet;
            l.reponse = q.reponseAttendue;
            l.autre = autreFormeAdmise(q);
            l.sujetAffiche = temps == Temps::subjonctif ? apresQue(q.sujet) : q.sujet;
            l.forme = accolee(TableCorrection::forme(q, numSujet, false));
            // A person without a second form shows its one form in the second column too,
            // as in the correction table.
            l.formeAutre = l.autre.isEmpty() ? l.forme
                                             : accolee(TableCorrection::forme(q, numSujet, true));
            if (!l.autre.isEmpty()) tableau.deuxColonnes = true;
            tableau.lignes << l;
        }
        // A verb without a form in a tense (devoir at the imperative) has no table there.
        if (!tableau.lignes.isEmpty()) t.tableaux << tableau;
    }
    return t;
}

QString TablesConjugaison::texte(const Ligne& ligne, bool autre) {
    const QString forme = (autre ? ligne.formeAutre : ligne.forme).texte();
    const QString& sujet = ligne.sujetAffiche;
    // An empty subject (imperative) or an elided one takes no blank: "J'" and "ai" give "J'ai".
    if (sujet.isEmpty() || sujet.endsWith(QLatin1Char('\''))) return sujet + forme;
    return sujet + QLatin1Char(' ') + forme;
}

QString TablesConjugaison::description() const {
    const QString groupe = Catalogue::nomGroupe(verbe.groupe);
    QString aux;
    // The pronominal code comes first; otherwise only typeAuxiliaire 2 means être, and any other
    // value avoir.
    if (verbe.codeAuxiliaire == QLatin1String("s"))
        aux = QStringLiteral("verbe pronominal, auxiliaire être");
    else
        aux = verbe.typeAuxiliaire == 2 ? QStringLiteral("auxiliaire être")
                                        : QStringLiteral("auxiliaire avoir");
    return QStringLiteral("Verbe du ") + groupe + QStringLiteral(", ") + aux +
           QStringLiteral(" · participe passé : ") + verbe.participePasse;
}

QString TablesConjugaison::texteBrut() const {
    const QString crlf = QStringLiteral("\r\n");
    QString texte = verbe.infinitif.toUpper() + crlf + description() + crlf;
    for (const Tableau& tableau : tableaux) {
        // Each table is a blank line, its title (with a note when some row has a second form),
        // then one indented row per person, the other form after « ou ».
        texte += crlf + tableau.titre;
        if (tableau.deuxColonnes) texte += QStringLiteral("  (autre possibilité après « ou »)");
        texte += crlf;
        for (const Ligne& l : tableau.lignes) {
            texte += QStringLiteral("    ") + TablesConjugaison::texte(l);
            if (!l.autre.isEmpty()) texte += QStringLiteral("  ou  ") + TablesConjugaison::texte(l, true);
            texte += crlf;
        }
    }
    return texte;
}
