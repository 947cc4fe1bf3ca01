#include "results/SuiviEleves.h"

#include "state/ui/Fenetres.h"
#include "help/Contexte.h"
#include "results/RapportPdf.h"
#include "results/VueSuivi.h"
#include "state/EnregistrementDocument.h"
#include "state/NomFichierPropose.h"
#include "suivi/CarnetSuivi.h"
#include "suivi/ExportCsv.h"
#include "suivi/Periode.h"
#include "suivi/StatistiquesSuivi.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

const QString SuiviEleves::titre = QStringLiteral("Suivi des élèves");
const QString SuiviEleves::texteExporterCsv = QStringLiteral("Exporter en CSV");
const QString SuiviEleves::texteRapportPdf = QStringLiteral("Rapport PDF");
const QString SuiviEleves::texteEffacer = QStringLiteral("Effacer l'historique");
const QString SuiviEleves::texteFermer = QStringLiteral("Fermer");
const QString SuiviEleves::texteEchecEffacer =
    QStringLiteral("L'historique n'a pas pu être effacé : le carnet de suivi ne peut pas être "
                   "écrit pour le moment.");

QString SuiviEleves::texteConfirmation(const QString& eleve) {
    return QStringLiteral("Effacer tout l'historique de ") + eleve +
           QStringLiteral(" ?\nCette action est définitive.");
}

SuiviEleves::SuiviEleves(Contexte& ctx, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowMaximizeButtonHint),
      ctx_(ctx) {
    setObjectName(QStringLiteral("suiviEleves"));
    setWindowTitle(titre);
    setModal(true);

    auto* choix = new QHBoxLayout;
    auto* eleveLb = new QLabel(QStringLiteral("Élève :"), this);
    eleveCb = new QComboBox(this);
    eleveCb->setObjectName(QStringLiteral("eleveCb"));
    eleveCb->setMinimumContentsLength(16);
    eleveLb->setBuddy(eleveCb);
    auto* periodeLb = new QLabel(QStringLiteral("Période :"), this);
    periodeCb = new QComboBox(this);
    periodeCb->setObjectName(QStringLiteral("periodeCb"));
    periodeCb->addItems(Periode::libelles());
    periodeCb->setCurrentIndex(Periode::Semaine);
    periodeLb->setBuddy(periodeCb);
    choix->addWidget(eleveLb);
    choix->addWidget(eleveCb);
    choix->addSpacing(24);
    choix->addWidget(periodeLb);
    choix->addWidget(periodeCb);
    choix->addStretch();

    vue = new VueSuivi(this);

    auto* boutons = new QHBoxLayout;
    exporterCsv = new QPushButton(texteExporterCsv, this);
    exporterCsv->setObjectName(QStringLiteral("exporterCsv"));
    exporterCsv->setToolTip(QStringLiteral("Toutes les réponses de la période, pour un tableur"));
    rapportPdf = new QPushButton(texteRapportPdf, this);
    rapportPdf->setObjectName(QStringLiteral("rapportPdf"));
    rapportPdf->setToolTip(QStringLiteral("Cette page dans un fichier PDF, pour le cahier"));
    effacer = new QPushButton(texteEffacer, this);
    effacer->setObjectName(QStringLiteral("effacer"));
    effacer->setToolTip(QStringLiteral("Efface toutes les réponses gardées de cet élève"));
    fermer = new QPushButton(texteFermer, this);
    fermer->setObjectName(QStringLiteral("fermer"));
    fermer->setDefault(true);
    boutons->addWidget(exporterCsv);
    boutons->addWidget(rapportPdf);
    boutons->addStretch();
    boutons->addWidget(effacer);
    boutons->addWidget(fermer);

    auto* colonne = new QVBoxLayout(this);
    colonne->addLayout(choix);
    colonne->addWidget(vue, 1);
    colonne->addLayout(boutons);

    connect(eleveCb, &QComboBox::currentIndexChanged, this, &SuiviEleves::recharger);
    connect(periodeCb, &QComboBox::currentIndexChanged, this, &SuiviEleves::recharger);
    connect(exporterCsv, &QPushButton::clicked, this, &SuiviEleves::exporterEnCsv);
    connect(rapportPdf, &QPushButton::clicked, this, &SuiviEleves::exporterEnPdf);
    connect(effacer, &QPushButton::clicked, this, &SuiviEleves::effacerHistorique);
    connect(fermer, &QPushButton::clicked, this, &QDialog::accept);

    // The pupil of the game on, when the book knows them.
    remplirEleves(ctx_.etat.nomJoueur(ctx_.etat.joueurCourant == 2 ? 2 : 1).trimmed());
    resize(Fenetres::pixels(QSize(1000, 760)));
}

void SuiviEleves::ouvrir(Contexte& ctx, QWidget* parent) {
    SuiviEleves fenetre(ctx, parent);
    fenetre.exec();
}

QString SuiviEleves::eleve() const {
    return eleveCb->currentIndex() >= 0 ? eleveCb->currentText() : QString();
}

QString SuiviEleves::periode() const {
    return Periode::libelle(Periode::Choix(periodeCb->currentIndex()));
}

void SuiviEleves::remplirEleves(const QString& garder) {
    const QStringList noms = ctx_.carnet ? ctx_.carnet->eleves() : QStringList();
    {
        const QSignalBlocker bloque(eleveCb);
        eleveCb->clear();
        eleveCb->addItems(noms);
        const int i = int(noms.indexOf(garder));
        eleveCb->setCurrentIndex(i >= 0 ? i : (noms.isEmpty() ? -1 : 0));
    }
    recharger();
}

void SuiviEleves::recharger() {
    const QString nom = eleve();
    reponses_.clear();
    if (ctx_.carnet && !nom.isEmpty())
        reponses_ = ctx_.carnet->reponses(
            nom, Periode::debut(Periode::Choix(periodeCb->currentIndex()),
                                ctx_.p.maintenant().date()));
    vue->montrer(StatistiquesSuivi(reponses_), nom, periode());
    exporterCsv->setEnabled(!reponses_.isEmpty());
    rapportPdf->setEnabled(!reponses_.isEmpty());
    effacer->setEnabled(!nom.isEmpty());
}

QString SuiviEleves::nomPropose(const QString& extension) const {
    return NomFichierPropose::composer(QStringLiteral("suivi-"), eleve(),
                                       QLatin1Char('.') + extension);
}

void SuiviEleves::signalerEchec(const QString& texte) {
    ctx_.p.afficherMessage(texte, QStringLiteral("Attention"),
                           Plateforme::Icone::Exclamation);
}

void SuiviEleves::exporterEnCsv() {
    EnregistrementDocument::enregistrerSous(
        ctx_.p,
        {.titre = QStringLiteral("Exporter les réponses"),
         .nomPropose = nomPropose(QStringLiteral("csv")),
         .filtre = QStringLiteral("Fichier CSV (*.csv)"),
         .extension = QStringLiteral(".csv")},
        [this] { return ExportCsv::octets(reponses_); });
}

void SuiviEleves::exporterEnPdf() {
    EnregistrementDocument::enregistrerSous(
        ctx_.p,
        EnregistrementDocument::pdf(QStringLiteral("Enregistrer le rapport"),
                                    nomPropose(QStringLiteral("pdf")), QString()),
        [this] { return RapportPdf::pdf(vue->statistiques(), eleve(), periode()); });
}

void SuiviEleves::effacerHistorique() {
    const QString nom = eleve();
    if (nom.isEmpty() || !ctx_.carnet) return;
    if (!ctx_.p.demanderOuiNon(texteConfirmation(nom), QStringLiteral("Attention !"),
                               Plateforme::Icone::Question))
        return;
    if (!ctx_.carnet->effacer(nom)) {
        signalerEchec(texteEchecEffacer);
        return;
    }
    remplirEleves(QString());
}
