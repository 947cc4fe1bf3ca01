/*
 * A test platform. Draws come from a queue the test fills, or otherwise from a seeded xorshift
 * generator. Answers to dialogs are popped from queues in order, and each request is recorded in a
 * public list for the test to check. The voice can be held as unknown until annoncerVoix releases
 * the waiting callbacks.
 */
#include "PlateformeScriptee.h"

#include <utility>

#include <QCoreApplication>

PlateformeScriptee::PlateformeScriptee()
    : instant(QDate(2026, 12, 12), QTime(10, 5))
{
    // With the speed factor at 0, dureeReelle turns every animation length into 0 ms.
    facteurVitesse = 0.0;
}

void PlateformeScriptee::forcer(std::initializer_list<std::pair<int, int>> valeurs)
{
    for (const auto& [k, n] : valeurs)
        tirages.push_back((k - 0.5) / n);
}

double PlateformeScriptee::aleatoire()
{
    if (!tirages.empty()) {
        double r = tirages.front();
        tirages.pop_front();
        return r;
    }
    // xorshift64*: repeatable from run to run, uniform enough for the engine's draws.
    graine_ ^= graine_ >> 12;
    graine_ ^= graine_ << 25;
    graine_ ^= graine_ >> 27;
    quint64 x = graine_ * 0x2545F4914F6CDD1DULL;
    // The top 53 bits of the product, divided by 2^53, give a double in [0, 1) that is exactly
    // representable.
    return double(x >> 11) / double(1ULL << 53);
}

void PlateformeScriptee::attendre(int ms)
{
    // The requested milliseconds are summed as given; facteurVitesse is not applied here.
    attenteTotale += ms;
    // Let queued timers and repaints run, as the real pause does.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void PlateformeScriptee::afficherMessage(const QString& texte, const QString& titre, Icone icone)
{
    messages << Message{texte, titre, icone, false};
}

bool PlateformeScriptee::imprimerTexte(const QString& texte)
{
    impressions << texte;
    return impressionReussie;
}

bool PlateformeScriptee::imprimerPages(const DessinPages& dessiner)
{
    documentsImprimes << dessiner;
    return impressionReussie;
}

bool PlateformeScriptee::demanderOuiNon(const QString& texte, const QString& titre, Icone icone)
{
    // The question is recorded even when no answer is queued and the default is returned.
    messages << Message{texte, titre, icone, true};
    if (reponses.empty())
        return reponseParDefaut;
    bool r = reponses.front();
    reponses.pop_front();
    return r;
}

QString PlateformeScriptee::choisirFichierAOuvrir(const QString&, const QString&)
{
    if (fichiersAOuvrir.empty())
        return QString();
    QString chemin = fichiersAOuvrir.front();
    fichiersAOuvrir.pop_front();
    return chemin;
}

std::optional<QString> PlateformeScriptee::demanderTexte(const QString& question, const QString&,
                                                         const QString&, bool)
{
    questionsTexte << question;
    // An empty queue answers as a cancel, just like a queued nullopt.
    if (textesTapes.empty())
        return std::nullopt;
    std::optional<QString> texte = textesTapes.front();
    textesTapes.pop_front();
    return texte;
}

QString PlateformeScriptee::choisirFichierAEnregistrer(const QString& titre,
                                                      const QString& nomPropose,
                                                      const QString& filtre)
{
    demandesFichier << DemandeFichier{titre, nomPropose, filtre};
    // The request is recorded before the answer, so a cancelled question still appears in
    // demandesFichier.
    if (fichiersChoisis.empty())
        return QString();
    QString chemin = fichiersChoisis.front();
    fichiersChoisis.pop_front();
    return chemin;
}

void PlateformeScriptee::quandVoixConnue(QObject* garde, std::function<void(bool)> suite)
{
    // While voixEnAttente is set, the suite waits in the base class's list; otherwise it runs at
    // once with voix.
    if (voixEnAttente)
        attendreVoix(garde, std::move(suite));
    else
        suite(voix);
}

void PlateformeScriptee::annoncerVoix()
{
    // The flag is cleared before direVoix, so a suite that asks voixFrancaise or quandVoixConnue
    // again sees the voice as known.
    voixEnAttente = false;
    direVoix(voix);
}
