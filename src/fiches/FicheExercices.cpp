/*
 * Builds the modal dialog where a teacher picks tenses, verb families, the exercise and the number
 * of sentences, then previews, prints or saves a worksheet. Picking a player loads that player's
 * stored choices into the boxes through SelectionFiche::duJoueur and montrer. Every change to a
 * choice empties fiche_ through oublierFiche. fiche() draws the sentences through TirageFiche on
 * first need and keeps a DocumentFiche until the next change. Preview, print and PDF all go
 * through fiche(), so all three show the same sentences for the same choices.
 */
#include "fiches/FicheExercices.h"

#include "engine/Catalogue.h"

#include "fiches/RedactionFiche.h"
#include "fiches/TirageFiche.h"
#include "help/Contexte.h"
#include "setup/Familles.h"
#include "setup/Notions.h"
#include "state/EnregistrementDocument.h"
#include "state/ui/Fenetres.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>

const QString FicheExercices::titre = QStringLiteral("Fiche d'exercices");
const QString FicheExercices::texteChoixLibres = QStringLiteral("Choix libres");

namespace {
// The data role on each family item that holds its family index k; famille() reads it back to find
// a family in the tree, and group items never carry it.
constexpr int roleFamille = Qt::UserRole;

QString nomGroupe(int groupe) {
    // Group 1 gives 'a', 2 gives 'b' and 3 gives 'c', the letter Catalogue::nomGroupe takes.
    return Catalogue::nomGroupe(QChar(u'a' + (groupe - 1)));
}

// A family as the tense window's particular-verb windows name it.
QString nomFamille(int groupe, int k) {
    // Third-group families are read by position in groupeTrois, while groups 1 and 2 are searched
    // below by their k field.
    if (groupe == 3) return QString::fromUtf8(Familles::groupeTrois[size_t(k - 56)].libelle);
    const auto nommer = [](const Familles::LigneTerminaison& l) -> QString {
        // simplified() collapses runs of spaces, then each single space becomes ", ", so endings
        // written "x  y" read "x, y" before " : " and the example.
        QString terminaisons = QString::fromUtf8(l.terminaison).simplified();
        terminaisons.replace(QStringLiteral(" "), QStringLiteral(", "));
        return terminaisons + QStringLiteral(" : ") + QString::fromUtf8(l.exemple).simplified();
    };
    if (groupe == 1) {
        for (const auto& l : Familles::groupeUn)
            if (l.k == k) return nommer(l);
    } else {
        for (const auto& l : Familles::groupeDeux)
            if (l.k == k) return nommer(l);
    }
    // A k missing from its group's table gives the tree item an empty label.
    return QString();
}

// The families of a group in the order its window lists them.
QList<int> ordreFamilles(int groupe) {
    QList<int> ordre;
    // Groups 1 and 2 follow their tables' order, which need not be index order (selection()
    // rebuilds index order itself); group 3 runs from premier to dernier.
    if (groupe == 1)
        for (const auto& l : Familles::groupeUn)
            ordre << l.k;
    else if (groupe == 2)
        for (const auto& l : Familles::groupeDeux)
            ordre << l.k;
    else
        for (int k = Familles::premier(3); k <= Familles::dernier(3); ++k)
            ordre << k;
    return ordre;
}
} // namespace

FicheExercices::FicheExercices(Contexte& ctx, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), ctx_(ctx) {
    setObjectName(QStringLiteral("ficheExercices"));
    Fenetres::legende(this, titre);
    setModal(true);

    // Whose choices the sheet starts from.
    auto* haut = new QHBoxLayout;
    auto* joueurLb = new QLabel(QStringLiteral("Réglages de :"), this);
    joueurCb = new QComboBox(this);
    joueurCb->setObjectName(QStringLiteral("joueurCb"));
    joueurCb->setToolTip(QStringLiteral("Les temps et les verbes choisis par un joueur, ou vos "
                                        "propres choix"));
    joueurCb->addItem(texteChoixLibres, 0);
    // Each player entry carries the player's number as its data; "Choix libres" carries 0, which
    // changerJoueur reads as no player.
    for (const SelectionFiche::Joueur& j : SelectionFiche::joueursConnus(ctx_.magasin))
        joueurCb->addItem(j.nom, j.numero); // a combo box item is plain text
    joueurLb->setBuddy(joueurCb);
    haut->addWidget(joueurLb);
    haut->addWidget(joueurCb, 1);

    // The tenses, in the tense window's order.
    auto* tempsGb = new QGroupBox(QStringLiteral("Temps"), this);
    auto* grille = new QGridLayout(tempsGb);
    // One box per tense from premierTemps to dernierTemps, and tempsBox has 11 slots, so this
    // range must span exactly 11 tenses. Each box's "code" property holds the tense letter that
    // selection() concatenates and montrer() looks for.
    for (int a = Notions::premierTemps; a <= Notions::dernierTemps; ++a) {
        const Notions::Ligne& l = Notions::lignes[size_t(a)];
        const int i = a - Notions::premierTemps;
        auto* box = new QCheckBox(QString::fromUtf8(l.libelle).simplified(), tempsGb);
        box->setObjectName(QString::fromLatin1(l.nom));
        box->setProperty("code", QString(QLatin1Char(l.code)));
        tempsBox[size_t(i)] = box;
        // Six rows per column: the first tense (i = 0) sits at row 0, column 0, and the eighth (i
        // = 7) at row 1, column 1.
        grille->addWidget(box, i % 6, i / 6);
    }
    pronominauxBox = new QCheckBox(QStringLiteral("Verbes pronominaux"), tempsGb);
    pronominauxBox->setObjectName(QStringLiteral("pronominauxBox"));
    niveauIBox = new QCheckBox(QStringLiteral("Sujets simples (niveau I)"), tempsGb);
    niveauIBox->setObjectName(QStringLiteral("niveauIBox"));
    niveauIBox->setToolTip(QStringLiteral("Seulement les douze sujets du niveau I"));
    // Rows 7 and 8 place these two boxes under the six tense rows across both columns; the stretch
    // on row 9 keeps everything pushed to the top.
    grille->addWidget(pronominauxBox, 7, 0, 1, 2);
    grille->addWidget(niveauIBox, 8, 0, 1, 2);
    grille->setRowStretch(9, 1);

    // The verb families, under their group.
    auto* verbesGb = new QGroupBox(QStringLiteral("Verbes"), this);
    auto* colonneVerbes = new QVBoxLayout(verbesGb);
    verbesArbre = new QTreeWidget(verbesGb);
    verbesArbre->setAccessibleName(QStringLiteral("Verbes de la fiche"));
    verbesArbre->setObjectName(QStringLiteral("verbesArbre"));
    verbesArbre->setHeaderHidden(true);
    for (int groupe = 1; groupe <= 3; ++groupe) {
        auto* g = new QTreeWidgetItem(verbesArbre, {nomGroupe(groupe)});
        // ItemIsAutoTristate makes a group's box follow its families (checked, unchecked or
        // partial), and ticking the group ticks all of them. Only the family items count in
        // selection().
        g->setFlags(g->flags() | Qt::ItemIsUserCheckable | Qt::ItemIsAutoTristate);
        g->setCheckState(0, Qt::Unchecked);
        for (int k : ordreFamilles(groupe)) {
            auto* f = new QTreeWidgetItem(g, {nomFamille(groupe, k)});
            f->setFlags(f->flags() | Qt::ItemIsUserCheckable);
            f->setData(0, roleFamille, k);
            f->setCheckState(0, Qt::Unchecked);
        }
    }
    verbesArbre->expandAll();
    colonneVerbes->addWidget(verbesArbre);

    auto* choix = new QHBoxLayout;
    choix->addWidget(tempsGb);
    choix->addWidget(verbesGb, 1);

    // The exercise and the length of the sheet.
    auto* exercice = new QHBoxLayout;
    auto* genreLb = new QLabel(QStringLiteral("Exercice :"), this);
    genreCb = new QComboBox(this);
    genreCb->setObjectName(QStringLiteral("genreCb"));
    // Each exercise in TirageFiche::genres is listed with its number as data, which genre() reads
    // back.
    for (int g : TirageFiche::genres)
        genreCb->addItem(RedactionFiche::nomExercice(g), g);
    genreLb->setBuddy(genreCb);
    auto* nombreLb = new QLabel(QStringLiteral("Phrases :"), this);
    nombreSb = new QSpinBox(this);
    nombreSb->setObjectName(QStringLiteral("nombreSb"));
    nombreSb->setRange(TirageFiche::minimum, TirageFiche::maximum);
    nombreSb->setValue(20);
    nombreSb->setToolTip(QStringLiteral("De 10 à 40 phrases"));
    nombreLb->setBuddy(nombreSb);
    exercice->addWidget(genreLb);
    exercice->addWidget(genreCb, 1);
    exercice->addSpacing(12);
    exercice->addWidget(nombreLb);
    exercice->addWidget(nombreSb);

    avertissementLb = new QLabel(this);
    avertissementLb->setObjectName(QStringLiteral("avertissementLb"));
    // Plain text, so the draw's warning is shown as written and never read as markup.
    avertissementLb->setTextFormat(Qt::PlainText);
    avertissementLb->setWordWrap(true);
    Fenetres::colorerTexte(avertissementLb, QColor(0xA0, 0x00, 0x00));

    auto* boutons = new QHBoxLayout;
    apercuBt = new QPushButton(QStringLiteral("Aperçu"), this);
    apercuBt->setObjectName(QStringLiteral("apercuBt"));
    apercuBt->setToolTip(QStringLiteral("Voir les pages avant de les imprimer"));
    imprimerBt = new QPushButton(QStringLiteral("Imprimer"), this);
    imprimerBt->setObjectName(QStringLiteral("imprimerBt"));
    imprimerBt->setToolTip(QStringLiteral("Imprimer la fiche et son corrigé"));
    pdfBt = new QPushButton(QStringLiteral("Enregistrer en PDF…"), this);
    pdfBt->setObjectName(QStringLiteral("pdfBt"));
    pdfBt->setToolTip(QStringLiteral("Garder la fiche et son corrigé dans un fichier PDF"));
    autresBt = new QPushButton(QStringLiteral("Autres phrases"), this);
    autresBt->setObjectName(QStringLiteral("autresBt"));
    autresBt->setToolTip(QStringLiteral("Tirer d'autres phrases avec les mêmes choix"));
    fermerBt = new QPushButton(QStringLiteral("Fermer"), this);
    fermerBt->setObjectName(QStringLiteral("fermerBt"));
    // The default button, so Enter opens the preview.
    apercuBt->setDefault(true);
    for (QPushButton* b : {apercuBt, imprimerBt, pdfBt, autresBt})
        boutons->addWidget(b);
    boutons->addStretch();
    boutons->addWidget(fermerBt);

    auto* colonne = new QVBoxLayout(this);
    colonne->addLayout(haut);
    colonne->addLayout(choix, 1);
    colonne->addLayout(exercice);
    colonne->addWidget(avertissementLb);
    colonne->addLayout(boutons);

    connect(joueurCb, &QComboBox::currentIndexChanged, this, &FicheExercices::changerJoueur);
    // Every choice that changes the draw drops the kept sheet, so the next preview, print or save
    // draws again from the boxes as they stand.
    for (QCheckBox* b : tempsBox)
        connect(b, &QCheckBox::toggled, this, &FicheExercices::oublierFiche);
    connect(pronominauxBox, &QCheckBox::toggled, this, &FicheExercices::oublierFiche);
    connect(niveauIBox, &QCheckBox::toggled, this, &FicheExercices::oublierFiche);
    connect(verbesArbre, &QTreeWidget::itemChanged, this, &FicheExercices::oublierFiche);
    connect(genreCb, &QComboBox::currentIndexChanged, this, &FicheExercices::oublierFiche);
    connect(nombreSb, &QSpinBox::valueChanged, this, &FicheExercices::oublierFiche);
    connect(apercuBt, &QPushButton::clicked, this, &FicheExercices::apercu);
    connect(imprimerBt, &QPushButton::clicked, this, &FicheExercices::imprimer);
    connect(pdfBt, &QPushButton::clicked, this, &FicheExercices::enregistrerPdf);
    // "Autres phrases" only drops the sheet; the new sentences are drawn at the next preview,
    // print or save.
    connect(autresBt, &QPushButton::clicked, this, &FicheExercices::oublierFiche);
    connect(fermerBt, &QPushButton::clicked, this, &QDialog::accept);

    // The player of the game on first, when the store knows them.
    const int courant = ctx_.etat.joueurCourant == 2 ? 2 : 1;
    const int rang = joueurCb->findData(courant);
    joueurCb->setCurrentIndex(rang >= 0 ? rang : (joueurCb->count() > 1 ? 1 : 0));
    // setCurrentIndex signals only when the index moves, so this call loads the boxes even when
    // the list stays at index 0. At another index, montrer runs a second time with the same
    // choices.
    changerJoueur();

    Fenetres::fixerTaille(this, 9900, 8100);
    Fenetres::centrerFenetre(this, ctx_.p);
}

void FicheExercices::ouvrir(Contexte& ctx, QWidget* parent) {
    // The dialog lives on the stack and exec blocks until it closes, so fiche_ and every pointer
    // fiche() handed out end with it.
    FicheExercices fenetre(ctx, parent);
    fenetre.exec();
}

QTreeWidgetItem* FicheExercices::famille(int groupe, int k) const {
    // Groups 1..3 map to top-level items 0..2. A group out of range gives a null item, and the
    // loop then stops at once and returns nullptr.
    QTreeWidgetItem* g = verbesArbre->topLevelItem(groupe - 1);
    for (int i = 0; g && i < g->childCount(); ++i)
        if (g->child(i)->data(0, roleFamille).toInt() == k) return g->child(i);
    return nullptr;
}

SelectionFiche FicheExercices::selection() const {
    SelectionFiche s;
    // Tense codes are concatenated in the order of the boxes.
    for (QCheckBox* b : tempsBox)
        if (b->isChecked()) s.codesTemps += b->property("code").toString();
    for (int groupe = 1; groupe <= 3; ++groupe) {
        // In the order of the family indexes, as the game builds its codes.
        for (int k = Familles::premier(groupe); k <= Familles::dernier(groupe); ++k)
            if (const QTreeWidgetItem* f = famille(groupe, k); f && f->checkState(0) == Qt::Checked)
                s.familles[size_t(groupe)] << k;
    }
    s.pronominaux = pronominauxBox->isChecked();
    s.niveauI = niveauIBox->isChecked();
    return s;
}

void FicheExercices::montrer(const SelectionFiche& s) {
    {
        // The blockers silence toggled and itemChanged while the boxes are set, so oublierFiche
        // does not run once per box; the single call at the end does that work.
        const QSignalBlocker calmeArbre(verbesArbre);
        for (QCheckBox* b : tempsBox) {
            const QSignalBlocker calme(b);
            // A tense is ticked when its code letter appears anywhere in codesTemps.
            b->setChecked(s.codesTemps.contains(b->property("code").toString()));
        }
        for (int groupe = 1; groupe <= 3; ++groupe)
            for (int k = Familles::premier(groupe); k <= Familles::dernier(groupe); ++k)
                if (QTreeWidgetItem* f = famille(groupe, k))
                    f->setCheckState(0, s.familles[size_t(groupe)].contains(k) ? Qt::Checked
                                                                                : Qt::Unchecked);
        const QSignalBlocker calme1(pronominauxBox);
        const QSignalBlocker calme2(niveauIBox);
        pronominauxBox->setChecked(s.pronominaux);
        niveauIBox->setChecked(s.niveauI);
    }
    // The groups' boxes follow their families once the signals are back.
    verbesArbre->viewport()->update();
    oublierFiche();
}

int FicheExercices::genre() const {
    return genreCb->currentData().toInt();
}

void FicheExercices::changerJoueur() {
    // Index 0 is "Choix libres": the boxes keep what they show and only the kept sheet is dropped.
    const int numero = joueurCb->currentData().toInt();
    if (numero == 0) {
        oublierFiche();
        return;
    }
    montrer(SelectionFiche::duJoueur(ctx_.magasin, numero));
}

void FicheExercices::oublierFiche() {
    fiche_.reset();
    avertissementLb->clear();
}

const DocumentFiche* FicheExercices::fiche() {
    // A kept sheet is returned as it is, so a print or a save after a preview uses the sentences
    // that were previewed.
    if (fiche_) return &*fiche_;
    const TirageFiche::Resultat r = TirageFiche::tirer(selection(), genre(), nombreSb->value(), ctx_.p);
    // The label gets the draw's warning whether or not sentences came back.
    avertissementLb->setText(TirageFiche::avertissement(r));
    // With no sentence, the warning also appears as a message and nothing is kept, so the next
    // call draws again.
    if (r.phrases.isEmpty()) {
        ctx_.p.afficherMessage(TirageFiche::avertissement(r), titre,
                               Plateforme::Icone::Exclamation);
        return nullptr;
    }
    fiche_.emplace(genre(), r.phrases);
    return &*fiche_;
}

void FicheExercices::apercu() {
    const DocumentFiche* document = fiche();
    if (!document) return;
    // paintRequested can fire several times while the preview is open. Each time, the kept sheet
    // repaints on the preview's printer. The preview is modal, so no box can change and reset
    // fiche_ behind the captured pointer.
    QPrinter imprimante(QPrinter::HighResolution);
    QPrintPreviewDialog apercu(&imprimante, this);
    apercu.setObjectName(QStringLiteral("apercuFiche"));
    Fenetres::legende(&apercu, QStringLiteral("Aperçu de la fiche"));
    connect(&apercu, &QPrintPreviewDialog::paintRequested, &apercu,
            [document](QPrinter* p) { document->peindre(*p); });
    apercu.resize(Fenetres::enPixels(10500), Fenetres::enPixels(8400));
    apercu.exec();
}

void FicheExercices::imprimer() {
    const DocumentFiche* document = fiche();
    if (!document) return;
    // The lambda holds its own copy of the sheet, so what it paints does not depend on fiche_
    // staying set while imprimerPages runs.
    const DocumentFiche copie = *document;
    // Only a false return from imprimerPages brings up the message below.
    if (ctx_.p.imprimerPages([copie](QPagedPaintDevice& support) { return copie.peindre(support); }))
        return;
    ctx_.p.afficherMessage(
        QStringLiteral("La fiche n'a pas pu être imprimée : aucune imprimante n'a répondu.\r\n\r\n"
                       " Vérifiez l'imprimante, ou cliquez sur « Enregistrer en PDF… » pour "
                       "garder la fiche dans un fichier."),
        QStringLiteral("Attention"), Plateforme::Icone::Exclamation);
}

void FicheExercices::enregistrerPdf() {
    const DocumentFiche* document = fiche();
    if (!document) return;
    // The proposed name pairs the exercise title with today's date from the platform clock. The
    // PDF bytes come from the lambda, which reads the kept sheet through its pointer.
    EnregistrementDocument::enregistrerSous(
        ctx_.p,
        EnregistrementDocument::pdf(QStringLiteral("Enregistrer la fiche en PDF"),
                                    DocumentFiche::nomPropose(genre(), ctx_.p.maintenant().date()),
                                    QStringLiteral("La fiche est enregistrée dans :\r\n")),
        [document] { return document->pdf(); });
}
