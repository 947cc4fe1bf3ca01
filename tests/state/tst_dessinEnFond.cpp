#include "state/Ressources.h"
#include "state/ui/DessinEnFond.h"
#include "state/ui/Fenetres.h"

#include <QApplication>
#include <QTest>
#include <QThreadPool>

// A picture drawn on another thread must be the very picture the window would have drawn
// itself, for every kind of picture the welcome window may be given.
class TestDessinEnFond : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void memeImage_data();
    void memeImage();
    void fenetreFermeeAvantLaFin();
};

void TestDessinEnFond::memeImage_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QSize>("taille");
    QTest::newRow("bouton de départ") << "bouton1.jpg" << QSize(180, 68);
    QTest::newRow("tête, agrandie") << "tete.ico" << QSize(60, 60);
    QTest::newRow("dé, en travers") << "de3.bmp" << QSize(57, 31);
    QTest::newRow("image absente") << "absente.jpg" << QSize(40, 40);
    QTest::newRow("taille naturelle") << "bouton1.jpg" << QSize();
}

void TestDessinEnFond::memeImage()
{
    QFETCH(QString, nom);
    QFETCH(QSize, taille);
    const QString dossier = Ressources::dossierProgramme();
    const QImage attendue = Fenetres::image(dossier, nom, taille).toImage();
    DessinEnFond dessin(dossier, nom, taille);
    const QImage vue = dessin.image().toImage();
    QCOMPARE(vue.size(), attendue.size());
    QCOMPARE(vue.convertToFormat(QImage::Format_ARGB32), attendue.convertToFormat(QImage::Format_ARGB32));
    // Not a blank: the drawing holds more than one colour.
    bool varie = false;
    for (int y = 0; y < vue.height() && !varie; ++y)
        for (int x = 0; x < vue.width() && !varie; ++x)
            varie = vue.pixel(x, y) != vue.pixel(0, 0);
    QVERIFY(varie);
}

void TestDessinEnFond::fenetreFermeeAvantLaFin()
{
    // A window closed before its picture is drawn: the drawing ends on its own.
    for (int i = 0; i < 20; ++i)
        DessinEnFond(Ressources::dossierProgramme(), QStringLiteral("bouton1.jpg"), QSize(180, 68));
    QVERIFY(QThreadPool::globalInstance()->waitForDone(10000));
}

QTEST_MAIN(TestDessinEnFond)
#include "tst_dessinEnFond.moc"
