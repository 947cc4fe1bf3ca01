#pragma once

#include "Plateforme.h"

#include <QList>
#include <QStringList>
#include <deque>

// A platform whose chance, clock and answers are written by the test, and which
// remembers every sound, message and page it was asked for.
class PlateformeScriptee : public Plateforme {
public:
    struct Message {
        QString texte;
        QString titre;
        Icone icone;
        bool question; // Yes/No box rather than an OK box
    };

    PlateformeScriptee();

    // Draws come from this queue first; when it is empty, from a fixed-seed generator.
    std::deque<double> tirages;
    // Answers to demanderOuiNon, in order; when empty, reponseParDefaut.
    std::deque<bool> reponses;
    bool reponseParDefaut = true;
    double secondes = 36000.0;
    QDateTime instant;
    QSize ecran{1024, 768};

    QStringList sons;
    QList<Message> messages;
    QList<QUrl> adresses;
    QStringList impressions;
    // Save-file questions asked, and the answers given in order (none left: cancelled).
    struct DemandeFichier {
        QString titre;
        QString nomPropose;
        QString filtre;
    };
    QList<DemandeFichier> demandesFichier;
    std::deque<QString> fichiersChoisis;
    qint64 attenteTotale = 0;

    // Queues the draws that give k (1..n) for each pair (k, n): r = (k - 0.5) / n.
    void forcer(std::initializer_list<std::pair<int, int>> valeurs);
    void forcer(int k, int n) { forcer({{k, n}}); }

    double aleatoire() override;
    void reinitialiserHasard() override {}
    double secondesDepuisMinuit() override { return secondes; }
    QDateTime maintenant() override { return instant; }
    void attendre(int ms) override;
    void jouerSon(const QString& nom) override { sons << nom; }
    void afficherMessage(const QString& texte, const QString& titre, Icone icone) override;
    bool demanderOuiNon(const QString& texte, const QString& titre, Icone icone) override;
    void ouvrirAdresse(const QUrl& adresse) override { adresses << adresse; }
    void imprimerTexte(const QString& texte) override { impressions << texte; }
    QSize tailleEcran() override { return ecran; }
    QString choisirFichierAEnregistrer(const QString& titre, const QString& nomPropose,
                                       const QString& filtre) override;

private:
    quint64 graine_ = 0x2545F4914F6CDD1DULL;
};
