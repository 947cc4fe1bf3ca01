/*
 * The teacher's per-pupil window. Changing the pupil or the span calls recharger. It greys out the
 * exports, shows a waiting page and asks CalculStatistiques for the figures from the span's start.
 * The calculees signal brings them back to montrerStatistiques, which draws them and turns the
 * exports back on only when there is at least one answer. The CSV export also runs on the
 * statistics' thread: exporterEnCsv keeps the chosen path in cheminCsv_ and locks the choices,
 * then terminerExport writes the bytes there and unlocks them. Without a book, calcul_ stays null
 * and every page shown is empty.
 */
#include "results/SuiviEleves.h"

#include "classe/CodeEnseignant.h"
#include "suivi/Classes.h"

#include "state/ui/Fenetres.h"
#include "help/Contexte.h"
#include "results/RapportPdf.h"
#include "results/VueSuivi.h"
#include "state/EnregistrementDocument.h"
#include "state/NomFichierPropose.h"
#include "suivi/CalculStatistiques.h"
#include "suivi/CarnetSuivi.h"
#include "suivi/ConnexionEcole.h"
#include "suivi/ExportCsv.h"
#include "suivi/Periode.h"
#include "suivi/StatistiquesSuivi.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

const QString SuiviEleves::titre = QStringLiteral("Suivi des élèves");
const QString SuiviEleves::texteExporterCsv = QStringLiteral("Exporter en CSV");
const QString SuiviEleves::texteExportEnCours = QStringLiteral("Export en cours…");
const QString SuiviEleves::texteRapportPdf = QStringLiteral("Rapport PDF");
const QString SuiviEleves::texteEffacer = QStringLiteral("Effacer l'historique");
const QString SuiviEleves::texteFermer = QStringLiteral("Fermer");
const QString SuiviEleves::texteEchecEffacer =
    QStringLiteral("L'historique n'a pas pu être effacé : le carnet de suivi ne peut pas être "
                   "écrit pour le moment.");

const QString SuiviEleves::texteCarnetPlusRecent =
    QStringLiteral("Ce carnet de suivi a été écrit par une version plus récente de Tempolino. "
                   "Il est montré tel quel et n'est jamais modifié : les réponses données avec "
                   "cette version-ci n'y sont pas enregistrées.");

// Only called with a non-empty list (see montrerEtatDuCarnet). The folder is taken from the first
// path alone. One file gives the singular sentence; two or more are joined by ", " in the order
// given.
QString SuiviEleves::texteCarnetsMisDeCote(const QStringList& fichiers) {
    QStringList noms;
    for (const QString& f : fichiers)
        noms << QStringLiteral("« ") + QFileInfo(f).fileName() + QStringLiteral(" »");
    const QString dossier = QStringLiteral(" dans le dossier « ") +
                            QDir::toNativeSeparators(QFileInfo(fichiers.value(0)).absolutePath()) +
                            QStringLiteral(" ».");
    if (fichiers.size() == 1)
        return QStringLiteral("Un carnet de suivi abîmé a été mis de côté sous le nom ") + noms[0] +
               dossier +
               QStringLiteral(" Les réponses qu'il contient ne sont pas montrées ici ; un "
                              "nouveau carnet a été commencé.");
    return QStringLiteral("Des carnets de suivi abîmés ont été mis de côté sous les noms ") +
           noms.join(QStringLiteral(", ")) + dossier +
           QStringLiteral(" Les réponses qu'ils contiennent ne sont pas montrées ici ; un "
                          "nouveau carnet a été commencé.");
}

QString SuiviEleves::texteConfirmation(const QString& eleve) {
    return QStringLiteral("Effacer tout l'historique de ") + eleve +
           QStringLiteral(" ?\nCette action est définitive.");
}

SuiviEleves::SuiviEleves(Contexte& ctx, QWidget* parent, const QString& eleveChoisi,
                         Periode::Choix choixPeriode)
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
    // The combo's index is the Periode::Choix value itself; periode() and debutPeriode() cast it
    // back the same way, so the labels must be in the enum's order.
    periodeCb->setCurrentIndex(choixPeriode);
    periodeLb->setBuddy(periodeCb);
    choix->addWidget(eleveLb);
    choix->addWidget(eleveCb);
    choix->addSpacing(24);
    choix->addWidget(periodeLb);
    choix->addWidget(periodeCb);
    choix->addStretch();

    avisCarnet = new QLabel(this);
    avisCarnet->setObjectName(QStringLiteral("avisCarnet"));
    avisCarnet->setTextFormat(Qt::PlainText);
    avisCarnet->setWordWrap(true);
    avisCarnet->setTextInteractionFlags(Qt::TextSelectableByMouse);
    avisCarnet->setFrameShape(QFrame::StyledPanel);
    avisCarnet->setMargin(6);
    avisCarnet->hide();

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
    colonne->addWidget(avisCarnet);
    colonne->addWidget(vue, 1);
    colonne->addLayout(boutons);

    // Connected only after the combos are filled and the period set, so setting them up above
    // never calls recharger.
    connect(eleveCb, &QComboBox::currentIndexChanged, this, &SuiviEleves::recharger);
    connect(periodeCb, &QComboBox::currentIndexChanged, this, &SuiviEleves::recharger);
    connect(exporterCsv, &QPushButton::clicked, this, &SuiviEleves::exporterEnCsv);
    connect(rapportPdf, &QPushButton::clicked, this, &SuiviEleves::exporterEnPdf);
    connect(effacer, &QPushButton::clicked, this, &SuiviEleves::effacerHistorique);
    connect(fermer, &QPushButton::clicked, this, &QDialog::accept);

    // Without a book no CalculStatistiques exists, so calcul_ stays null and recharger shows an
    // empty page.
    if (ctx_.carnet) {
        calcul_ = new CalculStatistiques(ctx_.carnet->connexion(), this);
        connect(calcul_, &CalculStatistiques::calculees, this, &SuiviEleves::montrerStatistiques);
        connect(calcul_, &CalculStatistiques::csvPret, this, &SuiviEleves::terminerExport);
    }

    // The pupil asked for, or the pupil of the game on, when the book knows them.
    remplirEleves(!eleveChoisi.isEmpty()
                      ? eleveChoisi
                      : ctx_.etat.nomJoueur(ctx_.etat.joueurCourant == 2 ? 2 : 1).trimmed());
    resize(Fenetres::pixels(QSize(1000, 760)));
    Fenetres::centrerFenetre(this, ctx_.p);
}

void SuiviEleves::ouvrir(Contexte& ctx, QWidget* parent, const QString& eleve,
                         Periode::Choix periode) {
    // Made on the stack: exec blocks until the window is closed, and the window goes when this
    // returns.
    SuiviEleves fenetre(ctx, parent, eleve, periode);
    fenetre.exec();
}

QString SuiviEleves::eleve() const {
    // Index -1 happens when the book knows no pupil; the empty name then stands for "no pupil"
    // everywhere else.
    return eleveCb->currentIndex() >= 0 ? eleveCb->currentText() : QString();
}

QString SuiviEleves::periode() const {
    return Periode::libelle(Periode::Choix(periodeCb->currentIndex()));
}

// Picks garder when it is listed, otherwise the first pupil, otherwise nothing. Example: names
// {"Léa", "Zoé"} with garder "Tom" selects Léa.
void SuiviEleves::remplirEleves(const QString& garder) {
    const QStringList noms = ctx_.carnet ? ctx_.carnet->eleves() : QStringList();
    {
        // clear, addItems and setCurrentIndex each emit currentIndexChanged. Blocking them means
        // recharger runs only once, below.
        const QSignalBlocker bloque(eleveCb);
        eleveCb->clear();
        eleveCb->addItems(noms);
        const int i = int(noms.indexOf(garder));
        eleveCb->setCurrentIndex(i >= 0 ? i : (noms.isEmpty() ? -1 : 0));
    }
    recharger();
}

QDateTime SuiviEleves::debutPeriode() const {
    return Periode::debut(Periode::Choix(periodeCb->currentIndex()), ctx_.p.maintenant().date());
}

bool SuiviEleves::calculEnCours() const {
    return calcul_ && calcul_->enCours();
}

bool SuiviEleves::exportEnCours() const {
    return calcul_ && calcul_->exportEnCours();
}

// The exports stay off until figures come back. The pupil and span are recorded now, because
// montrerStatistiques labels the page with these, not with whatever the combos show when the
// figures arrive.
void SuiviEleves::recharger() {
    const QString nom = eleve();
    effacer->setEnabled(!nom.isEmpty());
    exporterCsv->setEnabled(false);
    rapportPdf->setEnabled(false);
    eleveDemande_ = nom;
    periodeDemandee_ = periode();
    montrerEtatDuCarnet();
    // No book or no pupil: an empty page is shown at once, leaving the exports off (total 0) but
    // still emitting pageMontree.
    if (!calcul_ || nom.isEmpty()) {
        montrerStatistiques(StatistiquesSuivi({}));
        return;
    }
    // Only the date of the span's start is sent here; the CSV export is given the full date and
    // time.
    vue->attendre(nom, periodeDemandee_);
    calcul_->demander(nom, debutPeriode().date());
}

// Also reached directly from recharger with empty figures. The book's notices are refreshed here
// because reading the book is what finds it damaged or newer.
void SuiviEleves::montrerStatistiques(const StatistiquesSuivi& stats) {
    vue->montrer(stats, eleveDemande_, periodeDemandee_);
    exporterCsv->setEnabled(stats.total() > 0);
    rapportPdf->setEnabled(stats.total() > 0);
    montrerEtatDuCarnet();
    Q_EMIT pageMontree();
}

// Called once the book has been read: reading it is what finds it damaged or newer.
void SuiviEleves::montrerEtatDuCarnet() {
    // Notices are shown one per line; the label is hidden when there are none.
    QStringList avis;
    if (ctx_.carnet) {
        if (ctx_.carnet->plusRecent()) avis << texteCarnetPlusRecent;
        const QStringList aCote = ctx_.carnet->carnetsMisDeCote();
        if (!aCote.isEmpty()) avis << texteCarnetsMisDeCote(aCote);
        // On a school's server: away (what is shown is the last connection's), or answers
        // this computer could not keep for it.
        if (ctx_.carnet->horsLigne()) avis << ConnexionEcole::texteHorsLigne;
        if (ctx_.carnet->boitePleine())
            avis << CarnetSuivi::texteBoitePleine(ctx_.carnet->refusees());
    }
    avisCarnet->setText(avis.join(QLatin1Char('\n')));
    avisCarnet->setVisible(!avis.isEmpty());
}

QString SuiviEleves::nomPropose(const QString& extension) const {
    return NomFichierPropose::composer(QStringLiteral("suivi-"), eleve(),
                                       QLatin1Char('.') + extension);
}

void SuiviEleves::signalerEchec(const QString& texte) {
    ctx_.p.afficherMessage(texte, QStringLiteral("Attention"),
                           Plateforme::Icone::Exclamation);
}

bool SuiviEleves::codeDonne(const QString& pourquoi) {
    // With no book there is no code to check, so the action goes ahead.
    if (!ctx_.carnet) return true;
    Classes classes(*ctx_.carnet);
    return CodeEnseignant::demanderSiDefini(ctx_.p, classes, pourquoi);
}

namespace {
// Built twice, once to pick the path and once to write the file. Both use nomPropose, which stays
// the same because the pupil combo is locked in between.
EnregistrementDocument::Demande demandeCsv(const QString& nomPropose) {
    return {.titre = QStringLiteral("Exporter les réponses"),
            .nomPropose = nomPropose,
            .filtre = QStringLiteral("Fichier CSV (*.csv)"),
            .extension = QStringLiteral(".csv")};
}
} // namespace

void SuiviEleves::exporterEnCsv() {
    // Refuses a second export while one is running, and does nothing without a book.
    if (!calcul_ || exportEnCours()) return;
    if (!codeDonne(QStringLiteral("pour exporter les réponses"))) return;
    cheminCsv_ = EnregistrementDocument::choisirChemin(
        ctx_.p, demandeCsv(nomPropose(QStringLiteral("csv"))));
    // An empty path means the dialog was cancelled: nothing is locked or sent.
    if (cheminCsv_.isEmpty()) return; // given up
    // The answers are read again from the book, one at a time, as the file's text is made,
    // on the statistics' thread: years of answers take a while.
    montrerExport(true);
    calcul_->exporterCsv(eleve(), debutPeriode());
}

// Runs on csvPret. EnregistrementDocument::terminer gets the path kept at the start, then the path
// is cleared and the choices unlocked.
void SuiviEleves::terminerExport(const QByteArray& octets) {
    EnregistrementDocument::terminer(ctx_.p, demandeCsv(nomPropose(QStringLiteral("csv"))),
                                     cheminCsv_, octets);
    cheminCsv_.clear();
    montrerExport(false);
    Q_EMIT exportTermine();
}

void SuiviEleves::montrerExport(bool enCours) {
    exporterCsv->setText(enCours ? texteExportEnCours : texteExporterCsv);
    // The pupil and span combos are locked too, so eleve() and the page cannot change before
    // terminerExport names and writes the file.
    for (QWidget* w : {static_cast<QWidget*>(exporterCsv), static_cast<QWidget*>(rapportPdf),
                       static_cast<QWidget*>(effacer), static_cast<QWidget*>(eleveCb),
                       static_cast<QWidget*>(periodeCb)})
        w->setEnabled(!enCours);
    if (enCours) return;
    // The page's figures are shown: the exports are what they were.
    exporterCsv->setEnabled(vue->statistiques().total() > 0);
    rapportPdf->setEnabled(vue->statistiques().total() > 0);
    effacer->setEnabled(!eleve().isEmpty());
}

void SuiviEleves::exporterEnPdf() {
    if (!codeDonne(QStringLiteral("pour enregistrer le rapport"))) return;
    // The report is made from vue's figures, the ones on the page, without asking
    // CalculStatistiques again.
    EnregistrementDocument::enregistrerSous(
        ctx_.p,
        EnregistrementDocument::pdf(QStringLiteral("Enregistrer le rapport"),
                                    nomPropose(QStringLiteral("pdf")), QString()),
        [this] { return RapportPdf::pdf(vue->statistiques(), eleve(), periode()); });
}

// Steps in order: a pupil and a book are needed, then the teacher's code, then a confirmation,
// then the deletion.
void SuiviEleves::effacerHistorique() {
    const QString nom = eleve();
    if (nom.isEmpty() || !ctx_.carnet) return;
    if (!codeDonne(QStringLiteral("pour effacer des réponses"))) return;
    if (!ctx_.p.demanderOuiNon(texteConfirmation(nom), QStringLiteral("Attention !"),
                               Plateforme::Icone::Question))
        return;
    // On failure the list is left as it is and the teacher is told why.
    if (!ctx_.carnet->effacer(nom)) {
        signalerEchec(texteEchecEffacer);
        return;
    }
    // The list is read again from the book. The empty name selects the first pupil left, or none.
    remplirEleves(QString());
}
