#pragma once

#include <QColor>
#include <QString>
#include <QTextEdit>

// The rich-text view of the help viewer and of the error records: a read-only text view
// that loads a help document, takes a plain text, grows line by line in colour, and
// gives its content back as plain text with CR LF line breaks.
//
// Text from outside (names, answers) only ever goes in through a text cursor with a
// character format: it is never read as markup.
class TexteRiche : public QTextEdit {
    Q_OBJECT
public:
    explicit TexteRiche(QWidget* parent = nullptr);

    // Shows the help document at this path (HTML). A missing or unreadable file leaves
    // the view empty; returns false then.
    bool chargerFichier(const QString& chemin);

    // Replaces the whole content by this plain text (CR LF, LF or CR line breaks), in
    // black regular letters.
    void definirTexte(const QString& texte);

    // Adds a line break and the text at the end, both in the given colour and weight;
    // the earlier content keeps its own formats and the caret ends after the last
    // character.
    void ajouterLigne(const QString& texte, const QColor& couleur, bool gras);

    // The whole content without formatting, line breaks as CR LF.
    QString texteBrut() const;

    // Places and sizes the view from twips.
    void placer(int gauche, int haut, int largeur, int hauteur);

    // The format of a record line: colour code 1 red, 2 blue, any other black; weight
    // code 1 bold, any other regular.
    static QColor couleurDuCode(int couleur);
    static QTextCharFormat formatLigne(const QColor& couleur, bool gras);

private:
    void mettreAuZoom();
};
