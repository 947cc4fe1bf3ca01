#pragma once

#include "state/Plateforme.h"

#include <QRandomGenerator>
#include <memory>

class LecteurSon;
class LectureAVoixHaute;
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
    QRect rectangleDisponible() override;
    bool voixFrancaise() override;
    void quandVoixConnue(QObject* garde, std::function<void(bool)> suite) override;
    void preparerLecture() override;
    void lireAVoixHaute(const QStringList& morceaux) override;
    void arreterLecture() override;
    void annoncer(const QString& texte) override;

    // Loads the sound module now, so that the first sound is not kept waiting; the
    // program calls it once its first window is on screen.
    void prechargerSon();
    // Starts finding out, in the background, whether a French voice can speak: with some
    // speech services that takes seconds, which no window should wait for.
    void chercherVoix();
    QString choisirFichierAOuvrir(const QString& titre, const QString& filtre) override;
    std::optional<QString> demanderTexte(const QString& question, const QString& titre,
                                         const QString& valeur, bool secret) override;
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
    // Reading aloud, on a thread of its own; made at the first need of it.
    LectureAVoixHaute& lecture();
    std::unique_ptr<LectureAVoixHaute> lecture_;
    // The sound module's player, loaded at the first need; null when it cannot be loaded.
    LecteurSon* lecteurSon();
    std::unique_ptr<LecteurSon> son_;
    bool moduleSonCharge_ = false;
};
