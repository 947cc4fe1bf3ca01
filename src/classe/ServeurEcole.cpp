/*
 * Lets the teacher edit the PostgreSQL connection settings that this user keeps in the settings
 * store's school section, shown against what the school's file names. reglagesDe fills the fields
 * when the window opens, and reglages reads them back as libpq keys with blanks dropped. connexion
 * lays those keys over the school's file. tester tries that connection, retrying once with a typed
 * password when the server refuses. enregistrer writes or erases each of the six keys and then
 * saves the store. The password is held only in the ConnexionEcole built for one test.
 */
#include "classe/ServeurEcole.h"

#include "help/Contexte.h"
#include "state/Magasin.h"
#include "state/ui/Fenetres.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

const QString ServeurEcole::titre = QStringLiteral("Serveur de l'école");
const QString ServeurEcole::texteEnregistre =
    QStringLiteral("Les réglages sont enregistrés : ils serviront au prochain démarrage de "
                   "Tempolino sur cet ordinateur, pour ce compte.");

// Built once on first use. The order of these keys is the order in which enregistrer writes them.
const QStringList& ServeurEcole::cles() {
    static const QStringList c{QStringLiteral("service"), QStringLiteral("host"),
                               QStringLiteral("port"),    QStringLiteral("dbname"),
                               QStringLiteral("user"),    QStringLiteral("sslmode")};
    return c;
}

// Values are trimmed and empty ones are left out, so a key stored blank reads as absent, just as
// reglages drops blank fields.
QMap<QString, QString> ServeurEcole::reglagesDe(const Magasin& magasin) {
    QMap<QString, QString> r;
    for (const QString& c : cles()) {
        const QString v = magasin.lire(section, c).trimmed();
        if (!v.isEmpty()) r[c] = v;
    }
    return r;
}

void ServeurEcole::ouvrir(Contexte& ctx, QWidget* parent) {
    // exec runs the modal loop. The window lives on the stack and is destroyed when the loop
    // returns, whether or not anything was saved.
    ServeurEcole fenetre(ctx, parent);
    fenetre.exec();
}

namespace {
// Each line edit gets an object name for lookup, an accessible name, and a placeholder showing an
// example value; input is capped at 200 characters.
QLineEdit* champ(QWidget* parent, const QString& nom, const QString& accessible,
                 const QString& exemple) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(nom);
    e->setAccessibleName(accessible);
    e->setPlaceholderText(exemple);
    e->setMaxLength(200);
    return e;
}
} // namespace

ServeurEcole::ServeurEcole(Contexte& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("serveurEcole"));
    Fenetres::legende(this, titre);
    setModal(true);
    auto* colonne = new QVBoxLayout(this);

    auto* intro = new QLabel(
        QStringLiteral("Quand l'école a un serveur PostgreSQL, le carnet de suivi et les classes "
                       "de tous ses ordinateurs y sont gardés. Le mot de passe n'est jamais "
                       "écrit ici : il vient du fichier ~/.pgpass ou du fichier des services, "
                       "ou il est demandé pour un essai."),
        this);
    intro->setWordWrap(true);
    colonne->addWidget(intro);

    fichierEcoleLb = new QLabel(this);
    fichierEcoleLb->setObjectName(QStringLiteral("fichierEcoleLb"));
    fichierEcoleLb->setTextFormat(Qt::PlainText);
    fichierEcoleLb->setWordWrap(true);
    const QString cheminEcole = ConnexionEcole::cheminParDefaut();
    // The file is read here without the user's fields, so the label shows what the file says on
    // its own.
    const ConnexionEcole ecole = ConnexionEcole::lire(cheminEcole);
    const QString nomFichier = QDir::toNativeSeparators(cheminEcole);
    const QString debut = QStringLiteral("Le fichier de l'école (") + nomFichier + QStringLiteral(")");
    QString etatFichier;
    // A missing file is reported first; otherwise the text says whether the file names a server
    // and, if it does, that the fields here take precedence.
    if (!QFileInfo::exists(cheminEcole))
        etatFichier = debut + QStringLiteral(" n'existe pas sur cet ordinateur.");
    else if (ecole.serveurNomme())
        etatFichier = debut + QStringLiteral(" nomme le serveur : ") +
                      ecole.connexion().description() +
                      QStringLiteral(". Les champs remplis ici passent avant lui.");
    else
        etatFichier = debut + QStringLiteral(" ne nomme aucun serveur.");
    fichierEcoleLb->setText(etatFichier);
    colonne->addWidget(fichierEcoleLb);

    auto* champs = new QFormLayout;
    serviceTxt = champ(this, QStringLiteral("serviceTxt"), QStringLiteral("Service"),
                       QStringLiteral("tempolino"));
    hoteTxt = champ(this, QStringLiteral("hoteTxt"), QStringLiteral("Serveur"),
                    QStringLiteral("serveur.ecole.lan"));
    portSb = new QSpinBox(this);
    portSb->setObjectName(QStringLiteral("portSb"));
    portSb->setAccessibleName(QStringLiteral("Port"));
    // 0 is the special value shown as the usual port. reglages leaves the port out when it is 0,
    // so no port is written.
    portSb->setRange(0, 65535);
    portSb->setSpecialValueText(QStringLiteral("habituel (5432)"));
    baseTxt = champ(this, QStringLiteral("baseTxt"), QStringLiteral("Base de données"),
                    QStringLiteral("tempolino"));
    utilisateurTxt = champ(this, QStringLiteral("utilisateurTxt"), QStringLiteral("Utilisateur"),
                           QStringLiteral("tempolino_enseignant"));
    sslCb = new QComboBox(this);
    sslCb->setObjectName(QStringLiteral("sslCb"));
    sslCb->setAccessibleName(QStringLiteral("Chiffrement"));
    // The first entry carries empty data. reglages drops it, so no sslmode key is stored and the
    // service's own setting applies.
    sslCb->addItem(QStringLiteral("celui du service"), QString());
    sslCb->addItem(QStringLiteral("exigé (require)"), QStringLiteral("require"));
    sslCb->addItem(QStringLiteral("exigé, serveur vérifié (verify-full)"),
                   QStringLiteral("verify-full"));
    sslCb->addItem(QStringLiteral("si possible (prefer)"), QStringLiteral("prefer"));
    sslCb->addItem(QStringLiteral("aucun (disable)"), QStringLiteral("disable"));
    champs->addRow(QStringLiteral("Service (pg_service.conf) :"), serviceTxt);
    champs->addRow(QStringLiteral("ou serveur :"), hoteTxt);
    champs->addRow(QStringLiteral("Port :"), portSb);
    champs->addRow(QStringLiteral("Base de données :"), baseTxt);
    champs->addRow(QStringLiteral("Utilisateur :"), utilisateurTxt);
    champs->addRow(QStringLiteral("Chiffrement :"), sslCb);
    colonne->addLayout(champs);

    // What the user kept, over the school's file.
    const QMap<QString, QString> r = reglagesDe(ctx_.magasin);
    serviceTxt->setText(r.value(QStringLiteral("service")));
    hoteTxt->setText(r.value(QStringLiteral("host")));
    // A missing port reads as an empty string, and toInt gives 0, which shows the special value.
    portSb->setValue(r.value(QStringLiteral("port")).toInt());
    baseTxt->setText(r.value(QStringLiteral("dbname")));
    utilisateurTxt->setText(r.value(QStringLiteral("user")));
    // findData returns -1 for a stored value that is not in the list, such as one typed into the
    // settings by hand; std::max turns that into entry 0.
    sslCb->setCurrentIndex(std::max(0, sslCb->findData(r.value(QStringLiteral("sslmode")))));

    testerBtn = new QPushButton(QStringLiteral("Tester la connexion"), this);
    testerBtn->setObjectName(QStringLiteral("testerBtn"));
    // With auto-default off, pressing Enter in a field does not start a test or a save by itself.
    testerBtn->setAutoDefault(false);
    resultatLb = new QLabel(this);
    resultatLb->setObjectName(QStringLiteral("resultatLb"));
    resultatLb->setTextFormat(Qt::PlainText);
    resultatLb->setWordWrap(true);
    resultatLb->setFrameShape(QFrame::StyledPanel);
    resultatLb->setMargin(6);
    // The result is selectable so that an error message can be copied.
    resultatLb->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Hidden until the first test or save fills it.
    resultatLb->hide();
    colonne->addWidget(testerBtn, 0, Qt::AlignLeft);
    colonne->addWidget(resultatLb);
    colonne->addStretch();

    auto* bas = new QHBoxLayout;
    enregistrerBtn = new QPushButton(QStringLiteral("Enregistrer"), this);
    enregistrerBtn->setObjectName(QStringLiteral("enregistrerBtn"));
    enregistrerBtn->setAutoDefault(false);
    fermerBtn = new QPushButton(QStringLiteral("Fermer"), this);
    fermerBtn->setObjectName(QStringLiteral("fermerBtn"));
    fermerBtn->setAutoDefault(false);
    bas->addStretch();
    bas->addWidget(enregistrerBtn);
    bas->addWidget(fermerBtn);
    colonne->addLayout(bas);

    connect(testerBtn, &QPushButton::clicked, this, &ServeurEcole::tester);
    connect(enregistrerBtn, &QPushButton::clicked, this, &ServeurEcole::enregistrer);
    // Fermer rejects the window without saving, so unsaved field changes are lost.
    connect(fermerBtn, &QPushButton::clicked, this, &QDialog::reject);

    // The design size goes through Fenetres::pixels before the window is centred.
    resize(Fenetres::pixels(QSize(560, 480)));
    Fenetres::centrerFenetre(this, ctx_.p);
}

QMap<QString, QString> ServeurEcole::reglages() const {
    QMap<QString, QString> r;
    auto garder = [&r](const QString& cle, const QString& valeur) {
        // Whitespace-only fields are dropped, and kept values are stored trimmed, e.g. " srv "
        // becomes "srv".
        if (!valeur.trimmed().isEmpty()) r[cle] = valeur.trimmed();
    };
    garder(QStringLiteral("service"), serviceTxt->text());
    garder(QStringLiteral("host"), hoteTxt->text());
    // A port of 0 means the usual one, so no key is written for it.
    if (portSb->value() > 0) garder(QStringLiteral("port"), QString::number(portSb->value()));
    garder(QStringLiteral("dbname"), baseTxt->text());
    garder(QStringLiteral("user"), utilisateurTxt->text());
    garder(QStringLiteral("sslmode"), sslCb->currentData().toString());
    return r;
}

ConnexionEcole ServeurEcole::connexion() const {
    // The fields are passed as overrides of the default school file, the same file the label
    // describes.
    return ConnexionEcole::lire(ConnexionEcole::cheminParDefaut(), reglages());
}

void ServeurEcole::tester() {
    ConnexionEcole ecole = connexion();
    QString texte;
    // No attempt is made when neither the fields nor the file name a server; only the hint and any
    // remarks are shown.
    if (!ecole.serveurNomme()) {
        texte = QStringLiteral("Aucun serveur n'est nommé : remplissez le service, ou le serveur "
                               "et la base de données.");
    } else {
        // The label is shown before the attempt, which runs in this call.
        resultatLb->setText(QStringLiteral("Essai en cours…"));
        resultatLb->show();
        ConnexionEcole::Essai essai = ecole.essayer();
        // The server wants a password that libpq did not find: the teacher types it, for
        // this test only.
        if (essai.etat == ConnexionEcole::Etat::MotDePasseRefuse) {
            const std::optional<QString> mot = ctx_.p.demanderTexte(
                QStringLiteral("Mot de passe de l'utilisateur sur le serveur de l'école "
                               "(il n'est pas enregistré) :"),
                titre, QString(), true);
            // A cancelled or empty answer keeps the first refusal's text. There is only one retry,
            // so a wrong password reports the second attempt's failure.
            if (mot && !mot->isEmpty()) {
                ecole.definirMotDePasse(*mot);
                essai = ecole.essayer();
            }
        }
        texte = essai.texte;
    }
    // Remarks are added on both branches, including when no server is named.
    const QStringList remarques = ecole.remarques();
    if (!remarques.isEmpty()) texte += QLatin1Char('\n') + remarques.join(QLatin1Char('\n'));
    resultatLb->setText(texte);
    resultatLb->show();
}

void ServeurEcole::enregistrer() {
    const QMap<QString, QString> r = reglages();
    bool ok = true;
    // Each key is either written or erased, so clearing a field removes the stored value. Because
    // ok is on the right of &&, every write is still attempted after an earlier one fails.
    for (const QString& c : cles())
        ok = (r.contains(c) ? ctx_.magasin.ecrire(section, c, r.value(c))
                            : ctx_.magasin.effacer(section, c)) &&
             ok;
    // The store is saved even if a key failed, and the message reports any failure. The saved
    // settings only take effect at the next start.
    ok = ctx_.magasin.enregistrer() && ok;
    resultatLb->setText(ok ? texteEnregistre
                           : QStringLiteral("Les réglages n'ont pas pu être enregistrés : le "
                                            "fichier des réglages ne peut pas être écrit."));
    resultatLb->show();
}
