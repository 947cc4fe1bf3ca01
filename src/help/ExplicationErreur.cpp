/*
 * Builds the three-line explanation panel: Explication composes the answer lines with a no-break
 * space before the colon, and the ExplicationErreur constructor makes one plain-text label for
 * each line and then stacks them by hand. Each label's height comes from wrapping its text at the
 * inner width, so the fixed size of the frame follows the text.
 */
#include "help/ExplicationErreur.h"

#include "state/ui/Fenetres.h"

#include <QLabel>

namespace {
// A no-break space keeps the colon on the same line as the words before it when the label wraps.
const QChar insecable(0x00A0);

// Plain text and word wrap are set before the text, so that heightForWidth later measures the
// wrapped height.
QLabel* ligne(QWidget* parent, const QString& nom, const QString& texte, const QColor& couleur) {
    auto* l = new QLabel(parent);
    l->setObjectName(nom);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setFont(Fenetres::arial(12, true));
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, couleur);
    l->setPalette(pal);
    l->setText(texte);
    return l;
}
} // namespace

QString Explication::ligneReponse() const {
    return QStringLiteral("Ta réponse") + insecable + QStringLiteral(": ") + reponse;
}

QString Explication::ligneJuste() const {
    return QStringLiteral("La bonne réponse") + insecable + QStringLiteral(": ") + juste;
}

QStringList Explication::aLire() const {
    return {ligneJuste(), phrase};
}

ExplicationErreur::ExplicationErreur(const Explication& explication, int largeur, QWidget* parent)
    : QFrame(parent) {
    setObjectName(QStringLiteral("explicationErreur"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    QPalette fond = palette();
    fond.setColor(QPalette::Window, Qt::white);
    setPalette(fond);

    reponseLb = ligne(this, QStringLiteral("reponseEleve"), explication.ligneReponse(), QColor(255, 0, 0));
    // Marked with nonLu so the pupil's own answer stays out of what is read aloud, just as aLire
    // leaves it out.
    reponseLb->setProperty(nonLu, true);
    // The pupil's typing is outside text: shown as it is, never as markup.
    Fenetres::texteBrut(reponseLb, explication.ligneReponse());
    justeLb = ligne(this, QStringLiteral("bonneReponse"), explication.ligneJuste(), QColor(0, 110, 0));
    phraseLb = ligne(this, QStringLiteral("phraseCause"), explication.phrase, QColor(0, 0, 0));

    const int marge = Fenetres::pixels(8);
    const int interieur = largeur - 2 * marge;
    int haut = marge;
    // The loop adds a gap after the last label too, and the fixed height takes it back. If
    // pixels(8) is 8 and pixels(4) is 4, heights of 20, 20 and 40 bring haut to 8+24+24+44 = 100,
    // and the height to 100−4+8 = 104.
    for (QLabel* l : {reponseLb, justeLb, phraseLb}) {
        const int h = l->heightForWidth(interieur);
        l->setGeometry(marge, haut, interieur, h);
        haut += h + Fenetres::pixels(4);
    }
    setFixedSize(largeur, haut - Fenetres::pixels(4) + marge);
}
