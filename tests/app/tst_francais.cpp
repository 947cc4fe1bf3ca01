/*
 * Checks that installerFrancais makes Qt's own texts French: a line edit's standard context menu
 * must offer Copier and Coller with no English word left, and the default locale must write a date
 * in French.
 */
#include "app/Francais.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

// Qt's own texts — the context menu of the answer boxes — must be French too.
class TestFrancais : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void menuContextuelEnFrancais();
    void dateEnFrancais();
};

void TestFrancais::menuContextuelEnFrancais()
{
    QVERIFY(installerFrancais());
    QLineEdit boite;
    boite.setText(QStringLiteral("dors"));
    // The menu from createStandardContextMenu belongs to the caller, so unique_ptr deletes it when
    // the test ends.
    std::unique_ptr<QMenu> menu(boite.createStandardContextMenu());
    QStringList textes;
    // Separators carry no text; each caption keeps only what precedes the tab and loses its
    // ampersand, so "&Copier\tCtrl+C" is compared as "Copier".
    for (const QAction* a : menu->actions())
        if (!a->isSeparator())
            textes << a->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
    QVERIFY2(textes.contains(QStringLiteral("Copier")) && textes.contains(QStringLiteral("Coller")),
             qPrintable(textes.join(QStringLiteral(" | "))));
    for (const QString& t : textes)
        QVERIFY2(!t.contains(QStringLiteral("Copy")) && !t.contains(QStringLiteral("Paste")),
                 qPrintable(t));
}

void TestFrancais::dateEnFrancais()
{
    installerFrancais();
    // The default QLocale set by installerFrancais picks the day and month names.
    QCOMPARE(QLocale().toString(QDate(2026, 12, 12), QStringLiteral("dddd d MMMM yyyy")),
             QStringLiteral("samedi 12 décembre 2026"));
}

QTEST_MAIN(TestFrancais)
#include "tst_francais.moc"
