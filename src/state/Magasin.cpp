#include "Magasin.h"

#include "AccesDisque.h"
#include "Plateforme.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

#include <cstdio>
#include <sys/stat.h>

namespace {
const QString titreAvertissement = QStringLiteral("Attention");

// The text of a stored value as the program reads it.
QString texteDe(const QVariant& v)
{
    if (!v.isValid())
        return QString();
    // A hand-edited "a, b" comes back as a list; anything that is not text reads as absent.
    if (v.typeId() == QMetaType::QStringList)
        return v.toStringList().join(QStringLiteral(", "));
    if (v.typeId() == QMetaType::QString)
        return v.toString();
    if (v.canConvert<QString>())
        return v.toString();
    return QString();
}

bool statChemin(const QString& chemin, struct stat& st, bool suivreLien)
{
    const QByteArray c = QFile::encodeName(chemin);
    return (suivreLien ? ::stat(c.constData(), &st) : ::lstat(c.constData(), &st)) == 0;
}
} // namespace

const QStringList& Magasin::sectionsDuProgramme()
{
    static const QStringList sections{sectionParametres, sectionReglages, sectionChoix,
                                      sectionClassement};
    return sections;
}

Magasin::Magasin(const QString& cheminFichier, Plateforme* plateforme)
    : chemin_(cheminFichier)
    , plateforme_(plateforme)
    , disque_(std::make_shared<AccesDisque>())
{
    ouvrirMagasin();
}

Magasin::~Magasin() = default;

QString Magasin::cheminParDefaut()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/tempolino/zolma.ini");
}

// Names are kept in lower case in the file, so "groupeDeux" and "groupedeux", or
// "pointu" and "Pointu", address one value.
QString Magasin::nomInterne(const QString& nom)
{
    return nom.toLower();
}

void Magasin::remplacerAccesDisque(std::shared_ptr<AccesDisque> acces)
{
    if (acces)
        disque_ = std::move(acces);
}

Magasin::Empreinte Magasin::empreinte() const
{
    Empreinte e;
    struct stat st {};
    if (!statChemin(chemin_, st, true))
        return e;
    e.existe = true;
    e.appareil = quint64(st.st_dev);
    e.inoeud = quint64(st.st_ino);
    e.taille = qint64(st.st_size);
    e.modifiee = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    return e;
}

// Looks at the path without opening anything but a plain file of a sane size, so a FIFO
// or a device never blocks the program; reads the values when the file is usable.
Magasin::Nature Magasin::natureDuChemin() const
{
    struct stat st {};
    if (!statChemin(chemin_, st, false))
        return Nature::Absent;
    // A symbolic link is judged by what it points to; a dangling one is no store yet.
    if (S_ISLNK(st.st_mode) && !statChemin(chemin_, st, true))
        return Nature::Absent;
    if (!S_ISREG(st.st_mode))
        return Nature::NonOrdinaire;
    if (qint64(st.st_size) > tailleMax)
        return Nature::TropGrand;
    if (st.st_size == 0)
        return Nature::Vide;
    return Nature::Lisible;
}

Magasin::Nature Magasin::examiner(TexteIni::Sections& valeurs) const
{
    valeurs.clear();
    const Nature nature = natureDuChemin();
    if (nature != Nature::Lisible)
        return nature;

    const QSettings fichier(chemin_, QSettings::IniFormat);
    const QStringList cles = fichier.allKeys();
    bool cleDuProgramme = false;
    // Keys written in lower case (as the program writes them) win over other spellings
    // of the same name, which only a hand edit can bring.
    for (const bool minuscules : {false, true}) {
        for (const QString& complete : cles) {
            const qsizetype barre = complete.indexOf(QLatin1Char('/'));
            const QString section = barre < 0 ? QString() : complete.left(barre);
            const QString cle = barre < 0 ? complete : complete.mid(barre + 1);
            if ((section == nomInterne(section) && cle == nomInterne(cle)) != minuscules)
                continue;
            valeurs[nomInterne(section)][nomInterne(cle)] = texteDe(fichier.value(complete));
            if (sectionsDuProgramme().contains(nomInterne(section)))
                cleDuProgramme = true;
        }
    }
    return cleDuProgramme ? Nature::Lisible : Nature::SansCle;
}

void Magasin::ouvrirMagasin()
{
    const Nature nature = examiner(valeurs_);
    empreinte_ = empreinte();
    if (nature == Nature::Absent || nature == Nature::Vide || nature == Nature::Lisible)
        return;

    valeurs_.clear();
    if (mettreDeCote()) {
        avertir(QStringLiteral("Le fichier des réglages et des classements était abîmé.\r\n\r\n"
                               "Il a été mis de côté sous le nom « ") +
                QFileInfo(misDeCote_).fileName() +
                QStringLiteral(" » et le jeu repart des réglages par défaut."));
    } else {
        // Not even movable: the game leaves it alone, and nothing can be saved there.
        echecSignale_ = true;
        avertir(QStringLiteral("Le fichier des réglages et des classements « ") + chemin_ +
                QStringLiteral(" » est abîmé ou n'est pas un fichier ordinaire, et il ne peut "
                               "pas être mis de côté.\r\n\r\nLe jeu repart des réglages par "
                               "défaut et ne pourra pas enregistrer les résultats."));
    }
}

bool Magasin::mettreDeCote()
{
    QDateTime maintenant = plateforme_ ? plateforme_->maintenant() : QDateTime();
    if (!maintenant.isValid())
        maintenant = QDateTime::currentDateTime();
    const QString base =
        chemin_ + QStringLiteral(".endommage-") + maintenant.toString(QStringLiteral("yyyy-MM-dd"));
    // A second damaged store on the same day does not replace the first one.
    for (int n = 1; n <= 100; ++n) {
        const QString aCote = n == 1 ? base : base + QLatin1Char('-') + QString::number(n);
        struct stat st {};
        if (statChemin(aCote, st, false))
            continue;
        // rename() moves any kind of file without opening it (QFile::rename would copy
        // what it cannot rename, and reading a FIFO blocks).
        if (std::rename(QFile::encodeName(chemin_).constData(),
                        QFile::encodeName(aCote).constData()) != 0)
            return false;
        misDeCote_ = aCote;
        empreinte_ = empreinte();
        return true;
    }
    return false;
}

void Magasin::avertir(const QString& texte)
{
    if (plateforme_)
        plateforme_->afficherMessage(texte, titreAvertissement, Plateforme::Icone::Exclamation);
}

QString Magasin::lire(const QString& section, const QString& cle) const
{
    return valeurs_.value(nomInterne(section)).value(nomInterne(cle));
}

bool Magasin::ecrire(const QString& section, const QString& cle, const QString& valeur)
{
    const QString s = nomInterne(section);
    const QString c = nomInterne(cle);
    auto existante = valeurs_.constFind(s);
    const bool inchangee = existante != valeurs_.cend() && existante->contains(c) &&
                           existante->value(c) == valeur;
    if (!inchangee) {
        valeurs_[s][c] = valeur;
        modifs_[s][c] = valeur;
    }
    if (lots_ > 0)
        return true;
    return modifs_.isEmpty() || enregistrer();
}

bool Magasin::enregistrer()
{
    if (lots_ > 0 || modifs_.isEmpty())
        return true;

    // Another copy of the program saved in between: start from its values, so that
    // nothing it wrote is lost, and put ours over them.
    if (empreinte() != empreinte_) {
        TexteIni::Sections surDisque;
        if (examiner(surDisque) == Nature::Lisible) {
            for (auto s = modifs_.cbegin(); s != modifs_.cend(); ++s)
                for (auto c = s->cbegin(); c != s->cend(); ++c)
                    surDisque[s.key()][c.key()] = c.value();
            valeurs_ = surDisque;
        }
    }

    if (natureDuChemin() == Nature::NonOrdinaire)
        return echec(QStringLiteral("« ") + QFileInfo(chemin_).fileName() +
                     QStringLiteral(" » n'est pas un fichier ordinaire"));

    const QString dossier = QFileInfo(chemin_).absolutePath();
    QSaveFile fichier(chemin_);
    if (!QDir().mkpath(dossier) || !disque_->ouvrir(fichier))
        return echec(QStringLiteral("le fichier ou son dossier est protégé en écriture"));
    if (!disque_->ecrire(fichier, TexteIni::ecrire(valeurs_))) {
        fichier.cancelWriting();
        return echec(QStringLiteral("le disque est plein ou ne répond pas"));
    }
    if (!disque_->valider(fichier)) {
        if (fichier.error() == QFileDevice::RenameError)
            return echec(QStringLiteral("le nouveau fichier n'a pas pu remplacer l'ancien"));
        return echec(QStringLiteral("le disque est plein ou ne répond pas"));
    }
    modifs_.clear();
    erreur_.clear();
    empreinte_ = empreinte();
    return true;
}

bool Magasin::echec(const QString& raison)
{
    erreur_ = raison;
    if (!echecSignale_) {
        echecSignale_ = true;
        avertir(QStringLiteral("Les résultats et les réglages n'ont pas pu être enregistrés : ") +
                raison +
                QStringLiteral(".\r\n\r\nLe jeu continue, mais ce qui n'a pas été enregistré sera "
                               "perdu à la fermeture du programme."));
    }
    return false;
}

Magasin::Lot::Lot(Magasin& magasin)
    : magasin_(magasin)
{
    ++magasin_.lots_;
}

Magasin::Lot::~Lot()
{
    valider();
}

bool Magasin::Lot::valider()
{
    if (fini_)
        return resultat_;
    fini_ = true;
    --magasin_.lots_;
    resultat_ = magasin_.enregistrer();
    return resultat_;
}

bool Magasin::estNombre(const QString& texte)
{
    bool ok = false;
    texte.trimmed().toInt(&ok);
    return ok && !texte.isEmpty();
}

int Magasin::versNombre(const QString& texte, int defaut)
{
    bool ok = false;
    const int x = texte.trimmed().toInt(&ok);
    return ok ? x : defaut;
}

int Magasin::lireNombre(const QString& section, const QString& cle, int defaut) const
{
    return versNombre(lire(section, cle), defaut);
}

QString Magasin::espace(int x)
{
    return x < 0 ? QString::number(x) : QLatin1Char(' ') + QString::number(x);
}
