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
    // The screen less the desktop's panels: by default the 800 x 600 the windows were drawn
    // for, so that a test plays at the design size unless it says otherwise.
    QSize disponible{800, 600};
    // Where that part begins, for a desktop with a panel at the top or on the left.
    QPoint origineDisponible{0, 0};
    // A French voice is there; every reading asked for, piece by piece.
    bool voix = true;
    QList<QStringList> lectures;
    // Plays a speech service still being asked about its voices: until annoncerVoix, the
    // voice reads as absent and the windows wait to be told.
    bool voixEnAttente = false;
    void annoncerVoix();
    // How many times reading aloud was asked to get ready.
    int preparationsLecture = 0;

    // Every sound played (none while the sound is off).
    QStringList sons;
    QList<Message> messages;
    QList<QUrl> adresses;
    QStringList impressions;
    // What imprimerTexte and imprimerPages answer: false plays a machine with no printer.
    bool impressionReussie = true;
    // Every document given to imprimerPages, as its drawing: a test paints it on a PDF
    // file to read what would have come out of the printer.
    QList<DessinPages> documentsImprimes;
    // Save-file questions asked, and the answers given in order (none left: cancelled).
    struct DemandeFichier {
        QString titre;
        QString nomPropose;
        QString filtre;
    };
    QList<DemandeFichier> demandesFichier;
    std::deque<QString> fichiersChoisis;
    // Files chosen to open, in order; an empty queue is a cancel.
    std::deque<QString> fichiersAOuvrir;
    // Texts typed at each demanderTexte, in order (nullopt: cancel); an empty queue is a
    // cancel. The questions asked, in order.
    std::deque<std::optional<QString>> textesTapes;
    QStringList questionsTexte;
    qint64 attenteTotale = 0;

    // Queues the draws that give k (1..n) for each pair (k, n): r = (k - 0.5) / n.
    void forcer(std::initializer_list<std::pair<int, int>> valeurs);
    void forcer(int k, int n) { forcer({{k, n}}); }

    double aleatoire() override;
    void reinitialiserHasard() override {}
    double secondesDepuisMinuit() override { return secondes; }
    QDateTime maintenant() override { return instant; }
    void attendre(int ms) override;
    void afficherMessage(const QString& texte, const QString& titre, Icone icone) override;
    bool demanderOuiNon(const QString& texte, const QString& titre, Icone icone) override;
    void ouvrirAdresse(const QUrl& adresse) override { adresses << adresse; }
    bool imprimerTexte(const QString& texte) override;
    bool imprimerPages(const DessinPages& dessiner) override;
    QSize tailleEcran() override { return ecran; }
    QSize zoneDisponible() override { return disponible; }
    QRect rectangleDisponible() override { return QRect(origineDisponible, disponible); }
    bool voixFrancaise() override { return voix && !voixEnAttente; }
    void quandVoixConnue(QObject* garde, std::function<void(bool)> suite) override;
    void preparerLecture() override { ++preparationsLecture; }
    void lireAVoixHaute(const QStringList& morceaux) override { lectures << morceaux; }
    void arreterLecture() override {}
    // Every text told to a screen reader, in order.
    QStringList annonces;
    void annoncer(const QString& texte) override { annonces << texte; }
    QString choisirFichierAOuvrir(const QString& titre, const QString& filtre) override;
    std::optional<QString> demanderTexte(const QString& question, const QString& titre,
                                         const QString& valeur, bool secret) override;
    QString choisirFichierAEnregistrer(const QString& titre, const QString& nomPropose,
                                       const QString& filtre) override;

protected:
    void emettreSon(const QString& nom) override { sons << nom; }

private:
    quint64 graine_ = 0x2545F4914F6CDD1DULL;
};
