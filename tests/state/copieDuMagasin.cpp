// A second copy of the program as far as the store goes: the store's tests start it to
// write the same file from another process, as a second copy of the game on one account
// does. It answers on its standard output and waits for the test on its standard input.
//
//   state_copieDuMagasin cles <fichier> <prefixe> <nombre> <autre prefixe> [tour-a-tour]
//     Writes <nombre> keys "<prefixe><i>" in section "choix" (every fourth action is a
//     Lot of three keys). It waits for a line before starting, and with "tour-a-tour"
//     before each action, answering "ok" after it. At the end it saves until a save
//     works, then prints "echecs <writes that failed>" and "autres <keys of the other
//     prefix it sees>". Exits with 0 when everything is on disk.
//   state_copieDuMagasin victoire <fichier> <niveau> <score> <nom>
//     Opens the store, prints "pret", waits for a line, then enters the victory in the
//     leaderboard and prints "rang <row>".
//   state_copieDuMagasin verrou <fichier>
//     Takes the store's lock, prints "pris" and keeps it until it is ended.
#include "results/classementTable.h"
#include "state/Magasin.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLockFile>
#include <QThread>

#include <cstdio>
#include <iostream>
#include <string>

namespace {
void dire(const QByteArray& ligne) {
    std::fputs(ligne.constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void attendreLigne() {
    std::string ligne;
    std::getline(std::cin, ligne);
}

int cles(const QStringList& args) {
    Magasin m(args.value(2));
    const QString prefixe = args.value(3);
    const int nombre = args.value(4).toInt();
    const QString autre = args.value(5);
    const bool tourATour = args.value(6) == QStringLiteral("tour-a-tour");
    int echecs = 0;
    attendreLigne();
    for (int i = 0, action = 0; i < nombre; ++action) {
        if (tourATour && action > 0) attendreLigne();
        const auto cle = [&](int k) -> QString { return prefixe + QString::number(k); };
        const auto valeur = [&](int k) -> QString { return QStringLiteral("v") + QString::number(k * 7); };
        if (action % 4 == 3) {
            Magasin::Lot lot(m);
            for (const int fin = std::min(i + 3, nombre); i < fin; ++i)
                m.ecrire(Magasin::sectionChoix, cle(i), valeur(i));
            if (!lot.valider()) ++echecs;
        } else {
            if (!m.ecrire(Magasin::sectionChoix, cle(i), valeur(i))) ++echecs;
            ++i;
        }
        if (tourATour) dire("ok");
    }
    for (int essai = 0; essai < 20 && !m.enregistrer(); ++essai) QThread::msleep(200);
    int autres = 0;
    for (int k = 0; k < nombre; ++k)
        if (!m.lire(Magasin::sectionChoix, autre + QString::number(k)).isEmpty()) ++autres;
    dire("echecs " + QByteArray::number(echecs));
    dire("autres " + QByteArray::number(autres));
    return m.toutEnregistre() ? 0 : 1;
}

int victoire(const QStringList& args) {
    Magasin m(args.value(2));
    dire("pret");
    attendreLigne();
    ClassementTable table;
    const ClassementTable::Ouverture o =
        ClassementTable::ouvrir(m, args.value(3).toInt(), args.value(4).toInt(), args.value(5),
                                QDateTime(QDate(2026, 12, 14), QTime(9, 30)), table);
    dire("rang " + QByteArray::number(o.rang));
    return m.toutEnregistre() ? 0 : 1;
}

int verrou(const QStringList& args) {
    QLockFile verrou(Magasin::cheminVerrou(args.value(2)));
    if (!verrou.lock()) return 1;
    dire("pris");
    for (;;) QThread::sleep(60);
}
} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString mode = args.value(1);
    if (mode == QStringLiteral("cles")) return cles(args);
    if (mode == QStringLiteral("victoire")) return victoire(args);
    if (mode == QStringLiteral("verrou")) return verrou(args);
    return 2;
}
