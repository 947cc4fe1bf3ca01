#pragma once

// What the pupil reads in a label, a tooltip or a caption: markup rendered, shortcut
// marks taken out. Tests compare this with the text that was meant to be shown.
#include <QLabel>
#include <QString>
#include <QTextDocument>

namespace TexteVisible {
inline QString depuisHtml(const QString& html) {
    QTextDocument doc;
    doc.setHtml(html);
    return doc.toPlainText();
}

inline QString etiquette(const QLabel* l) {
    const bool riche = l->textFormat() == Qt::RichText ||
                       (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
    return riche ? depuisHtml(l->text()) : l->text();
}

// Qt shows a tooltip as rich text when it looks like markup.
inline QString infoBulle(const QString& bulle) {
    return Qt::mightBeRichText(bulle) ? depuisHtml(bulle) : bulle;
}

// A menu or button caption: "&&" shows '&', a single '&' marks the shortcut and is not shown.
inline QString libelle(const QString& texte) {
    QString vu;
    for (qsizetype i = 0; i < texte.size(); ++i) {
        if (texte[i] == QLatin1Char('&')) {
            if (i + 1 < texte.size() && texte[i + 1] == QLatin1Char('&')) {
                vu += QLatin1Char('&');
                ++i;
            }
            continue;
        }
        vu += texte[i];
    }
    return vu;
}
} // namespace TexteVisible
