/*
 * Modal class overview: one row per pupil of the chosen class, with the share of right answers by
 * tense over the chosen span, an overall column and the last activity. The figures come
 * asynchronously: demander() asks CalculStatistiques, and its tableauCalcule signal reaches
 * montrerTableau() and then montrer(), which rebuilds the grid. Requests come from the two combo
 * boxes, from a repeating timer, and, on PostgreSQL, from a notification received on a separate
 * listening connection. nouvelles_, dernierCalculComplet_ and ecoute_ decide whether a timer tick
 * asks a full sum, a sum only if something changed, or nothing. A click on a row opens that
 * pupil's detail with the timer paused.
 */
#include "results/SuiviDeLaClasse.h"

#include "classe/SeanceClasse.h"
#include "help/Contexte.h"
#include "results/SuiviEleves.h"
#include "state/ui/Fenetres.h"
#include "suivi/CalculStatistiques.h"
#include "suivi/CarnetSuivi.h"
#include "suivi/DialecteSql.h"
#include "suivi/Classes.h"
#include "suivi/Periode.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSqlDriver>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

const QString SuiviDeLaClasse::titre = QStringLiteral("Suivi de la classe");
const QString SuiviDeLaClasse::texteAucuneClasse =
    QStringLiteral("Aucune classe n'est enregistrée : créez la classe et ses élèves dans "
                   "« Ma classe ».");
// Put before a blocked pupil's name; the bare name stays in Qt::UserRole for lookups.
const QString SuiviDeLaClasse::marqueBloque = QStringLiteral("⚠ ");

namespace {
// Pale backgrounds under black text (contrast well above 4.5:1); the percentage is always
// written in the cell, so the colour is never the only sign.
QColor fondTaux(const StatistiquesSuivi::Taux& t) {
    // A tense with no answer gets no background. Otherwise 80 % and above is green, 50 to 79 %
    // orange, and below 50 % red.
    if (t.total == 0) return QColor();
    const int p = t.pourcent();
    if (p >= 80) return QColor(0xc8, 0xe6, 0xc9);
    if (p >= 50) return QColor(0xff, 0xe0, 0xb2);
    return QColor(0xff, 0xcd, 0xd2);
}

QTableWidgetItem* cellule(const QString& texte) {
    auto* c = new QTableWidgetItem(texte);
    // Enabled and selectable, but never editable.
    c->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return c;
}
} // namespace

QString SuiviDeLaClasse::texteTaux(const StatistiquesSuivi::Taux& t) {
    // A dash, not "0 %", when there is no answer at all.
    if (t.total == 0) return QStringLiteral("—");
    return QString::number(t.pourcent()) + QStringLiteral(" %");
}

QString SuiviDeLaClasse::texteActivite(const QDateTime& derniere, const QDate& aujourdhui) {
    // An invalid time means no activity. A time on the same day gives "aujourd'hui à HH:mm" and
    // the previous day gives "hier à HH:mm"; anything older shows the date alone.
    if (!derniere.isValid()) return QStringLiteral("jamais");
    const QString heure = derniere.time().toString(QStringLiteral("HH:mm"));
    if (derniere.date() == aujourdhui) return QStringLiteral("aujourd'hui à ") + heure;
    if (derniere.date() == aujourdhui.addDays(-1)) return QStringLiteral("hier à ") + heure;
    return QStringLiteral("le ") + derniere.date().toString(QStringLiteral("dd/MM/yyyy"));
}

void SuiviDeLaClasse::ouvrir(Contexte& ctx, QWidget* parent) {
    // A local object: exec() blocks until the window closes, and the destructor then drops the
    // listening connection.
    SuiviDeLaClasse fenetre(ctx, parent);
    fenetre.exec();
}

SuiviDeLaClasse::SuiviDeLaClasse(Contexte& ctx, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowMaximizeButtonHint),
      ctx_(ctx) {
    setObjectName(QStringLiteral("suiviDeLaClasse"));
    Fenetres::legende(this, titre);
    setModal(true);

    auto* choix = new QHBoxLayout;
    auto* classeLb = new QLabel(QStringLiteral("Classe :"), this);
    classesCb = new QComboBox(this);
    classesCb->setObjectName(QStringLiteral("classesCb"));
    classesCb->setAccessibleName(QStringLiteral("Classe"));
    classesCb->setMinimumContentsLength(14);
    classeLb->setBuddy(classesCb);
    auto* periodeLb = new QLabel(QStringLiteral("Période :"), this);
    periodeCb = new QComboBox(this);
    periodeCb->setObjectName(QStringLiteral("periodeCb"));
    periodeCb->setAccessibleName(QStringLiteral("Période"));
    periodeCb->addItems(Periode::libelles());
    // Opens on the week.
    periodeCb->setCurrentIndex(Periode::Semaine);
    periodeLb->setBuddy(periodeCb);
    choix->addWidget(classeLb);
    choix->addWidget(classesCb);
    choix->addSpacing(24);
    choix->addWidget(periodeLb);
    choix->addWidget(periodeCb);
    choix->addStretch();

    avisBloques = new QLabel(this);
    avisBloques->setObjectName(QStringLiteral("avisBloques"));
    avisBloques->setTextFormat(Qt::PlainText);
    avisBloques->setWordWrap(true);
    avisBloques->setFrameShape(QFrame::StyledPanel);
    avisBloques->setMargin(6);
    avisBloques->hide();

    avisVide = new QLabel(texteAucuneClasse, this);
    avisVide->setObjectName(QStringLiteral("avisVide"));
    avisVide->setTextFormat(Qt::PlainText);
    avisVide->setWordWrap(true);
    avisVide->hide();

    grille = new QTableWidget(this);
    grille->setObjectName(QStringLiteral("grille"));
    grille->setAccessibleName(QStringLiteral("Réussite de chaque élève par temps"));
    grille->setAccessibleDescription(
        QStringLiteral("Une ligne par élève, une colonne par temps : la part de réponses justes "
                       "sur la période. Les élèves à aider sont en tête."));
    grille->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grille->setSelectionBehavior(QAbstractItemView::SelectRows);
    grille->setSelectionMode(QAbstractItemView::SingleSelection);
    grille->verticalHeader()->hide();
    grille->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    grille->setToolTip(QStringLiteral("Cliquez sur un élève pour voir le détail de ses réponses"));

    fermer = new QPushButton(QStringLiteral("Fermer"), this);
    fermer->setObjectName(QStringLiteral("fermer"));
    fermer->setDefault(true);
    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    boutons->addWidget(fermer);

    auto* colonne = new QVBoxLayout(this);
    colonne->addLayout(choix);
    colonne->addWidget(avisBloques);
    colonne->addWidget(avisVide);
    colonne->addWidget(grille, 1);
    colonne->addLayout(boutons);

    connect(fermer, &QPushButton::clicked, this, &QDialog::accept);
    // A click, or Enter on a row. Styles that activate on a single click send both for one
    // click: the pupil's window opens once, after the click is over.
    auto demanderEleve = [this](int ligne, int) {
        // One click can send both cellClicked and cellActivated. The first sets ligneDemandee_;
        // the second sees it at 0 or above and is ignored. The zero-delay timer opens the pupil
        // only after the current click has been handled.
        if (ligneDemandee_ >= 0) return;
        ligneDemandee_ = ligne;
        QTimer::singleShot(0, this, [this] {
            // The row is read before opening and cleared only after ouvrirEleve() returns.
            const int l = ligneDemandee_;
            ouvrirEleve(l);
            ligneDemandee_ = -1;
        });
    };
    connect(grille, &QTableWidget::cellClicked, this, demanderEleve);
    connect(grille, &QTableWidget::cellActivated, this, demanderEleve);

    // Without a carnet there is no calculator, and demander() then only shows an empty table.
    if (ctx_.carnet) {
        calcul_ = new CalculStatistiques(ctx_.carnet->connexion(), this);
        connect(calcul_, &CalculStatistiques::tableauCalcule, this,
                &SuiviDeLaClasse::montrerTableau);
        ecouterLeServeur();
    }
    // Filled before the combos' signals are connected, so filling starts no request; rafraichir()
    // below makes the first one.
    remplirClasses();
    connect(classesCb, &QComboBox::currentIndexChanged, this, &SuiviDeLaClasse::rafraichir);
    connect(periodeCb, &QComboBox::currentIndexChanged, this, &SuiviDeLaClasse::rafraichir);
    minuterie_ = new QTimer(this);
    minuterie_->setInterval(delaiRafraichissementMs);
    connect(minuterie_, &QTimer::timeout, this, [this] {
        if (calculEnCours()) return;
        // "Recent" means a full sum was asked within delaiMaximumMs by the platform clock.
        const bool recent = dernierCalculComplet_.isValid() &&
                            dernierCalculComplet_.msecsTo(ctx_.p.maintenant()) < delaiMaximumMs;
        // Told by the server: nothing to ask while nothing came.
        if (ecoute_ && recent && !nouvelles_) return;
        // Recent with no news asks a sum only if something changed; anything else asks a full sum.
        demander(recent && !nouvelles_);
    });
    minuterie_->start();
    rafraichir();

    resize(Fenetres::pixels(QSize(900, 600)));
    Fenetres::centrerFenetre(this, ctx_.p);
}

SuiviDeLaClasse::~SuiviDeLaClasse() {
    if (connexionEcoute_.isEmpty()) return;
    {
        // The handle lives in its own block, so it is destroyed before removeDatabase(), which
        // needs the connection to be unused.
        QSqlDatabase b = QSqlDatabase::database(connexionEcoute_, false);
        if (b.isOpen()) b.driver()->unsubscribeFromNotification(DialecteSql::canalReponses);
        b.close();
    }
    QSqlDatabase::removeDatabase(connexionEcoute_);
}

void SuiviDeLaClasse::ecouterLeServeur() {
    const ConnexionCarnet lieu = ctx_.carnet->connexion();
    // Only PostgreSQL is listened to; other databases rely on the timer alone.
    if (!lieu.estPostgres()) return;
    // A unique name, so each window gets its own connection; it is set even when opening fails, so
    // the destructor still removes it.
    connexionEcoute_ = QStringLiteral("ecoute-") + CarnetSuivi::nouvelleCle();
    QSqlDatabase b = lieu.ajouter(connexionEcoute_);
    // On failure ecoute_ stays false, and the timer keeps asking on every tick.
    if (!b.open() || !b.driver()->subscribeToNotification(DialecteSql::canalReponses)) return;
    connect(b.driver(), &QSqlDriver::notification, this, [this] {
        // An answer was recorded: a full sum is asked now, or, while one is running, by
        // montrerTableau() once it lands.
        nouvelles_ = true;
        if (!calculEnCours()) demander(false);
    });
    ecoute_ = true;
}

void SuiviDeLaClasse::montrerTableau(const TableauClasse& tableau) {
    montrer(tableau);
    // Answers came while this page was summed: they are in the next one.
    if (nouvelles_ && ecoute_) demander(false);
}

bool SuiviDeLaClasse::calculEnCours() const {
    return calcul_ && calcul_->tableauEnCours();
}

void SuiviDeLaClasse::remplirClasses() {
    if (!ctx_.carnet) return;
    Classes classes(*ctx_.carnet);
    // The class tied to this workstation is selected if it is in the list; otherwise the combo
    // stays on the first class.
    const qint64 duPoste = SeanceClasse::idClasseDuPoste(ctx_);
    const QSignalBlocker bloque(classesCb);
    for (const Classe& c : classes.classes()) {
        classesCb->addItem(c.nom, c.id);
        if (c.id == duPoste) classesCb->setCurrentIndex(classesCb->count() - 1);
    }
}

void SuiviDeLaClasse::rafraichir() {
    demander(false);
}

void SuiviDeLaClasse::demander(bool siChange) {
    // With no class, the notice replaces the grid, and an empty table clears any old rows.
    const bool aucune = classesCb->count() == 0;
    avisVide->setVisible(aucune);
    grille->setVisible(!aucune);
    if (!calcul_ || aucune) {
        eleves_.clear();
        montrer(TableauClasse::lire(QSqlDatabase(), {}, {}, {}));
        return;
    }
    Classes classes(*ctx_.carnet);
    QStringList noms;
    for (const Eleve& e : classes.eleves(classesCb->currentData().toLongLong()))
        noms << e.nomCarnet;
    // A new list of pupils is always summed.
    if (noms != eleves_) siChange = false;
    eleves_ = noms;
    const QDateTime maintenant = ctx_.p.maintenant();
    // A full sum resets the clock and clears the news flag that the timer reads.
    if (!siChange) {
        dernierCalculComplet_ = maintenant;
        nouvelles_ = false;
    }
    // The span runs from the start that Periode::debut() gives for today up to the platform's
    // current time.
    calcul_->demanderTableau(
        noms, Periode::debut(Periode::Choix(periodeCb->currentIndex()), maintenant.date()).date(),
        maintenant, siChange);
}

void SuiviDeLaClasse::montrer(const TableauClasse& tableau) {
    tableau_ = tableau;
    const QStringList temps = tableau.temps();
    QStringList entetes{QStringLiteral("Élève")};
    for (const QString& t : temps)
        entetes << StatistiquesSuivi::nomTemps(t);
    entetes << QStringLiteral("Ensemble") << QStringLiteral("Dernière activité");
    // The row under the mouse or the keyboard stays on the same pupil when the page moves.
    const int courante = grille->currentRow();
    // The pupil is found by the bare name in Qt::UserRole, since the shown text may carry
    // marqueBloque.
    const QString eleveCourant =
        courante >= 0 && grille->item(courante, 0) ? grille->item(courante, 0)->data(Qt::UserRole).toString()
                                                   : QString();
    // The rows are emptied first, so that changing the columns never keeps old cells.
    grille->setRowCount(0);
    grille->setColumnCount(int(entetes.size()));
    grille->setHorizontalHeaderLabels(entetes);
    grille->setRowCount(int(tableau.lignes().size()));
    const QDate aujourdhui = ctx_.p.maintenant().date();
    QStringList bloques;
    int ligne = 0;
    for (const TableauClasse::Ligne& l : tableau.lignes()) {
        QTableWidgetItem* nom = cellule(l.bloque ? marqueBloque + l.eleve : l.eleve);
        nom->setData(Qt::UserRole, l.eleve);
        if (l.bloque) {
            bloques << l.eleve;
            QFont gras = nom->font();
            gras.setBold(true);
            nom->setFont(gras);
            nom->setToolTip(QString::number(TableauClasse::fautesDeSuite) +
                            QStringLiteral(" erreurs de suite ces ") +
                            QString::number(TableauClasse::minutesBlocage) +
                            QStringLiteral(" dernières minutes"));
        }
        grille->setItem(ligne, 0, nom);
        int colonne = 1;
        // Each call fills the next column, after the name: one per tense, then "Ensemble".
        auto poser = [&](const StatistiquesSuivi::Taux& t) {
            QTableWidgetItem* c = cellule(texteTaux(t));
            c->setTextAlignment(Qt::AlignCenter);
            if (t.total > 0) {
                c->setBackground(fondTaux(t));
                c->setForeground(Qt::black);
                c->setToolTip(QString::number(t.justes) + QStringLiteral(" réponses justes sur ") +
                              QString::number(t.total));
            }
            grille->setItem(ligne, colonne++, c);
        };
        for (const QString& t : temps)
            poser(l.parTemps.value(t));
        // The overall rate is built from the row's own totals, with no name.
        poser({QString(), l.justes, l.total});
        grille->setItem(ligne, colonne, cellule(texteActivite(l.derniere, aujourdhui)));
        if (l.eleve == eleveCourant) grille->setCurrentCell(ligne, 0);
        ++ligne;
    }
    // The text is always rebuilt, but it is shown only when at least one pupil is blocked.
    avisBloques->setText(
        QStringLiteral("À aider maintenant : ") + bloques.join(QStringLiteral(", ")) +
        QStringLiteral(" (") + QString::number(TableauClasse::fautesDeSuite) +
        QStringLiteral(" erreurs de suite en moins de ") +
        QString::number(TableauClasse::minutesBlocage) + QStringLiteral(" minutes)."));
    avisBloques->setVisible(!bloques.isEmpty());
    Q_EMIT pageMontree();
}

void SuiviDeLaClasse::ouvrirEleve(int ligne) {
    // Null when the row has no name cell, for example after the grid was emptied.
    QTableWidgetItem* nom = grille->item(ligne, 0);
    if (!nom) return;
    // The timer is stopped so that no refresh rebuilds the grid while the pupil's window is open;
    // on return it restarts and a full sum is asked at once.
    minuterie_->stop();
    SuiviEleves::ouvrir(ctx_, this, nom->data(Qt::UserRole).toString(),
                        Periode::Choix(periodeCb->currentIndex()));
    minuterie_->start();
    rafraichir();
}
