/*
 * Saves a document through QSaveFile, one step at a time through an AccesDisque. Checks on the
 * folder and the target come first, to give a precise French reason. Each of open, write and
 * commit then maps its failure to a reason, and a failed write abandons the temporary file.
 * choisirChemin asks the platform for a path and appends a missing extension. terminer writes with
 * the platform's disk, or a plain one, and shows success or failure. enregistrerSous chains the
 * two, calling the maker only once a path is chosen.
 */
#include "EnregistrementDocument.h"

#include "AccesDisque.h"
#include "Plateforme.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace {
EnregistrementDocument::Resultat echec(const QString& raison) {
    return {false, raison};
}

// Wraps the path in French guillemets with inner spaces, using the platform's separators.
QString entreGuillemets(const QString& chemin) {
    return QStringLiteral("« ") + QDir::toNativeSeparators(chemin) + QStringLiteral(" »");
}

const QString disquePlein =
    QStringLiteral("Le disque est plein : il n'y reste pas assez de place pour ce fichier.");
} // namespace

EnregistrementDocument::Resultat EnregistrementDocument::ecrire(const QString& chemin,
                                                                const QByteArray& octets,
                                                                AccesDisque& disque) {
    // What the file system says before anything is written gives the user a reason they
    // can act on; the write itself decides in the end.
    const QFileInfo cible(chemin);
    // The folder comes from the absolute path, so a bare file name is checked against the current
    // directory.
    const QFileInfo dossier(cible.absolutePath());
    if (!dossier.exists())
        return echec(QStringLiteral("Le dossier ") + entreGuillemets(dossier.filePath()) +
                     QStringLiteral(" n'existe pas."));
    if (!dossier.isDir())
        return echec(entreGuillemets(dossier.filePath()) +
                     QStringLiteral(" est un fichier, pas un dossier."));
    // A target that is itself a folder is caught before the write-protection checks.
    if (cible.isDir())
        return echec(QStringLiteral("Ce nom est celui d'un dossier."));
    // Replacing a protected file would succeed in a folder that is not protected: the
    // user protected it, so it stays.
    if (cible.exists() && !cible.isWritable())
        return echec(QStringLiteral("Le fichier qui porte ce nom est protégé en écriture."));
    if (!dossier.isWritable())
        return echec(QStringLiteral("Le dossier ") + entreGuillemets(dossier.filePath()) +
                     QStringLiteral(" est protégé en écriture."));

    QSaveFile fichier(chemin);
    if (!disque.ouvrir(fichier)) {
        // An open failure with a resource error reads as a full disk; any other open failure reads
        // as protection.
        if (fichier.error() == QFileDevice::ResourceError) return echec(disquePlein);
        return echec(QStringLiteral("Aucun fichier ne peut être écrit à cet endroit : le dossier "
                                    "ou le fichier est protégé en écriture."));
    }
    if (!disque.ecrire(fichier, octets)) {
        // The error is read before the temporary file is abandoned. A failure without WriteError,
        // such as a short write or a failed fsync, is reported as a full disk.
        const bool erreurDuDisque = fichier.error() == QFileDevice::WriteError;
        fichier.cancelWriting();
        return echec(erreurDuDisque
                         ? QStringLiteral("Le disque a signalé une erreur pendant l'écriture.")
                         : disquePlein);
    }
    // A commit failure other than a rename error is reported as a full disk.
    if (!disque.valider(fichier)) {
        if (fichier.error() == QFileDevice::RenameError)
            return echec(QStringLiteral("Le nouveau fichier n'a pas pu prendre la place de "
                                        "l'ancien."));
        return echec(disquePlein);
    }
    return {true, QString()};
}

EnregistrementDocument::Demande EnregistrementDocument::pdf(const QString& titre,
                                                           const QString& nomPropose,
                                                           const QString& reussite) {
    return {titre,
            nomPropose,
            QStringLiteral("Document PDF (*.pdf)"),
            QStringLiteral(".pdf"),
            reussite,
            QStringLiteral("Enregistrer en PDF")};
}

QString EnregistrementDocument::choisirChemin(Plateforme& p, const Demande& demande) {
    QString chemin = p.choisirFichierAEnregistrer(demande.titre, demande.nomPropose,
                                                  demande.filtre);
    // The extension check ignores case: "Fiche.PDF" is kept, while "fiche" becomes "fiche.pdf". An
    // empty path is returned as it is.
    if (!chemin.isEmpty() && !demande.extension.isEmpty() &&
        !chemin.endsWith(demande.extension, Qt::CaseInsensitive))
        chemin += demande.extension;
    return chemin;
}

bool EnregistrementDocument::terminer(Plateforme& p, const Demande& demande, const QString& chemin,
                                      const QByteArray& octets) {
    // A plain AccesDisque is used when the platform supplies none.
    AccesDisque disqueOrdinaire;
    const Resultat r =
        octets.isEmpty()
            ? echec(QStringLiteral("Le document n'a pas pu être préparé."))
            : ecrire(chemin, octets, p.disque ? *p.disque : disqueOrdinaire);
    if (r.entier) {
        if (!demande.reussite.isEmpty())
            p.afficherMessage(demande.reussite + QDir::toNativeSeparators(chemin),
                              demande.titreReussite, Plateforme::Icone::Information);
        return true;
    }
    // ancienIntact is true when a file exists at the path after the failure, so the extra sentence
    // appears only then.
    p.afficherMessage(texteEchec(chemin, r.raison, QFileInfo(chemin).isFile()),
                      QStringLiteral("Attention"), Plateforme::Icone::Exclamation);
    return false;
}

bool EnregistrementDocument::enregistrerSous(Plateforme& p, const Demande& demande,
                                             const std::function<QByteArray()>& fabriquer) {
    const QString chemin = choisirChemin(p, demande);
    if (chemin.isEmpty()) return false; // given up
    // fabriquer runs only after a path is chosen, so nothing is built when the user gives up.
    return terminer(p, demande, chemin, fabriquer());
}

QString EnregistrementDocument::texteEchec(const QString& chemin, const QString& raison,
                                           bool ancienIntact) {
    // The path gets its own line under the heading, and a blank line comes before the reason.
    QString texte = QStringLiteral("Le fichier n'a pas pu être écrit :\r\n") +
                    QDir::toNativeSeparators(chemin) + QStringLiteral("\r\n\r\n") + raison;
    if (ancienIntact)
        texte += QStringLiteral("\r\n\r\nLe fichier qui portait déjà ce nom n'a pas été modifié.");
    return texte;
}
