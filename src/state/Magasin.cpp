#include "Magasin.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

Magasin::Magasin(const QString& cheminFichier)
    : chemin_(cheminFichier)
{
    QDir().mkpath(QFileInfo(cheminFichier).absolutePath());
    reglages_ = std::make_unique<QSettings>(cheminFichier, QSettings::IniFormat);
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

QString Magasin::lire(const QString& section, const QString& cle) const
{
    const QVariant v =
        reglages_->value(nomInterne(section) + QLatin1Char('/') + nomInterne(cle));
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

void Magasin::ecrire(const QString& section, const QString& cle, const QString& valeur)
{
    reglages_->setValue(nomInterne(section) + QLatin1Char('/') + nomInterne(cle), valeur);
    reglages_->sync();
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
