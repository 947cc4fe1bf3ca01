#include "DebutPartie.h"

#include "ChoixStockes.h"
#include "FaisabiliteTirage.h"
#include "Familles.h"
#include "state/EtatJeu.h"
#include "state/Magasin.h"

QString DebutPartie::lettresExos(const EtatJeu& etat, const Magasin& magasin, int i) {
    const bool stocke = ChoixStockes::reutilisable(magasin, i);
    QString lettres;
    for (int k = 0; k < 19; ++k) {
        const int enMemoire = etat.choixExos[i][size_t(k)];
        // The stored choice may have been made for other notions: an exercise they do
        // not allow would make the board draw again and again for nothing.
        const bool choisi =
            stocke ? ChoixStockes::lireExo(magasin, i, k) == 1 && enMemoire != 3 : enMemoire == 1;
        if (choisi) lettres += QChar(k + 97);
    }
    return lettres;
}

QString DebutPartie::codesPonderes(const EtatJeu& etat, int groupe, int i) {
    QString texte;
    if (etat.notionsChoisies[i][size_t(groupe - 1)] != 1) return texte;
    for (int k = Familles::premier(groupe); k <= Familles::dernier(groupe); ++k) {
        if (Familles::choix(etat, groupe, i, k) != 1) continue;
        const int poids = groupe == 1   ? etat.poidsFamille1[size_t(k)][i]
                          : groupe == 2 ? etat.poidsFamille2[size_t(k)][i]
                                        : etat.poidsFamille3[size_t(k)][i];
        texte += QString(poids, Familles::code(groupe, k));
    }
    return texte;
}

DebutPartie::Textes DebutPartie::textes(const EtatJeu& etat, const Magasin& magasin, int i) {
    Textes t;
    t.exos = lettresExos(etat, magasin, i);
    for (int g = 1; g <= 3; ++g)
        t.verbes[size_t(g)] = codesPonderes(etat, g, i);
    return t;
}

QString DebutPartie::refus(const EtatJeu& etat, const Textes& t, int i) {
    const QString nom = etat.nomJoueur(i);
    if (t.exos.isEmpty())
        return QStringLiteral("Il n'y a aucun exercice de choisi pour ") + nom +
               QStringLiteral(" !\r\n\r\n Clique sur « Choix des exercices ».");
    if (t.verbes[1].isEmpty() && t.verbes[2].isEmpty() && t.verbes[3].isEmpty())
        return QStringLiteral("Aucun verbe n'a été sélectionné pour ") + nom +
               QStringLiteral(".\r\n\r\n Choisis des verbes dans les paramétrages.");
    // Exercises chosen, but none the draw could ever ask with the tenses chosen (exercise
    // 13 with the imperative alone): the board would fall back on exercise 1 every turn.
    return FaisabiliteTirage::refus(nom, t.exos, etat.tempsJoueur[i]);
}

QString DebutPartie::demarrer(EtatJeu& etat, Magasin& magasin) {
    // One replacement of the store file for the whole action.
    Magasin::Lot lot(magasin);
    const int nb = etat.nbJoueurs == 2 ? 2 : 1;
    std::array<Textes, 3> t;
    for (int i = 1; i <= nb; ++i) {
        t[size_t(i)] = textes(etat, magasin, i);
        const QString message = refus(etat, t[size_t(i)], i);
        if (!message.isEmpty()) return message;
    }
    for (int i = 1; i <= nb; ++i) {
        etat.exosJoueur[i] = t[size_t(i)].exos;
        etat.verbesGroupe1[i] = t[size_t(i)].verbes[1];
        etat.verbesGroupe2[i] = t[size_t(i)].verbes[2];
        etat.verbesGroupe3[i] = t[size_t(i)].verbes[3];
        if (!ChoixStockes::reutilisable(magasin, i))
            for (int k = 0; k < 19; ++k)
                ChoixStockes::ecrireExo(magasin, i, k, etat.choixExos[i][size_t(k)]);
    }
    return QString();
}
