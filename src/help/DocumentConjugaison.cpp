/*
 * Builds the printable page of a verb's conjugation as a QTextDocument. It writes the infinitive
 * in capitals and the description, centred, then "INDICATIF" with the indicative tenses, then the
 * conditional, subjunctive and imperative. ecrireGrille lays each group out as borderless one-row,
 * two-cell tables, ecrireTableau writes one tense as a nested table, and ecrireForme writes one
 * row with the ending and the auxiliary in red. The colours are the correction table's colours,
 * adjusted to read well on white paper. nomPropose gives the file name offered when saving.
 */
#include "help/DocumentConjugaison.h"

#include "state/NomFichierPropose.h"
#include "state/ui/Contraste.h"
#include "state/ui/Fenetres.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

namespace {

constexpr qreal pointsForme = 11;
constexpr qreal pointsTemps = 11;

// Arial at the given size, bold or normal, in the given colour.
QTextCharFormat format(qreal points, bool gras, const QColor& couleur = Qt::black) {
    QTextCharFormat f;
    f.setFontFamilies({QStringLiteral("Arial")});
    f.setFontPointSize(points);
    f.setFontWeight(gras ? QFont::Bold : QFont::Normal);
    f.setForeground(couleur);
    return f;
}

// One row's subject and form, the ending and a compound tense's auxiliary in red.
void ecrireForme(QTextCursor& c, const QString& sujet, const TableCorrection::Forme& f) {
    const QTextCharFormat noir = format(pointsForme, false);
    const QTextCharFormat rouge = format(pointsForme, true, DocumentConjugaison::couleurTerminaison());
    if (!sujet.isEmpty())
        c.insertText(sujet.endsWith(QLatin1Char('\'')) ? sujet : sujet + QLatin1Char(' '), noir);
    c.insertText(f.pronom, noir);
    // An empty piece inserts no text, so a simple tense has no auxiliary in red.
    c.insertText(f.auxiliaire, rouge);
    c.insertText(f.radical, noir);
    c.insertText(f.terminaison, rouge);
    c.insertText(f.participe, noir);
}

QTextTableFormat tableSansBord(int colonnes) {
    QTextTableFormat t;
    t.setBorderStyle(QTextFrameFormat::BorderStyle_None);
    t.setBorder(0);
    t.setCellPadding(1);
    t.setCellSpacing(0);
    QList<QTextLength> largeurs;
    // Example: two columns take 50% of the width each.
    for (int i = 0; i < colonnes; ++i) largeurs << QTextLength(QTextLength::PercentageLength, 100.0 / colonnes);
    t.setColumnWidthConstraints(largeurs);
    t.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    return t;
}

void ecrireTableau(QTextCursor& c, const TablesConjugaison::Tableau& tableau) {
    const QTextCharFormat titre = format(pointsTemps, true, DocumentConjugaison::couleurTemps());
    const int colonnes = tableau.deuxColonnes ? 2 : 1;
    // The title heads the first column; "Autre possibilité" the second, on the same line.
    if (colonnes == 1) c.insertText(tableau.titre, titre);
    // Example: six rows of forms give a table of 6 rows, or 7 with two columns.
    QTextTable* t = c.insertTable(int(tableau.lignes.size()) + (colonnes == 2 ? 1 : 0), colonnes,
                                  tableSansBord(colonnes));
    int ligne = 0;
    if (colonnes == 2) {
        t->cellAt(0, 0).firstCursorPosition().insertText(tableau.titre, titre);
        t->cellAt(0, 1).firstCursorPosition().insertText(QStringLiteral("Autre possibilité"),
                                                         format(9, true));
        ligne = 1;
    }
    for (const TablesConjugaison::Ligne& l : tableau.lignes) {
        QTextCursor cellule = t->cellAt(ligne, 0).firstCursorPosition();
        ecrireForme(cellule, l.sujetAffiche, l.forme);
        if (colonnes == 2) {
            QTextCursor autre = t->cellAt(ligne, 1).firstCursorPosition();
            ecrireForme(autre, l.sujetAffiche, l.formeAutre);
        }
        ++ligne;
    }
}

// The tenses two by two, one per cell; a tense with a second column of forms takes the
// whole width, so that no form has to be cut across two lines.
void ecrireGrille(QTextCursor& c, const QList<const TablesConjugaison::Tableau*>& tableaux) {
    QList<QList<const TablesConjugaison::Tableau*>> rangees;
    // Pairs are cut at fixed positions. Example: A, B, C where B has two columns gives rows {A},
    // {B}, {C}, since C has no partner left at its position.
    for (qsizetype i = 0; i < tableaux.size(); i += 2) {
        const auto* a = tableaux.at(i);
        const auto* b = i + 1 < tableaux.size() ? tableaux.at(i + 1) : nullptr;
        if (b && !a->deuxColonnes && !b->deuxColonnes)
            rangees << QList<const TablesConjugaison::Tableau*>{a, b};
        else {
            rangees << QList<const TablesConjugaison::Tableau*>{a};
            if (b) rangees << QList<const TablesConjugaison::Tableau*>{b};
        }
    }
    QTextTableFormat f = tableSansBord(2);
    f.setCellPadding(4);
    // One table per row of the grid, so that a row can move to the next page whole: a
    // tense's forms are read together.
    for (const QList<const TablesConjugaison::Tableau*>& rangee : rangees) {
        // Each grid table goes to the end of the document, after the last one rather than inside
        // its cell.
        c.movePosition(QTextCursor::End);
        QTextTable* grille = c.insertTable(1, 2, f);
        // A tense alone spans both cells, using the full width.
        if (rangee.size() == 1) grille->mergeCells(0, 0, 1, 2);
        for (int k = 0; k < rangee.size(); ++k) {
            QTextCursor cellule = grille->cellAt(0, k).firstCursorPosition();
            ecrireTableau(cellule, *rangee.at(k));
        }
    }
    // Leaves the cursor after the grid, so the caller keeps writing below it.
    c.movePosition(QTextCursor::End);
}

} // namespace

QColor DocumentConjugaison::couleurTerminaison() {
    // The correction red, adjusted to read well on white paper.
    return Contraste::lisible(Fenetres::couleurBGR(TableCorrection::rouge), Qt::white);
}

QColor DocumentConjugaison::couleurTemps() {
    return Contraste::lisible(Fenetres::couleurBGR(TableCorrection::roseTemps), Qt::white);
}

QColor DocumentConjugaison::couleurInfinitif() {
    return Contraste::lisible(Fenetres::couleurBGR(TableCorrection::bleuInfinitif), Qt::white);
}

std::unique_ptr<QTextDocument> DocumentConjugaison::construire(const TablesConjugaison& tables) {
    auto document = std::make_unique<QTextDocument>();
    QTextCursor c(document.get());
    QTextBlockFormat centre;
    centre.setAlignment(Qt::AlignHCenter);
    c.setBlockFormat(centre);
    // The infinitive, in capitals, 20-point bold, centred.
    c.insertText(tables.verbe.infinitif.toUpper(), format(20, true, couleurInfinitif()));
    c.insertBlock(centre);
    c.insertText(tables.description(), format(10, false));
    // A block with the default format ends the centring before the tables.
    c.insertBlock(QTextBlockFormat());

    QList<const TablesConjugaison::Tableau*> indicatif, autres;
    for (const TablesConjugaison::Tableau& t : tables.tableaux) {
        // The conditional, subjunctive and imperative go in the second grid, every other tense in
        // the indicative grid, each in the order of tables.tableaux.
        const bool autreMode = t.temps == Temps::conditionnel || t.temps == Temps::subjonctif ||
                               t.temps == Temps::imperatif;
        (autreMode ? autres : indicatif) << &t;
    }
    c.insertText(QStringLiteral("INDICATIF"), format(12, true));
    ecrireGrille(c, indicatif);
    // A new block separates the two grids.
    c.insertBlock(QTextBlockFormat());
    ecrireGrille(c, autres);
    return document;
}

QString DocumentConjugaison::nomPropose(const VerbeCatalogue& verbe) {
    // The infinitive is joined to the prefix and the ".pdf" suffix by NomFichierPropose::composer.
    return NomFichierPropose::composer(QStringLiteral("Conjugaison de "), verbe.infinitif,
                                       QStringLiteral(".pdf"));
}
