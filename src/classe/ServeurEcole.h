#pragma once

#include "state/Magasin.h"
#include "suivi/ConnexionEcole.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
struct Contexte;

// "Serveur de l'école", from "Ma classe" (so behind the teacher's code): where this
// computer's progress book and classes are kept when the school has a PostgreSQL server.
// The fields are libpq's (a service of pg_service.conf, or the server, port, database, user
// and encryption); what /etc/tempolino/ecole.conf says is shown and the fields typed here
// take precedence over it for this user. "Tester la connexion" connects once and says in
// French what is wrong and what to check, asking for the password when the server wants
// one: it is kept for this test only, never written. "Enregistrer" keeps the fields in the
// user's settings; they are used from the next start of the program.
class ServeurEcole : public QDialog {
    Q_OBJECT
public:
    static const QString titre;
    static const QString texteEnregistre;
    // The user's settings section the fields are kept in (keys of ecole.conf).
    static inline const QString& section = Magasin::sectionEcole;
    static const QStringList& cles();

    explicit ServeurEcole(Contexte& ctx, QWidget* parent = nullptr);
    static void ouvrir(Contexte& ctx, QWidget* parent);

    // The fields as ecole.conf's keys, empty ones left out.
    QMap<QString, QString> reglages() const;
    // The user's fields as the settings store keeps them.
    static QMap<QString, QString> reglagesDe(const Magasin& magasin);

    QLabel* fichierEcoleLb = nullptr; // what the school's file says
    QLineEdit* serviceTxt = nullptr;
    QLineEdit* hoteTxt = nullptr;
    QSpinBox* portSb = nullptr;
    QLineEdit* baseTxt = nullptr;
    QLineEdit* utilisateurTxt = nullptr;
    QComboBox* sslCb = nullptr;
    QPushButton* testerBtn = nullptr;
    QLabel* resultatLb = nullptr;
    QPushButton* enregistrerBtn = nullptr;
    QPushButton* fermerBtn = nullptr;

    // The connection the fields and the school's file make together.
    ConnexionEcole connexion() const;
    void tester();
    void enregistrer();

private:
    Contexte& ctx_;
};
