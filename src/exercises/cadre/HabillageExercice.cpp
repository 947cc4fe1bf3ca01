#include "exercises/cadre/HabillageExercice.h"

#include <QComboBox>
#include <QFontMetrics>
#include <algorithm>
using Fenetres::enPixels;

QString HabillageExercice::accoleApresApostrophe(QString texte) {
    qsizetype ecrit = 0;
    bool apresApostrophe = false;
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const QChar c = texte[i];
        if (apresApostrophe && c == QLatin1Char(' '))
            continue;
        apresApostrophe = c == QLatin1Char('\'');
        texte[ecrit++] = c;
    }
    texte.truncate(ecrit);
    return texte;
}

void HabillageExercice::colorer(QWidget* w, QPalette::ColorRole role, const QColor& couleur) {
    QPalette pal = w->palette();
    pal.setColor(role, couleur);
    w->setPalette(pal);
}

void HabillageExercice::colorerTexte(QWidget* w, const QColor& couleur) {
    // Labels draw in the window-text colour, lists and boxes in the text colour, check boxes
    // and option buttons in the button-text colour with some styles: all are set, in every
    // colour group, so that a disabled control keeps the colour of its correction.
    QPalette pal = w->palette();
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        pal.setColor(role, couleur);
    w->setPalette(pal);
}

QColor HabillageExercice::couleurTexte(const QWidget* w) {
    return w->palette().color(QPalette::Active, QPalette::WindowText);
}

void HabillageExercice::fond(QWidget* fenetre, quint32 bgr) {
    fenetre->setAutoFillBackground(true);
    colorer(fenetre, QPalette::Window, Fenetres::couleurBGR(bgr));
}

void HabillageExercice::habillerEtiquette(QLabel* l, const QString& nom, qreal points,
                                          quint32 couleur, bool italique) {
    l->setObjectName(nom);
    l->setTextFormat(Qt::PlainText);
    QFont police = CadreExercice::arialGras(points);
    police.setItalic(italique);
    l->setFont(police);
    l->setContentsMargins(0, 0, 0, 0);
    l->setMargin(0);
    colorerTexte(l, Fenetres::couleurBGR(couleur));
}

int HabillageExercice::largeurTexteTwips(const QWidget* w, const QString& texte) {
    return Fenetres::enTwips(QFontMetrics(w->font()).horizontalAdvance(texte));
}

int HabillageExercice::largeurTwips(const QWidget* w) {
    return Fenetres::enTwips(w->width());
}

namespace {
QSize tailleNaturelle(const QLabel* l) {
    const QFontMetrics m(l->font());
    const int cadre = 2 * l->frameWidth();
    // Italic letters lean past their advance, and a framed label needs air inside its
    // frame: a few pixels keep the last letter whole.
    const int marge = (l->font().italic() ? 4 : 0) + (l->frameWidth() ? 4 : 0);
    // Some letters reach past the pen's advance ("t" or "r" last in bold): the label takes
    // the wider of the two.
    const int texte = std::max(m.horizontalAdvance(l->text()), m.boundingRect(l->text()).width());
    return {texte + cadre + marge, m.height() + cadre};
}
} // namespace

void HabillageExercice::ajuster(QLabel* l) {
    l->resize(tailleNaturelle(l));
}

void HabillageExercice::ajuster(QLabel* l, int hautTwips) {
    l->setGeometry(QRect(QPoint(l->x(), enPixels(hautTwips)), tailleNaturelle(l)));
}

void HabillageExercice::ajuster(QLabel* l, int gaucheTwips, int hautTwips) {
    l->setGeometry(QRect(QPoint(enPixels(gaucheTwips), enPixels(hautTwips)), tailleNaturelle(l)));
}

void HabillageExercice::centrer(QWidget* w) {
    if (!w->parentWidget()) return;
    w->move((w->parentWidget()->width() - w->width()) / 2, w->y());
}

void HabillageExercice::centrer(QLabel* l, int hautTwips) {
    ajuster(l, hautTwips);
    centrer(static_cast<QWidget*>(l));
}

QComboBox* HabillageExercice::listeDeroulante(QWidget* parent, const QString& nom, qreal points) {
    auto* liste = new QComboBox(parent);
    liste->setObjectName(nom);
    liste->setEditable(false);
    liste->setFont(CadreExercice::arialGras(points));
    liste->setCurrentIndex(-1);
    return liste;
}

void HabillageExercice::seulChoix(QComboBox* liste, const QString& item) {
    liste->clear();
    liste->addItem(item);
    liste->setCurrentIndex(0);
}
