#pragma once

#include "state/Plateforme.h"

#include <QRandomGenerator>
#include <memory>

class LecteurSon;
class QTextToSpeech;
class QTimer;
class QPrinter;

// The platform of the running game: Qt's random source, clock, sound, message boxes,
// desktop services, printer and screen.
class PlateformeQt : public Plateforme {
public:
    explicit PlateformeQt(const QString& cheminAppli);
    ~PlateformeQt() override;

    double aleatoire() override;
    void reinitialiserHasard() override;
    double secondesDepuisMinuit() override;
    QDateTime maintenant() override;
    void attendre(int ms) override;
    void afficherMessage(const QString& texte, const QString& titre, Icone icone) override;
    bool demanderOuiNon(const QString& texte, const QString& titre, Icone icone) override;
    void ouvrirAdresse(const QUrl& adresse) override;
    bool imprimerTexte(const QString& texte) override;
    bool imprimerPages(const DessinPages& dessiner) override;
    QSize tailleEcran() override;
    QSize zoneDisponible() override;
    bool voixFrancaise() override;
    void lireAVoixHaute(const QStringList& morceaux) override;
    void arreterLecture() override;

    // Loads the sound module now, so that the first sound is not kept waiting; the
    // program calls it once its first window is on screen.
    void prechargerSon();
    QString choisirFichierAEnregistrer(const QString& titre, const QString& nomPropose,
                                       const QString& filtre) override;

    // Prints plain text on the given printer as one document; false on failure.
    static bool imprimerTexteSur(QPrinter& imprimante, const QString& texte);
    // Prints the pages drawn by dessiner on the given printer; false on failure.
    static bool imprimerPagesSur(QPrinter& imprimante, const DessinPages& dessiner);

protected:
    void emettreSon(const QString& nom) override;

private:
    QString cheminAppli_;
    QRandomGenerator hasard_;
    // The speech engine, made at the first reading; absent when no French voice exists.
    QTextToSpeech* parole();
    void direSuivant();
    // Held as a plain object: builds without Qt's speech module have no such type.
    std::unique_ptr<QObject> parole_;
    bool paroleEssayee_ = false;
    // Whether a French voice exists, asked once: the windows ask it to show their speaker
    // buttons, long before (and often without) anything being read.
    bool voixVerifiee_ = false;
    bool voixFrancaise_ = false;
    QStringList aDire_;
    std::unique_ptr<QTimer> pause_;
    // The sound module's player, loaded at the first need; null when it cannot be loaded.
    LecteurSon* lecteurSon();
    std::unique_ptr<LecteurSon> son_;
    bool moduleSonCharge_ = false;
};
