/*
 * The teacher's window for managing classes: choosing a class, its level, whether pupils of this
 * computer pick it, its pupils, importing a list, the week's work and the school server. ouvrir
 * checks the teacher's code and then builds the window over a Classes object on its own stack;
 * since exec blocks, that object outlives the window that holds a reference to it. Each edit goes
 * through Classes, shows derniereErreur when it fails, and then refreshes either with
 * remplirClasses (the class combo, then the pupils) or with remplirEleves (the pupils, their
 * count, the work line and which controls are enabled). classeCourante and eleveCourant read ids
 * stored as item data, with 0 meaning none.
 */
#include "classe/MaClasse.h"

#include "classe/CodeEnseignant.h"
#include "classe/SeanceClasse.h"
#include "classe/ServeurEcole.h"
#include "classe/TravailDeLaSemaine.h"
#include "help/Contexte.h"
#include "help/texteaide.h"
#include "state/NomJoueur.h"
#include "state/ui/Fenetres.h"
#include "suivi/ImportListe.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

const QString MaClasse::titre = QStringLiteral("Ma classe");

namespace {
// Every button of the window is made without autoDefault, so Enter does not press whichever one
// has focus.
QPushButton* bouton(QWidget* parent, const QString& nom, const QString& texte) {
    auto* b = new QPushButton(texte, parent);
    b->setObjectName(nom);
    b->setAutoDefault(false);
    return b;
}
} // namespace

void MaClasse::ouvrir(Contexte& ctx, QWidget* parent) {
    // Without a carnet there is nothing to manage, and no code is asked.
    if (!ctx.carnet) return;
    Classes classes(*ctx.carnet);
    if (!CodeEnseignant::demander(ctx.p, classes, QStringLiteral("pour ouvrir « Ma classe »")))
        return;
    MaClasse fenetre(ctx, classes, parent);
    fenetre.exec();
}

MaClasse::MaClasse(Contexte& ctx, Classes& classes, QWidget* parent)
    : QDialog(parent), ctx_(ctx), classes_(classes) {
    setObjectName(QStringLiteral("maClasse"));
    Fenetres::legende(this, titre);
    setModal(true);
    auto* colonne = new QVBoxLayout(this);

    auto* haut = new QGridLayout;
    auto* classeLb = new QLabel(QStringLiteral("Classe :"), this);
    classesCb = new QComboBox(this);
    classesCb->setObjectName(QStringLiteral("classesCb"));
    classesCb->setAccessibleName(QStringLiteral("Classe"));
    classeLb->setBuddy(classesCb);
    auto* niveauLb = new QLabel(QStringLiteral("Niveau :"), this);
    niveauCb = new QComboBox(this);
    niveauCb->setObjectName(QStringLiteral("niveauCb"));
    niveauCb->setAccessibleName(QStringLiteral("Niveau de la classe"));
    niveauCb->addItems(Classes::niveaux());
    niveauLb->setBuddy(niveauCb);
    nouvelleBtn = bouton(this, QStringLiteral("nouvelleBtn"), QStringLiteral("Nouvelle classe…"));
    renommerClasseBtn = bouton(this, QStringLiteral("renommerClasseBtn"), QStringLiteral("Renommer la classe…"));
    archiverBtn = bouton(this, QStringLiteral("archiverBtn"), QStringLiteral("Archiver la classe…"));
    archiverBtn->setToolTip(QStringLiteral("À la fin de l'année : la classe n'est plus proposée, "
                                           "ses réponses restent dans le suivi"));
    haut->addWidget(classeLb, 0, 0);
    haut->addWidget(classesCb, 0, 1);
    haut->addWidget(niveauLb, 0, 2);
    haut->addWidget(niveauCb, 0, 3);
    haut->addWidget(nouvelleBtn, 1, 1);
    haut->addWidget(renommerClasseBtn, 1, 2);
    haut->addWidget(archiverBtn, 1, 3);
    haut->setColumnStretch(1, 1);
    colonne->addLayout(haut);

    posteBox = new QCheckBox(QStringLiteral("Sur cet ordinateur, les élèves de cette classe "
                                            "cliquent sur leur prénom pour jouer"), this);
    posteBox->setObjectName(QStringLiteral("posteBox"));
    colonne->addWidget(posteBox);

    nombreLb = new QLabel(this);
    nombreLb->setObjectName(QStringLiteral("nombreLb"));
    colonne->addWidget(nombreLb);
    auto* milieu = new QHBoxLayout;
    elevesListe = new QListWidget(this);
    elevesListe->setObjectName(QStringLiteral("elevesListe"));
    elevesListe->setAccessibleName(QStringLiteral("Élèves de la classe"));
    milieu->addWidget(elevesListe, 1);
    auto* actions = new QVBoxLayout;
    ajouterBtn = bouton(this, QStringLiteral("ajouterBtn"), QStringLiteral("Ajouter un élève…"));
    renommerBtn = bouton(this, QStringLiteral("renommerBtn"), QStringLiteral("Renommer l'élève…"));
    retirerBtn = bouton(this, QStringLiteral("retirerBtn"), QStringLiteral("Retirer l'élève…"));
    importerBtn = bouton(this, QStringLiteral("importerBtn"), QStringLiteral("Importer une liste…"));
    importerBtn->setToolTip(QStringLiteral("Un fichier CSV avec les colonnes « Nom » et « Prénom »"));
    for (QPushButton* b : {ajouterBtn, renommerBtn, retirerBtn, importerBtn}) actions->addWidget(b);
    actions->addStretch();
    milieu->addLayout(actions);
    colonne->addLayout(milieu, 1);

    auto* travail = new QHBoxLayout;
    travailLb = new QLabel(this);
    travailLb->setObjectName(QStringLiteral("travailLb"));
    travailLb->setTextFormat(Qt::PlainText);
    travailLb->setWordWrap(true);
    travailBtn = bouton(this, QStringLiteral("travailBtn"), QStringLiteral("Travail de la semaine…"));
    travail->addWidget(travailLb, 1);
    travail->addWidget(travailBtn);
    colonne->addLayout(travail);

    auto* bas = new QHBoxLayout;
    aideBtn = bouton(this, QStringLiteral("aideBtn"), QStringLiteral("Aide"));
    aideBtn->setToolTip(QStringLiteral("Créer une classe, l'importer, le travail de la semaine, le code"));
    fermerBtn = bouton(this, QStringLiteral("fermerBtn"), QStringLiteral("Fermer"));
    serveurBtn = bouton(this, QStringLiteral("serveurBtn"), ServeurEcole::titre + QStringLiteral("…"));
    serveurBtn->setToolTip(QStringLiteral("Le carnet de suivi et les classes sur le serveur de "
                                          "l'école, partagés par tous ses ordinateurs"));
    bas->addWidget(aideBtn);
    bas->addWidget(serveurBtn);
    bas->addStretch();
    bas->addWidget(fermerBtn);
    colonne->addLayout(bas);

    // remplirClasses blocks these signals while it refills the combo, then calls remplirEleves
    // itself exactly once.
    connect(classesCb, &QComboBox::currentIndexChanged, this, [this] { remplirEleves(); });
    // activated fires only on a user's choice, not when remplirEleves sets the level, so
    // refreshing never writes the level back.
    connect(niveauCb, &QComboBox::activated, this, [this] {
        std::optional<Classe> c = classes_.classe(classeCourante());
        if (!c) return;
        c->niveau = niveauCb->currentText();
        if (!classes_.modifierClasse(*c)) signaler(classes_.derniereErreur());
    });
    // clicked, unlike toggled, ignores the setChecked calls in remplirEleves; unticking passes 0,
    // which leaves the computer without a class.
    connect(posteBox, &QCheckBox::clicked, this, [this](bool coche) {
        SeanceClasse::choisirClasseDuPoste(ctx_, coche ? classeCourante() : 0);
    });
    connect(nouvelleBtn, &QPushButton::clicked, this, &MaClasse::nouvelleClasse);
    connect(renommerClasseBtn, &QPushButton::clicked, this, &MaClasse::renommerClasse);
    connect(archiverBtn, &QPushButton::clicked, this, &MaClasse::archiverClasse);
    connect(ajouterBtn, &QPushButton::clicked, this, &MaClasse::ajouterEleve);
    connect(renommerBtn, &QPushButton::clicked, this, &MaClasse::renommerEleve);
    connect(retirerBtn, &QPushButton::clicked, this, &MaClasse::retirerEleve);
    connect(importerBtn, &QPushButton::clicked, this, &MaClasse::importer);
    connect(travailBtn, &QPushButton::clicked, this, [this] {
        if (TravailDeLaSemaine* t = ouvrirTravail()) t->exec();
    });
    connect(aideBtn, &QPushButton::clicked, this,
            [this] { afficherAide(ctx_, QStringLiteral("\\classe.doc"), 9000, 7200, this); });
    connect(fermerBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(serveurBtn, &QPushButton::clicked, this, [this] { ServeurEcole::ouvrir(ctx_, this); });

    // Opens on the computer's own class when it is listed, else on the first class.
    remplirClasses(SeanceClasse::idClasseDuPoste(ctx_));
    resize(Fenetres::pixels(QSize(620, 520)));
    Fenetres::centrerFenetre(this, ctx_.p);
}

qint64 MaClasse::classeCourante() const {
    // With an empty combo the index is -1 and the result 0, which every caller treats as no class.
    return classesCb->currentIndex() >= 0 ? classesCb->currentData().toLongLong() : 0;
}

qint64 MaClasse::eleveCourant() const {
    const QListWidgetItem* item = elevesListe->currentItem();
    // Pupil ids are kept in Qt::UserRole by remplirEleves; no selection gives 0.
    return item ? item->data(Qt::UserRole).toLongLong() : 0;
}

void MaClasse::signaler(const QString& texte) {
    ctx_.p.afficherMessage(texte, titre, Plateforme::Icone::Exclamation);
}

void MaClasse::remplirClasses(qint64 garder) {
    {
        // Without the blocker, clear, each addItem and setCurrentIndex could each fire
        // remplirEleves.
        const QSignalBlocker calme(classesCb);
        classesCb->clear();
        for (const Classe& c : classes_.classes()) classesCb->addItem(c.nom, c.id);
        const int i = classesCb->findData(garder);
        // When garder is not among the classes the first one is selected, and -1 (no selection)
        // when the list is empty.
        classesCb->setCurrentIndex(i >= 0 ? i : (classesCb->count() > 0 ? 0 : -1));
    }
    remplirEleves();
}

void MaClasse::remplirEleves() {
    elevesListe->clear();
    const qint64 id = classeCourante();
    const std::optional<Classe> c = id > 0 ? classes_.classe(id) : std::nullopt;
    // Each control that needs a class is enabled only when a class is selected.
    for (QWidget* w : std::initializer_list<QWidget*>{niveauCb, renommerClasseBtn, archiverBtn, posteBox,
                                                      ajouterBtn, renommerBtn, retirerBtn, importerBtn,
                                                      travailBtn})
        w->setEnabled(c.has_value());
    // With no class the list stays empty and the count label points to "Nouvelle classe…".
    if (!c) {
        Fenetres::texteBrut(nombreLb, QStringLiteral("Aucune classe : commencez par « Nouvelle classe… »."));
        travailLb->clear();
        posteBox->setChecked(false);
        return;
    }
    niveauCb->setCurrentText(c->niveau);
    posteBox->setChecked(SeanceClasse::idClasseDuPoste(ctx_) == id);
    const QList<Eleve> eleves = classes_.eleves(id);
    for (const Eleve& e : eleves) {
        auto* item = new QListWidgetItem(e.nomCarnet, elevesListe);
        item->setData(Qt::UserRole, e.id);
    }
    // Singular only for exactly one pupil: 0 gives "0 élèves", 1 gives "1 élève".
    Fenetres::texteBrut(nombreLb, eleves.size() == 1 ? QStringLiteral("1 élève")
                                                     : QString::number(eleves.size()) + QStringLiteral(" élèves"));
    const QList<TravailSemaine> travaux = classes_.travaux(id);
    // Only the first element returned by travaux is summarised.
    travailLb->setText(travaux.isEmpty()
                           ? QStringLiteral("Pas de travail de la semaine : chaque élève garde ses choix.")
                           : QStringLiteral("Travail de la semaine ") +
                                 TravailDeLaSemaine::resume(travaux.first()) + QLatin1Char('.'));
}

bool MaClasse::demanderNom(const QString& question, const QString& valeur, QString& prenom,
                           QString& initiale) {
    // On cancel both out-parameters are left untouched and false is returned.
    const std::optional<QString> texte = ctx_.p.demanderTexte(question, titre, valeur, false);
    if (!texte) return false;
    // "Léa B." or "Léa B": the last word of one letter is the initial.
    QStringList mots = texte->simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    initiale.clear();
    // "léa b." splits into ["léa", "b."]; the last word loses its dot, is one letter, so initiale
    // becomes "B" and the first name is built from "léa". A name of a single word never yields an
    // initial.
    if (mots.size() > 1) {
        QString dernier = mots.last();
        if (dernier.endsWith(QLatin1Char('.'))) dernier.chop(1);
        if (dernier.size() == 1 && dernier.at(0).isLetter()) {
            initiale = dernier.toUpper();
            mots.removeLast();
        }
    }
    // Written as the names typed at the game are: "tom" is Tom.
    prenom = NomJoueur::recaser(mots.join(QLatin1Char(' ')));
    return true;
}

void MaClasse::nouvelleClasse() {
    const std::optional<QString> nom = ctx_.p.demanderTexte(
        QStringLiteral("Nom de la nouvelle classe (par exemple « CE1 de Mme Martin ») :"), titre,
        QString(), false);
    // A cancelled or blank name does nothing, silently.
    if (!nom || nom->trimmed().isEmpty()) return;
    // The new class takes the level currently shown, or the first known level when none is.
    const QString niveau = niveauCb->currentIndex() >= 0 ? niveauCb->currentText() : Classes::niveaux().first();
    const std::optional<qint64> id = classes_.creerClasse(*nom, niveau);
    if (!id) {
        signaler(classes_.derniereErreur());
        return;
    }
    // The new class becomes the selected one.
    remplirClasses(*id);
}

void MaClasse::renommerClasse() {
    std::optional<Classe> c = classes_.classe(classeCourante());
    if (!c) return;
    const std::optional<QString> nom =
        ctx_.p.demanderTexte(QStringLiteral("Nouveau nom de la classe :"), titre, c->nom, false);
    if (!nom || nom->trimmed().isEmpty()) return;
    c->nom = *nom;
    if (!classes_.modifierClasse(*c)) signaler(classes_.derniereErreur());
    // Runs even after a failed rename, reselecting the class so the combo shows its stored name.
    remplirClasses(c->id);
}

void MaClasse::archiverClasse() {
    std::optional<Classe> c = classes_.classe(classeCourante());
    if (!c) return;
    if (!ctx_.p.demanderOuiNon(QStringLiteral("Archiver la classe « ") + c->nom +
                                   QStringLiteral(" » ? Elle ne sera plus proposée ; les réponses "
                                                  "de ses élèves restent dans le suivi."),
                               titre, Plateforme::Icone::Question))
        return;
    c->archivee = true;
    if (!classes_.modifierClasse(*c)) {
        signaler(classes_.derniereErreur());
        return;
    }
    // When the archived class was this computer's class, the computer is left with none.
    if (SeanceClasse::idClasseDuPoste(ctx_) == c->id) SeanceClasse::choisirClasseDuPoste(ctx_, 0);
    // 0 keeps no class, so the combo falls back to its first entry.
    remplirClasses(0);
}

std::optional<Eleve> MaClasse::eleveSelectionne() {
    const qint64 id = eleveCourant();
    // An empty selection is reported here, so the callers only need to check for nullopt.
    if (id <= 0) {
        signaler(QStringLiteral("Choisissez d'abord un élève dans la liste."));
        return std::nullopt;
    }
    return classes_.eleve(id);
}

void MaClasse::ajouterEleve() {
    QString prenom, initiale;
    if (!demanderNom(QStringLiteral("Prénom de l'élève, suivi si besoin de l'initiale de son nom "
                                    "(par exemple « Léa B. ») :"),
                     QString(), prenom, initiale))
        return;
    // The button is disabled without a class, so classeCourante is a real class here.
    if (!classes_.ajouterEleve(classeCourante(), prenom, initiale)) signaler(classes_.derniereErreur());
    remplirEleves();
}

void MaClasse::renommerEleve() {
    const std::optional<Eleve> e = eleveSelectionne();
    if (!e) return;
    QString prenom, initiale;
    if (!demanderNom(QStringLiteral("Nouveau prénom de l'élève (et l'initiale de son nom si besoin) :"),
                     e->nomCarnet, prenom, initiale))
        return;
    if (!classes_.renommerEleve(e->id, prenom, initiale)) signaler(classes_.derniereErreur());
    remplirEleves();
}

void MaClasse::retirerEleve() {
    const std::optional<Eleve> e = eleveSelectionne();
    if (!e) return;
    if (!ctx_.p.demanderOuiNon(QStringLiteral("Retirer ") + e->nomCarnet +
                                   QStringLiteral(" de la classe ?"),
                               titre, Plateforme::Icone::Question))
        return;
    // The first "no" cancels everything; this second question only decides whether the pupil's
    // answers are erased along with the pupil.
    const bool historique = ctx_.p.demanderOuiNon(
        QStringLiteral("Effacer aussi toutes les réponses de ") + e->nomCarnet +
            QStringLiteral(" du suivi des élèves ?\n\nOui : elles sont effacées pour toujours.\n"
                           "Non : elles restent dans le suivi."),
        titre, Plateforme::Icone::Question);
    if (!classes_.retirerEleve(e->id, historique)) signaler(classes_.derniereErreur());
    remplirEleves();
}

void MaClasse::importer() {
    const qint64 id = classeCourante();
    // Import needs a class; the chosen file then goes through reading, parsing, a preview and a
    // confirmation before anything is added.
    if (id <= 0) return;
    const QString chemin = ctx_.p.choisirFichierAOuvrir(
        QStringLiteral("Importer une liste d'élèves"), QStringLiteral("Liste d'élèves (*.csv *.txt)"));
    if (chemin.isEmpty()) return;
    QFile f(chemin);
    // A class list is a few kilobytes; anything far larger is not one.
    constexpr qint64 tailleMax = 4 * 1024 * 1024;
    // A file that does not open and a file over the limit get the same message.
    if (!f.open(QIODevice::ReadOnly) || f.size() > tailleMax) {
        signaler(QStringLiteral("Ce fichier ne peut pas être lu comme une liste d'élèves."));
        return;
    }
    const ListeEleves liste = ImportListe::lire(f.readAll());
    // A parse error stops the import before the class is looked at.
    if (!liste.erreur.isEmpty()) {
        signaler(liste.erreur);
        return;
    }
    const ApercuImport apercu = classes_.apercuImport(id, liste.eleves);
    // With nobody new to add, the preview text is shown as information and no question is asked.
    if (apercu.aAjouter.isEmpty()) {
        ctx_.p.afficherMessage(apercu.texte, titre, Plateforme::Icone::Information);
        return;
    }
    QStringList noms;
    for (const EleveAAjouter& e : apercu.aAjouter) noms << e.nomCarnet;
    // The question lists every name to be added, separated by commas.
    const QString texte = apercu.texte + QStringLiteral(" :\n") + noms.join(QStringLiteral(", ")) +
                          QStringLiteral("\n\nAjouter ces élèves à la classe ?");
    if (!ctx_.p.demanderOuiNon(texte, titre, Plateforme::Icone::Question)) return;
    // The preview that was shown is the one applied, so the teacher confirms exactly those names.
    if (!classes_.appliquerImport(id, apercu)) signaler(classes_.derniereErreur());
    remplirEleves();
}

TravailDeLaSemaine* MaClasse::ouvrirTravail() {
    const qint64 id = classeCourante();
    // Returns nullptr without a class, and the caller then opens nothing.
    if (id <= 0) return nullptr;
    TravailSemaine t;
    t.classe = id;
    const QList<TravailSemaine> travaux = classes_.travaux(id);
    // A class without work starts from an empty TravailSemaine tied to it; otherwise the first
    // stored work is edited.
    if (!travaux.isEmpty()) t = travaux.first();
    auto* fenetre = new TravailDeLaSemaine(ctx_, classes_, t, this);
    // The caller runs exec and nothing deletes the window afterwards, so it deletes itself when
    // closed.
    fenetre->setAttribute(Qt::WA_DeleteOnClose);
    // Saving refreshes the work line and the pupils shown under it.
    connect(fenetre, &TravailDeLaSemaine::enregistre, this, [this] { remplirEleves(); });
    return fenetre;
}
