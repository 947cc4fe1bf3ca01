#include "Magasin.h"

#include "AccesDisque.h"
#include "Plateforme.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QTimeZone>

#include <algorithm>
#include <chrono>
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

void preparerVerrou(QLockFile& verrou)
{
    verrou.setStaleLockTime(std::chrono::milliseconds(Magasin::verrouAbandonneMs));
}

QString raisonVerrou(QLockFile::LockError erreur)
{
    switch (erreur) {
    case QLockFile::LockFailedError:
        return QStringLiteral("une autre copie du jeu ouverte sur ce compte l'occupe encore");
    case QLockFile::PermissionError:
        return QStringLiteral("le fichier ou son dossier est protégé en écriture");
    default:
        return QStringLiteral("le fichier n'a pas pu être réservé pour l'écriture");
    }
}
} // namespace

const QStringList& Magasin::sectionsDuProgramme()
{
    static const QStringList sections{sectionParametres, sectionReglages, sectionChoix,
                                      sectionClassement, sectionEcole};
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

QString Magasin::cheminVerrou(const QString& cheminFichier)
{
    return cheminFichier + QStringLiteral(".lock");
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
    const auto sain = [](Nature n) {
        return n == Nature::Absent || n == Nature::Vide || n == Nature::Lisible;
    };
    // The file is only ever replaced whole, so it is read without the lock.
    Nature nature = examiner(valeurs_);
    lu_ = valeurs_;
    if (sain(nature))
        return;
    // A damaged store is looked at again under the lock, so that of two copies starting
    // together only one moves it aside (the other then finds no store, or the new one).
    // Without the lock (a protected folder) it is moved aside all the same.
    QLockFile verrou(cheminVerrou(chemin_));
    preparerVerrou(verrou);
    if (QFileInfo(QFileInfo(chemin_).absolutePath()).isDir() && verrou.tryLock(attenteVerrouMs)) {
        nature = examiner(valeurs_);
        lu_ = valeurs_;
        if (sain(nature))
            return;
    }

    valeurs_.clear();
    lu_.clear();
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
    const QString s = nomInterne(section);
    const QString c = nomInterne(cle);
    const auto memoire = enMemoire_.constFind(s);
    if (memoire != enMemoire_.cend()) {
        const auto valeur = memoire->constFind(c);
        if (valeur != memoire->cend())
            return valeur->value_or(QString());
    }
    return valeurs_.value(s).value(c);
}

void Magasin::garderEnMemoire(const QString& section, const QString& cle,
                              const std::optional<QString>& valeur)
{
    enMemoire_[nomInterne(section)][nomInterne(cle)] = valeur;
}

void Magasin::rendreAuFichier(const QString& section, const QString& cle)
{
    const QString s = nomInterne(section);
    auto memoire = enMemoire_.find(s);
    if (memoire == enMemoire_.end())
        return;
    memoire->remove(nomInterne(cle));
    if (memoire->isEmpty())
        enMemoire_.erase(memoire);
}

bool Magasin::gardeEnMemoire(const QString& section, const QString& cle) const
{
    return enMemoire_.value(nomInterne(section)).contains(nomInterne(cle));
}

bool Magasin::ecrire(const QString& section, const QString& cle, const QString& valeur)
{
    const QString s = nomInterne(section);
    const QString c = nomInterne(cle);
    const auto memoire = enMemoire_.find(s);
    if (memoire != enMemoire_.end() && memoire->contains(c)) {
        (*memoire)[c] = valeur;
        return true;
    }
    auto existante = valeurs_.constFind(s);
    if (existante == valeurs_.cend() || !existante->contains(c) || existante->value(c) != valeur) {
        valeurs_[s][c] = valeur;
        vueChangee_ = true;
    }
    if (dansChangement_)
        return true;
    // Kept even when this copy already shows that value: the file may hold another
    // copy's since, and this write is the later one.
    modifs_[s][c] = valeur;
    if (lots_ > 0)
        return true;
    return enregistrer();
}

bool Magasin::effacer(const QString& section, const QString& cle)
{
    const QString s = nomInterne(section);
    const QString c = nomInterne(cle);
    const auto memoire = enMemoire_.find(s);
    if (memoire != enMemoire_.end() && memoire->contains(c)) {
        (*memoire)[c] = std::nullopt;
        return true;
    }
    auto existante = valeurs_.find(s);
    if (existante != valeurs_.end() && existante->remove(c) > 0) {
        vueChangee_ = true;
        if (existante->isEmpty())
            valeurs_.erase(existante);
    }
    if (dansChangement_)
        return true;
    modifs_[s][c] = std::nullopt;
    if (lots_ > 0)
        return true;
    return enregistrer();
}

bool Magasin::executer(const Changement& changement)
{
    // Writes made by the change stay out of modifs_: the change itself is made again on
    // the file, and its Lots save nothing on their own.
    const bool avant = vueChangee_;
    vueChangee_ = false;
    dansChangement_ = true;
    ++lots_;
    changement(*this);
    --lots_;
    dansChangement_ = false;
    const bool change = vueChangee_;
    vueChangee_ = avant || change;
    return change;
}

TexteIni::Sections Magasin::avecNosChangements(const TexteIni::Sections& base)
{
    TexteIni::Sections resultat = base;
    for (auto s = modifs_.cbegin(); s != modifs_.cend(); ++s) {
        for (auto c = s->cbegin(); c != s->cend(); ++c) {
            if (c.value()) {
                resultat[s.key()][c.key()] = *c.value();
                continue;
            }
            auto section = resultat.find(s.key());
            if (section == resultat.end())
                continue;
            section->remove(c.key());
            if (section->isEmpty())
                resultat.erase(section);
        }
    }
    if (!changements_.isEmpty()) {
        std::swap(valeurs_, resultat);
        for (const Changement& changement : std::as_const(changements_))
            executer(changement);
        std::swap(valeurs_, resultat);
    }
    return resultat;
}

bool Magasin::appliquer(Changement changement)
{
    // Made on this copy's values at once, so that they show it even when the save fails.
    const bool change = executer(changement);
    if (!change && changements_.isEmpty() && modifs_.isEmpty()) {
        // It changes nothing this copy knows of: nothing to save, but the file may have
        // moved on, and what follows reads it.
        if (lots_ == 0)
            relire();
        return true;
    }
    changements_.append(std::move(changement));
    if (lots_ > 0)
        return true;
    return enregistrer();
}

void Magasin::relire()
{
    if (lots_ > 0 || dansChangement_)
        return;
    QLockFile verrou(cheminVerrou(chemin_));
    preparerVerrou(verrou);
    if (!QFileInfo(QFileInfo(chemin_).absolutePath()).isDir() || !verrou.tryLock(attenteVerrouMs))
        return;
    TexteIni::Sections surDisque;
    if (examiner(surDisque) != Nature::Lisible)
        return;
    lu_ = surDisque;
    valeurs_ = avecNosChangements(lu_);
}

bool Magasin::enregistrer()
{
    if (lots_ > 0 || dansChangement_ || toutEnregistre())
        return true;

    const QString dossier = QFileInfo(chemin_).absolutePath();
    if (!QDir().mkpath(dossier))
        return echec(QStringLiteral("le fichier ou son dossier est protégé en écriture"));
    QLockFile verrou(cheminVerrou(chemin_));
    preparerVerrou(verrou);
    if (!verrou.tryLock(attenteVerrouMs))
        return echec(raisonVerrou(verrou.error()));

    // The file as it is now, with what other copies saved: this copy's changes are made
    // on it. A file that cannot be read as a store (removed, emptied or spoilt while the
    // game ran) is replaced by what this copy last knew of it.
    TexteIni::Sections surDisque;
    const Nature nature = examiner(surDisque);
    if (nature == Nature::NonOrdinaire)
        return echec(QStringLiteral("« ") + QFileInfo(chemin_).fileName() +
                     QStringLiteral(" » n'est pas un fichier ordinaire"));
    if (nature == Nature::Lisible)
        lu_ = surDisque;
    const TexteIni::Sections nouveau = avecNosChangements(lu_);
    valeurs_ = nouveau;

    if (nature != Nature::Lisible || nouveau != surDisque) {
        if (!ecrireFichier(nouveau))
            return false;
        lu_ = nouveau;
    }
    modifs_.clear();
    changements_.clear();
    erreur_.clear();
    return true;
}

bool Magasin::ecrireFichier(const TexteIni::Sections& valeurs)
{
    // The time of the file this one replaces, to give the new one a later time.
    struct stat st {};
    const qint64 avant = statChemin(chemin_, st, true)
                             ? qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000
                             : 0;

    QSaveFile fichier(chemin_);
    if (!disque_->ouvrir(fichier))
        return echec(QStringLiteral("le fichier ou son dossier est protégé en écriture"));
    if (!disque_->ecrire(fichier, TexteIni::ecrire(valeurs))) {
        fichier.cancelWriting();
        return echec(QStringLiteral("le disque est plein ou ne répond pas"));
    }
    // QSettings, which reads the store, keeps what it read and reads a file again only
    // when its size or its time (to the millisecond) differ, and the file system's clock
    // moves by several milliseconds at a time: two versions of one size saved within one
    // tick would read as the first. Each version is given a time later than the last.
    const qint64 maintenant = QDateTime::currentMSecsSinceEpoch();
    fichier.setFileTime(QDateTime::fromMSecsSinceEpoch(std::max(maintenant, avant + 1), QTimeZone::utc()),
                        QFileDevice::FileModificationTime);
    if (!disque_->valider(fichier)) {
        if (fichier.error() == QFileDevice::RenameError)
            return echec(QStringLiteral("le nouveau fichier n'a pas pu remplacer l'ancien"));
        return echec(QStringLiteral("le disque est plein ou ne répond pas"));
    }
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
