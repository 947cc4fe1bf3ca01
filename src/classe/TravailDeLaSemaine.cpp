/*
 * Lets the teacher set a class's work of the week: a start date, tenses, verb groups, exercises,
 * the pupils it is for, and whether pupils may change it. The constructor fills the boxes from the
 * TravailSemaine it receives. choix and travailDesBoites turn the boxes back into one, resume
 * describes it in a sentence that updates as tenses, groups, lock and date change, and enregistrer
 * checks each part before writing through Classes and emitting enregistre. Choices form a string
 * map in which "1" means ticked and anything else means unticked.
 */
#include "classe/TravailDeLaSemaine.h"

#include "help/Contexte.h"
#include "setup/Familles.h"
#include "setup/Notions.h"
#include "setup/choixExo.h"
#include "state/ui/Fenetres.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString nomNotion(int a) {
    // simplified collapses the label's line breaks and repeated spaces into single spaces.
    return QString::fromUtf8(Notions::lignes[size_t(a)].libelle).simplified();
}

QString cleNotion(int a) {
    // Tenses and verb groups share this key form: groups are notions 0 to 2, tenses run from
    // premierTemps to dernierTemps.
    return QStringLiteral("notion ") + QString::number(a);
}

// "présent et imparfait", "présent, futur et imparfait".
QString enumerer(const QStringList& mots) {
    // An empty list gives an empty string and one word gives that word. With two words there is no
    // comma: {"1er","3e"} gives "1er et 3e".
    if (mots.size() <= 1) return mots.join(QString());
    return mots.mid(0, mots.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" et ") +
           mots.last();
}

} // namespace

QString TravailDeLaSemaine::resume(const TravailSemaine& t) {
    // The French locale is fixed so day and month names stay French whatever the system's
    // language.
    const QLocale fr(QLocale::French, QLocale::France);
    QString texte = QStringLiteral("à partir du ") + fr.toString(t.depuis, QStringLiteral("dddd d MMMM"));
    QStringList temps;
    for (int a = Notions::premierTemps; a <= Notions::dernierTemps; ++a)
        if (t.choix.value(cleNotion(a)) == QLatin1String("1")) temps << nomNotion(a).toLower();
    QStringList groupes;
    const char* const noms[] = {"1er", "2e", "3e"};
    // Groups 0 to 2 are named by ordinal. With présent and groups 1 and 3 ticked, the text ends in
    // " : présent, 1er et 3e groupes".
    for (int a = 0; a < 3; ++a)
        if (t.choix.value(cleNotion(a)) == QLatin1String("1")) groupes << QString::fromLatin1(noms[a]);
    QStringList morceaux;
    if (!temps.isEmpty()) morceaux << enumerer(temps);
    if (!groupes.isEmpty())
        morceaux << enumerer(groupes) + (groupes.size() > 1 ? QStringLiteral(" groupes")
                                                             : QStringLiteral(" groupe"));
    if (!morceaux.isEmpty()) texte += QStringLiteral(" : ") + morceaux.join(QStringLiteral(", "));
    // The lock note is always appended last, after the tenses and groups.
    if (t.verrouille) texte += QStringLiteral(" (les élèves ne peuvent pas le changer)");
    return texte;
}

TravailDeLaSemaine::TravailDeLaSemaine(Contexte& ctx, Classes& classes, const TravailSemaine& travail,
                                       QWidget* parent)
    : QDialog(parent), ctx_(ctx), classes_(classes), travail_(travail) {
    setObjectName(QStringLiteral("travailDeLaSemaine"));
    Fenetres::legende(this, QStringLiteral("Travail de la semaine"));
    setModal(true);
    auto* colonne = new QVBoxLayout(this);

    auto* haut = new QHBoxLayout;
    auto* depuisLb = new QLabel(QStringLiteral("À partir du :"), this);
    depuisEdit = new QDateEdit(this);
    depuisEdit->setObjectName(QStringLiteral("depuisEdit"));
    depuisEdit->setCalendarPopup(true);
    depuisEdit->setLocale(QLocale(QLocale::French, QLocale::France));
    depuisEdit->setDisplayFormat(QStringLiteral("dddd d MMMM yyyy"));
    QDate depuis = travail_.depuis;
    // An invalid date marks a new work, which starts from today.
    if (!depuis.isValid()) {
        depuis = ctx_.p.maintenant().date();
        // A work set during the weekend is the next week's.
        while (depuis.dayOfWeek() > 5) depuis = depuis.addDays(1);
    }
    depuisEdit->setDate(depuis);
    depuisLb->setBuddy(depuisEdit);
    haut->addWidget(depuisLb);
    haut->addWidget(depuisEdit, 1);
    colonne->addLayout(haut);

    auto* tempsGb = new QGroupBox(QStringLiteral("Temps"), this);
    auto* tg = new QGridLayout(tempsGb);
    for (int a = Notions::premierTemps; a <= Notions::dernierTemps; ++a) {
        auto* b = new QCheckBox(nomNotion(a), tempsGb);
        b->setObjectName(QStringLiteral("temps%1").arg(a));
        b->setChecked(travail_.choix.value(cleNotion(a)) == QLatin1String("1"));
        // Four tenses per row: index i goes to row i/4, column i%4, so the fifth tense (i = 4)
        // starts the second row.
        const int i = a - Notions::premierTemps;
        tg->addWidget(b, i / 4, i % 4);
        // The index a - premierTemps is the same mapping that choix uses to read the boxes back.
        tempsBox[size_t(i)] = b;
    }
    colonne->addWidget(tempsGb);

    auto* groupesGb = new QGroupBox(QStringLiteral("Groupes de verbes (toutes leurs familles)"), this);
    auto* gg = new QHBoxLayout(groupesGb);
    for (int a = 0; a < 3; ++a) {
        auto* b = new QCheckBox(nomNotion(a), groupesGb);
        // Object names count groups from 1, while their notion keys count from 0.
        b->setObjectName(QStringLiteral("groupe%1").arg(a + 1));
        b->setChecked(travail_.choix.value(cleNotion(a)) == QLatin1String("1"));
        gg->addWidget(b);
        groupesBox[size_t(a)] = b;
    }
    colonne->addWidget(groupesGb);

    auto* exosGb = new QGroupBox(QStringLiteral("Exercices"), this);
    auto* eg = new QVBoxLayout(exosGb);
    exosListe = new QListWidget(exosGb);
    exosListe->setObjectName(QStringLiteral("exosListe"));
    exosListe->setAccessibleName(QStringLiteral("Exercices"));
    // The lists scroll: the window stays whole on a small screen.
    exosListe->setMinimumHeight(Fenetres::pixels(48));
    // Row k stands for key "exo k"; the number shown to the teacher starts at 1.
    for (int k = 0; k < 19; ++k) {
        auto* item = new QListWidgetItem(
            QString::number(k + 1) + QStringLiteral(". ") +
                QString::fromUtf8(choixExo::libelles[size_t(k)]).simplified(),
            exosListe);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(travail_.choix.value(QStringLiteral("exo ") + QString::number(k)) ==
                                    QLatin1String("1")
                                ? Qt::Checked
                                : Qt::Unchecked);
    }
    eg->addWidget(exosListe);
    colonne->addWidget(exosGb, 2);

    auto* pourGb = new QGroupBox(QStringLiteral("Pour"), this);
    auto* pg = new QVBoxLayout(pourGb);
    toutesLaClasseBox = new QCheckBox(QStringLiteral("Toute la classe"), pourGb);
    toutesLaClasseBox->setObjectName(QStringLiteral("toutesLaClasseBox"));
    // An empty pupil list means the work is for the whole class.
    toutesLaClasseBox->setChecked(travail_.eleves.isEmpty());
    elevesListe = new QListWidget(pourGb);
    elevesListe->setAccessibleName(QStringLiteral("Élèves concernés"));
    elevesListe->setObjectName(QStringLiteral("elevesListe"));
    elevesListe->setMinimumHeight(Fenetres::pixels(48));
    // Only the pupils of the work's class are listed; each item keeps the pupil's id for
    // travailDesBoites.
    for (const Eleve& e : classes_.eleves(travail_.classe)) {
        auto* item = new QListWidgetItem(e.nomCarnet, elevesListe);
        item->setData(Qt::UserRole, e.id);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(travail_.eleves.contains(e.id) ? Qt::Checked : Qt::Unchecked);
    }
    // This sets the initial enabled state; the toggle connection keeps it in step afterwards.
    elevesListe->setEnabled(!toutesLaClasseBox->isChecked());
    connect(toutesLaClasseBox, &QCheckBox::toggled, elevesListe,
            [this](bool tous) { elevesListe->setEnabled(!tous); });
    pg->addWidget(toutesLaClasseBox);
    pg->addWidget(elevesListe);
    colonne->addWidget(pourGb, 1);

    verrouBox = new QCheckBox(QStringLiteral("Les élèves ne peuvent pas changer ces choix"), this);
    verrouBox->setToolTip(QStringLiteral("Le code de l'enseignant sera demandé pour les changer"));
    verrouBox->setObjectName(QStringLiteral("verrouBox"));
    verrouBox->setChecked(travail_.verrouille);
    colonne->addWidget(verrouBox);

    resumeLb = new QLabel(this);
    resumeLb->setObjectName(QStringLiteral("resumeLb"));
    resumeLb->setWordWrap(true);
    resumeLb->setTextFormat(Qt::PlainText);
    colonne->addWidget(resumeLb);

    auto* bas = new QHBoxLayout;
    annulerBtn = new QPushButton(QStringLiteral("Annuler"), this);
    annulerBtn->setObjectName(QStringLiteral("annulerBtn"));
    enregistrerBtn = new QPushButton(QStringLiteral("Enregistrer"), this);
    enregistrerBtn->setObjectName(QStringLiteral("enregistrerBtn"));
    bas->addStretch();
    bas->addWidget(annulerBtn);
    bas->addWidget(enregistrerBtn);
    colonne->addLayout(bas);
    connect(annulerBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(enregistrerBtn, &QPushButton::clicked, this, &TravailDeLaSemaine::enregistrer);

    // The exercise and pupil lists are not connected, since resume shows neither of them.
    auto majResume = [this] { resumeLb->setText(resume(travailDesBoites())); };
    for (QCheckBox* b : tempsBox) connect(b, &QCheckBox::toggled, this, majResume);
    for (QCheckBox* b : groupesBox) connect(b, &QCheckBox::toggled, this, majResume);
    connect(verrouBox, &QCheckBox::toggled, this, majResume);
    connect(depuisEdit, &QDateEdit::dateChanged, this, majResume);
    // Called once so the label is filled before any box changes.
    majResume();

    resize(Fenetres::pixels(QSize(660, 560)));
    Fenetres::centrerFenetre(this, ctx_.p);
}

ChoixEleve TravailDeLaSemaine::choix() const {
    ChoixEleve c;
    for (int a = Notions::premierTemps; a <= Notions::dernierTemps; ++a)
        c.insert(cleNotion(a), tempsBox[size_t(a - Notions::premierTemps)]->isChecked()
                                   ? QStringLiteral("1")
                                   : QStringLiteral("0"));
    // Group g (1 to 3) is notion g-1 and groupesBox[g-1].
    for (int g = 1; g <= 3; ++g) {
        const bool coche = groupesBox[size_t(g - 1)]->isChecked();
        c.insert(cleNotion(g - 1), coche ? QStringLiteral("1") : QStringLiteral("0"));
        // A group ticked brings all its families; one left out, none.
        for (int k = Familles::premier(g); k <= Familles::dernier(g); ++k)
            c.insert(QStringLiteral("famille %1 %2").arg(g).arg(k),
                     coche ? QStringLiteral("1") : QStringLiteral("0"));
    }
    // Every exercise key is written, "0" or "1", so an untick replaces any earlier value.
    for (int k = 0; k < 19; ++k)
        c.insert(QStringLiteral("exo ") + QString::number(k),
                 exosListe->item(k)->checkState() == Qt::Checked ? QStringLiteral("1")
                                                                  : QStringLiteral("0"));
    return c;
}

TravailSemaine TravailDeLaSemaine::travailDesBoites() const {
    // Starting from a copy keeps the id and class of the work received.
    TravailSemaine t = travail_;
    t.depuis = depuisEdit->date();
    t.verrouille = verrouBox->isChecked();
    t.choix = choix();
    // The list is cleared so that "Toute la classe" yields an empty list, the form the constructor
    // reads as the whole class.
    t.eleves.clear();
    if (!toutesLaClasseBox->isChecked())
        for (int i = 0; i < elevesListe->count(); ++i)
            if (elevesListe->item(i)->checkState() == Qt::Checked)
                t.eleves << elevesListe->item(i)->data(Qt::UserRole).toLongLong();
    return t;
}

bool TravailDeLaSemaine::unExerciceCoche() const {
    for (int k = 0; k < exosListe->count(); ++k)
        if (exosListe->item(k)->checkState() == Qt::Checked) return true;
    return false;
}

void TravailDeLaSemaine::enregistrer() {
    const TravailSemaine t = travailDesBoites();
    QString manque;
    // The checks run in order, and only the first missing part is reported.
    if (std::none_of(tempsBox.begin(), tempsBox.end(), [](QCheckBox* b) { return b->isChecked(); }))
        manque = QStringLiteral("Cochez au moins un temps.");
    else if (std::none_of(groupesBox.begin(), groupesBox.end(), [](QCheckBox* b) { return b->isChecked(); }))
        manque = QStringLiteral("Cochez au moins un groupe de verbes.");
    else if (!unExerciceCoche())
        manque = QStringLiteral("Cochez au moins un exercice.");
    else if (!toutesLaClasseBox->isChecked() && t.eleves.isEmpty())
        manque = QStringLiteral("Cochez les élèves à qui ce travail est donné, ou « Toute la classe ».");
    if (!manque.isEmpty()) {
        ctx_.p.afficherMessage(manque, QStringLiteral("Travail de la semaine"), Plateforme::Icone::Exclamation);
        return;
    }
    // ecrireTravail gives the stored id on success; on failure, derniereErreur supplies the reason
    // shown.
    const std::optional<qint64> id = classes_.ecrireTravail(t);
    if (!id) {
        ctx_.p.afficherMessage(QStringLiteral("Le travail n'a pas pu être enregistré : ") +
                                   classes_.derniereErreur(),
                               QStringLiteral("Travail de la semaine"), Plateforme::Icone::Exclamation);
        return;
    }
    // travail_ changes only after a successful write, and it takes the id the write returned.
    travail_ = t;
    travail_.id = *id;
    // enregistre is emitted before accept, so listeners run while the window is still open.
    Q_EMIT enregistre();
    accept();
}
