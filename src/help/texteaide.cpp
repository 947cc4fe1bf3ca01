/*
 * Modal help viewer: one help document from the application's resources is loaded into a rich-text
 * box of the size the caller gives, and miseEnPage() lays the window and its "Quitter" button out
 * around that box. A speaker button is added next to it but stays hidden until the platform
 * reports a French voice; it reads the text aloud paragraph by paragraph, and closing the dialog
 * stops the reading. afficherAide() builds the viewer on the stack and runs it with exec(), so it
 * exists only while shown.
 */
#include "texteaide.h"

#include "help/Contexte.h"
#include "help/Pictogrammes.h"
#include "help/TexteRiche.h"
#include "state/Ressources.h"
#include "state/ui/Fenetres.h"

#include <QFont>
#include <QRegularExpression>
#include <QPushButton>
#include <QToolButton>

namespace {
constexpr int largeurBouton = 3000;
constexpr int hauteurBouton = 570;
} // namespace

// Worked example: a 8000 x 5000 document area gives a 8360 x 6100 window. The 3000-wide button
// starts at 4180 - 1500 = 2680, so it is centred, and its top is at 5220. The 360 extra width is
// the text's 150 left offset plus 210 on the right.
texteaide::MiseEnPage texteaide::miseEnPage(int largeurAide, int hauteurAide) {
    MiseEnPage m{};
    m.largeur = largeurAide + 360;
    m.hauteur = hauteurAide + 1100;
    m.boutonGauche = m.largeur / 2 - 1500;
    m.boutonHaut = m.hauteur - 880;
    return m;
}

texteaide::texteaide(Contexte& ctx, const QString& docAide, int largeurAide, int hauteurAide,
                     QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("texteaide"));
    Fenetres::legende(this, QStringLiteral("         Aide"));
    setModal(true);

    RichTextBox1 = new TexteRiche(this);
    RichTextBox1->setObjectName(QStringLiteral("RichTextBox1"));
    RichTextBox1->setAccessibleName(QStringLiteral("Texte de l'aide"));
    RichTextBox1->placer(150, 90, largeurAide, hauteurAide);

    Command1 = new QPushButton(QStringLiteral("Quitter"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    QFont police(QStringLiteral("Arial"));
    // Fenetres::points() converts the nominal 15.75 pt to the display scale in use.
    police.setPointSizeF(Fenetres::points(15.75));
    police.setBold(true);
    Command1->setFont(police);
    // Default and auto-default, so Enter closes the viewer.
    Command1->setDefault(true);
    Command1->setAutoDefault(true);
    connect(Command1, &QPushButton::clicked, this, &QDialog::accept);

    const MiseEnPage m = miseEnPage(largeurAide, hauteurAide);
    Fenetres::fixerTaille(this, m.largeur, m.hauteur);
    Fenetres::placer(Command1, m.boutonGauche, m.boutonHaut, largeurBouton, hauteurBouton);

    // A missing or unreadable document leaves the view empty; the viewer still works.
    documentCharge_ =
        RichTextBox1->chargerFichier(Ressources::cheminRessource(ctx.etat.cheminAppli, docAide));
    // The document is read from the top of the screen's free area.
    Fenetres::centrerFenetre(this, ctx.p, 0);

    // The speaker, left of "Quitter": the document read paragraph by paragraph.
    boutonLecture = new QToolButton(this);
    boutonLecture->setObjectName(QStringLiteral("boutonLecture"));
    boutonLecture->setToolTip(QStringLiteral("Écouter le texte"));
    boutonLecture->setAccessibleName(QStringLiteral("Écouter le texte"));
    boutonLecture->setAutoRaise(true);
    const QSize cote = Fenetres::pixels(QSize(32, 32));
    boutonLecture->setIconSize(cote - QSize(6, 6));
    boutonLecture->setIcon(QIcon(Pictogrammes::hautParleur(cote - QSize(6, 6))));
    boutonLecture->resize(cote);
    // The speaker sits 8 scaled pixels left of "Quitter", vertically centred on it.
    boutonLecture->move(Command1->x() - cote.width() - Fenetres::pixels(8),
                        Command1->y() + (Command1->height() - cote.height()) / 2);
    // Hidden until quandVoixConnue() reports; the button is also the callback's context object.
    boutonLecture->setVisible(false);
    ctx.p.quandVoixConnue(boutonLecture, [this, &p = ctx.p](bool francaise) {
        boutonLecture->setVisible(francaise);
        // Reading is prepared only when a French voice exists, and before any click.
        if (francaise) p.preparerLecture();
    });
    Plateforme& p = ctx.p;
    connect(boutonLecture, &QToolButton::clicked, this, [this, &p] {
        QStringList paragraphes;
        // Splitting on runs of CR and LF means blank lines give no empty paragraph, and each line
        // is trimmed before it is read.
        for (const QString& l : RichTextBox1->texteBrut().split(QRegularExpression(QStringLiteral("[\r\n]+"))))
            if (!l.trimmed().isEmpty()) paragraphes << l.trimmed();
        p.lireAVoixHaute(paragraphes);
    });
    // finished is sent on accept and on reject, so reading stops whichever way the viewer closes.
    connect(this, &QDialog::finished, this, [&p] { p.arreterLecture(); });
}

void texteaide::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Focus goes to "Quitter" after the base class shows the dialog, so Enter and Space reach the
    // button, not the text box.
    Command1->setFocus();
}

void afficherAide(Contexte& ctx, const QString& docAide, int largeurAide, int hauteurAide,
                  QWidget* parent) {
    // A local object: exec() blocks until the viewer closes, and the viewer is destroyed on
    // return.
    texteaide viewer(ctx, docAide, largeurAide, hauteurAide, parent);
    viewer.exec();
}
