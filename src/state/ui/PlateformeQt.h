#pragma once

#include "state/Plateforme.h"

#include <QRandomGenerator>
#include <memory>

class QSoundEffect;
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
    void jouerSon(const QString& nom) override;
    void afficherMessage(const QString& texte, const QString& titre, Icone icone) override;
    bool demanderOuiNon(const QString& texte, const QString& titre, Icone icone) override;
    void ouvrirAdresse(const QUrl& adresse) override;
    void imprimerTexte(const QString& texte) override;
    QSize tailleEcran() override;
    QString choisirFichierAEnregistrer(const QString& titre, const QString& nomPropose,
                                       const QString& filtre) override;

    // Prints plain text on the given printer as one document; false on failure.
    static bool imprimerTexteSur(QPrinter& imprimante, const QString& texte);

private:
    QString cheminAppli_;
    QRandomGenerator hasard_;
    std::unique_ptr<QSoundEffect> son_;
};
