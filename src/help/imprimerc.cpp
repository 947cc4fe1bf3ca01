#include "imprimerc.h"

#include "state/Plateforme.h"

#include <QTextCursor>
#include <QTextEdit>

imprimerc::imprimerc(Plateforme& plateforme, QWidget* parent)
    : QDialog(parent)
    , plateforme_(plateforme)
{
    setObjectName(QStringLiteral("imprimerc"));
    for (int j = 1; j <= 2; ++j) {
        rtb_[j] = new QTextEdit(this);
        rtb_[j]->setObjectName(QStringLiteral("rtb%1").arg(j));
        rtb_[j]->setReadOnly(true);
    }
}

QTextEdit* imprimerc::rtb(int joueur) const
{
    return rtb_[joueur == 2 ? 2 : 1];
}

void imprimerc::noteErreur(int joueur, const QString& texte, int couleur, int poids)
{
    QTextCursor c(rtb(joueur)->document());
    c.movePosition(QTextCursor::End);
    QTextCharFormat f;
    f.setForeground(couleur == 1 ? QColor(Qt::red) : couleur == 2 ? QColor(Qt::blue) : QColor(Qt::black));
    f.setFontWeight(poids == 1 ? QFont::Bold : QFont::Normal);
    c.insertText(QStringLiteral("\n") + texte, f);
}
