/*
 * A modal window that looks up a verb and lays out all its tenses on a yellow sheet. Typing calls
 * proposer, which fills the completer from RechercheVerbe. Enter, the Chercher button or a pick in
 * the list calls chercher, which shows the message and the close-verb buttons, then either clears
 * the tables or calls montrerVerbe. montrerVerbe rebuilds tables_ and puts one frame per tense
 * into a two-column grid; variant buttons call it directly. Print and PDF work from tables_ and
 * are enabled only while a verb is shown. forme finds row labels by the object names that
 * cadreDuTableau gives them.
 */
#include "help/Conjugueur.h"

#include "help/Contexte.h"
#include "help/DocumentConjugaison.h"
#include "help/EnregistrementPdf.h"
#include "help/RechercheVerbe.h"
#include "state/EnregistrementDocument.h"
#include "state/Plateforme.h"
#include "state/ui/Contraste.h"
#include "state/ui/Fenetres.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStringListModel>
#include <QTextDocument>
#include <QVBoxLayout>

const QString Conjugueur::titre = QStringLiteral("Conjugueur");
const QString Conjugueur::texteImprimer = QStringLiteral("Imprimer");
const QString Conjugueur::texteEnregistrerPdf = QStringLiteral("Enregistrer en PDF…");

namespace {
constexpr int largeurFenetre = 13500; // twips
constexpr int hauteurFenetre = 9750;
constexpr qreal pointsForme = 11.25; // the correction table's rows
constexpr int longueurSaisie = 40;

// The correction table's yellow, converted from its BGR value. It is both the sheet's background
// and the colour the red is checked against.
QColor jaune() {
    return Fenetres::couleurBGR(TableCorrection::fondJaune);
}

// Plain text, so a name or message is never read as markup, in bold Arial of the given size.
QLabel* etiquette(QWidget* parent, const QString& nom, qreal points, const QColor& couleur = Qt::black) {
    auto* l = new QLabel(parent);
    l->setObjectName(nom);
    l->setTextFormat(Qt::PlainText);
    l->setFont(Fenetres::arial(points, true));
    Fenetres::colorerTexte(l, couleur);
    return l;
}

// A row as rich text: the ending and a compound tense's auxiliary in the correction's red,
// darkened until it reads well on the yellow. Every piece is escaped: nothing the engine
// writes is ever read as markup.
QString enCouleurs(const QString& sujet, const TableCorrection::Forme& f) {
    // Computed once on the first call: the correction red adjusted to stay readable on the yellow,
    // as a "#rrggbb" name.
    static const QString rouge =
        Contraste::lisible(Fenetres::couleurBGR(TableCorrection::rouge), jaune()).name();
    // An empty piece gives no span at all.
    const auto rougir = [](const QString& t) {
        return t.isEmpty() ? t
                           : QStringLiteral("<span style=\"color:") + rouge +
                                 QStringLiteral("\">") + t.toHtmlEscaped() +
                                 QStringLiteral("</span>");
    };
    QString debut = sujet;
    // A space follows the subject unless it ends in an apostrophe: "je " + "chante", but "j'" +
    // "aime".
    if (!debut.isEmpty() && !debut.endsWith(QLatin1Char('\''))) debut += QLatin1Char(' ');
    // white-space:pre keeps the spaces as written and stops a row from wrapping.
    return QStringLiteral("<span style=\"white-space:pre\">") + debut.toHtmlEscaped() +
           f.pronom.toHtmlEscaped() + rougir(f.auxiliaire) + f.radical.toHtmlEscaped() +
           rougir(f.terminaison) + f.participe.toHtmlEscaped() + QStringLiteral("</span>");
}

QString nomDuTemps(const QString& temps) {
    // Example: a tense whose code is "p" gives the object name "tableau_p". forme looks frames up
    // by this same name.
    return QStringLiteral("tableau_") + Temps::code(temps);
}
} // namespace

Conjugueur::Conjugueur(Contexte& ctx, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowMaximizeButtonHint),
      ctx_(ctx) {
    setObjectName(QStringLiteral("Conjugueur"));
    Fenetres::legende(this, titre);
    // Modal, so the rest of the program waits while the window is open.
    setModal(true);

    auto* saisie = new QHBoxLayout;
    auto* verbeLb = etiquette(this, QStringLiteral("verbeLb"), 12);
    verbeLb->setText(QStringLiteral("Verbe :"));
    verbeTxt = new QLineEdit(this);
    verbeTxt->setObjectName(QStringLiteral("verbeTxt"));
    verbeTxt->setFont(Fenetres::arial(14, false));
    verbeTxt->setMaxLength(longueurSaisie);
    verbeTxt->setPlaceholderText(QStringLiteral("chanter, être, s'asseoir…"));
    verbeTxt->setToolTip(QStringLiteral("Écris un verbe à l'infinitif, avec ou sans accents"));
    verbeLb->setBuddy(verbeTxt);
    propositions_ = new QStringListModel(this);
    completion = new QCompleter(propositions_, this);
    // The list is chosen by the search's own rule (accents and pronoun optional); the
    // completer only shows it.
    completion->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    completion->setCaseSensitivity(Qt::CaseInsensitive);
    verbeTxt->setCompleter(completion);
    // Enter while the list is open is seen here before the completer sees it: the
    // completer would only close the list when the text typed is not the beginning of an
    // entry ("etre" for être), and the Enter would be lost.
    completion->popup()->installEventFilter(this);
    chercherBtn = new QPushButton(QStringLiteral("Chercher"), this);
    chercherBtn->setObjectName(QStringLiteral("chercherBtn"));
    chercherBtn->setFont(Fenetres::arial(12, true));
    // Enter in the entry field clicks Chercher; the other buttons are set to not auto-default so
    // that they never take Enter.
    chercherBtn->setDefault(true);
    saisie->addWidget(verbeLb);
    saisie->addWidget(verbeTxt, 1);
    saisie->addWidget(chercherBtn);

    messageLb = etiquette(this, QStringLiteral("messageLb"), 11);
    messageLb->setWordWrap(true);
    // Hidden until a search has something to say.
    messageLb->hide();

    suggestionsZone = new QWidget(this);
    suggestionsZone->setObjectName(QStringLiteral("suggestionsZone"));
    rangeeSuggestions_ = new QHBoxLayout(suggestionsZone);
    rangeeSuggestions_->setContentsMargins(0, 0, 0, 0);
    suggestionsZone->hide();

    infinitifLb = etiquette(this, QStringLiteral("infinitifLb"), 15.75,
                            Fenetres::couleurBGR(TableCorrection::bleuInfinitif));
    infinitifLb->setAlignment(Qt::AlignCenter);
    descriptionLb = etiquette(this, QStringLiteral("descriptionLb"), 10);
    descriptionLb->setAlignment(Qt::AlignCenter);

    variantesZone = new QWidget(this);
    variantesZone->setObjectName(QStringLiteral("variantesZone"));
    rangeeVariantes_ = new QHBoxLayout(variantesZone);
    rangeeVariantes_->setContentsMargins(0, 0, 0, 0);
    variantesZone->hide();

    // The tables stand on the correction table's yellow.
    feuille_ = new QWidget;
    feuille_->setObjectName(QStringLiteral("feuille"));
    QPalette fond = feuille_->palette();
    fond.setColor(QPalette::Window, jaune());
    feuille_->setPalette(fond);
    // Without this, the palette's yellow would not be painted behind the tables.
    feuille_->setAutoFillBackground(true);
    grille_ = new QGridLayout(feuille_);
    grille_->setHorizontalSpacing(Fenetres::enPixels(450));
    grille_->setVerticalSpacing(Fenetres::enPixels(180));
    defilement = new QScrollArea(this);
    defilement->setAccessibleName(QStringLiteral("Tables de conjugaison"));
    defilement->setObjectName(QStringLiteral("defilement"));
    // setWidget reparents the sheet, so the scroll area owns it from here on.
    defilement->setWidget(feuille_);
    // The sheet grows to fill the visible area, so the yellow covers it all.
    defilement->setWidgetResizable(true);
    defilement->setPalette(fond);

    auto* boutons = new QHBoxLayout;
    imprimerBtn = new QPushButton(texteImprimer, this);
    imprimerBtn->setObjectName(QStringLiteral("imprimerBtn"));
    imprimerBtn->setToolTip(QStringLiteral("Imprimer toute la conjugaison de ce verbe"));
    imprimerBtn->setAutoDefault(false);
    pdfBtn = new QPushButton(texteEnregistrerPdf, this);
    pdfBtn->setObjectName(QStringLiteral("pdfBtn"));
    pdfBtn->setToolTip(QStringLiteral("Garder la conjugaison de ce verbe dans un fichier PDF"));
    pdfBtn->setAutoDefault(false);
    fermerBtn = new QPushButton(QStringLiteral("Fermer"), this);
    fermerBtn->setObjectName(QStringLiteral("fermerBtn"));
    fermerBtn->setAutoDefault(false);
    for (QPushButton* b : {imprimerBtn, pdfBtn, fermerBtn}) b->setFont(Fenetres::arial(11, true));
    boutons->addWidget(imprimerBtn);
    boutons->addWidget(pdfBtn);
    boutons->addStretch();
    boutons->addWidget(fermerBtn);

    auto* colonne = new QVBoxLayout(this);
    colonne->addLayout(saisie);
    colonne->addWidget(messageLb);
    colonne->addWidget(suggestionsZone);
    colonne->addWidget(infinitifLb);
    colonne->addWidget(descriptionLb);
    colonne->addWidget(variantesZone);
    colonne->addWidget(defilement, 1);
    colonne->addLayout(boutons);

    // textEdited fires only on the user's edits, not on setText, so filling the entry from a
    // suggestion button does not reopen the list.
    connect(verbeTxt, &QLineEdit::textEdited, this, &Conjugueur::proposer);
    connect(completion, qOverload<const QString&>(&QCompleter::activated), this,
            [this](const QString& texte) { chercher(texte); });
    connect(chercherBtn, &QPushButton::clicked, this, [this] { chercher(verbeTxt->text()); });
    connect(imprimerBtn, &QPushButton::clicked, this, &Conjugueur::imprimer);
    connect(pdfBtn, &QPushButton::clicked, this, &Conjugueur::enregistrerPdf);
    connect(fermerBtn, &QPushButton::clicked, this, &QDialog::accept);

    // Starts with no tables, which also leaves print and PDF disabled.
    viderTables();
    // Before the first search, the way to start.
    messageLb->setText(RechercheVerbe::texteVide);
    messageLb->show();
    resize(Fenetres::enPixels(largeurFenetre), Fenetres::enPixels(hauteurFenetre));
    // Centred by the platform's rule before the window is shown.
    Fenetres::centrerFenetre(this, ctx_.p);
    verbeTxt->setFocus();
}

void Conjugueur::ouvrir(Contexte& ctx, QWidget* parent) {
    // On the stack: exec blocks until the window closes, and the window is destroyed on return.
    Conjugueur fenetre(ctx, parent);
    fenetre.exec();
}

bool Conjugueur::eventFilter(QObject* objet, QEvent* evenement) {
    // Only keys sent to the completer's list are caught here; every other event goes on to
    // QDialog.
    if (objet == completion->popup() && evenement->type() == QEvent::KeyPress) {
        const int touche = static_cast<QKeyEvent*>(evenement)->key();
        if (touche == Qt::Key_Return || touche == Qt::Key_Enter) {
            // The entry picked in the list, or else the text as typed.
            const QModelIndex choisi = completion->popup()->currentIndex();
            // With no valid current row, the text as typed is searched.
            if (choisi.isValid()) verbeTxt->setText(choisi.data().toString());
            completion->popup()->hide();
            chercher(verbeTxt->text());
            // Returning true swallows the key, so the completer does not handle this Enter as
            // well.
            return true;
        }
    }
    return QDialog::eventFilter(objet, evenement);
}

void Conjugueur::proposer(const QString& texte) {
    // The list comes from RechercheVerbe's own matching rule. An empty list opens no popup, but
    // still replaces the previous entries.
    const QStringList liste = RechercheVerbe::propositions(texte);
    propositions_->setStringList(liste);
    // complete() is called only while the window is shown.
    if (!liste.isEmpty() && isVisible()) completion->complete();
}

void Conjugueur::chercher(const QString& texte) {
    const RechercheVerbe::Resultat r = RechercheVerbe::chercher(texte);
    // The list closes, whichever way the search was asked.
    if (completion->popup()) completion->popup()->hide();
    messageLb->setText(r.message);
    messageLb->setVisible(!r.message.isEmpty());
    // No verbes are passed, so these are plain close-verb buttons that search again; an empty list
    // clears them.
    remplirBoutons(suggestionsZone, rangeeSuggestions_, r.suggestions, {}, QString());
    suggestionsZone->setVisible(!r.suggestions.isEmpty());
    // The message set above stays visible, and the tables of any earlier verb are cleared.
    if (!r.trouve()) {
        viderTables();
        return;
    }
    // The first verb found is shown, and its variants become buttons for switching between them.
    montrerVerbe(r.verbes.first(), r.variantes);
}

void Conjugueur::remplirBoutons(QWidget* zone, QHBoxLayout* rangee, const QStringList& noms,
                                const QList<VerbeCatalogue>& verbes, const QString& actuel) {
    // Later, not at once: the button clicked may be one of them.
    while (QLayoutItem* item = rangee->takeAt(0)) {
        if (QWidget* w = item->widget()) {
            // Hidden at once, so the old row vanishes now even though deletion waits for the event
            // loop.
            w->hide();
            w->deleteLater();
        }
        delete item;
    }
    // After clearing, an empty list of names leaves the row empty.
    if (noms.isEmpty()) return;
    auto* devant = etiquette(zone, QString(), 11);
    // Close-verb buttons and variant buttons differ by whether verbes is given, and so does the
    // label in front of them.
    devant->setText(verbes.isEmpty() ? QStringLiteral("Verbes proches :")
                                     : QStringLiteral("Voir aussi :"));
    rangee->addWidget(devant);
    devant->show();
    for (qsizetype i = 0; i < noms.size(); ++i) {
        auto* b = new QPushButton(Fenetres::libelleBrut(noms.at(i)), zone);
        b->setObjectName(QStringLiteral("choix%1").arg(i));
        b->setFont(Fenetres::arial(11, true));
        b->setAutoDefault(false);
        // Only variant buttons can be checked; the one named actuel shows as checked.
        b->setCheckable(!verbes.isEmpty());
        b->setChecked(noms.at(i) == actuel);
        if (verbes.isEmpty()) {
            const QString infinitif = noms.at(i);
            connect(b, &QPushButton::clicked, this, [this, infinitif] {
                verbeTxt->setText(infinitif);
                // The entry is filled first, so the box shows the verb that was looked up.
                chercher(infinitif);
            });
        } else {
            const VerbeCatalogue verbe = verbes.at(i);
            // The whole list is captured by value, so montrerVerbe can rebuild these buttons,
            // including the one clicked, from it.
            connect(b, &QPushButton::clicked, this, [this, verbe, verbes] {
                // The message of the earlier search no longer applies to the variant now shown.
                messageLb->hide();
                montrerVerbe(verbe, verbes);
            });
        }
        rangee->addWidget(b);
        b->show();
    }
    // The stretch keeps the buttons packed to the left.
    rangee->addStretch();
}

void Conjugueur::viderTables() {
    // Print and PDF test tables_, so clearing it here is what stops them from working on a verb no
    // longer shown.
    tables_.reset();
    while (QLayoutItem* item = grille_->takeAt(0)) {
        // Frames in the grid are deleted at once, unlike the buttons in remplirBoutons.
        if (QWidget* w = item->widget()) delete w;
        delete item;
    }
    infinitifLb->clear();
    descriptionLb->clear();
    infinitifLb->hide();
    descriptionLb->hide();
    // The variant buttons of the last verb go too.
    remplirBoutons(variantesZone, rangeeVariantes_, {}, {}, QString());
    variantesZone->hide();
    imprimerBtn->setEnabled(false);
    pdfBtn->setEnabled(false);
}

void Conjugueur::montrerVerbe(const VerbeCatalogue& verbe, const QList<VerbeCatalogue>& variantes) {
    // Everything from the last verb goes first: frames, labels and variant buttons.
    viderTables();
    tables_ = TablesConjugaison::construire(verbe);
    infinitifLb->setText(verbe.infinitif.toUpper());
    descriptionLb->setText(tables_->description());
    infinitifLb->show();
    descriptionLb->show();
    // A lone verb gets no variant row.
    if (variantes.size() > 1) {
        QStringList noms;
        for (const VerbeCatalogue& v : variantes) noms << RechercheVerbe::nomDeVariante(v, variantes);
        remplirBoutons(variantesZone, rangeeVariantes_, noms, variantes,
                       RechercheVerbe::nomDeVariante(verbe, variantes));
        variantesZone->show();
    }
    // Two by two: each simple tense of the indicative beside its compound tense, then the
    // conditional beside the subjunctive, then the imperative.
    int i = 0;
    for (const TablesConjugaison::Tableau& t : tables_->tableaux) {
        QFrame* cadre = cadreDuTableau(t);
        // Example: tableau 0 goes to row 0 column 0, tableau 1 to row 0 column 1, tableau 2 to row
        // 1 column 0.
        grille_->addWidget(cadre, i / 2, i % 2, Qt::AlignLeft | Qt::AlignTop);
        cadre->show();
        ++i;
    }
    // Example: with 7 tableaux, i is 7 and row 4, the first empty row, stretches. The tables stay
    // at the top, and the stretched third column keeps them to the left.
    grille_->setRowStretch((i + 1) / 2, 1);
    grille_->setColumnStretch(2, 1);
    imprimerBtn->setEnabled(true);
    pdfBtn->setEnabled(true);
}

QFrame* Conjugueur::cadreDuTableau(const TablesConjugaison::Tableau& tableau) {
    auto* cadre = new QFrame(feuille_);
    // forme finds the frame by this name.
    cadre->setObjectName(nomDuTemps(tableau.temps));
    auto* g = new QGridLayout(cadre);
    g->setContentsMargins(0, 0, 0, 0);
    g->setHorizontalSpacing(Fenetres::enPixels(300));
    g->setVerticalSpacing(Fenetres::enPixels(15));
    auto* titreLb = etiquette(cadre, QStringLiteral("titre"), 12,
                              Fenetres::couleurBGR(TableCorrection::roseTemps));
    titreLb->setText(tableau.titre);
    g->addWidget(titreLb, 0, 0);
    // A second column gets its header on the title's row.
    if (tableau.deuxColonnes) {
        auto* autreLb = etiquette(cadre, QStringLiteral("autrePossibilite"), 9.75);
        autreLb->setText(QStringLiteral("Autre possibilité"));
        g->addWidget(autreLb, 0, 1, Qt::AlignBottom);
    }
    for (qsizetype i = 0; i < tableau.lignes.size(); ++i) {
        const TablesConjugaison::Ligne& l = tableau.lignes.at(i);
        for (int c = 0; c < (tableau.deuxColonnes ? 2 : 1); ++c) {
            auto* f = new QLabel(cadre);
            // Example: row 3 is named "f3" for its form and "a3" for its other possibility; forme
            // builds the same names.
            f->setObjectName(QStringLiteral("%1%2").arg(c ? QStringLiteral("a") : QStringLiteral("f")).arg(i));
            f->setFont(Fenetres::arial(pointsForme, true));
            f->setTextFormat(Qt::RichText);
            // Column 1 shows formeAutre, column 0 the usual form.
            f->setText(enCouleurs(l.sujetAffiche, c ? l.formeAutre : l.forme));
            // What a test or a screen reader reads: the row as plain words.
            f->setAccessibleName(TablesConjugaison::texte(l, c == 1));
            // Rows start at 1, since row 0 holds the title.
            g->addWidget(f, int(i) + 1, c);
        }
    }
    return cadre;
}

QLabel* Conjugueur::forme(const QString& temps, int ligne, bool autre) const {
    auto* cadre = feuille_->findChild<QFrame*>(nomDuTemps(temps));
    // Null when no verb is shown or the verb has no table for that tense.
    if (!cadre) return nullptr;
    return cadre->findChild<QLabel*>(QStringLiteral("%1%2").arg(autre ? QStringLiteral("a") : QStringLiteral("f")).arg(ligne));
}

void Conjugueur::imprimer() {
    // Nothing is shown, so there is nothing to print.
    if (!tables_) return;
    // A print that goes through ends here; otherwise the pupil is pointed to the PDF.
    if (ctx_.p.imprimerTexte(tables_->texteBrut())) return;
    ctx_.p.afficherMessage(
        QStringLiteral("La conjugaison n'a pas pu être imprimée : aucune imprimante n'a "
                       "répondu.\r\n\r\n Vérifie l'imprimante, ou clique sur « Enregistrer en "
                       "PDF… » pour la garder dans un fichier."),
        QStringLiteral("Attention"), Plateforme::Icone::Exclamation);
}

void Conjugueur::enregistrerPdf() {
    if (!tables_) return;
    // Kept apart because it is used both in the save message and in the PDF's title.
    const QString infinitif = tables_->verbe.infinitif;
    EnregistrementDocument::enregistrerSous(
        ctx_.p,
        EnregistrementDocument::pdf(QStringLiteral("Enregistrer la conjugaison en PDF"),
                                    DocumentConjugaison::nomPropose(tables_->verbe),
                                    QStringLiteral("La conjugaison de « ") + infinitif +
                                        QStringLiteral(" » est enregistrée dans :\r\n")),
        [&] {
            // The PDF comes from the printable document built from the tables now shown, titled
            // with the infinitive.
            return EnregistrementPdf::pdf(*DocumentConjugaison::construire(*tables_),
                                          QStringLiteral("Conjugaison de ") + infinitif);
        });
}
