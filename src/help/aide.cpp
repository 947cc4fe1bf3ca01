/*
 * Shows the correction table of the current question as a modal dialog: the infinitive and tense
 * on top, each subject with its form in one or two columns, the asked person in red, and an
 * explanation of the error under them when there is one. construire saves the question record,
 * lets TableCorrection rerun the generator for every row and lays out the labels from the rows'
 * twip positions. fermer puts the saved record back and clears the correction flags, and reject
 * goes through fermer.
 */
#include "aide.h"

#include "help/Contexte.h"
#include "help/Pictogrammes.h"
#include "help/TableCorrection.h"
#include "state/ui/Fenetres.h"

#include <QLabel>
#include <QPushButton>

namespace {
// The shared colours of the conjugation tables, in &H00BBGGRR& order, turned into colours by
// Fenetres::couleurBGR.
constexpr quint32 fondJaune = TableCorrection::fondJaune;
constexpr quint32 bleuInfinitif = TableCorrection::bleuInfinitif;
constexpr quint32 roseTemps = TableCorrection::roseTemps;
constexpr quint32 rougeLigne = TableCorrection::rouge;
constexpr int hautFenetre = 200;
constexpr int tailleBoutonQuitter = 540;

QFont arial(qreal points) {
    return Fenetres::arial(points, true);
}

void colorer(QLabel* l, const QColor& couleur) {
    // QLabel draws its text in the WindowText colour, so only the text colour changes.
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, couleur);
    l->setPalette(pal);
}

QLabel* etiquette(QWidget* parent, const QString& nom, qreal points) {
    auto* l = new QLabel(parent);
    l->setObjectName(nom);
    l->setTextFormat(Qt::PlainText);
    l->setFont(arial(points));
    return l;
}

} // namespace

aide::aide(Contexte& ctx, QWidget* parent, const Explication& explication)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), ctx_(ctx),
      explication_(explication) {
    setObjectName(QStringLiteral("aide"));
    Fenetres::legende(this, QString(53, QLatin1Char(' ')) + QStringLiteral("Voici la correction") +
                   QString(4, QLatin1Char(' ')));
    setModal(true);
    QPalette fond = palette();
    fond.setColor(QPalette::Window, Fenetres::couleurBGR(fondJaune));
    setPalette(fond);
    // Without autoFillBackground the yellow Window colour set in the palette is not painted behind
    // the labels.
    setAutoFillBackground(true);

    Label3 = etiquette(this, QStringLiteral("Label3"), 15.75);
    Label3->setAlignment(Qt::AlignCenter);
    colorer(Label3, Fenetres::couleurBGR(bleuInfinitif));
    Label4 = etiquette(this, QStringLiteral("Label4"), 12);
    Label4->setAlignment(Qt::AlignCenter);
    colorer(Label4, Fenetres::couleurBGR(roseTemps));
    Label1 = etiquette(this, QStringLiteral("Label1"), 9.75);
    Label1->setText(QStringLiteral("Autre possibilité"));
    Label1->adjustSize();
    // Sits over the second column, whose subjects start at 6490 twips; construire shows it only
    // when the table has two columns.
    Label1->move(Fenetres::enPixels(TableCorrection::gaucheSujet(9)), Fenetres::enPixels(480));
    Label1->hide();

    for (int i = 1; i <= 16; ++i) {
        // Indexed by the rows' i: 1..8 are the first column, 9..16 the second. Each starts hidden,
        // and construire shows only the rows it places.
        p_[i] = etiquette(this, QStringLiteral("p%1").arg(i), 11.25);
        v_[i] = etiquette(this, QStringLiteral("v%1").arg(i), 11.25);
        p_[i]->hide();
        v_[i]->hide();
    }

    Command1 = new QPushButton(this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setToolTip(QStringLiteral("Quitter"));
    Command1->setAccessibleName(QStringLiteral("Quitter"));
    const int cote = Fenetres::enPixels(tailleBoutonQuitter) - 6;
    Command1->setIcon(QIcon(Pictogrammes::sortie(QSize(cote, cote))));
    Command1->setIconSize(QSize(cote, cote));
    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, &aide::fermer);
}

void aide::montrer(Contexte& ctx, QWidget* parent, const Explication& explication) {
    // exec blocks until fermer accepts, so the question record is back in place when montrer
    // returns.
    aide table(ctx, parent, explication);
    table.exec();
}

void aide::showEvent(QShowEvent* e) {
    // Built once per showing: building again on a later activation would save the last
    // row built in place of the pupil's question.
    if (!sauvee_) construire();
    QDialog::showEvent(e);
}

void aide::construire() {
    Question& q = ctx_.q;
    Label3->setText(q.infinitif.toUpper());
    Label4->setText(q.tempsDemande);
    for (int i = 1; i <= 16; ++i) {
        p_[i]->hide();
        v_[i]->hide();
    }

    // Saved before TableCorrection::construire, which reruns the generator for each row and leaves
    // the record holding the last row built; fermer puts this copy back.
    questionSauvee_ = q;
    sauvee_ = true;

    Moteur m = ctx_.moteur();
    const TableCorrection t = TableCorrection::construire(m);
    Label1->setVisible(t.deuxColonnes);

    for (const TableCorrection::Ligne& l : t.lignes) {
        QLabel* sujet = p_[l.i];
        QLabel* verbe = v_[l.i];
        const QColor couleur = l.rouge ? Fenetres::couleurBGR(rougeLigne) : QColor(0, 0, 0);
        colorer(sujet, couleur);
        colorer(verbe, couleur);
        sujet->setText(l.sujet);
        verbe->setText(TableCorrection::accoleApresApostrophe(l.sujet, l.verbe));
        sujet->adjustSize();
        verbe->adjustSize();
        const int gauche = TableCorrection::gaucheSujet(l.i);
        // An empty subject (imperative) gets width 0, so its verb starts at the column's left
        // edge.
        if (l.sujet.isEmpty()) sujet->resize(0, sujet->height());
        sujet->move(Fenetres::enPixels(gauche), sujet->y());
        // The verb starts 3 twips right of its subject: in the second column, a 600-twip subject
        // puts it near 6490 + 600 + 3 = 7093 twips.
        verbe->move(Fenetres::enPixels(gauche + Fenetres::enTwips(sujet->width()) + 3), verbe->y());
        // Rows not placed (Je, Il, Elle, Ils, Elles at the imperative) keep their position but
        // stay hidden.
        if (l.placee) {
            sujet->move(sujet->x(), Fenetres::enPixels(l.haut));
            verbe->move(verbe->x(), Fenetres::enPixels(l.haut));
            sujet->show();
            verbe->show();
        }
    }

    Fenetres::fixerTaille(this, t.largeur, t.hauteur);
    if (!explication_.vide()) {
        // Under the rows: what the pupil wrote, the right answer, why.
        delete explicationErreur;
        // A 90-twip margin on each side and below: the explanation starts right under the table
        // and the dialog grows by its height plus one margin. An earlier explanation widget is
        // deleted first.
        const int marge = Fenetres::enPixels(90);
        explicationErreur = new ExplicationErreur(explication_, width() - 2 * marge, this);
        explicationErreur->move(marge, height());
        explicationErreur->show();
        setFixedSize(width(), height() + explicationErreur->height() + marge);
    }
    const int bord = 80;
    // The title labels span the width less 700 twips on each side, which keeps them clear of the
    // quit button, 80 twips from the right edge.
    Label3->setGeometry(Fenetres::enPixels(700), Fenetres::enPixels(60),
                        Fenetres::enPixels(t.largeur - 1400), Fenetres::enPixels(420));
    Label4->setGeometry(Fenetres::enPixels(700), Fenetres::enPixels(440),
                        Fenetres::enPixels(t.largeur - 1400), Fenetres::enPixels(290));
    Fenetres::placer(Command1, t.largeur - tailleBoutonQuitter - bord, bord, tailleBoutonQuitter,
                     tailleBoutonQuitter);

    Fenetres::centrerFenetre(this, ctx_.p, hautFenetre);
}

void aide::fermer() {
    // Restores only what construire saved; clearing sauvee_ lets a later showing build and save
    // again.
    if (sauvee_) {
        ctx_.q = questionSauvee_;
        sauvee_ = false;
    }
    // The flags are cleared after the record comes back: the saved copy still holds the
    // 1s the exercise set, and the next question must be drawn afresh.
    ctx_.q.modeCorrection = 0;
    ctx_.q.garderTemps = 0;
    accept();
}

void aide::reject() {
    // Escape closes the table the same way as its button, so the question always comes back.
    fermer();
}
