#include "TexteRiche.h"

#include "state/ui/Fenetres.h"

#include <QFile>
#include <QFileInfo>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>

namespace {
// Help documents are a few kilobytes; anything far larger is not one of ours.
constexpr qint64 tailleMaximaleDocument = 8 * 1024 * 1024;

QString sautsDeLigneInternes(const QString& texte) {
    QString t = texte;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}
} // namespace

TexteRiche::TexteRiche(QWidget* parent) : QTextEdit(parent) {
    setReadOnly(true);
    setAcceptRichText(false);
    // The pupil may select and read, not edit; the view never talks to the clipboard.
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setUndoRedoEnabled(false);
    setLineWrapMode(QTextEdit::WidgetWidth);
}

bool TexteRiche::chargerFichier(const QString& chemin) {
    document()->clear();
    QFile fichier(chemin);
    if (!QFileInfo(chemin).isFile() || fichier.size() > tailleMaximaleDocument ||
        !fichier.open(QIODevice::ReadOnly))
        return false;
    const QByteArray contenu = fichier.readAll();
    if (contenu.isEmpty()) return false;
    // Pictures named inside a document are found next to it.
    document()->setBaseUrl(
        QUrl::fromLocalFile(QFileInfo(chemin).absolutePath() + QLatin1Char('/')));
    setHtml(QString::fromUtf8(contenu));
    mettreAuZoom();
    moveCursor(QTextCursor::Start);
    return true;
}

// The point sizes a document gives its texts, at the display factor (texts without a size
// take the view's own font, which already has it).
void TexteRiche::mettreAuZoom() {
    const double facteur = Fenetres::zoom();
    if (facteur == 1.0) return;
    struct Morceau {
        int debut;
        int fin;
        qreal points;
    };
    QList<Morceau> morceaux;
    for (QTextBlock b = document()->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (f.isValid() && f.charFormat().fontPointSize() > 0)
                morceaux.append({f.position(), f.position() + f.length(), f.charFormat().fontPointSize()});
        }
    for (const Morceau& m : morceaux) {
        QTextCursor c(document());
        c.setPosition(m.debut);
        c.setPosition(m.fin, QTextCursor::KeepAnchor);
        QTextCharFormat taille;
        taille.setFontPointSize(m.points * facteur);
        c.mergeCharFormat(taille);
    }
}

QTextCharFormat TexteRiche::formatLigne(const QColor& couleur, bool gras) {
    QTextCharFormat f;
    f.setForeground(couleur);
    f.setFontWeight(gras ? QFont::Bold : QFont::Normal);
    return f;
}

QColor TexteRiche::couleurDuCode(int couleur) {
    if (couleur == 1) return QColor(255, 0, 0);
    if (couleur == 2) return QColor(0, 0, 255);
    return QColor(0, 0, 0);
}

void TexteRiche::definirTexte(const QString& texte) {
    // Clearing the document drops every earlier colour and weight: nothing of the old
    // record leaks into the new one.
    document()->clear();
    const QTextCharFormat noir = formatLigne(QColor(0, 0, 0), false);
    QTextCursor c(document());
    c.setBlockCharFormat(noir);
    c.setCharFormat(noir);
    c.insertText(sautsDeLigneInternes(texte), noir);
    setTextCursor(c);
    setCurrentCharFormat(noir);
}

void TexteRiche::ajouterLigne(const QString& texte, const QColor& couleur, bool gras) {
    const QTextCharFormat f = formatLigne(couleur, gras);
    QTextCursor c(document());
    c.movePosition(QTextCursor::End);
    // The new paragraph's break carries the line's format, as its text does.
    c.insertBlock(QTextBlockFormat(), f);
    c.insertText(sautsDeLigneInternes(texte), f);
    setTextCursor(c);
}

QString TexteRiche::texteBrut() const {
    QString t = document()->toPlainText();
    t.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return t;
}

void TexteRiche::placer(int gauche, int haut, int largeur, int hauteur) {
    Fenetres::placer(this, gauche, haut, largeur, hauteur);
}
